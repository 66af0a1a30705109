#pragma once

// The unread comments of a session's threads as the messenger reports them
// (IMessengerSession::GetUnreadThreads): the layout is the messenger's own.

#include <map>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

struct ThreadUnreadInfo {
  // The messenger's own value; the UI never reads it.
  LONGLONG backendValue = 0;
  // Comments not yet read; the messenger may report nonsense (below 0, or huge).
  LONGLONG unreadCount = 0;
  // Comments later than this time are unread.
  LONGLONG readTime = 0;
};

// By thread key: the server time of the thread's root message.
using ThreadUnreadMap = std::map<LONGLONG, ThreadUnreadInfo>;

}  // namespace ns_kavo_messager
