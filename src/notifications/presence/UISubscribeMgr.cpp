#include "notifications/presence/UISubscribeMgr.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_set>
#include <utility>

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"

namespace {

// A user who touched neither keyboard nor mouse for 15 minutes is away: presence can wait.
constexpr int64_t kSubscribeIdleThresholdMs = 900'000;
constexpr UINT kSubscribeIdleCheckMs = 1000;
constexpr UINT kSubscribeResumeDelayMs = 500;
// A refused batch goes again after 1, 2 and then 3 seconds; a fourth refusal waits for the
// next request or event.
constexpr UINT kSubscribeRetryDelaysMs[] = {1000, 2000, 3000};
constexpr int kSubscribeMaxRetries = 3;

// The batch modes: 3 for a JID the messenger already holds, 1 for a new one.
constexpr int kSubscribeModeHeld = 3;
constexpr int kSubscribeModeNew = 1;

// The presence-list event's modes that steer the manager, and those whose JIDs no view shows
// go back to the messenger.
constexpr INT_PTR kPresenceEventResume = 1;
constexpr INT_PTR kPresenceEventPause = 2;
constexpr INT_PTR kPresenceEventReleaseA = 3;
constexpr INT_PTR kPresenceEventReleaseB = 4;
constexpr INT_PTR kPresenceEventStop = 6;

std::unique_ptr<UISubscribeMgr>& SubscribeMgrSlot() {
  static std::unique_ptr<UISubscribeMgr> slot;
  return slot;
}

bool SubscribeUserIsIdle() {
  ISessionService* service = GetSessionService();
  return service && service->GetIdleTime() >= kSubscribeIdleThresholdMs;
}

}  // namespace

UISubscribeMgr* UISubscribeMgr::GetInstance() {
  std::unique_ptr<UISubscribeMgr>& slot = SubscribeMgrSlot();
  if (!slot) {
    slot.reset(new (std::nothrow) UISubscribeMgr());
    if (slot) slot->RegisterNotifications();
  }
  return slot.get();
}

void UISubscribeMgr::DestroyInstance() { SubscribeMgrSlot().reset(); }

UISubscribeMgr::UISubscribeMgr() = default;

// The timers stop with their members and the hub forgets the handler (INotifcationHandler).
UISubscribeMgr::~UISubscribeMgr() = default;

void UISubscribeMgr::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyPresenceWanted, kNotifyPresenceListEvent, kNotifyConnectionStateChanged})
    hub->AddHandler(id, this);
}

void UISubscribeMgr::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyPresenceWanted: OnPresenceWanted(HubValue1<kNotifyPresenceWanted>(value1)); break;
    case kNotifyPresenceListEvent: {
      const auto [jids, mode] = HubRead<kNotifyPresenceListEvent>(value1, value2);
      OnPresenceListEvent(jids, mode);
      break;
    }
    case kNotifyConnectionStateChanged:
      OnConnectionEvent(HubValue1<kNotifyConnectionStateChanged>(value1));
      break;
    default: break;
  }
}

void UISubscribeMgr::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_retryTimer) {
    m_retryTimer.Stop();
    Flush();
  } else if (timer == &m_idleTimer) {
    // Still away: the repeating timer looks again in a second.
    if (SubscribeUserIsIdle()) return;
    m_idleTimer.Stop();
    Flush();
  }
}

void UISubscribeMgr::OnPresenceWanted(const ns_kavo_messager::IdList* jids) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (m_stopped || !jids || !messenger) return;
  // The lookups let the messenger know of each person before the batch names them.
  for (const std::u16string& jid : *jids) messenger->GetBuddyWithJid(jid.c_str(), 0, 0);
  // One growth for a long list instead of a rehash of every JID at each doubling.
  m_pendingCounts.reserve(m_pendingCounts.size() + jids->size());
  for (const std::u16string& jid : *jids)
    if (m_pendingCounts.find(jid) == m_pendingCounts.end()) AppendPending(jid);
  Flush();
}

void UISubscribeMgr::OnPresenceListEvent(const ns_kavo_messager::IdList* jids, INT_PTR mode) {
  switch (mode) {
    case kPresenceEventStop:
      m_stopped = true;
      CollectShownIntoPending(1);
      Flush();
      return;
    case kPresenceEventResume:
      m_paused = false;
      m_retryTimer.Start(kSubscribeResumeDelayMs, this);
      return;
    case kPresenceEventPause: m_paused = true; return;
    default: break;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!jids || !messenger) return;
  ns_kavo_messager::IdList shownList;
  SendHub<kNotifyPresenceCollect>(&shownList, 0);
  const std::unordered_set<std::u16string> shown(shownList.begin(), shownList.end());
  ns_kavo_messager::IdList notShown;
  for (const std::u16string& jid : *jids) {
    messenger->GetBuddyWithJid(jid.c_str(), 0, 0);
    if (shown.count(jid)) AppendPending(jid);
    else notShown.push_back(jid);
  }
  if (mode == kPresenceEventReleaseA || mode == kPresenceEventReleaseB)
    messenger->ReleasePresenceList(notShown);
  Flush();
}

void UISubscribeMgr::OnConnectionEvent(int code) {
  if (code != 0) return;
  CollectShownIntoPending(0);
  Flush();
}

void UISubscribeMgr::CollectShownIntoPending(int refill) {
  SendHub<kNotifyPresenceCollect>(&m_pending, refill);
  // The views appended to the list itself.
  RecountPending();
}

void UISubscribeMgr::Flush() {
  if (SubscribeUserIsIdle()) {
    // Restarting a running check would put it off for as long as requests keep coming.
    if (!m_pending.empty() && !m_idleTimer.IsRunning())
      m_idleTimer.Start(kSubscribeIdleCheckMs, this);
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (m_paused || m_pending.empty() || !messenger) return;
  ErasePending([messenger](const std::u16string& jid) {
    return messenger->GetBuddyWithJid(jid.c_str(), 0, 0) == nullptr;
  });
  if (m_stopped) {
    messenger->SubmitPresenceListNow(m_pending);
    ClearPending();
    return;
  }
  if (messenger->IsPresenceListDirect()) messenger->SubmitPresenceListNow(m_pending);
  else messenger->SubmitPresenceList(m_pending, 0);

  // What the messenger holds already goes first, in its order, and leaves the list; the
  // messenger's list is walked once against the counts, never pending × held.
  ns_kavo_messager::IdList held;
  messenger->GetPresenceJidList(held);
  ns_kavo_messager::PresenceModeList batch;
  batch.reserve(m_pending.size());
  std::unordered_set<std::u16string> taken;
  for (const std::u16string& jid : held) {
    if (m_pendingCounts.count(jid) && taken.insert(jid).second)
      batch.emplace_back(jid, kSubscribeModeHeld);
  }
  if (!taken.empty())
    ErasePending([&taken](const std::u16string& jid) { return taken.count(jid) != 0; });
  for (const std::u16string& jid : m_pending)
    batch.emplace_back(
        jid, messenger->HasPresenceJid(jid.c_str()) ? kSubscribeModeHeld : kSubscribeModeNew);

  if (messenger->SubmitPresenceModes(batch) == 0) {
    ClearPending();
    m_retryCount = 0;
    return;
  }
  if (m_retryCount >= kSubscribeMaxRetries) {
    // The list stays and goes out with the next flush.
    m_retryCount = 0;
    return;
  }
  m_retryTimer.Start(kSubscribeRetryDelaysMs[m_retryCount++], this);
}

void UISubscribeMgr::AppendPending(const std::u16string& jid) {
  m_pending.push_back(jid);
  ++m_pendingCounts[jid];
}

template <class Drop>
void UISubscribeMgr::ErasePending(Drop drop) {
  std::erase_if(m_pending, [&](const std::u16string& jid) {
    if (!drop(jid)) return false;
    m_pendingCounts.erase(jid);
    return true;
  });
}

void UISubscribeMgr::ClearPending() {
  m_pending.clear();
  m_pendingCounts.clear();
}

void UISubscribeMgr::RecountPending() {
  m_pendingCounts.clear();
  for (const std::u16string& jid : m_pending) ++m_pendingCounts[jid];
}
