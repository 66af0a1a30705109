#pragma once
// Asks the thread-data service for fresh reaction counts in batches: every message queued
// before the 1 ms timer fires goes out in one request per session, sessions in key order.

#include <map>
#include <vector>

#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiReactionCountInfoSyncMgr final : private Vrel::CTimerProc {
 public:
  // The one batcher of the module, destroyed when the module unloads.
  static CEmojiReactionCountInfoSyncMgr& Instance();

  void Queue(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId);

 private:
  friend class CEmojiReactionCountInfoSyncMgrTestApi;

  bool IsTimerRunning() const { return m_timer.IsRunning(); }
  // The messages waiting, by session.
  const std::map<Vrel::CStringW, std::vector<Vrel::CStringW>>& Pending() const { return m_pending; }

 public:
  // The timer fired (also the tests' way in).
  void Flush();
  // Drops what waits, as after sign-out.
  void Clear();

 private:
  void OnTimer(Vrel::CTimerID* timer) override;

  Vrel::CTimerID m_timer;
  std::map<Vrel::CStringW, std::vector<Vrel::CStringW>> m_pending;
};
