#pragma once
// Collects the JIDs that the views are about to show and hands them to the messenger's
// presence list in batches. Views reach it only through the hub: kNotifyPresenceWanted asks for
// presence, kNotifyPresenceListEvent is the messenger's presence-list event,
// kNotifyConnectionStateChanged its connection event; kNotifyPresenceCollect asks the views which
// JIDs they show. The work waits while the user is away from the computer, a refused batch is
// retried three times with growing delays, the backend may pause and resume it, and once it says
// stop the manager only forwards what is pending.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class UISubscribeMgr final : public INotifcationHandler, public Vrel::CTimerProc {
 public:
  // Made on the first call (the chat manager's constructor makes it) and registered with the
  // hub at once; DestroyInstance, at module unload, removes it and its timers.
  static UISubscribeMgr* GetInstance();
  static void DestroyInstance();

  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  ~UISubscribeMgr();

 private:
  UISubscribeMgr();

  void OnPresenceWanted(const ns_kavo_messager::IdList* jids);
  void OnPresenceListEvent(const ns_kavo_messager::IdList* jids, INT_PTR mode);
  void OnConnectionEvent(int code);
  // Hands the pending list on, as far as the user's presence, the pause and the messenger
  // allow.
  void Flush();
  // Lets the views append what they show to the pending list itself
  // (kNotifyPresenceCollect).
  void CollectShownIntoPending(int refill);

  void AppendPending(const std::u16string& jid);
  // Takes every occurrence of each JID the test names off the pending list, keeping the
  // order of the others.
  template <class Drop>
  void ErasePending(Drop drop);
  void ClearPending();
  void RecountPending();

  ns_kavo_messager::IdList m_pending;
  Vrel::CTimerID m_retryTimer;
  Vrel::CTimerID m_idleTimer;
  bool m_paused = false;
  bool m_stopped = false;
  int32_t m_retryCount = 0;
  // How often each JID occurs in m_pending (an event may add a JID twice), so a request
  // tests "already pending" without walking the list.
  std::unordered_map<std::u16string, int> m_pendingCounts;
};
