// The simulated messenger's answers to the message rows and the compose box: the session's
// file folder, buddy data, attachment downloads, decryption, plain web requests, snippet
// edits and the content policy.

#include "sim/messenger/SimMessenger.h"

#include "sim/UiPoster.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace sim {

using ns_kavo_messager::IKavoMessengerUI;

void SimMessenger::GetSessionFileFolder(std::u16string& folder, const WCHAR* sessionId) {
  folder.clear();
  const std::u16string id = pt::WideString(sessionId);
  if (id.empty() || !FindSimSession(id)) return;
  folder = pt::FromNativePath(pt::DataRoot() + "/sessions/" + pt::Utf16ToUtf8(id));
}

void SimMessenger::RequestBuddiesData(const ns_kavo_messager::IdList& jids, int flag) {
  calls_.Add("RequestBuddiesData", jids, flag);
}

void SimMessenger::StopAttachmentDownload(const WCHAR* sessionId, const WCHAR* messageId,
                                          LONGLONG key, int flag) {
  calls_.Add("StopAttachmentDownload", sessionId, messageId, key, flag);
}

int SimMessenger::RetryDecrypt(const WCHAR* sessionId, const WCHAR* messageId) {
  calls_.Add("RetryDecrypt", sessionId, messageId);
  SimSession* session = FindAnySession(pt::WideView(sessionId));
  return session && session->Find(pt::WideString(messageId)) ? 0 : 37;
}

BOOL SimMessenger::SendHttpGet(const WCHAR* url, std::u16string& requestId) {
  calls_.Add("SendHttpGet", url);
  requestId = pt::Utf8ToUtf16("sim-request-" + std::to_string(++requestCounter_));
  return TRUE;
}

BOOL SimMessenger::SendHttpPost(const WCHAR* url,
                                const std::map<std::u16string, std::u16string>& values,
                                std::u16string& requestId) {
  ns_kavo_messager::IdList pairs;
  for (const auto& [name, value] : values) pairs.push_back(name + u"=" + value);
  calls_.Add("SendHttpPost", url, pairs);
  requestId = pt::Utf8ToUtf16("sim-request-" + std::to_string(++requestCounter_));
  return TRUE;
}

BOOL SimMessenger::EditFileMessage(const ns_kavo_messager::SnippetEditRequest& request) {
  calls_.Add("EditFileMessage", request.sessionId, request.messageId, request.fileName);
  SimSession* session = FindAnySession(request.sessionId);
  SimMessage* message = session ? session->Find(request.messageId) : nullptr;
  if (!message) return FALSE;
  const std::u16string sessionId = request.sessionId;
  const std::u16string messageId = request.messageId;
  const std::u16string fileName = request.fileName;
  const LONGLONG serverTime = message->serverTime;
  Post(
      [this, sessionId, messageId, fileName] {
        SimSession* s = FindAnySession(sessionId);
        if (SimMessage* m = s ? s->Find(messageId) : nullptr)
          if (!fileName.empty()) m->Edit().fileName = fileName;
      },
      {{"IKavoMessengerUI::OnFileMessageEditResult",
        [sessionId, messageId, serverTime](IKavoMessengerUI* ui) {
          ui->OnFileMessageEditResult(0, 0, 0, 0, 0, sessionId.c_str(), messageId.c_str(),
                                      serverTime);
        }}});
  return TRUE;
}

int SimMessenger::CheckContentPolicy(const WCHAR* sessionId, const WCHAR* text,
                                     ns_kavo_messager::ContentPolicyResult& result) {
  calls_.Add("CheckContentPolicy", sessionId, text);
  result = contentPolicy_;
  return result.code;
}

BOOL SimMessenger::ReportContentPolicy(const ns_kavo_messager::ContentPolicyReport& report) {
  calls_.Add("ReportContentPolicy", report.sessionId, report.messageId, report.result.code,
             report.answer);
  if (report.messageId.empty()) return FALSE;
  contentReports_.push_back(report);
  return TRUE;
}

}  // namespace sim
