// A simulated session's pins, stars and page of older messages.

#include <algorithm>

#include "sim/CallLog.h"
#include "sim/messenger/SimSession.h"

namespace sim {

// Pins, stars and pages of older messages are handled by server time, with binary searches that
// rely on messages_ being sorted by it. Stars are changed directly on the message and then
// announced through onStarsChanged. Pin changes are passed to onPinRequest with an operation code,
// and its answer is the result, or 0 when it is unset.
bool SimMessage::UpdateFromRecord(const ns_kavo_messager::MessageUpdateRecord& record, int) {
  Edit().lastUpdate = record;
  return true;
}

SimMessage* SimSession::FindByServerTime(LONGLONG serverTime) const {
  auto at = std::lower_bound(
      messages_.begin(), messages_.end(), serverTime,
      [](const std::unique_ptr<SimMessage>& m, LONGLONG time) { return m->serverTime < time; });
  // The search stops at the first message not older than the time, so equality still has to be
  // checked. With times 10, 20, 20 and 30, asking for 20 gives the first of the pair, and asking
  // for 25 lands on 30 and gives null.
  return at != messages_.end() && (*at)->serverTime == serverTime ? at->get() : nullptr;
}

bool SimSession::GetPinnedMessageInfo(ns_kavo_messager::PinnedMessageRecord& record) const {
  if (pinned.empty()) return false;
  record = {};
  record.messageId = pinned;
  record.pinnerJid = pinner;
  // The pin may name a message the session does not hold; the record is still filled, with timeA
  // left at its default.
  if (SimMessage* message = Find(pinned)) record.timeA = message->serverTime;
  return true;
}

int SimSession::PinMessage(LONGLONG serverTime) {
  return onPinRequest ? onPinRequest(*this, Pin_Pin, serverTime) : 0;
}
void SimSession::HidePinnedMessage() {
  if (log_) log_->Add("HidePinnedMessage", id_);
  // With nothing pinned this sets the flag to false, so a later pin does not start out hidden by
  // this call.
  pinHidden = !pinned.empty();
}
int SimSession::UnpinMessage(LONGLONG serverTime) {
  return onPinRequest ? onPinRequest(*this, Pin_Unpin, serverTime) : 0;
}
int SimSession::RemovePinHistoryEntry(LONGLONG serverTime) {
  return onPinRequest ? onPinRequest(*this, Pin_Remove, serverTime) : 0;
}
int SimSession::ClearPinHistory() { return onPinRequest ? onPinRequest(*this, Pin_Clear, 0) : 0; }

int SimSession::StarMessage(LONGLONG serverTime) {
  if (log_) log_->Add("StarMessage", id_, serverTime);
  // Refusing stars takes the same path as an unknown time: 0, with no change and no announcement.
  SimMessage* message = refuseStars ? nullptr : FindByServerTime(serverTime);
  if (!message) return 0;
  message->Edit().starred = true;
  if (onStarsChanged) onStarsChanged(*this);
  return 1;
}

int SimSession::UnstarMessage(LONGLONG serverTime) {
  if (log_) log_->Add("UnstarMessage", id_, serverTime);
  SimMessage* message = refuseStars ? nullptr : FindByServerTime(serverTime);
  if (!message) return 0;
  message->Edit().starred = false;
  if (onStarsChanged) onStarsChanged(*this);
  return 1;
}

ns_kavo_messager::IMessengerMessagePage* SimSession::QueryMessages(LONGLONG anchorTime, int count,
                                                                   int) {
  // The page is one member reused by every call, so a new query replaces the contents of the page
  // returned before.
  page_.messages.clear();
  if (count <= 0) return &page_;
  auto end = std::lower_bound(
      messages_.begin(), messages_.end(), anchorTime,
      [](const std::unique_ptr<SimMessage>& m, LONGLONG time) { return m->serverTime < time; });
  // The count is cut to what lies before the anchor: if the anchor falls at index 3 and 5 are
  // asked for, indexes 0 to 2 are returned, oldest first. A message at exactly the anchor time is
  // left out.
  auto begin = end - std::min<std::ptrdiff_t>(count, end - messages_.begin());
  page_.messages.reserve(static_cast<size_t>(end - begin));
  for (auto at = begin; at != end; ++at) page_.messages.push_back(at->get());
  return &page_;
}

}  // namespace sim
