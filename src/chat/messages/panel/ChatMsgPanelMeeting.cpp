// A meeting from the chat: the meet button and the meet command start one with the session's
// people or join the one that runs, and the answers of the group confirmation go the same
// way. Each start and answer is reported as a usage event.

#include <map>

#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"

namespace {

// The usage report's header values and its events.
constexpr int kReportA = 1;
constexpr int kReportB = 5;
constexpr int kReportC = 63;
constexpr int kEventMeetWithBuddy = 112;
constexpr int kEventMeetWithVideo = 72;
constexpr int kEventMeetWithoutVideo = 73;
constexpr int kEventConfirmAccepted = 72;
constexpr int kEventConfirmDeclined = 73;
// The report's parameters.
constexpr int kKeySession = 40;
constexpr int kKeyGroup = 42;
constexpr int kKeyVideo = 14;
constexpr int kKeyRunning = 44;

bool IsRunningMeeting(int state) { return state == 1 || state == 2; }

const WCHAR* TrueFalse(bool value) { return value ? u"true" : u"false"; }

}  // namespace

void CChatMsgPanel::SendMeetingReport(int event, bool withVideo) {
  ISessionService* service = GetSessionService();
  if (!service) return;
  std::map<int, Vrel::CStringW> params;
  params[kKeySession] = m_strSessionId;
  params[kKeyGroup] = TrueFalse(service->IsGroup(m_strSessionId));
  params[kKeyVideo] = TrueFalse(withVideo);
  params[kKeyRunning] = TrueFalse(IsRunningMeeting(m_nMeetButtonState));
  SendWebServiceRequest(kReportA, kReportB, kReportC, event, params);
}

void CChatMsgPanel::OnMeetButtonClick() {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  const bool withVideo = options && options->IsStartWithVideo() != 0;
  ISessionService* service = GetSessionService();
  const bool buddy = service && service->IsBuddy(m_strSessionId);
  SendMeetingReport(buddy       ? kEventMeetWithBuddy
                    : withVideo ? kEventMeetWithVideo
                                : kEventMeetWithoutVideo,
                    withVideo);
  StartMeeting(withVideo);
}

void CChatMsgPanel::StartMeeting(bool withVideo) {
  m_bMeetWithVideo = withVideo;
  // A meeting with a whole group waits for the user's confirmation, whose window the client
  // does not have yet: the meet controls of a group stay disabled until then.
  if (m_nSessionKind == 1) return;
  if (IsRunningMeeting(m_nMeetButtonState)) JoinSessionMeeting();
  else if (withVideo) StartVideoMeeting();
  else StartAudioMeeting();
}

void CChatMsgPanel::StartVideoMeeting() { StartSessionMeeting(true); }

void CChatMsgPanel::StartAudioMeeting() { StartSessionMeeting(false); }

void CChatMsgPanel::StartSessionMeeting(bool withVideo) {
  ISessionService* service = GetSessionService();
  if (m_strSessionId.IsEmpty() || !service) return;
  if (!withVideo) m_bMeetWithVideo = false;
  const int code = withVideo ? service->StartSessionMeetingA(m_strSessionId)
                             : service->StartSessionMeetingB(m_strSessionId);
  // The service has told the user what went wrong; on success the button joins at once,
  // before the meeting's own report arrives.
  if (code == 0) SetMeetingState(1, m_nMeetingValue);
}

void CChatMsgPanel::JoinSessionMeeting() {
  ISessionService* service = GetSessionService();
  if (m_strSessionId.IsEmpty() || !service) return;
  SessionIdList ids;
  if (service->GetGroupById(m_strSessionId)) ids.push_back(m_strSessionId);
  else service->GetSessionMemberJids(m_strSessionId, ids, u"", 0);
  if (!ids.empty()) service->JoinRunningMeeting(ids);
}

// The confirmation window's answers. Hiding the window is its container's, which does not
// hold one yet.
void CChatMsgPanel::OnGroupMeetingConfirmed(bool) {
  SendMeetingReport(kEventConfirmAccepted, m_bMeetWithVideo);
  if (IsRunningMeeting(m_nMeetButtonState)) JoinSessionMeeting();
  else if (m_bMeetWithVideo) StartVideoMeeting();
  else StartAudioMeeting();
}

void CChatMsgPanel::OnGroupMeetingCancelled() {
  SendMeetingReport(kEventConfirmDeclined, m_bMeetWithVideo);
}
