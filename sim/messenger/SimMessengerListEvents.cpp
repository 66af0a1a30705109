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

namespace {

// A root that replies answer outlives its deletion as its thread's placeholder.
bool KeptAsDeletedRoot(const SimMessage& message) {
  return message.Read().threadRoot && message.Read().commentCount > 0;
}

}  // namespace

SimMessage* SimMessenger::FindMessageOrComment(const std::u16string& sessionId,
                                               const std::u16string& messageId) const {
  SimSession* session = FindAnySession(sessionId);
  if (!session) return nullptr;
  SimMessage* message = session->Find(messageId);
  return message ? message : session->FindComment(messageId);
}

void SimMessenger::DeleteMessage(const std::u16string& sessionId, const std::u16string& messageId) {
  // The sink hears of the deletion while the message is still there to look at, no longer
  // starred. A root with replies stays, withdrawn and without its content, still its
  // thread's root; anything else is dropped right after, on the same pump.
  Post(
      [this, sessionId, messageId] {
        SimMessage* message = FindMessageOrComment(sessionId, messageId);
        if (!message) return;
        if (message->Read().starred) message->Edit().starred = false;
        if (!KeptAsDeletedRoot(*message)) return;
        message->body.clear();
        SimMessage::Details& details = message->Edit();
        details.withdrawn = true;
        details.textList.clear();
        details.mentions.clear();
        details.styleRanges.clear();
        details.spans.reset();
      },
      {{"IKavoMessengerUI::OnMessageDeleted", [sessionId, messageId](IKavoMessengerUI* ui) {
          ui->OnMessageDeleted(sessionId.c_str(), messageId.c_str());
        }}});
  Post(
      [this, sessionId, messageId] {
        SimMessage* message = FindMessageOrComment(sessionId, messageId);
        if (message && !KeptAsDeletedRoot(*message)) DropMessage(sessionId, messageId);
      },
      {});
}

void SimMessenger::RevokeMessage(const MessageChangeInfo& info, int result) {
  Post(nullptr, {{"IKavoMessengerUI::OnMessageRevoked",
                  [info, result](IKavoMessengerUI* ui) { ui->OnMessageRevoked(info, result); }}});
  // A failed revocation keeps the message.
  if (result != 0) Post([this, info] { DropMessage(info.sessionId, info.messageId); }, {});
}

void SimMessenger::DropMessage(const std::u16string& sessionId, const std::u16string& messageId) {
  SimSession* session = FindAnySession(sessionId);
  SimMessage* message = FindMessageOrComment(sessionId, messageId);
  if (!message) return;
  // A reply leaves its thread: the thread's pages and its root's count.
  if (message->Read().threadReply && !message->Read().threadId.empty()) {
    const std::u16string threadId = message->Read().threadId;
    const long long latest = Threads().RemoveComment(sessionId, threadId, messageId);
    if (SimMessage* root = session->Find(threadId)) root->UncountReply(latest);
  }
  if (!session->Remove(messageId)) session->RemoveComment(messageId);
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
