// Scripted arrivals beyond a buddy's plain message: messages in groups and channels, quiet
// and ignored ones, thread replies that come before their parent, and the thread data that
// brings the parent in later.

#include "sim/messenger/SimMessenger.h"

namespace sim {

using ns_kavo_messager::IKavoMessengerUI;
using ns_kavo_messager::ThreadDataUI;

std::vector<SimMessenger::SinkOp> SimMessenger::ArrivalOps(const std::u16string& sessionId,
                                                           const std::u16string& senderJid,
                                                           const std::u16string& messageId) {
  return {{"IKavoMessengerUI::OnMessageArrived",
           [sessionId, senderJid, messageId](IKavoMessengerUI* ui) {
             ui->OnMessageArrived(sessionId.c_str(), senderJid.c_str(), messageId.c_str());
           }},
          {"IKavoMessengerUI::OnSessionUpdated",
           [sessionId](IKavoMessengerUI* ui) { ui->OnSessionUpdated(sessionId.c_str()); }}};
}

std::vector<SimMessenger::SinkOp> SimMessenger::ThreadReplyOps(const std::u16string& sessionId,
                                                               const std::u16string& senderJid,
                                                               const std::u16string& messageId) {
  std::vector<SinkOp> ops = ArrivalOps(sessionId, senderJid, messageId);
  ops.push_back(
      {"IKavoMessengerUI::OnMessageUpdated", [sessionId, messageId](IKavoMessengerUI* ui) {
         ui->OnMessageUpdated(sessionId.c_str(), messageId.c_str(), 0);
       }});
  return ops;
}

namespace {

// An unread message from another user, as it lands in a session.
std::unique_ptr<SimMessage> ArrivedMessage(const std::u16string& id,
                                           const std::u16string& senderJid, const SimBuddy* sender,
                                           const std::u16string& text, LONGLONG time) {
  auto message = std::make_unique<SimMessage>();
  message->id = id;
  message->senderJid = senderJid;
  message->senderName = sender ? sender->screenName : senderJid;
  message->body = text;
  message->time = message->serverTime = time;
  message->SetUnread(true);
  // The server gives every message its second id; rows find their message by it.
  message->Edit().linkedId = id + u"-l";
  return message;
}

// The text's one mention spans all of it; one of the session itself mentions everyone.
ns_kavo_messager::MentionItem MentionOf(const SimMessenger::ArrivalOptions& options,
                                        const std::u16string& sessionId,
                                        const std::u16string& text) {
  ns_kavo_messager::MentionItem mention;
  mention.jid = options.mentioned;
  mention.start = 0;
  mention.end = static_cast<uint32_t>(text.size());
  mention.type = options.mentioned == sessionId ? 2 : 1;
  return mention;
}

}  // namespace

std::u16string SimMessenger::DeliverSessionMessage(const std::u16string& sessionId,
                                                   const std::u16string& senderJid,
                                                   const std::u16string& text,
                                                   ArrivalOptions options) {
  if (!FindSimSession(sessionId) || senderJid.empty() || senderJid == selfJid_) return {};
  std::u16string messageId = NextMessageId();
  Post(
      [this, sessionId, senderJid, messageId, text, options] {
        SimSession* session = FindSimSession(sessionId);
        if (!session) return;
        auto message = ArrivedMessage(messageId, senderJid, FindBuddy(senderJid), text, NextTime());
        if (options.alertMode != 0 || options.skipped) {
          message->Edit().alertMode = options.alertMode;
          message->Edit().skippedOnArrival = options.skipped;
        }
        if (!options.mentioned.empty())
          message->Edit().mentions.push_back(MentionOf(options, sessionId, text));
        if (options.type != 0) message->type = options.type;
        if (!options.snippetTitle.empty()) {
          SimMessage::Details& d = message->Edit();
          d.snippetTitle = options.snippetTitle;
          d.snippetPackage = options.snippetPackage;
          d.fileOnDisk = options.snippetOnDisk;
        }
        if (!options.gifId.empty()) message->Edit().gifId = options.gifId;
        if (options.file) {
          SimMessage::Details& details = message->Edit();
          details.file.emplace(*options.file);
          details.fileName = options.file->fileName;
          details.fileNameValue = static_cast<int>(options.file->fileValue);
        }
        if (!options.linkedId.empty()) message->Edit().linkedId = options.linkedId;
        if (!options.fileId.empty()) message->Edit().fileId = options.fileId;
        session->Append(std::move(message));
      },
      ArrivalOps(sessionId, senderJid, messageId));
  return messageId;
}

std::u16string SimMessenger::DeliverThreadReply(const std::u16string& sessionId,
                                                const std::u16string& senderJid,
                                                const std::u16string& parentId,
                                                const std::u16string& text) {
  if (!FindSimSession(sessionId) || senderJid.empty() || senderJid == selfJid_ || parentId.empty())
    return {};
  std::u16string messageId = NextMessageId();
  Post(
      [this, sessionId, senderJid, parentId, messageId, text] {
        SimSession* session = FindSimSession(sessionId);
        if (!session) return;
        auto message = ArrivedMessage(messageId, senderJid, FindBuddy(senderJid), text, NextTime());
        SimMessage::Details& details = message->Edit();
        details.threadId = parentId;
        details.threadReply = true;
        const LONGLONG replyTime = message->serverTime;
        const std::u16string body = message->body;
        session->Append(std::move(message));
        // The reply is the newest comment of its thread's pages.
        Threads().AddComment(sessionId, parentId, {messageId, senderJid, body, replyTime, false});
        // The answered message roots the thread, and the reply carries the thread's time,
        // which is the root's server time; a parent the session does not hold yet is the
        // staged one, a root already.
        SimMessage* parent = session->Find(parentId);
        if (parent) {
          parent->Edit().threadRoot = true;
          parent->CountReply(replyTime);
        }
        auto staged = stagedParents_.find({sessionId, parentId});
        if (!parent && staged != stagedParents_.end()) parent = staged->second.get();
        if (parent) Threads().SetMessageThreadTime(sessionId, messageId, parent->serverTime);
        // Unread until the UI acknowledges the thread, under the root's server time.
        if (parent) session->CountThreadReply(parent->serverTime, replyTime);
      },
      ThreadReplyOps(sessionId, senderJid, messageId));
  // The thread-data service tells of the thread's changed replies after the arrival: the
  // session id and the root's id, as text addresses in its two values.
  Threads().Raise("ThreadDataUI::OnThreadStateChanged", [sessionId, parentId](ThreadDataUI* ui) {
    ui->OnThreadStateChanged(reinterpret_cast<INT_PTR>(sessionId.c_str()),
                             reinterpret_cast<INT_PTR>(parentId.c_str()));
  });
  return messageId;
}

bool SimMessenger::StageThreadParent(const std::u16string& sessionId,
                                     const std::u16string& parentId,
                                     const std::u16string& senderJid, const std::u16string& text) {
  SimSession* session = FindSimSession(sessionId);
  if (!session || parentId.empty() || session->GetMessageById(parentId.c_str()) ||
      stagedParents_.count({sessionId, parentId}))
    return false;
  auto message = std::make_unique<SimMessage>();
  message->id = parentId;
  message->senderJid = senderJid;
  const SimBuddy* sender = FindBuddy(senderJid);
  message->senderName = sender ? sender->screenName : senderJid;
  message->body = text;
  message->time = message->serverTime = NextTime();
  message->Edit().threadRoot = true;
  stagedParents_[{sessionId, parentId}] = std::move(message);
  return true;
}

bool SimMessenger::LoadStagedParent(const std::u16string& sessionId,
                                    const std::u16string& parentId) {
  auto found = stagedParents_.find({sessionId, parentId});
  SimSession* session = FindSimSession(sessionId);
  if (found == stagedParents_.end() || !session) return false;
  session->Append(std::move(found->second));
  stagedParents_.erase(found);
  return true;
}

bool SimMessenger::DeliverThreadData(const std::u16string& sessionId,
                                     const std::u16string& parentId) {
  if (!FindSimSession(sessionId) || parentId.empty()) return false;
  // Queued on the UI thread in one step, so the parent is there when the module hears.
  return PostToUiThread([this, alive = std::weak_ptr<bool>(alive_), sessionId, parentId] {
    if (auto token = alive.lock(); !token || !*token) return;
    const bool loaded = LoadStagedParent(sessionId, parentId);
    Threads().Raise("ThreadDataUI::OnThreadDataArrived",
                    [sessionId, parentId, loaded](ThreadDataUI* ui) {
                      ui->OnThreadDataArrived(sessionId.c_str(), parentId.c_str(), loaded ? 1 : 0);
                    });
    Threads().Raise("ThreadDataUI::OnParentMessageArrived",
                    [sessionId, parentId](ThreadDataUI* ui) {
                      ui->OnParentMessageArrived(0, sessionId.c_str(), parentId.c_str(), 0);
                    });
  });
}

}  // namespace sim
