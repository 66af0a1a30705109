/*
 * Keeps a session's messages in order of server time and maintains the indexes beside them: by id,
 * unread, linked and failed sends. A message points back to its session through owner, which
 * Append sets, and its setters report changes there so that the indexes follow. Reads go on to the
 * messenger through onRead_, file requests through onFileDownload. Sessions with failed sends
 * enter themselves in a set shared from outside. Comments are held apart from the messages and
 * found by id only.
 */
#include "sim/messenger/SimSession.h"

#include <algorithm>

#include "sim/CallLog.h"
#include "sim/messenger/SimBuddy.h"

namespace sim {

// The session hears only of real changes, so setting Failed twice counts one failed send. Without
// an owner, before Append, just the value is stored.
void SimMessage::SetSendState(int state) {
  const int before = sendState_;
  sendState_ = state;
  if (owner && before != state) owner->OnSendStateChanged(before, state);
}

void SimMessage::SetUnread(bool unread) {
  if (unread_ == unread) return;
  unread_ = unread;
  if (owner) owner->OnUnreadChanged(*this);
}

// SetUnread runs first, so the session's unread records are updated by the time OnMessageRead
// calls the messenger. A message already read reports nothing.
void SimMessage::SetRead() {
  if (!unread_) return;
  SetUnread(false);
  if (owner) owner->OnMessageRead(*this);
}

// Session "s1", message "m2" and index 0 give "sim-file:s1/m2/0".
std::u16string MessageFileReference(const std::u16string& sessionId,
                                    const std::u16string& messageId, long long index) {
  const std::string number = std::to_string(index);
  return u"sim-file:" + sessionId + u"/" + messageId + u"/" +
         std::u16string(number.begin(), number.end());
}

// The first source that fits wins: the snippet package, returned as it is, then an attachment with
// this index, then the voice clip for index 0, then the file id. An empty result means that there
// is nothing to fetch.
std::u16string SimMessage::GetFileReference(LONGLONG index, LONGLONG, int) const {
  if (index >= 0 && !Read().snippetPackage.empty()) return Read().snippetPackage;
  // A picture or file attached to a text is fetched by its attachment key.
  if (FindAttachment(index)) return MessageFileReference(sessionId, id, index);
  // A voice clip still on the server is fetched as the message's one file.
  if (index == 0 && !Read().serverVoiceFile.empty()) return MessageFileReference(sessionId, id, 0);
  if (index < 0 || Read().fileId.empty()) return {};
  return MessageFileReference(sessionId, id, index);
}

bool SimSession::DownloadMessageFile(const WCHAR* reference, const WCHAR* messageId) {
  if (log_) log_->Add("DownloadMessageFile", id_, reference, messageId);
  if (!reference || !messageId || !onFileDownload) return false;
  return onFileDownload(*this, reference, messageId);
}

// A retry goes through the same download handler. The message changes only when the handler takes
// the request, so a refused retry leaves the failure showing.
bool SimSession::RetryFileMessage(const WCHAR* messageId, int flag) {
  if (log_) log_->Add("RetryFileMessage", id_, messageId, flag);
  SimMessage* message = messageId ? Find(messageId) : nullptr;
  const std::u16string reference = message ? message->GetFileReference(0, 0, 0) : u"";
  if (reference.empty() || !onFileDownload || !onFileDownload(*this, reference, message->id))
    return false;
  // Only a failed send goes back to sending; going through SetSendState also takes it out of the
  // session's failed count.
  if (message->SendState() == ns_kavo_messager::MessageSend_Failed)
    message->SetSendState(ns_kavo_messager::MessageSend_Sending);
  message->Edit().fileState.state = 0;
  return true;
}

// Finds the message by its linked id, not its own, and returns 1 when the handler took the
// request, otherwise 0.
int SimSession::DownloadFile(const WCHAR* messageKey, int flag) {
  if (log_) log_->Add("DownloadFile", id_, messageKey, flag);
  if (!messageKey || !*messageKey || !onFileDownload) return 0;
  const SimMessage* message = FindByLinkedId(messageKey);
  if (!message) return 0;
  const std::u16string reference = message->GetFileReference(0, 0, 0);
  return !reference.empty() && onFileDownload(*this, reference, message->id) ? 1 : 0;
}

// The result follows the order of the full list, not that of the message's kinds; a kind missing
// from the full list is left out.
void SimMessage::GetFileActions(const ns_kavo_messager::FileActionList& all, int, int,
                                ns_kavo_messager::FileActionList& actions) const {
  actions.clear();
  const std::vector<int>& kinds = Read().fileActionKinds;
  for (const ns_kavo_messager::FileActionEntry& entry : all)
    if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end()) actions.push_back(entry);
}

void SimMessage::SetFlag(int value) {
  Edit().flag = value;
  if (owner) owner->OnMessageFlag(*this, value);
}

SimSession::SimSession(std::u16string id, bool group, SimBuddy* peer, ReadHandler onRead,
                       CallLog* log)
    : id_(std::move(id)), group_(group), peer_(peer), onRead_(std::move(onRead)), log_(log) {}

SimSession::~SimSession() {
  // The set holds plain pointers, so the session must take itself out before it goes away.
  if (failedHolders_) failedHolders_->erase(this);
}

// Can be called at any time: the session leaves the old set, and the zero delta enters it in the
// new one if it already has failed sends. Null ends the listing, while the count goes on.
void SimSession::ListFailedSendsIn(std::set<SimSession*>* holders) {
  if (failedHolders_) failedHolders_->erase(this);
  failedHolders_ = holders;
  AddFailedSends(0);
}

// Membership follows the count: going from 0 to 1 enters the session, from 1 to 2 changes nothing,
// and from 1 to 0 takes it out.
void SimSession::AddFailedSends(int delta) {
  failedSends_ += delta;
  if (!failedHolders_) return;
  if (failedSends_ > 0) failedHolders_->insert(this);
  else failedHolders_->erase(this);
}

void SimSession::OnSendStateChanged(int from, int to) {
  const int failed = ns_kavo_messager::MessageSend_Failed;
  if (from == failed) AddFailedSends(-1);
  if (to == failed) AddFailedSends(1);
}

// Takes ownership and files the message in every index. The returned reference stays good until
// the message is removed, since the vector moves pointers and not messages.
SimMessage& SimSession::Append(std::unique_ptr<SimMessage> message) {
  message->sessionId = id_;
  message->owner = this;
  message->arrival = ++arrivals_;
  // A state set before the message had an owner was reported to no one, so it is counted here.
  if (message->SendState() == ns_kavo_messager::MessageSend_Failed) AddFailedSends(1);
  SimMessage* raw = message.get();
  // The key is a view into the message's own id, so that id must not change while the message is
  // filed.
  byId_[std::u16string_view(raw->id)] = raw;
  // Nearly every message is the newest, so the search from the back is one step.
  auto at = messages_.end();
  while (at != messages_.begin() && (*std::prev(at))->serverTime > raw->serverTime) --at;
  // Only strictly later messages are passed over: with times 10, 20, 20 a new 20 goes last and a
  // 15 goes behind the 10, so equal times keep their order of arrival.
  messages_.insert(at, std::move(message));
  if (raw->unread_) FileUnread(*raw);
  FileLinked(*raw);
  return *raw;
}

void SimSession::Reserve(int more) {
  if (more <= 0) return;
  messages_.reserve(messages_.size() + static_cast<size_t>(more));
  byId_.reserve(byId_.size() + static_cast<size_t>(more));
}

SimMessage* SimSession::Find(const std::u16string& messageId) const {
  auto found = byId_.find(std::u16string_view(messageId));
  return found == byId_.end() ? nullptr : found->second;
}

// Takes the message out of each index before it is destroyed; false for an unknown id, and
// comments are not searched.
bool SimSession::Remove(const std::u16string& messageId) {
  auto found = byId_.find(std::u16string_view(messageId));
  if (found == byId_.end()) return false;
  SimMessage* raw = found->second;
  if (raw->unread_) UnfileUnread(*raw);
  if (raw->SendState() == ns_kavo_messager::MessageSend_Failed) AddFailedSends(-1);
  // Must come before the message is destroyed, because the key points into its id.
  byId_.erase(found);
  UnfileLinked(*raw);
  if (raw->linkedPending_)
    linkedPending_.erase(std::remove(linkedPending_.begin(), linkedPending_.end(), raw),
                         linkedPending_.end());
  for (auto it = messages_.begin(); it != messages_.end(); ++it)
    if (it->get() == raw) {
      messages_.erase(it);
      break;
    }
  return true;
}

ns_kavo_messager::IMessengerBuddy* SimSession::GetPeerBuddy() const {
  return group_ ? nullptr : peer_;
}

ns_kavo_messager::IMessengerMessage* SimSession::GetMessageAt(int index) const {
  if (index < 0 || index >= GetMessageCount()) return nullptr;
  return messages_[static_cast<size_t>(index)].get();
}

// Messages come first, so a comment with the same id as a message is not reached here.
ns_kavo_messager::IMessengerMessage* SimSession::GetMessageById(const WCHAR* messageId) const {
  if (!messageId) return nullptr;
  if (SimMessage* message = Find(messageId)) return message;
  return FindComment(messageId);
}

// Comments do not enter the message list, the count or the unread records. A second comment with
// the same id replaces the first, which ends references to it.
SimMessage& SimSession::KeepComment(std::unique_ptr<SimMessage> comment) {
  comment->sessionId = id_;
  SimMessage& kept = *comment;
  const std::u16string id = comment->id;
  comments_[id] = std::move(comment);
  return kept;
}

SimMessage* SimSession::FindComment(const std::u16string& messageId) const {
  auto found = comments_.find(messageId);
  return found == comments_.end() ? nullptr : found->second.get();
}

ns_kavo_messager::IMessengerMessage* SimSession::GetLastMessage() const {
  return messages_.empty() ? nullptr : messages_.back().get();
}

// Clears the flags directly instead of through SetUnread, so no report per message goes out and
// unread_ is not touched while it is walked.
void SimSession::ClearUnreadMessages() {
  for (const auto& [place, entry] : unread_) entry.message->unread_ = false;
  unread_.clear();
  for (int& count : unreadKinds_) count = 0;
  reported.reset();
  // A read time that is set only moves forward: 50 stays 50 when the newest message is from 40.
  // One that is not set stays that way.
  if (lastReadTime_ && !messages_.empty())
    lastReadTime_ = std::max(*lastReadTime_, messages_.back()->serverTime);
}

// Calls the handler once for the whole session, even if nothing was unread. ClearUnreadState
// clears the same records without calling it.
bool SimSession::MarkAllRead() {
  if (log_) log_->Add("MarkAllRead", id_);
  ClearUnreadMessages();
  if (onRead_) onRead_(*this);
  return true;
}

void SimSession::ClearUnreadState() {
  if (log_) log_->Add("ClearUnreadState", id_);
  secondUnread = 0;
  ClearUnreadMessages();
}

void SimSession::SetActiveTime(LONGLONG serverTime) {
  if (log_) log_->Add("SetActiveTime", id_, serverTime);
  activeTime = serverTime;
}

void SimSession::SetSessionValue(int value) {
  if (log_) log_->Add("SetSessionValue", id_, value);
  sessionValue = value;
}

int SimSession::GetLinkedCount(const WCHAR* linkedId) const {
  if (!linkedId) return 0;
  auto found = linkedCounts.find(linkedId);
  return found == linkedCounts.end() ? 0 : found->second;
}

void SimSession::OnMessageRead(SimMessage& message) {
  if (log_) log_->Add("SetRead", id_, message.id);
  // The server's count changed: the messenger reports the session as updated.
  if (onRead_) onRead_(*this);
}

void SimSession::OnMessageFlag(SimMessage& message, int value) {
  if (log_) log_->Add("SetFlag", id_, message.id, value);
}

// With an empty subject the caller's text is left untouched.
bool SimSession::QuerySecondText(std::u16string& text) const {
  if (subject.empty()) return false;
  text = subject;
  return true;
}

}  // namespace sim
