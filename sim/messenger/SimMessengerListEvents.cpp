// The simulated messenger's events about messages already listed: deletions, revocations,
// edits, file states and progress, changed counts and files, outdated files and a failed
// share. Each is raised by the script and reaches the UI sink on the next pump.

#include "sim/messenger/SimMessenger.h"

#include "sim/UiPoster.h"

namespace sim {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessengerUI;
using ns_kavo_messager::MessageChangeInfo;

std::u16string SimMessenger::FindMessageIdByServerTime(const std::u16string& sessionId,
                                                       LONGLONG time) const {
  SimSession* session = FindAnySession(sessionId);
  if (!session) return {};
  for (const auto& message : session->Messages())
    if (message->serverTime == time) return message->id;
  return {};
}

void SimMessenger::DeleteMessage(const std::u16string& sessionId, const std::u16string& messageId) {
  // The sink hears of the deletion while the message is still there to look at, no longer
  // starred; the session drops it right after, on the same pump.
  Post(
      [this, sessionId, messageId] {
        SimSession* session = FindAnySession(sessionId);
        SimMessage* message = session ? session->Find(messageId) : nullptr;
        if (message && message->Read().starred) message->Edit().starred = false;
      },
      {{"IKavoMessengerUI::OnMessageDeleted", [sessionId, messageId](IKavoMessengerUI* ui) {
          ui->OnMessageDeleted(sessionId.c_str(), messageId.c_str());
        }}});
  Post([this, sessionId, messageId] { DropMessage(sessionId, messageId); }, {});
}

void SimMessenger::RevokeMessage(const MessageChangeInfo& info, int result) {
  Post(nullptr, {{"IKavoMessengerUI::OnMessageRevoked",
                  [info, result](IKavoMessengerUI* ui) { ui->OnMessageRevoked(info, result); }}});
  // A failed revocation keeps the message.
  if (result != 0) Post([this, info] { DropMessage(info.sessionId, info.messageId); }, {});
}

void SimMessenger::DropMessage(const std::u16string& sessionId, const std::u16string& messageId) {
  if (SimSession* session = FindAnySession(sessionId)) session->Remove(messageId);
}

bool SimMessenger::EditMessage(const std::u16string& sessionId, const std::u16string& messageId,
                               const std::u16string& body) {
  SimSession* session = FindAnySession(sessionId);
  SimMessage* message = session ? session->Find(messageId) : nullptr;
  if (!message) return false;
  MessageChangeInfo info;
  info.sessionId = sessionId;
  info.messageId = messageId;
  info.serverTime = message->serverTime;
  Post(
      [this, sessionId, messageId, body] {
        SimSession* s = FindAnySession(sessionId);
        SimMessage* m = s ? s->Find(messageId) : nullptr;
        if (!m) return;
        // The new text is plain: the old text's mentions and styles go with it, and the
        // message carries the time of its edit.
        m->body = body;
        SimMessage::Details& details = m->Edit();
        details.mentions.clear();
        details.styleRanges.clear();
        details.spans.reset();
        details.auxTime = NextTime();
      },
      {{"IKavoMessengerUI::OnMessageEdited",
        [info](IKavoMessengerUI* ui) { ui->OnMessageEdited(info, 1); }}});
  return true;
}

void SimMessenger::RaiseFileTransferResult(const std::u16string& sessionId,
                                           const std::u16string& messageId, LONGLONG value,
                                           int result) {
  Post(nullptr, {{"IKavoMessengerUI::OnFileTransferResult",
                  [sessionId, messageId, value, result](IKavoMessengerUI* ui) {
                    ui->OnFileTransferResult(sessionId.c_str(), messageId.c_str(), value, result);
                  }}});
}

void SimMessenger::RaiseFileTransferProgress(const std::u16string& sessionId,
                                             const std::u16string& messageId, LONGLONG value, int a,
                                             int b, int c) {
  Post(nullptr, {{"IKavoMessengerUI::OnFileTransferProgress",
                  [sessionId, messageId, value, a, b, c](IKavoMessengerUI* ui) {
                    ui->OnFileTransferProgress(sessionId.c_str(), messageId.c_str(), value, a, b,
                                               c);
                  }}});
}

void SimMessenger::RaiseFileStateChanged(const std::u16string& sessionId,
                                         const std::u16string& messageId, LONGLONG value,
                                         int state) {
  Post(nullptr, {{"IKavoMessengerUI::OnFileStateChanged",
                  [sessionId, messageId, value, state](IKavoMessengerUI* ui) {
                    ui->OnFileStateChanged(sessionId.c_str(), messageId.c_str(), value, state);
                  }}});
}

void SimMessenger::RaiseMessageCountsChanged(const std::u16string& sessionId,
                                             const std::u16string& messageId, int count) {
  Post(nullptr, {{"IKavoMessengerUI::OnMessageCountsChanged",
                  [sessionId, messageId, count](IKavoMessengerUI* ui) {
                    ui->OnMessageCountsChanged(reinterpret_cast<INT_PTR>(sessionId.c_str()),
                                               messageId.c_str(), count);
                  }}});
}

void SimMessenger::RaiseMessageFilesChanged(const std::u16string& sessionId,
                                            const IdList& messageIds) {
  Post(nullptr,
       {{"IKavoMessengerUI::OnMessageFilesChanged", [sessionId, messageIds](IKavoMessengerUI* ui) {
           ui->OnMessageFilesChanged(sessionId.c_str(), messageIds);
         }}});
}

void SimMessenger::RaiseFilesOutdated(const IdList& sessionIds, int from, int to) {
  Post(nullptr,
       {{"IKavoMessengerUI::OnFilesOutdated", [sessionIds, from, to](IKavoMessengerUI* ui) {
           ui->OnFilesOutdated(sessionIds, from, to);
         }}});
}

void SimMessenger::RaiseFileShareFailed(const std::u16string& fileId,
                                        const std::u16string& sessionId) {
  Post(nullptr, {{"IKavoMessengerUI::OnFileShareFailed", [fileId, sessionId](IKavoMessengerUI* ui) {
                    ui->OnFileShareFailed(fileId.c_str(), sessionId.c_str());
                  }}});
}

}  // namespace sim
