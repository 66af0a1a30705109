/*
 * Carries out what a toast's launch text asks for. An activation is parsed into a key and value
 * map; conference toasts are passed on by their id, and the rest are dispatched on the Action
 * value to an opener that fetches its services at the moment of the click and does nothing when
 * one it needs is absent. A second action, or a dismissal, can close an availability alert through
 * the notification hub. Work that must not run inside the caller's stack is posted instead, with
 * its arguments copied.
 */
#include "notifications/toasts/ToastActionHandler.h"

#include <string_view>
#include <utility>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMeetingItemMgr.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "vadorar/Convert.h"

namespace {

// The system toast library's codes after which a toast is only lost: no switch.
constexpr HRESULT kToastErrorIgnoredA = static_cast<HRESULT>(0x803E0111);
constexpr HRESULT kToastErrorIgnoredB = static_cast<HRESULT>(0x803E0114);
constexpr int kWebNavigationEventMeeting = 5;
constexpr int kMeetingsTab = 4;
constexpr int kContactRequestsPage = 5;
constexpr int kConfStateRunning = 2;
constexpr const WCHAR* kSystemNotificationSession = u"special_session_system_notification";
constexpr const WCHAR* kCloseAvailableAlertTip = u"CloseAvailableAlertTip";

// Digits only, within 64 bits; anything else is 0.
LONGLONG ToastNumberOf(const Vrel::CStringW& text) {
  if (text.IsEmpty() || text.GetLength() > 19) return 0;
  LONGLONG value = 0;
  for (WCHAR c : text.View()) {
    // One foreign character voids the whole text instead of giving a partial number: "123" builds
    // 1, 12, 123, while "12 3" and "-5" give 0, which StartOrJoinMeetingFromToast takes as no
    // number.
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

bool ToastBoolOf(const Vrel::CStringW& text) {
  // The conversion's own result is ignored, so the starting false is the answer whenever the
  // conversion leaves the variable alone.
  bool value = false;
  Vrel::StringToBool(text, value);
  return value;
}

bool ToastStartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    WCHAR c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<WCHAR>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Only web addresses leave the module: a launch text can hold anything.
bool IsWebAddress(const Vrel::CStringW& address) {
  return ToastStartsWithNoCase(address.View(), u"https://") ||
         ToastStartsWithNoCase(address.View(), u"http://");
}

// Null when the app interface is absent, so callers test the result before use.
IYLPTAppMeetingAPI* ToastMeetingFace() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetMeetingAPI() : nullptr;
}

}  // namespace

CToastActionHandler* CToastActionHandler::GetInstance() {
  // Built on the first call and kept until the process exits, so the posted calls can hold a plain
  // pointer to it.
  static CToastActionHandler instance;
  return &instance;
}

void CToastActionHandler::OnActivate(const Vrel::CStringW& launchText) {
  const LaunchParamMap params = ParseLaunchParams(launchText);
  // The conference process's own toasts act there, whatever else the text says.
  if (LaunchParamValue(params, u"From") == Vrel::CStringW(u"Conf")) {
    // LaunchParam may itself be a whole launch text: its separators travel escaped and were undone
    // once by the parse, so "a=1%3Bb=2" arrives here as "a=1;b=2".
    CToasterMgr::GetInstance()->SendToastActivation(LaunchParamValue(params, u"ToastID"),
                                                    LaunchParamValue(params, u"LaunchParam"),
                                                    LaunchParamValue(params, u"ButtonParam"));
    return;
  }
  if (LaunchParamValue(params, u"Action").IsEmpty()) return;
  // A false result drops the second action too, so an alert stays open when the first action
  // lacked its service.
  if (!RunAction(params)) return;
  if (LaunchParamValue(params, u"Action2") == Vrel::CStringW(kCloseAvailableAlertTip))
    CloseAvailableAlert(LaunchParamValue(params, u"Session"));
}

// An unknown action, or a known one with a missing argument, does nothing and still counts as
// done, so Action2 runs. False comes from StartOrJionMeeting and SnoozeMeeting alone, when their
// host service is absent.
bool CToastActionHandler::RunAction(const LaunchParamMap& params) {
  const Vrel::CStringW action = LaunchParamValue(params, u"Action");
  auto value = [&params](const WCHAR* key) { return LaunchParamValue(params, key); };
  if (action == Vrel::CStringW(u"OpenChat")) {
    OpenChatFromToast(value(u"Session"));
  } else if (action == Vrel::CStringW(u"OpenContactRequest")) {
    const Vrel::CStringW flag = value(u"IsContactRequest");
    // An absent flag is not the same as a false one: without the key nothing opens at all.
    if (!flag.IsEmpty()) OpenContactRequestsFromToast(ToastBoolOf(flag));
  } else if (action == Vrel::CStringW(u"JoinEventDirectMeeting")) {
    const Vrel::CStringW number = value(u"MeetingNo");
    // Only an empty number leads to the web address. A number that is present but unreadable goes
    // to the join branch as 0, where the personal link decides.
    if (number.IsEmpty()) {
      const Vrel::CStringW address = value(u"JoinEventDirectMeetingUrl");
      // The address is checked before it is posted, because OpenEventMeetingAddress opens whatever
      // it receives.
      if (GetPTAppAPI() && IsWebAddress(address))
        PostMethodInvoke(this, &CToastActionHandler::OpenEventMeetingAddress, address);
    } else {
      StartOrJoinMeetingFromToast(false, ToastNumberOf(number), value(u"PersonalLink"),
                                  value(u"Password"));
    }
  } else if (action == Vrel::CStringW(u"StartOrJionMeeting")) {
    if (!GetPTAppAPI()) return false;
    const Vrel::CStringW start = value(u"IsStart");
    // Without IsStart it is unknown whether to start or join, so neither happens, yet the action
    // counts as done.
    if (!start.IsEmpty())
      StartOrJoinMeetingFromToast(ToastBoolOf(start), ToastNumberOf(value(u"MeetingNo")),
                                  value(u"PersonalLink"), value(u"Password"));
  } else if (action == Vrel::CStringW(u"SnoozeMeeting")) {
    const Vrel::CStringW id = value(u"MeetingReminderID");
    if (id.IsEmpty()) return true;
    IMeetingItemMgr* items = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
    if (!items) return false;
    items->SnoozeReminder(id.GetString());
  } else if (action == Vrel::CStringW(u"OpenSMSSession")) {
    if (ptui_sipcall_plugin_manager* plugin = GetSipcallPluginManager())
      plugin->OpenSmsSession(value(u"Session").GetString(), 1, u"", u"");
  } else if (action == Vrel::CStringW(u"MeetingJump")) {
    JumpToMeeting(value(u"MeetingNo"), value(u"OriginMeetingNo"), value(u"EventId"));
  } else if (action == Vrel::CStringW(u"ActivateConferenceWindow")) {
    ReturnToConference();
  } else if (action == Vrel::CStringW(u"OpenCloudPBX")) {
    // The lookup uses the action's own name, so the callback has to be registered as
    // "OpenCloudPBX".
    auto it = m_callbacks.find(action);
    // A name can be registered with an empty function, and calling that would throw.
    if (it != m_callbacks.end() && it->second) {
      // The callback may register again; it runs from a copy.
      const ToastActionCallback callback = it->second;
      callback(value(u"ToastID"), value(u"LaunchParam"));
      // The group goes only after a callback has run; without one the toast stays.
      CToasterMgr::GetInstance()->RemoveToastGroup(value(u"ToastGroup"));
    }
  }
  return true;
}

void CToastActionHandler::OpenEventMeetingAddress(Vrel::CStringW address) {
  // The module is fetched again here because it may have gone between the posting and this turn.
  if (CYLPTUI* module = GetYLPTUI()) module->OpenWebPage(kWebNavigationEventMeeting, address);
}

void CToastActionHandler::OnDismiss(const Vrel::CStringW&, const Vrel::CStringW&,
                                    const Vrel::CStringW& dismissParam, int reason) {
  // Other reasons leave the alert as it is.
  if (reason != 1) return;
  const LaunchParamMap params = ParseLaunchParams(dismissParam);
  // In a dismissal text the alert tip is the Action itself, while an activation carries it as
  // Action2.
  if (LaunchParamValue(params, u"Action") == Vrel::CStringW(kCloseAvailableAlertTip))
    CloseAvailableAlert(LaunchParamValue(params, u"Session"));
}

void CToastActionHandler::OnFail(const tagToastData& record, HRESULT error, int notifierType) {
  // A failure of the in-app toaster ends here, so the switch cannot trigger itself again and
  // again.
  if (notifierType != kNotifierSystemToast || error == kToastErrorIgnoredA ||
      error == kToastErrorIgnoredB)
    return;
  // The notifier that failed is still inside its own callback: it goes on the next turn.
  PostMethodInvoke(this, &CToastActionHandler::SwitchToInAppToaster,
                   static_cast<int>(kNotifierInApp), record);
}

void CToastActionHandler::OnRemove(const tagToastData& record) {
  CToasterMgr::GetInstance()->OnToastRemoved(record.id, record.group);
}

void CToastActionHandler::RegisterActionCallback(const Vrel::CStringW& action,
                                                 ToastActionCallback callback) {
  // try_emplace is given a copy, so the callback is still whole for the next line when the name
  // exists with an empty function.
  auto [it, inserted] = m_callbacks.try_emplace(action, callback);
  if (!inserted && !it->second) it->second = std::move(callback);
}

void CToastActionHandler::SwitchToInAppToaster(int type, tagToastData record) {
  // Cleared before Init, so a callback registered during Init would survive. Earlier ones are
  // gone, and their action does nothing until it is registered again.
  m_callbacks.clear();
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  // The old notifier goes before the new one is set up, and the toast is shown last. The record is
  // this call's own copy, so it does not depend on anything the old notifier held.
  toaster->ReleaseNotifier();
  toaster->Init(type);
  toaster->ShowPreparedToast(record);
}

void CToastActionHandler::OpenChatFromToast(const Vrel::CStringW& sessionId) {
  ISessionService* sessions = GetSessionService();
  if (sessionId.IsEmpty() || !sessions || !GetYLPTUI()) return;
  if (!sessions->IsChatAvailable()) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger->GetBuddyWithJid(sessionId.GetString(), 0, 0);
  // Only a known special contact is refused; a session id with no buddy behind it goes on and is
  // opened.
  if (buddy && buddy->IsSpecialContact()) return;
  if (IPTUIChatManager* chat = GetPTUIChatManager()) {
    if (ISessionHost* host = chat->OpenSessionPage(sessionId.GetString())) {
      host->OnActivate();
      SendHub<kNotifyLeavingWideLayout>(0, 0);
    }
  }
  // Both refreshes are posted even when no session page could be opened.
  PostHub<kNotifyChatListRefresh>(0, 0);
  PostHub<kNotifyTrayNormalIcon>(0, 0);
}

void CToastActionHandler::OpenContactRequestsFromToast(bool contactRequest) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  // The flag matters only while chat is unavailable. With chat available the system notification
  // session opens for either value.
  if (!chat->IsChatUnavailable()) chat->OpenSessionPage(kSystemNotificationSession);
  else if (contactRequest) PostHub<kNotifyShowMainFrameOnPage>(kContactRequestsPage, 0);
}

void CToastActionHandler::StartOrJoinMeetingFromToast(bool start, LONGLONG number,
                                                      const Vrel::CStringW& personalLink,
                                                      const Vrel::CStringW& password) {
  // A meeting needs one of the two names: a nonzero number or a personal link.
  if (number == 0 && personalLink.IsEmpty()) return;
  IMeetingControlUIManager* control = GetYLPTUI() ? GetMeetingControlUIManager() : nullptr;
  if (!control) return;
  if (start) {
    IYLPTAppMeetingAPI* meetings = ToastMeetingFace();
    if (!meetings) return;
    // With the SIP plug-in idle the start belongs to the start-meeting-in-SIP window, which
    // this client does not have yet: the start does not happen.
    ptui_sipcall_plugin_manager* plugin = GetSipcallPluginManager();
    if (plugin && plugin->QueryCallState() == 0) return;
    // A start uses the number alone; the link and the password serve only the join branches below.
    meetings->StartConfByNumber(number);
  } else if (number != 0) {
    control->LaunchJoinMeetingLink(number, password.Str());
  } else {
    control->JoinByPersonalLink(personalLink.GetString(), password.GetString());
  }
}

void CToastActionHandler::JumpToMeeting(const Vrel::CStringW& number,
                                        const Vrel::CStringW& originNumber,
                                        const Vrel::CStringW& eventId) {
  IMeetingListUIManager* list = GetMeetingListUIManager();
  if (!list) return;
  // The list is given its target before the window comes forward and the tab is selected. Missing
  // or unreadable numbers are passed on as 0.
  list->JumpToMeeting(ToastNumberOf(number), ToastNumberOf(originNumber), eventId.GetString());
  CYLWndContainer::GetInstance()->ActivateMainWindow();
  CMainFrameController* frame = GetMainFrameController();
  CMainFrameWindow* window = frame ? frame->GetMainFrameWindow() : nullptr;
  // The window object can outlive its native window, so the handle is tested as well as the
  // pointers.
  if (window && window->GetHWND() && ::IsWindow(window->GetHWND())) window->SelectTab(kMeetingsTab);
}

void CToastActionHandler::ReturnToConference() {
  IYLPTAppMeetingAPI* meetings = ToastMeetingFace();
  // In any other meeting state there is no running conference to return to, and the click does
  // nothing.
  if (meetings && meetings->GetMeetingState() == kConfStateRunning)
    meetings->ReturnToConfWindow(u"", u"Return to conference from toaster");
}

void CToastActionHandler::CloseAvailableAlert(const Vrel::CStringW& sessionId) {
  if (sessionId.IsEmpty()) return;
  // The hub is handed a pointer into the caller's string, so a receiver that needs the id later
  // has to copy it.
  SendHub<kNotifyAvailableAlertClosed>(sessionId.GetString(), this);
}
