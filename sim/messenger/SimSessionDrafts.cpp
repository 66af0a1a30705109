// A session's stored draft and how far the user has read it.

#include "sim/CallLog.h"
#include "sim/messenger/SimSession.h"

namespace sim {

LONGLONG SimSession::GetLastReadTime() const {
  if (lastReadTime_) return *lastReadTime_ / 1000;
  const SimMessage* lastRead = nullptr;
  for (const auto& message : messages_) {
    if (message->unread) break;
    lastRead = message.get();
  }
  return lastRead ? lastRead->serverTime / 1000 : 0;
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
