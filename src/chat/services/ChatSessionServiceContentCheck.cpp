// The session service's content check: the backend's policy answer for a text, and the
// checks kept in the chat data manager while their dialog waits for the user.

#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Guid.h"

namespace {

// The backend's answer for a text in a session (empty when the text is not yet in one).
int CheckInSession(ns_kavo_messager::IKavoMessenger* messenger, const WCHAR* sessionId,
                   const Vrel::CStringW& text, tagMsgCheckInfo& info) {
  // Clearing before the guards means that a return for a missing messenger or an empty text leaves
  // a default answer, with no code or details from an earlier check.
  info = tagMsgCheckInfo();
  if (!messenger || text.IsEmpty()) return 0;
  ns_kavo_messager::ContentPolicyResult result;
  // The code is kept in info and also returned, so a caller may read either one. A null session id
  // goes to the backend as an empty string.
  info.resultCode =
      messenger->CheckContentPolicy(sessionId ? sessionId : u"", text.GetString(), result);
  info.detail.secondText = Vrel::CStringW(result.details.c_str());
  return info.resultCode;
}

}  // namespace

// The null session marks a text that is not yet in a session; CheckInSession turns it into an
// empty id.
int CChatSessionService::CheckMessageContent(const Vrel::CStringW& text, tagMsgCheckInfo& info) {
  return CheckInSession(GetMessenger(), nullptr, text, info);
}

int CChatSessionService::CheckStoredMessageContent(const WCHAR* sessionId, const WCHAR* messageId,
                                                   tagMsgCheckInfo& info) {
  // Needed here as well, because the two returns below leave before CheckInSession does its own
  // clearing.
  info = tagMsgCheckInfo();
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return 0;
  ns_kavo_messager::IMessengerMessage* message = GetMessage(sessionId, messageId);
  // A message can exist without a body, and the body must be tested before a string is built from
  // it.
  if (!message || !message->GetBody()) return 0;
  return CheckInSession(GetMessenger(), sessionId, Vrel::CStringW(message->GetBody()), info);
}

// First step of a pending check: the returned id is the key that SetPendingRequestState,
// SubmitPendingRequest and RemovePendingRequest take. The id is made before the data manager is
// looked up, so the caller gets one even when nothing could be stored.
void CChatSessionService::RecordContentCheck(Vrel::CStringW& checkId, const WCHAR* sessionId,
                                             const WCHAR* messageId, const tagMsgCheckInfo& info) {
  checkId = Vrel::VrelGUID::GetStr();
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  PendingContentCheck check;
  check.sessionId = sessionId ? sessionId : u"";
  check.messageId = messageId ? messageId : u"";
  check.info = info;
  data->AddPendingContentCheck(checkId, check);
}

// Writes the user's answer into the stored check itself, where SubmitPendingRequest reads it
// later. It must therefore run before the submit, or the report carries the answer the check
// already had.
bool CChatSessionService::SetPendingRequestState(const Vrel::CStringW& checkId, int answer) {
  CChatDataManager* data = GetChatDataManager();
  PendingContentCheck* check = data ? data->FindPendingContentCheck(checkId) : nullptr;
  if (!check) return false;
  check->answer = answer;
  return true;
}

// Reports the stored check but leaves it in the data manager; dropping it is a separate call to
// RemovePendingRequest. False means that the messenger or the check was missing, or that the
// messenger refused the report.
bool CChatSessionService::SubmitPendingRequest(const Vrel::CStringW& checkId,
                                               const WCHAR* messageId) {
  CChatDataManager* data = GetChatDataManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  const PendingContentCheck* check = data ? data->FindPendingContentCheck(checkId) : nullptr;
  if (!messenger || !check) return false;
  ns_kavo_messager::ContentPolicyReport report;
  report.sessionId = check->sessionId.GetString();
  // The caller's id wins over the recorded one. A check recorded with a null message id holds an
  // empty id, so passing "m7" reports "m7", while passing null reports the empty one.
  report.messageId = !IsNullOrEmpty(messageId) ? messageId : check->messageId.GetString();
  report.result.code = check->info.resultCode;
  report.result.details = check->info.detail.secondText.GetString();
  report.answer = check->answer;
  return messenger->ReportContentPolicy(report) != FALSE;
}

void CChatSessionService::RemovePendingRequest(const Vrel::CStringW& checkId) {
  if (CChatDataManager* data = GetChatDataManager()) data->RemovePendingContentCheck(checkId);
}
