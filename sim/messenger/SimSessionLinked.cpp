// The session's messages by second id: filed as they come and as they are edited, so that a
// row finding its message by the id it keeps costs one look-up however long the chat is.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "sim/messenger/SimSession.h"

namespace sim {

void SimMessage::NoteEditedByOwner() {
  linkedPending_ = true;
  owner->linkedPending_.push_back(this);
}

void SimSession::UnfileLinked(const SimMessage& message) const {
  if (linkedOf_.empty()) return;
  auto filed = linkedOf_.find(&message);
  if (filed == linkedOf_.end()) return;
  auto holders = byLinked_.find(filed->second);
  if (holders != byLinked_.end()) {
    std::vector<SimMessage*>& list = holders->second;
    list.erase(std::remove(list.begin(), list.end(), &message), list.end());
    if (list.empty()) byLinked_.erase(holders);
  }
  linkedOf_.erase(filed);
}

void SimSession::FileLinked(SimMessage& message) const {
  message.linkedPending_ = false;
  UnfileLinked(message);
  const std::u16string& linked = message.Read().linkedId;
  if (linked.empty()) return;
  byLinked_[linked].push_back(&message);
  linkedOf_.emplace(&message, linked);
}

void SimSession::FilePendingLinked() const {
  if (linkedPending_.empty()) return;
  std::vector<SimMessage*> pending;
  pending.swap(linkedPending_);
  for (SimMessage* message : pending) FileLinked(*message);
}

SimMessage* SimSession::FindByLinkedId(std::u16string_view linkedId) const {
  if (linkedId.empty()) return nullptr;
  FilePendingLinked();
  auto holders = byLinked_.find(std::u16string(linkedId));
  if (holders == byLinked_.end()) return nullptr;
  if (holders->second.size() == 1) return holders->second.front();
  // Messages that share a second id (a data set may give them one) are told apart by the
  // session's order: the first of them answers, as a walk from the oldest would find.
  for (const auto& message : messages_)
    if (message->Read().linkedId == linkedId) return message.get();
  return nullptr;
}

}  // namespace sim
