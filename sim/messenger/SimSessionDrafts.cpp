// A session's stored draft and how far the user has read it.

#include "sim/messenger/SimSession.h"
#include "sim/CallLog.h"

#include <algorithm>
#include <iterator>

namespace sim {

LONGLONG SimSession::GetLastReadTime() const {
  if (lastReadTime_) return *lastReadTime_ / 1000;
  if (messages_.empty()) return 0;
  if (unread_.empty()) return messages_.back()->serverTime / 1000;
  // The oldest unread message is found by its time among the messages, which keep that
  // order, and then among those of the same time.
  const SimMessage* oldest = unread_.begin()->second.message;
  auto at = std::lower_bound(messages_.begin(), messages_.end(), oldest->serverTime,
                             [](const std::unique_ptr<SimMessage>& message, LONGLONG time) {
                               return message->serverTime < time;
                             });
  while (at != messages_.end() && at->get() != oldest) ++at;
  if (at == messages_.end() || at == messages_.begin()) return 0;
  return (*std::prev(at))->serverTime / 1000;
}

bool SimSession::GetDraft(ns_kavo_messager::ChatDraftRecord& draft) const {
  draft = draft_;
  draft.draftTime = draftTime_;
  return !draft_.text.empty() || !draft_.spans.empty() || !draft_.styleItems.empty();
}

void SimSession::SetDraft(const ns_kavo_messager::ChatDraftRecord& draft) {
  draft_.text = draft.text;
  draft_.secondText = draft.secondText;
  draft_.spans = draft.spans;
  draft_.styleItems = draft.styleItems;
  if (log_) log_->Add("SetDraft", id_, draft_.text);
}

void SimSession::SetDraftTime(LONGLONG seconds) {
  draftTime_ = seconds;
  if (log_) log_->Add("SetDraftTime", id_, seconds);
}

void SimSession::KeepDraft(const ns_kavo_messager::ChatDraftRecord& draft) {
  draft_ = draft;
  draft_.draftTime = 0;
  draftTime_ = draft.draftTime;
}

}  // namespace sim
