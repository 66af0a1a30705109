#pragma once

// A chat session: a one-to-one chat (its id is the peer's JID) or a group.

#include <string>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerBuddy;
class IMessengerMessage;

class IMessengerSession {
 public:
  virtual const WCHAR* GetSessionId() const = 0;
  virtual bool IsGroup() const = 0;
  // Null for a group.
  virtual IMessengerBuddy* GetPeerBuddy() const = 0;
  virtual int GetMessageCount() const = 0;
  // Oldest first; null outside [0, GetMessageCount()).
  virtual IMessengerMessage* GetMessageAt(int index) const = 0;
  virtual IMessengerMessage* GetMessageById(const WCHAR* messageId) const = 0;
  virtual IMessengerMessage* GetLastMessage() const = 0;
  virtual int GetUnreadCount() const = 0;
  // Marks every message read; the messenger then reports the session as updated.
  virtual bool MarkAllRead() = 0;
  // False once the user has left the session (a group); a one-to-one session answers true.
  virtual bool IsMember() const = 0;
  // The session's second text (its subject line); false when it has none.
  virtual bool QuerySecondText(std::u16string& text) const = 0;
  // True for a muted session, whose unread messages show only as a dot, never as a count
  // (role name).
  virtual bool IsUnreadDotOnly() const { return false; }

 protected:
  ~IMessengerSession() = default;
};

}  // namespace ns_kavo_messager
