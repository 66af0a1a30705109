#include "sim/messenger/SimSession.h"

#include "sim/messenger/SimBuddy.h"

namespace sim {

SimSession::SimSession(std::u16string id, bool group, SimBuddy* peer, ReadHandler onRead)
    : id_(std::move(id)), group_(group), peer_(peer), onRead_(std::move(onRead)) {}

SimMessage& SimSession::Append(std::unique_ptr<SimMessage> message) {
  message->sessionId = id_;
  messages_.push_back(std::move(message));
  return *messages_.back();
}

SimMessage* SimSession::Find(const std::u16string& messageId) const {
  for (const auto& m : messages_) {
    if (m->id == messageId) return m.get();
  }
  return nullptr;
}

ns_kavo_messager::IMessengerBuddy* SimSession::GetPeerBuddy() const {
  return group_ ? nullptr : peer_;
}

ns_kavo_messager::IMessengerMessage* SimSession::GetMessageAt(int index) const {
  if (index < 0 || index >= GetMessageCount()) return nullptr;
  return messages_[static_cast<size_t>(index)].get();
}

ns_kavo_messager::IMessengerMessage* SimSession::GetMessageById(const WCHAR* messageId) const {
  return messageId ? Find(messageId) : nullptr;
}

ns_kavo_messager::IMessengerMessage* SimSession::GetLastMessage() const {
  return messages_.empty() ? nullptr : messages_.back().get();
}

int SimSession::GetUnreadCount() const {
  int n = 0;
  for (const auto& m : messages_) n += m->unread ? 1 : 0;
  return n;
}

bool SimSession::MarkAllRead() {
  for (auto& m : messages_) m->unread = false;
  if (onRead_) onRead_(*this);
  return true;
}

bool SimSession::QuerySecondText(std::u16string& text) const {
  if (subject.empty()) return false;
  text = subject;
  return true;
}

}  // namespace sim
