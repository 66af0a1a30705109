/*
 * Places and announces the tip manager's tips, and keeps availability alerts in step with their
 * contacts. Attach makes the object the manager's sink and a hub handler; Detach undoes both.
 * ShowPendingTip builds an alert's window, seeds two maps keyed by the tip's pointer (minutes away
 * and last known availability) and has RefreshAvailability write the content. Presence notices and
 * a one-minute window timer rewrite it later, until OnTipDestroyed drops the map entries and tells
 * the hub.
 */
#include "notifications/presence/PTMsgPopupWndTransfer.h"

#include <algorithm>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/presence/AccNotify.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

constexpr int kPopupTransferPresenceAvailable = 3;
constexpr int kPopupTransferActionChat = 0;
constexpr int kPopupTransferActionMeet = 1;
constexpr int kPopupTransferActionAlert = 2;
constexpr UINT kPopupTransferShowFlag = SWP_SHOWWINDOW;
constexpr UINT kPopupTransferHideFlag = SWP_HIDEWINDOW;
constexpr float kPopupTransferVisibleShare = 0.6f;
constexpr UINT kPopupTransferHubIds[] = {kNotifyTrayClientState, kNotifyMainFrameShown,
                                         kNotifyBuddyPresenceChanged, kNotifyAvailableAlertClosed};

bool PopupTransferIsEmpty(const WCHAR* text) { return !text || !*text; }

// Null without a messenger or for an empty JID, so callers check the result before they read a
// presence.
ns_kavo_messager::IMessengerBuddy* PopupTransferBuddy(const Vrel::CString& jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || jid.IsEmpty()) return nullptr;
  return messenger->GetBuddyWithJid(jid.GetString(), 0, 0);
}

// The contact's name as the chat manager writes it into an alert tip: another user's text,
// shown as written.
Vrel::CStringW PopupTransferName(const Vrel::CString& jid) {
  Vrel::CStringW name;
  ISessionService* service = GetSessionService();
  // Without a session service or a usable display name the JID itself stands in, so a title never
  // starts with an empty name. Escaping keeps a name that contains {a} from being read as markup
  // like that of the links.
  if (!service || !service->GetSessionDisplayName(jid.GetString(), name, 0) || name.IsEmpty())
    name = jid;
  return module_res::MarkupEscaped(name);
}

Vrel::CStringW PopupTransferLink(UINT textId) {
  Vrel::CStringW link;
  link.Format(u"{f 2}{a}%s{/a}{/f}", module_res::Text(textId).GetString());
  return link;
}

// The first shown tip whose key is the JID, letter case aside.
CAutoCloseTooltipWithXWnd* PopupTransferFirstTipOf(const WCHAR* jid) {
  for (CAutoCloseTooltipWithXWnd* tip : CNewTipXWndMgr::GetInstance()->GetShownTips())
    if (tip && tip->GetKey().CompareNoCase(jid) == 0) return tip;
  return nullptr;
}

}  // namespace

// Built at the first call. The minute timer's callback reaches its object through here, so ticks
// go to this instance and to no other.
CPTMsgPopupWndTransfer* CPTMsgPopupWndTransfer::GetInstance() {
  static CPTMsgPopupWndTransfer instance;
  return &instance;
}

CPTMsgPopupWndTransfer::CPTMsgPopupWndTransfer() = default;

CPTMsgPopupWndTransfer::~CPTMsgPopupWndTransfer() {
  CNewTipXWndMgr* manager = CNewTipXWndMgr::GetInstance();
  // The sink is cleared only while it is still this object; one set by somebody else in the
  // meantime stays in place.
  if (manager->GetManagerSink() == this) manager->SetManagerSink(nullptr);
}

void CPTMsgPopupWndTransfer::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kPopupTransferHubIds) hub->AddHandler(id, this);
}

void CPTMsgPopupWndTransfer::Attach() {
  RegisterNotifications();
  CNewTipXWndMgr::GetInstance()->SetManagerSink(this);
  ClearMaps();
}

void CPTMsgPopupWndTransfer::Detach() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  CNewTipXWndMgr* manager = CNewTipXWndMgr::GetInstance();
  if (manager->GetManagerSink() == this) manager->SetManagerSink(nullptr);
  ClearMaps();
}

void CPTMsgPopupWndTransfer::ClearMaps() {
  m_minutes.clear();
  m_available.clear();
}

void CPTMsgPopupWndTransfer::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  CNewTipXWndMgr* manager = CNewTipXWndMgr::GetInstance();
  switch (id) {
    case kNotifyTrayClientState:
      // Hidden tips are not closed: their map entries and minute timers go on, so the count is
      // current when the main window brings them back.
      for (CAutoCloseTooltipWithXWnd* tip : manager->GetShownTips())
        if (tip && tip->IsTipWindow()) tip->ShowTipWindow(false);
      break;
    case kNotifyMainFrameShown:
      for (CAutoCloseTooltipWithXWnd* tip : manager->GetShownTips()) {
        if (!tip || !tip->IsTipWindow()) continue;
        tip->ShowTipWindow(true);
        ::InvalidateRect(tip->GetHWND(), nullptr, FALSE);
      }
      break;
    case kNotifyBuddyPresenceChanged:
      OnPresenceChanged(HubRead<kNotifyBuddyPresenceChanged>(value1, value2).value1);
      break;
    case kNotifyAvailableAlertClosed: {
      const auto [jid, sender] = HubRead<kNotifyAvailableAlertClosed>(value1, value2);
      OnAlertClosedElsewhere(jid, sender);
      break;
    }
    default: break;
  }
}

void CPTMsgPopupWndTransfer::OnPresenceChanged(const WCHAR* jid) {
  if (PopupTransferIsEmpty(jid)) return;
  // For an alert still waiting to be shown, the change moves the time from which ShowPendingTip
  // counts the minutes.
  CNewTipXWndMgr::GetInstance()->TouchPendingTip(Vrel::CString(jid));
  CAutoCloseTooltipWithXWnd* tip = PopupTransferFirstTipOf(jid);
  // Passing true means a repeated notice of the same availability neither rewrites the tip nor
  // plays the sound or announces it again.
  if (tip && tip->GetSinkKind() == kAvailabilitySinkKind) RefreshAvailability(tip, true);
}

void CPTMsgPopupWndTransfer::OnAlertClosedElsewhere(const WCHAR* jid, const void* sender) {
  if (CNewTipXWndMgr::GetInstance()->GetShownTips().empty() || PopupTransferIsEmpty(jid)) return;
  CAutoCloseTooltipWithXWnd* tip = PopupTransferFirstTipOf(jid);
  // OnTipDestroyed sends this very notice with its tip as the sender, and this object hears it as
  // well. The comparison keeps a tip that is going away from being closed again. The sender is
  // only compared, never dereferenced.
  if (tip && tip->GetSinkKind() == kAvailabilitySinkKind && tip != sender) tip->CloseTip();
}

void CPTMsgPopupWndTransfer::OnTipPrepared(CAutoCloseTooltipWithXWnd* tip) {
  if (!tip) return;
  // An unknown contact gets no entry, and RefreshAvailability treats a missing entry as a change.
  if (ns_kavo_messager::IMessengerBuddy* buddy = PopupTransferBuddy(tip->GetKey()))
    m_available[tip] = buddy->GetPresenceState() == kPopupTransferPresenceAvailable ? 1 : 0;
}

// Returns 0 when the manager or the request is null or no window could be had, else 1. Requests of
// other sink kinds go to the manager unchanged; the rest of the method serves availability alerts.
int CPTMsgPopupWndTransfer::ShowPendingTip(CNewTipXWndMgr* manager, TipRequest* request) {
  if (!manager || !request) return 0;
  if (request->sinkKind != kAvailabilitySinkKind) {
    manager->ShowTip(request->text, request->owner, request->scaleFactor, request->kind,
                     request->timeoutMs, request->linkText, request->actionKind,
                     request->actionSink, request->key, request->persistent != 0, request->sinkKind,
                     false);
    return 1;
  }
  // A window for the request, placed below the tips shown now.
  int below = -1;
  // Measured before a window is acquired, so a new one cannot count itself. Tips at offset 0 with
  // height 80 and at offset 80 with height 60 give 140. With no tip window the value stays -1 and
  // the offset is left alone.
  for (CAutoCloseTooltipWithXWnd* shown : manager->GetShownTips())
    if (shown && shown->IsTipWindow())
      below = std::max(below, shown->GetVerticalOffset() + shown->GetTipHeight());
  CAutoCloseTooltipWithXWnd* tip = manager->AcquireTipWnd(request->key);
  if (!tip) return 0;
  if (!tip->IsTipWindow()) tip->CreateTipWindow(request->owner, request->scaleFactor);
  if (!tip->IsTipWindow()) {
    manager->ReleaseTipWnd(tip);
    return 0;
  }
  // The request's fields.
  tip->SetOwnerWindow(request->owner);
  // The sink kind and the key must be set before the refresh below, which returns without writing
  // anything for another kind or an empty key.
  tip->SetSinkKind(request->sinkKind);
  tip->SetTipType(request->kind);
  tip->SetPersistent(request->persistent != 0);
  tip->SetActionKind(request->actionKind);
  tip->SetActionSink(request->actionSink);
  tip->SetKey(request->key);
  // The minutes since the request, or since the contact's last presence change. A request
  // never touched counts from now; a time from the future counts none.
  const int64_t now = Vrel::Time::Now();
  const int64_t since = request->time > 0 ? request->time : now;
  // The difference is divided by the microseconds in a minute, fractions dropped: 150,000,000
  // gives 2. A negative result becomes 0, and a request older than a day stops at 1440.
  const int64_t minutes = std::clamp<int64_t>((now - since) / 60'000'000, 0, kMaxMinutes);
  // Stored before the refresh, because SetAwayContent reads the count from the map.
  m_minutes[tip] = static_cast<uint32_t>(minutes);
  // The content, whatever the availability was at the last look.
  OnTipPrepared(tip);
  // False forces the content to be written although the line above has just recorded an
  // availability; with true, an unchanged state would leave the new tip empty.
  RefreshAvailability(tip, false);
  // Its place.
  HWND insertAfter = nullptr;
  UINT flags = kPopupTransferShowFlag;
  GetTipZOrder(tip, &insertAfter, &flags);
  if (below >= 0) tip->SetVerticalOffset(below);
  tip->UpdatePosition(insertAfter, flags);
  manager->RelayoutTips();
  // The announcement and the click sink.
  OnTipText(request->text);
  // Told last, when the tip has its content and its place.
  if (request->actionSink) request->actionSink->OnTipShown(tip);
  return 1;
}

void CPTMsgPopupWndTransfer::GetTipZOrder(CAutoCloseTooltipWithXWnd* tip, HWND* insertAfter,
                                          UINT* flags) {
  if (insertAfter) *insertAfter = nullptr;
  if (!tip || !flags) return;
  const HWND owner = tip->GetOwnerWindow();
  // A minimized, hidden or destroyed owner window hides its tip. The flags leave with exactly one
  // of the two visibility bits: SWP_SHOWWINDOW (0x40) comes back as SWP_HIDEWINDOW (0x80) for a
  // minimized owner, and other bits pass through.
  bool show = owner && ::IsWindow(owner) && !::IsIconic(owner) && ::IsWindowVisible(owner);
  if (show && tip->GetSinkKind() == kAvailabilitySinkKind) {
    CChatUIManager* chat = GetChatUIManager();
    // An availability alert also needs the chat view on screen, asked for with a share of 0.6;
    // without a chat manager it is hidden.
    show = chat && chat->IsChatViewVisibleOnScreen(owner, nullptr, kPopupTransferVisibleShare);
  }
  *flags = (*flags & ~(kPopupTransferShowFlag | kPopupTransferHideFlag)) |
           (show ? kPopupTransferShowFlag : kPopupTransferHideFlag);
}

void CPTMsgPopupWndTransfer::OnTipText(const Vrel::CString& text) {
  if (!text.IsEmpty()) NotifyAccText(text.GetString());
}

void CPTMsgPopupWndTransfer::OnTipDestroyed(CAutoCloseTooltipWithXWnd* tip) {
  if (!tip) return;
  // Erased for every sink kind, before the early return: a later tip could be allocated at the
  // same address and would otherwise inherit the old count and availability.
  m_minutes.erase(tip);
  m_available.erase(tip);
  if (tip->GetSinkKind() != kAvailabilitySinkKind) return;
  // A copy: the receivers may outlive the tip's key.
  const Vrel::CStringW jid = tip->GetKey();
  SendHub<kNotifyAvailableAlertClosed>(jid.GetString(), tip);
}

// Writes the content for the current availability, then announces it. Turning available stops the
// minute timer; turning away starts it, and since the window and timer id are the same, a running
// timer is replaced and the next rewrite is a full minute off.
void CPTMsgPopupWndTransfer::RefreshAvailability(CAutoCloseTooltipWithXWnd* tip, bool changesOnly) {
  // Only an availability tip of a known contact, with the chat manager up.
  if (!tip || !tip->IsTipWindow() || tip->GetSinkKind() != kAvailabilitySinkKind ||
      tip->GetKey().IsEmpty())
    return;
  ns_kavo_messager::IMessengerBuddy* buddy = PopupTransferBuddy(tip->GetKey());
  CChatUIManager* chat = GetChatUIManager();
  if (!buddy || !chat) return;
  // Available as the alert runners count it.
  const int available =
      buddy->GetPresenceState() == kPopupTransferPresenceAvailable && buddy->GetDeviceFlagB() ? 1
                                                                                              : 0;
  auto known = m_available.find(tip);
  const bool changed = known == m_available.end() || known->second != available;
  // Recorded before the early return and before the content is written, so the next notice is
  // compared with this look.
  m_available[tip] = available;
  if (changesOnly && !changed) return;
  const Vrel::CStringW name = PopupTransferName(tip->GetKey());
  if (available) {
    // Available: no count, the chat (or meet) link, the sound.
    ::KillTimer(tip->GetHWND(), kMinuteTimerId);
    // The count starts over, so when the contact leaves again the minutes run from that moment and
    // not from the earlier absence.
    m_minutes[tip] = 0;
    ISessionService* service = GetSessionService();
    // Without a session service, chat counts as unavailable and the tip offers the meet link.
    const bool chatAvailable = service && service->IsChatAvailable();
    Vrel::CStringW title = name;
    title += u" ";
    title += module_res::Text(notifications_res::kStringAlertAvailable);
    tip->SetActionKind(chatAvailable ? kPopupTransferActionChat : kPopupTransferActionMeet);
    tip->SetTipContent(title, 0,
                       PopupTransferLink(chatAvailable ? notifications_res::kStringAlertChat
                                                       : notifications_res::kStringAlertMeet),
                       true, false, false);
    if (!chat->IsQuietForAlerts()) {
      CChatDataManager* data = GetChatDataManager();
      if (data && data->IsMessageSoundWanted(true)) chat->PlayMessageSound();
    }
  } else {
    // Away: the minutes, counted by the tip's own window timer.
    ::SetTimer(tip->GetHWND(), kMinuteTimerId, kMinuteMs, &CPTMsgPopupWndTransfer::OnMinuteTimer);
    SetAwayContent(tip, name);
  }
  // The tip as it now reads.
  NotifyAccText(tip->GetTipText().GetString());
}

void CPTMsgPopupWndTransfer::SetAwayContent(CAutoCloseTooltipWithXWnd* tip,
                                            const Vrel::CStringW& name) {
  const uint32_t minutes = m_minutes[tip];
  Vrel::CStringW since;
  // A count of 0 reads as 1, so a fresh alert shows one minute. The first tick raises the count to
  // 1 and the text stays the same; the second makes it 2.
  CChatUIManager::FormatMinutesText(since, minutes == 0 ? 1 : static_cast<int>(minutes));
  Vrel::CStringW title = name;
  title += u" ";
  title += since;
  tip->SetActionKind(kPopupTransferActionAlert);
  tip->SetTipContent(title, 0, PopupTransferLink(notifications_res::kStringAlertWhenAvailable),
                     true, false, false);
}

// Windows calls this without an object, hence the static function and the way through GetInstance.
void CALLBACK CPTMsgPopupWndTransfer::OnMinuteTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  if (id == kMinuteTimerId) GetInstance()->OnMinutePassed(hwnd);
}

void CPTMsgPopupWndTransfer::OnMinutePassed(HWND hwnd) {
  CAutoCloseTooltipWithXWnd* tip = CNewTipXWndMgr::GetInstance()->FindTipByHwnd(hwnd);
  if (!tip) {
    // A window the manager no longer shows keeps no timer of ours.
    ::KillTimer(hwnd, kMinuteTimerId);
    return;
  }
  uint32_t& minutes = m_minutes[tip];
  // At 1439 the tick makes 1440 and the timer is stopped, so the text stays at that value until
  // the availability changes.
  if (minutes < kMaxMinutes) ++minutes;
  if (minutes >= kMaxMinutes) ::KillTimer(hwnd, kMinuteTimerId);
  // The minute rewrite skips NotifyAccText, which RefreshAvailability calls, so this path does not
  // announce the tip every minute.
  SetAwayContent(tip, PopupTransferName(tip->GetKey()));
}
