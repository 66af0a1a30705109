// A session's kept unread counts as the chat list shows them, and its lookup by server time.

#include "sim/messenger/SimSession.h"

#include "sim/CallLog.h"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace sim {

namespace {

// Unread messages are counted by kind as they change, so the chat list's questions are answered
// from counters rather than by walking the chat. An unread message is filed in unread_ under its
// server time and arrival, together with a bit mask of its kinds, and unreadKinds_ moves by that
// same mask, so the two must change together. Changes of unread state, of mentions and of the
// user's jid all lead to refiling or recounting. The marks a user sets on single messages live
// apart, in markedUnread and markRecords_, and leave these counters alone.
constexpr unsigned Bit(unsigned kind) { return 1u << kind; }

}  // namespace

// Kinds overlap: a message that mentions the user is at once at-me, priority and jump, while one
// that only overrides mute is priority alone.
unsigned SimSession::UnreadKindsOf(const SimMessage& message) const {
  unsigned kinds = 0;
  // A mention of the user matches without case (MentionsMe), one of everyone exactly.
  const bool me = message.MentionsMe();
  if (me) kinds |= Bit(kUnreadAtMe);
  if (me || message.overridesMute) kinds |= Bit(kUnreadPriority);
  const std::u16string everyone = id_ + u".atall";
  for (const ns_kavo_messager::MentionItem& mention : message.Read().mentions)
    if (mention.jid == id_ || mention.jid == everyone) kinds |= Bit(kUnreadAtAll);
  if (me || message.MentionsAll()) kinds |= Bit(kUnreadJump);
  return kinds;
}

void SimSession::FileUnread(SimMessage& message) {
  const unsigned kinds = UnreadKindsOf(message);
  // The key's time is remembered on the message because UnfileUnread needs it to find the entry
  // again.
  message.unreadKeptAt = message.serverTime;
  // The counters below are raised without checking for an earlier entry, so a message already
  // filed has to be unfiled first, as OnMentionsChanged does, or its kinds would count twice.
  unread_[{message.serverTime, message.arrival}] = UnreadEntry{&message, kinds};
  for (unsigned kind = 0; kind < kKinds; ++kind)
    if (kinds & Bit(kind)) ++unreadKinds_[kind];
}

void SimSession::UnfileUnread(SimMessage& message) {
  // Found under the time it was filed with, should its server time have moved since.
  auto found = unread_.find({message.unreadKeptAt, message.arrival});
  // Not being filed is no error. The pointer check keeps another message under the same key from
  // being removed in its place.
  if (found == unread_.end() || found->second.message != &message) return;
  // The stored mask is used, not a fresh one: mentions or the user's jid may have changed since
  // filing, and the counters must lose exactly what they gained.
  for (unsigned kind = 0; kind < kKinds; ++kind)
    if (found->second.kinds & Bit(kind)) --unreadKinds_[kind];
  unread_.erase(found);
}

void SimSession::OnUnreadChanged(SimMessage& message) {
  if (message.HasUnreadState()) FileUnread(message);
  else UnfileUnread(message);
}

void SimSession::OnMentionsChanged(SimMessage& message) {
  if (!message.HasUnreadState()) return;
  UnfileUnread(message);
  FileUnread(message);
}

void SimSession::SetSelfJid(const std::u16string& jid) {
  selfJid_ = jid;
  // Who counts as mentioned depends on the jid, so the counters restart from zero and each mask is
  // worked out again. The jid is set first because that work reads it; the keys in unread_ do not
  // depend on it.
  for (int& count : unreadKinds_) count = 0;
  for (auto& [place, entry] : unread_) {
    entry.kinds = UnreadKindsOf(*entry.message);
    for (unsigned kind = 0; kind < kKinds; ++kind)
      if (entry.kinds & Bit(kind)) ++unreadKinds_[kind];
  }
}

int SimSession::GetPriorityUnreadCount() const {
  // Reported counts, while present, take precedence over those kept here.
  return reported ? reported->priority : unreadKinds_[kUnreadPriority];
}

bool SimSession::HasUnreadAtMe() const { return unreadKinds_[kUnreadAtMe] > 0; }

bool SimSession::HasUnreadAtAll() const { return unreadKinds_[kUnreadAtAll] > 0; }

int SimSession::GetUnreadBadgeCount() const {
  if (reported) return reported->badge;
  if (unreadDotOnly) return 0;
  // Priority messages are left out of the badge: 7 unread with 2 of them priority show 5.
  const int plain = static_cast<int>(unread_.size()) - unreadKinds_[kUnreadPriority];
  return plain > 0 ? plain : 0;
}

LONGLONG SimSession::GetActivityTime() const {
  const LONGLONG last = messages_.empty() ? 0 : messages_.back()->GetServerTime();
  // The later of the two wins, so a session without messages still has a place in time through
  // activeTime.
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
  // The record is taken while the message is at hand, so the mark can still be described after the
  // message is gone.
  markRecords_[id] = RecordOfMessage(*message);
  return true;
}

bool SimSession::UnmarkMessageUnread(const WCHAR* secondId) {
  const std::u16string id = secondId ? secondId : u"";
  if (log_) log_->Add("UnmarkMessageUnread", id_, id);
  // A mark whose message was deleted since can still be taken away.
  if (!markedUnread.count(id) && !FindMessageBySecondId(id.c_str())) return false;
  markRecords_.erase(id);
  // The result is false when the message exists but was not marked.
  return markedUnread.erase(id) != 0;
}

void SimSession::KeepMark(const std::u16string& secondId, LONGLONG time) {
  markedUnread.insert(secondId);
  ns_kavo_messager::MarkedUnreadRecord record;
  // Only the time is known here. The message id stays empty, which tells MarkRecordOf to fill in
  // the rest from the message.
  record.messageTime = time;
  markRecords_[secondId] = record;
}

ns_kavo_messager::MarkedUnreadRecord SimSession::RecordOfMessage(const SimMessage& message) const {
  ns_kavo_messager::MarkedUnreadRecord record;
  record.sessionId = id_;
  record.messageId = message.id;
  record.messageTime = message.GetServerTime();
  record.commentFlag = message.IsThreadReply() ? 1 : 0;
  // A chat message is its own key. For a thread reply the root's time replaces it below, or 0 when
  // the root is not found.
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
  // A record with a message id is complete and is given as kept, without looking for the message.
  if (kept != markRecords_.end() && !kept->second.messageId.empty()) {
    out = kept->second;
    return true;
  }
  const auto* message = static_cast<const SimMessage*>(FindMessageBySecondId(secondId.c_str()));
  if (!message) return false;
  out = RecordOfMessage(*message);
  // A time kept with the mark outranks the message's own, so the caller gets back the time it
  // stored.
  if (kept != markRecords_.end() && kept->second.messageTime != 0)
    out.messageTime = kept->second.messageTime;
  return true;
}

bool SimSession::GetMarkedUnreadTimes(std::vector<LONGLONG>& times) const {
  times.clear();
  ns_kavo_messager::MarkedUnreadRecord record;
  // A mark with neither a complete record nor a message is skipped, so there may be fewer times
  // than marks.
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
  // The jump counter says how many entries to expect, so the walk from the oldest ends once they
  // are found, and does not start when there are none.
  const size_t targets = static_cast<size_t>(unreadKinds_[kUnreadJump]);
  for (auto it = unread_.begin(); ids.size() < targets && it != unread_.end(); ++it)
    if (it->second.kinds & Bit(kUnreadJump)) ids.push_back(it->second.message->id);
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
  // Only what changes is touched, so a long chat costs what it changes: the messages from
  // that one on, walked back from the newest (a chat goes unread from a recent message), and
  // the older ones unread now, which are all filed.
  std::unordered_set<const SimMessage*> later;
  // The named message is put into the set before the loop ends, so it counts among the later ones.
  for (auto it = messages_.rbegin(); it != messages_.rend(); ++it) {
    later.insert(it->get());
    if (it->get() == found->second) break;
  }
  std::vector<SimMessage*> older;
  for (const auto& [place, entry] : unread_) {
    // A thread's comment is filed too but held apart; only the chat's own messages change.
    const auto held = byId_.find(std::u16string_view(entry.message->id));
    if (!later.count(entry.message) && held != byId_.end() && held->second == entry.message)
      older.push_back(entry.message);
  }
  // Each change files or unfiles its message, so the older ones are collected first.
  for (SimMessage* message : older) message->SetUnread(false);
  for (auto it = messages_.rbegin(); it != messages_.rend(); ++it) {
    (*it)->SetUnread(true);
    if (it->get() == found->second) break;
  }
  // The reported counts describe the state before this change, so they are dropped and the
  // counters kept here answer again.
  reported.reset();
  // A stored read time moves to just before the named message: 5000 becomes 4999, which
  // GetLastReadTime gives as 4 seconds. Without a stored one it is left to be derived from the
  // unread messages.
  if (lastReadTime_) lastReadTime_ = found->second->serverTime - 1;
  return true;
}

}  // namespace sim
