#pragma once
// Thread replies, and messages whose thread data is missing, that cannot be drawn yet: kept
// per session and thread until the thread's data arrives, then replayed to the open page or
// back into the message-arrived road. Owned by the chat manager.

#include <cstdint>
#include <map>
#include <set>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IMessengerMessage;
}

class CWaitingReplyHolder {
 public:
  struct Entry {
    std::set<Vrel::CStringW> replyIds;
    int32_t dataReady = 0;
    int32_t requested = 0;
    int64_t time = 0;
    // OR of every add's flags: 0 replays to the open page, nonzero as a new arrival.
    int32_t replayFlags = 0;
  };

  bool AddMessage(const WCHAR* sessionId, const WCHAR* messageId, int replayFlags);
  bool Hold(const WCHAR* sessionId, const WCHAR* threadId, int64_t time, const WCHAR* replyId,
            int replayFlags, int ready);
  bool RequestThreadData(const WCHAR* sessionId, const WCHAR* threadId);
  void Release(const WCHAR* sessionId, const WCHAR* threadId, int arrived);
  void Replay(int replayFlags, ns_kavo_messager::IMessengerMessage* message);
  void Clear();
  // ---- unread threads ----
  // Whether comments of the session's thread of that root id are being held.
  bool HoldsThread(const WCHAR* sessionId, const WCHAR* threadId) const;

 private:
  friend class WaitingReplyHolderTestApi;

  std::map<Vrel::CStringW, std::map<Vrel::CStringW, Entry>> m_sessions;
};
