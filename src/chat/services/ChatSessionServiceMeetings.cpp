// Meetings from chat: starting a meeting with a session's people, bringing back the running
// meeting, the conference face's state, command and query, and the dialogs of a start's
// result. Everything runs on the UI thread.

#include <vector>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/ClickGuard.h"

namespace {

// What a session meeting answers when nothing was started.
constexpr int kNotStarted = 11;
constexpr int kMeetingModeA = 3;
constexpr int kMeetingModeB = 4;
// The actions the recording face hears of.
constexpr int kActionSessionMeeting = 1;
constexpr int kActionMeetingInSession = 4;
constexpr UINT kConfStateUnknown = 0xFFFFFFFFu;
constexpr const WCHAR* kReturnReason = u"Return to conference from context menu.";

IYLPTAppMeetingAPI* MeetingFace(IYLPTAppAPI* app) { return app ? app->GetMeetingAPI() : nullptr; }

// The people of a session as a meeting invites them: the peer of a one-to-one session (its
// id); a group's members, the user last. Empty for a session the messenger does not hold.
std::vector<std::u16string> SessionMembers(CChatSessionService& service, const WCHAR* sessionId) {
  std::vector<std::u16string> members;
  ns_kavo_messager::IMessengerSession* session = service.GetSession(sessionId, 0);
  if (!session) return members;
  ns_kavo_messager::IMessengerGroup* group =
      session->IsGroup() ? service.GetGroupById(sessionId) : nullptr;
  if (!group) {
    members.push_back(sessionId);
    return members;
  }
  const Vrel::CStringW self = service.GetMyJid();
  bool userIsMember = false;
  for (const std::u16string& jid : group->GetMembers()) {
    if (!self.IsEmpty() && Vrel::CStringW(jid).CompareNoCase(self) == 0) {
      userIsMember = true;
      continue;
    }
    members.push_back(jid);
  }
  if (userIsMember) members.emplace_back(self.View());
  return members;
}

// The start's code through the module class's dialogs (0 nothing, 8 the update, 14 its
// notice, any other the error-code dialog).
void ReportStartResult(int code) {
  if (CYLPTUI* ui = GetYLPTUI()) ui->HandleStatusCode(code);
}

template <UINT Id>
void SendRingingCall(uint32_t low, uint32_t high) {
  tagRingingCallId call;
  call.low = low;
  call.high = high;
  SendHub<Id>(nullptr, &call);
}

}  // namespace

int CChatSessionService::SendHub65(uint32_t low, uint32_t high) {
  SendRingingCall<kNotifyRingingCallTaken>(low, high);
  return 1;
}

int CChatSessionService::SendHub66(uint32_t low, uint32_t high) {
  SendRingingCall<kNotifyRingingCallDropped>(low, high);
  return 1;
}

namespace {

int StartSessionMeeting(CChatSessionService& service, const WCHAR* sessionId, int mode) {
  if (IsNullOrEmpty(sessionId)) return kNotStarted;
  const std::vector<std::u16string> members = SessionMembers(service, sessionId);
  if (members.empty()) return kNotStarted;
  if (Skarn::ButtonJustClicked()) return kNotStarted;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return kNotStarted;
  app->ReportUserAction(kActionSessionMeeting, u"");
  IYLPTAppMeetingAPI* meeting = MeetingFace(app);
  if (!(meeting && meeting->CanStartMeetingAnyway()) && !app->IsSignedIn()) {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    container->ShowDefaultMessageDlg(container->GetMainFrameHwnd());
    return kNotStarted;
  }
  // On the SIP call path the start-meeting-in-SIP window takes the members, the start text
  // (string 12008), the mode and the session id; that window does not exist yet, so such a
  // start ends here.
  CYLPTUI* ui = GetYLPTUI();
  if (ui && ui->CanUseSipCall()) return kNotStarted;
  ns_kavo_messager::IKavoMessenger* messenger = service.GetMessenger();
  if (!messenger) {
    ReportStartResult(0);
    return 0;
  }
  const WCHAR* groupText = service.GetGroupById(sessionId) ? sessionId : u"";
  const int code = messenger->StartSessionMeeting(groupText, sessionId, 0, 0, mode);
  ReportStartResult(code);
  return code;
}

}  // namespace

int CChatSessionService::StartSessionMeetingA(const WCHAR* sessionId) {
  return StartSessionMeeting(*this, sessionId, kMeetingModeA);
}

int CChatSessionService::StartSessionMeetingB(const WCHAR* sessionId) {
  return StartSessionMeeting(*this, sessionId, kMeetingModeB);
}

int CChatSessionService::ReturnToMeeting() {
  if (IYLPTAppMeetingAPI* meeting = MeetingFace(GetPTAppAPI()))
    meeting->ReturnToConf(u"", kReturnReason);
  return 0;
}

void CChatSessionService::JoinRunningMeeting(const SessionIdList& ids) {
  IYLPTAppMeetingAPI* meeting = MeetingFace(GetPTAppAPI());
  if (!meeting || ids.empty()) return;
  std::vector<std::u16string> members;
  members.reserve(ids.size());
  for (const Vrel::CStringW& id : ids) members.emplace_back(id.View());
  meeting->JoinRunningMeeting(members);
}

int CChatSessionService::StartMeetingInSession(const WCHAR* sessionId) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (app) app->ReportUserAction(kActionMeetingInSession, u"");
  if (Skarn::ButtonJustClicked() || !app) return 0;
  CChatUIManager* chat = GetChatUIManager();
  if (chat && chat->GetMeetingPermission() == 0) {
    tagSimpleDlgParams params;
    params.caption = module_res::Text(module_res::kStringCaption);
    params.title = module_res::Text(chat_res::kStringChatMeetingNotAllowedTitle);
    params.description = module_res::Text(chat_res::kStringChatMeetingNotAllowedText);
    params.okText = module_res::Text(module_res::kStringOk);
    CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
    return 0;
  }
  IYLPTAppMeetingAPI* meeting = MeetingFace(app);
  if (!meeting) return 0;
  const Vrel::CStringW startText = module_res::Text(module_res::kStringDefaultDisplayText);
  meeting->StartSessionMeeting(sessionId ? sessionId : u"", {}, u"", 0, 0, startText.GetString(),
                               u"", 1);
  return 1;
}

void CChatSessionService::ShowCallError(int code) { ReportStartResult(code); }

int CChatSessionService::ConferenceCommandA(const Vrel::CStringW& text) {
  IYLPTAppMeetingAPI* meeting = MeetingFace(GetPTAppAPI());
  if (!meeting) return 0;
  const Vrel::CStringW copy = text;
  return meeting->RunConfCommand(copy.GetString());
}

int CChatSessionService::CanStartMeeting() {
  CYLPTUI* ui = GetYLPTUI();
  return ui && ui->CanStartChatMeeting() ? 1 : 0;
}

bool CChatSessionService::GetMeetingState(int& state, LONGLONG& time) {
  IYLPTAppMeetingAPI* meeting = MeetingFace(GetPTAppAPI());
  if (!meeting) return false;
  UINT raw = 0;
  LONGLONG at = 0;
  meeting->QueryConfState(raw, at);
  time = at;
  if (raw == 1 || raw == 2) state = static_cast<int>(raw);
  else if (raw == kConfStateUnknown) state = -1;
  else state = 0;
  return true;
}

bool CChatSessionService::ConferenceQueryB(const WCHAR* text) {
  if (IsNullOrEmpty(text)) return false;
  IYLPTAppMeetingAPI* meeting = MeetingFace(GetPTAppAPI());
  return meeting && meeting->QueryConfText(text, 1);
}

int CChatSessionService::StartMeetingWithBuddy(const WCHAR* jid, int flag) {
  int state = 0;
  LONGLONG time = 0;
  if (!GetMeetingState(state, time)) return 0;
  if (state == 1 || state == 2) return ReturnToMeeting();
  if (IsNullOrEmpty(jid)) return 0;
  const int code = flag ? StartSessionMeetingA(jid) : StartSessionMeetingB(jid);
  return code == 0 ? 1 : 0;
}
