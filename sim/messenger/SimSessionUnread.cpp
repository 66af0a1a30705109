// A session's unread counts as the chat list shows them, and its lookup by server time.

#include "sim/messenger/SimSession.h"
#include "vadorar/StringT.h"

namespace sim {

namespace {

bool SessionUnreadMentionsUser(const SimMessage& message, const std::u16string& selfJid) {
  if (selfJid.empty()) return false;
  ns_kavo_messager::MentionList mentions;
  message.GetMentions(mentions);
  for (const ns_kavo_messager::MentionItem& mention : mentions)
    if (Vrel::CStringW(mention.jid).CompareNoCase(selfJid.c_str()) == 0) return true;
  return false;
}

}  // namespace

int SimSession::GetPriorityUnreadCount() const {
  if (reported) return reported->priority;
  int count = 0;
  for (const auto& message : messages_)
    if (message->unread && (message->overridesMute || SessionUnreadMentionsUser(*message, selfJid)))
      ++count;
  return count;
}

bool SimSession::HasUnreadAtMe() const {
  for (const auto& message : messages_)
    if (message->unread && SessionUnreadMentionsUser(*message, selfJid)) return true;
  return false;
}

bool SimSession::HasUnreadAtAll() const {
  const std::u16string everyone = id_ + u".atall";
  for (const auto& message : messages_) {
    if (!message->unread) continue;
    ns_kavo_messager::MentionList mentions;
    message->GetMentions(mentions);
    for (const ns_kavo_messager::MentionItem& mention : mentions)
      if (mention.jid == id_ || mention.jid == everyone) return true;
  }
  return false;
}

int SimSession::GetUnreadBadgeCount() const {
  if (reported) return reported->badge;
  if (unreadDotOnly) return 0;
  const int plain = unread_ - GetPriorityUnreadCount();
  return plain > 0 ? plain : 0;
}

LONGLONG SimSession::GetActivityTime() const {
  const LONGLONG last = messages_.empty() ? 0 : messages_.back()->GetServerTime();
  return last > activeTime ? last : activeTime;
}

ns_kavo_messager::IMessengerMessage* SimSession::GetMessageByTime(LONGLONG serverTime) const {
  return FindByServerTime(serverTime);
}

bool SimSession::MarkMessageUnread(const WCHAR* secondId) {
  const std::u16string id = secondId ? secondId : u"";
  if (log_) log_->Add("MarkMessageUnread", id_, id);
  auto* message = static_cast<SimMessage*>(FindMessageBySecondId(id.c_str()));
  if (!message) return false;
  markedUnread.insert(id);
  markRecords_[id] = RecordOfMessage(*message);
  return true;
}

bool SimSession::UnmarkMessageUnread(const WCHAR* secondId) {
  const std::u16string id = secondId ? secondId : u"";
  if (log_) log_->Add("UnmarkMessageUnread", id_, id);
  // A mark whose message was deleted since can still be taken away.
  if (!markedUnread.count(id) && !FindMessageBySecondId(id.c_str())) return false;
  markRecords_.erase(id);
  return markedUnread.erase(id) != 0;
}

void SimSession::KeepMark(const std::u16string& secondId, LONGLONG time) {
  markedUnread.insert(secondId);
  ns_kavo_messager::MarkedUnreadRecord record;
  record.messageTime = time;
  markRecords_[secondId] = record;
}

ns_kavo_messager::MarkedUnreadRecord SimSession::RecordOfMessage(const SimMessage& message) const {
  ns_kavo_messager::MarkedUnreadRecord record;
  record.sessionId = id_;
  record.messageId = message.id;
  record.messageTime = message.GetServerTime();
  record.commentFlag = message.IsThreadReply() ? 1 : 0;
  record.threadKey = record.messageTime;
  if (record.commentFlag) {
    record.threadId = message.GetThreadId();
    const SimMessage* root = Find(record.threadId);
    record.threadKey = root ? root->GetServerTime() : 0;
  }
  return record;
}

bool SimSession::MarkRecordOf(const std::u16string& secondId,
                              ns_kavo_messager::MarkedUnreadRecord& out) const {
  auto kept = markRecords_.find(secondId);
  if (kept != markRecords_.end() && !kept->second.messageId.empty()) {
    out = kept->second;
    return true;
  }
  const auto* message = static_cast<const SimMessage*>(FindMessageBySecondId(secondId.c_str()));
  if (!message) return false;
  out = RecordOfMessage(*message);
  if (kept != markRecords_.end() && kept->second.messageTime != 0)
    out.messageTime = kept->second.messageTime;
  return true;
}

bool SimSession::GetMarkedUnreadTimes(std::vector<LONGLONG>& times) const {
  times.clear();
  ns_kavo_messager::MarkedUnreadRecord record;
  for (const std::u16string& id : markedUnread)
    if (MarkRecordOf(id, record)) times.push_back(record.messageTime);
  return !times.empty();
}

bool SimSession::GetMarkedUnreadRecords(
    std::vector<ns_kavo_messager::MarkedUnreadRecord>& records) const {
  records.clear();
  ns_kavo_messager::MarkedUnreadRecord record;
  for (const std::u16string& id : markedUnread)
    if (MarkRecordOf(id, record)) records.push_back(record);
  return !records.empty();
}

bool SimSession::GetJumpMessageIds(ns_kavo_messager::IdList& ids) const {
  ids.clear();
  for (const auto& message : messages_)
    if (message->unread && (message->MentionsMe() || message->MentionsAll()))
      ids.push_back(message->id);
  return !ids.empty();
}

bool SimSession::IsMarkedUnread(const WCHAR* secondId) const {
  return secondId && markedUnread.count(secondId) != 0;
}

bool SimSession::IsMessageRetained(const WCHAR* messageId) const {
  const SimMessage* message = messageId ? Find(messageId) : nullptr;
  return message && message->retained;
}

}  // namespace sim

namespace sim {

bool SimSession::MarkUnreadFromMessage(const WCHAR* messageId) {
  const std::u16string id = messageId ? messageId : u"";
  if (log_) log_->Add("MarkUnreadFromMessage", id_, id);
  auto found = byId_.find(std::u16string_view(id));
  if (id.empty() || found == byId_.end()) return false;
  bool from = false;
  unread_ = 0;
  for (const auto& message : messages_) {
    from = from || message.get() == found->second;
    message->unread = from;
    if (from) ++unread_;
  }
  reported.reset();
  if (lastReadTime_) lastReadTime_ = found->second->serverTime - 1;
  return true;
}

}  // namespace sim
