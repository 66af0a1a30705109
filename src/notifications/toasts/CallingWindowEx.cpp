/*
 * Shows an incoming call with its callers, an information line and buttons to accept or decline,
 * and announces the outcome on the hub. SetCallInfo takes in a call, and further calls gather in
 * the same window and restart its timeout. The buttons, Escape, the timer and the hub's notices
 * all end in PostClose with a code; OnCloseMessage handles the first close that arrives and turns
 * its code into the matching hub message. m_closing shuts out whatever comes after that. Once
 * created, the window owns itself and is deleted in OnFinalMessage.
 */
#include "notifications/toasts/CallingWindowEx.h"

#include <string>

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppCallReport.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/ConfNumber.h"
#include "skarn/NewAvatarUI.h"
#include "vadorar/VCard.h"
#include "win32/Win32.h"

namespace {

// The layout's name for the library's avatar control.
constexpr const WCHAR* kCallingAvatarClass = u"AvatarUI";
constexpr int kCallingIconDesignSize = 32;

bool IsCallingMeetingState(int state) { return state == 1 || state == 2; }

// The topic as the information line shows it: whole units only, never half a pair.
Vrel::CStringW CallingTopicText(const std::u16string& topic) {
  const Vrel::CStringW text(topic.c_str());
  if (text.GetLength() <= CCallingWindowEx::kTopicMaxUnits) return text;
  // The dots come on top of the limit, so the result can be three units longer than
  // kTopicMaxUnits.
  return module_res::TextHead(text, CCallingWindowEx::kTopicMaxUnits) + u"...";
}

ULONGLONG CallingRecordKey(const tagRingingCallId* record) { return record ? record->Key() : 0; }

}  // namespace

// Registration precedes the native window, so a notice can arrive while there is none; OnNotify
// tests for that.
CCallingWindowEx::CCallingWindowEx() { RegisterNotifications(); }

CCallingWindowEx::~CCallingWindowEx() {
  // Tells CreateCallingWindow, when it is still running, that the object is gone.
  if (m_pDeletedFlag) *m_pDeletedFlag = true;
}

CCallingWindowEx* CCallingWindowEx::CreateCallingWindow(HWND owner) {
  auto* window = new CCallingWindowEx();
  bool deleted = false;
  // The flag lives in this call's stack frame. The pointer to it must be cleared on each path
  // where the object outlives the test, or the destructor would later write to a frame that no
  // longer exists.
  window->m_pDeletedFlag = &deleted;
  const Vrel::CStringW title = module_res::Text(notifications_res::kStringCallingWndTitle);
  const HWND hwnd = window->Create(owner, title.GetString(), kCallingWindowStyle,
                                   owner ? kCallingExStyleOwned : kCallingExStyleAlone, 0, 0, 0, 0);
  if (!hwnd) {
    // A window refused while it was made may have deleted itself with its last message.
    if (!deleted) {
      window->m_pDeletedFlag = nullptr;
      delete window;
    }
    return nullptr;
  }
  window->m_pDeletedFlag = nullptr;
  return window;
}

void CCallingWindowEx::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyRingingCallAccepted, this);
  hub->AddHandler(kNotifyRingingCallClosed, this);
  hub->AddHandler(kNotifyBuddyInfoRefreshed, this);
}

UINT CCallingWindowEx::GetSkinRes() { return notifications_res::kLayoutCallingWnd; }

DuiLib::CControlUI* CCallingWindowEx::CreateControl(LPCTSTR pstrClass) {
  // Both names give the avatar type that InitWindow casts to; other names are left to the base
  // class.
  if (pstrClass && (std::u16string_view(pstrClass) == kCallingAvatarClass ||
                    std::u16string_view(pstrClass) == Skarn::NewAvatarClassName()))
    return new Skarn::CNewAvatarUI();
  return Skarn::CKUIWindowBaseImpl::CreateControl(pstrClass);
}

void CCallingWindowEx::InitWindow() {
  // A cast gives null for a missing control and for one of another type alike, so the rest of the
  // class tests these pointers before using them.
  m_pAvatar = dynamic_cast<Skarn::CNewAvatarUI*>(m_pm.FindControl(u"lb_buddyavatar"));
  m_pNames = dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(u"lb_names"));
  m_pInfo = dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(u"lb_info"));
  m_pAccept = dynamic_cast<DuiLib::CButtonUI*>(m_pm.FindControl(u"btn_accept"));
  m_pDecline = dynamic_cast<DuiLib::CButtonUI*>(m_pm.FindControl(u"btn_decline"));
  if (m_pInfo) {
    // A screen reader's user reaches the line (and, through its name, the callers) by Tab.
    m_pInfo->SetTabStop(true);
    m_pInfo->SetKeyboardEnabled(true);
    // Keeps the layout's own height, so that UpdateCallInfo can go back to it when a short line
    // follows a two-line one.
    m_infoHeight = m_pInfo->GetFixedHeight();
  }
  if (m_pDecline) m_pDecline->SetText(module_res::Text(notifications_res::kStringCallDecline));
  // Multiplying before dividing keeps the fraction of the scale: at 144 DPI the size is 32 * 144 /
  // 96 = 48.
  const int size = kCallingIconDesignSize * static_cast<int>(::GetDpiForWindow(m_hWnd)) / 96;
  // Loaded without sharing, so this window owns the icon and destroys it on WM_DESTROY.
  m_hIcon = static_cast<HICON>(::LoadImageW(GetResourceInstance(),
                                            MAKEINTRESOURCEW(notifications_res::kIconCallingWnd),
                                            IMAGE_ICON, size, size, 0));
  if (m_hIcon) ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
}

void CCallingWindowEx::SetCallInfo(const IncomingCallInfo* call) {
  if (!m_hWnd || !::IsWindow(m_hWnd) || !call) return;
  // The newest call replaces the one before it and is the call the close will report. The lists
  // below only grow, in the order of arrival, so their first entries stay those of the first call.
  m_call = *call;
  bool knownName = false;
  for (const Vrel::CStringW& name : m_callerNames)
    if (name == m_call.callerName.c_str()) knownName = true;
  if (!knownName) m_callerNames.emplace_back(m_call.callerName.c_str());
  bool knownMeeting = false;
  // Meetings are told apart by key with case ignored, whereas the caller names above must match
  // exactly.
  const Vrel::CStringW key = m_call.meetingEntry.key.c_str();
  for (const IncomingMeetingEntry& meeting : m_meetings)
    if (key.CompareNoCase(meeting.key.c_str()) == 0) knownMeeting = true;
  if (!knownMeeting) m_meetings.push_back(m_call.meetingEntry);
  UpdateCallInfo();
  // A further call gives the user the full time again.
  RestartTimeout();
}

void CCallingWindowEx::RestartTimeout() {
  ::KillTimer(m_hWnd, kTimeoutTimerId);
  ::SetTimer(m_hWnd, kTimeoutTimerId, kTimeoutMs, nullptr);
}

void CCallingWindowEx::UpdateCallInfo() {
  IYLPTAppAPI* app = GetPTAppAPI();
  // Without the application interface the labels keep their earlier texts.
  if (!m_hWnd || !::IsWindow(m_hWnd) || !app) return;
  using namespace notifications_res;

  // The names: the first caller, and the first other caller after ", ". The window names
  // two callers at most, the first two who called.
  Vrel::CStringW names =
      m_callerNames.empty() ? Vrel::CStringW(m_call.callerName.c_str()) : m_callerNames.front();
  bool twoCallers = false;
  for (const Vrel::CStringW& name : m_callerNames) {
    // `names` still holds just the first caller here, since the loop ends after the first
    // addition. Callers A, A, B and C give "A, B".
    if (name.IsEmpty() || name == names) continue;
    names += u", ";
    names += name;
    twoCallers = true;
    break;
  }

  // The information line and the accept button.
  Vrel::CStringW info;
  Vrel::CStringW accept;
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  const int callState = sip ? sip->QueryCallState() : 0;
  const int callOption = sip ? sip->QueryCallOption() : 0;
  if (!sip || (callState == 0 && callOption == 0)) {
    info = module_res::Text(kStringCallDuringPhoneCall);
    accept = module_res::Text(kStringCallEndAndJoin);
  } else {
    IYLPTAppMeetingAPI* meeting = app->GetMeetingAPI();
    // State 0 also stands for a missing meeting interface. It is not a meeting state, so the
    // branch that uses `meeting` is entered with a valid pointer.
    const int meetingState = meeting ? meeting->GetMeetingState() : 0;
    if (IsCallingMeetingState(meetingState) && app->GetIncomingCallOption() == 0) {
      // The invitation to the meeting the user is in offers nothing to do.
      if (static_cast<ULONGLONG>(meeting->GetCurrentMeetingNumber()) != m_call.callKey) {
        info = module_res::Text(kStringCallDuringMeeting);
        accept = module_res::Text(kStringCallLeaveAndJoin);
      }
    } else {
      info = module_res::Text(twoCallers ? kStringCallInvitesTwo : kStringCallInvites);
      // The topic comes from the first meeting in the list, even when a later call brought
      // another. An empty topic keeps the plain invitation.
      if (!m_meetings.empty() && !m_meetings.front().topic.empty()) {
        const Vrel::CStringW topic = CallingTopicText(m_meetings.front().topic);
        const Vrel::CStringW number = Skarn::ConfNumberToString(m_meetings.front().number, u" ");
        info = module_res::Formatted(
            twoCallers ? kStringCallInvitesTopicTwo : kStringCallInvitesTopic, topic, number);
      }
      accept = module_res::Text(kStringCallAccept);
    }
    // Replaces whichever button text was chosen above, an empty one included; the information line
    // stays as it is.
    if (callOption != 0) accept = module_res::Text(kStringCallHoldAndJoin);
  }

  // The labels and the button; a line wider than its label takes two lines.
  if (m_pNames) m_pNames->SetText(names.GetString());
  if (m_pInfo) {
    m_pInfo->SetText(info.GetString());
    const int textWidth = m_pInfo->CalculateControlSize(SIZE{0, 0}).cx;
    // The layout gives the maximum width in design units, so it is scaled before it is compared
    // with the measured text. A text exactly as wide as the label keeps the single line.
    const int maxWidth = m_pm.ToPixel(m_pInfo->GetMaxWidth());
    m_pInfo->SetFixedHeight(textWidth > maxWidth ? kInfoTwoLineHeight : m_infoHeight);
    // Read with the callers before it.
    if (DuiLib::CAccProxyObject* acc = m_pInfo->GetAccProxyObject())
      acc->SetPrefixName(names.GetString());
  }
  if (m_pAccept) m_pAccept->SetText(accept.GetString());

  // The caller's picture.
  UpdateAvatar(names);
}

void CCallingWindowEx::UpdateAvatar(const Vrel::CStringW& names) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || m_call.callerJid.empty()) return;
  const WCHAR* jid = m_call.callerJid.c_str();
  Vrel::CStringW path;
  if (app->IsChatEnabled()) {
    if (ISessionService* sessions = GetSessionService()) sessions->GetAvatarPathByJid(jid, path);
  } else {
    path = Vrel::GetVCardFileName(app->GetSignInType(), jid);
  }
  // The picture is not there yet. The refresh is answered through kNotifyBuddyInfoRefreshed, and
  // OnBuddyInfoRefreshed then sets the image; until then the avatar has the names and a background
  // colour to show.
  if (path.IsEmpty())
    if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
      messenger->RefreshBuddyInfo(jid, 0);
  if (!m_pAvatar) return;
  m_pAvatar->SetSesssionID(jid);
  m_pAvatar->SetAvatarImage(path.GetString());
  m_pAvatar->SetUserName(names.GetString());
  m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(jid));
}

void CCallingWindowEx::OnBuddyInfoRefreshed(const Vrel::CStringW& jid) {
  IYLPTAppAPI* app = GetPTAppAPI();
  // The hub reports refreshed contacts of any kind, so those other than the current caller are
  // passed over.
  if (!::IsWindowVisible(m_hWnd) || m_call.callerJid.empty() ||
      jid.CompareNoCase(m_call.callerJid.c_str()) != 0 || !app || !app->IsChatEnabled())
    return;
  ISessionService* sessions = GetSessionService();
  Vrel::CStringW path;
  // Without a path the avatar keeps what it shows now.
  if (!sessions || !sessions->GetAvatarPathByJid(m_call.callerJid.c_str(), path) ||
      path.IsEmpty() || !m_pAvatar)
    return;
  m_pAvatar->SetAvatarImage(path.GetString(), FALSE, TRUE);
}

Vrel::CStringW CCallingWindowEx::GetNamesText() const {
  return m_pNames ? Vrel::CStringW(m_pNames->GetText().GetData()) : Vrel::CStringW();
}

Vrel::CStringW CCallingWindowEx::GetInfoText() const {
  return m_pInfo ? Vrel::CStringW(m_pInfo->GetText().GetData()) : Vrel::CStringW();
}

Vrel::CStringW CCallingWindowEx::GetAcceptText() const {
  return m_pAccept ? Vrel::CStringW(m_pAccept->GetText().GetData()) : Vrel::CStringW();
}

void CCallingWindowEx::PostClose(int code) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  // Marks the code as this window's own before the message is queued; code 3, for example, sets
  // bit 8. A code outside 0 to 31 has no bit, as the shift would be undefined, and OnCloseMessage
  // takes it as declined.
  if (code >= 0 && code < 32) m_postedCloseCodes |= 1u << code;
  ::PostMessageW(m_hWnd, WM_CLOSE, static_cast<WPARAM>(code), 0);
}

void CCallingWindowEx::ReportCallAction(int code) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (IYLPTAppCallReport* report = app ? app->GetCallReport() : nullptr)
    report->ReportCallAction(code, u"");
}

void CCallingWindowEx::Accept() {
  // The click is reported at once, but the hub hears of the acceptance when the posted close
  // arrives. An accepted call is thus reported with 0 here and with 2 on closing.
  ReportCallAction(0);
  PostClose(kCloseAccepted);
}

void CCallingWindowEx::Decline() {
  ReportCallAction(1);
  PostClose(kCloseDeclined);
}

void CCallingWindowEx::OnNotify(DuiLib::TNotifyUI& msg) {
  // A click that arrives after the close has begun must not report a second action.
  if (msg.sType != DUI_MSGTYPE_CLICK || m_closing) return;
  // The sender is tested for null first, because it would otherwise equal a button that was not
  // found.
  if (msg.pSender && msg.pSender == m_pAccept) Accept();
  else if (msg.pSender && msg.pSender == m_pDecline) Decline();
}

void CCallingWindowEx::OnDefaultCancel() {
  // Cancelling counts as a decline and is reported like a click on the button.
  if (!m_closing) Decline();
}

void CCallingWindowEx::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (!m_hWnd || !::IsWindow(m_hWnd) || m_closing) return;
  switch (id) {
    case kNotifyRingingCallAccepted: {
      const auto [unused, record] = HubRead<kNotifyRingingCallAccepted>(value1, value2);
      (void)unused;
      // Another call was accepted, so this one is dropped. The window's own call leaves it open
      // here, since Accept has already posted the close; without a call key there is nothing to
      // compare.
      if (record && m_call.callKey != 0 && CallingRecordKey(record) != m_call.callKey)
        PostClose(kCloseDeclined);
      break;
    }
    case kNotifyRingingCallClosed: {
      const auto [unused, record] = HubRead<kNotifyRingingCallClosed>(value1, value2);
      (void)unused;
      // The opposite test: this window closes just for its own call.
      if (record && m_call.callKey != 0 && CallingRecordKey(record) == m_call.callKey)
        PostClose(kCloseDeclined);
      break;
    }
    case kNotifyBuddyInfoRefreshed: {
      const auto [unused, info] = HubRead<kNotifyBuddyInfoRefreshed>(value1, value2);
      (void)unused;
      if (info) OnBuddyInfoRefreshed(info->first);
      break;
    }
    default: break;
  }
}

void CCallingWindowEx::OnCloseMessage(WPARAM wParam) {
  // Only a code this window posted itself is taken as it is: a close from elsewhere never
  // reports the call accepted.
  const bool own = wParam < 32 && (m_postedCloseCodes & (1u << wParam)) != 0;
  const int code = own ? static_cast<int>(wParam) : kCloseDeclined;
  m_postedCloseCodes = 0;
  // Set before anything is sent to the hub, so a notice that comes back to this window during the
  // sends is ignored.
  m_closing = true;
  ::KillTimer(m_hWnd, kTimeoutTimerId);
  ReportCallAction(2);
  if (!GetPTAppAPI()) return;
  // Leaves the stack before the outcome is announced. WM_DESTROY asks for the same removal again.
  CToasterMgr::GetInstance()->RemoveCallingWindow(this);
  // A window that was never given a caller closes without announcing anything.
  if (m_call.callerJid.empty()) return;
  tagRingingCallId result = tagRingingCallId::FromKey(m_call.callKey);
  result.callerJid = m_call.callerJid.c_str();
  result.timedOut = code == kCloseTimedOut ? 1 : 0;
  // One set bit of the mask is enough to make this 0.
  result.plainCall = (m_call.callFlags & IncomingCallInfo::kNotPlainCallBits) ? 0 : 1;
  // Points into `result`, which therefore has to outlive the sends below.
  const WCHAR* jid = result.callerJid.GetString();
  switch (code) {
    case kCloseDeclined:
    // A timeout goes out as the same message as a decline; the timedOut field tells them apart.
    case kCloseTimedOut: SendHub<kNotifyRingingCallDropped>(jid, &result); break;
    case kCloseAccepted: SendHub<kNotifyRingingCallTaken>(nullptr, &result); break;
    case kCloseEnded: SendHub<kNotifyRingingCallEnded>(jid, &result); break;
    default: break;
  }
}

void CCallingWindowEx::ForgetControls() {
  // From here on the text getters answer empty strings.
  m_pAvatar = nullptr;
  m_pNames = nullptr;
  m_pInfo = nullptr;
  m_pAccept = nullptr;
  m_pDecline = nullptr;
}

LRESULT CCallingWindowEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CLOSE:
      // A second close queued before the first was heard finds the window closing.
      if (m_closing) return 0;
      OnCloseMessage(wParam);
      // Goes on to the base class, which carries out the close itself.
      break;
    case WM_TIMER:
      // Other timers are left to the base class. This one is stopped when it fires, so it posts a
      // single close.
      if (wParam != kTimeoutTimerId) break;
      ::KillTimer(m_hWnd, kTimeoutTimerId);
      PostClose(kCloseTimedOut);
      return 0;
    case WM_DESTROY:
      ::KillTimer(m_hWnd, kTimeoutTimerId);
      // Destroyed by anyone, the window leaves the stack now.
      CToasterMgr::GetInstance()->RemoveCallingWindow(this);
      ForgetControls();
      if (m_hIcon) {
        ::DestroyIcon(m_hIcon);
        // Cleared so that the icon cannot be destroyed twice.
        m_hIcon = nullptr;
      }
      break;
    default: break;
  }
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CCallingWindowEx::OnFinalMessage(HWND hWnd) {
  Skarn::CKUIWindowBaseImpl::OnFinalMessage(hWnd);
  // The window is gone by now and nothing may touch the object after this line.
  // CreateCallingWindow deletes it instead when creation failed and this was not reached.
  delete this;
}
