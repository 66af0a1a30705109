#include "sim/messenger/SimThreadDataService.h"

#include "host/IMessengerMessage.h"
#include "sim/SlotPost.h"
#include "win32/Utf.h"

namespace sim {

using ns_kavo_messager::ThreadDataUI;

SimThreadDataService::SimThreadDataService(const SimMessengerData& data, SessionLookup hasSession)
    : hasSession_(std::move(hasSession)), alive_(std::make_shared<int>(0)) {
  // The loader guarantees each thread names an earlier message of the same session, so a
  // thread is made when its first comment comes and keeps the order of first comments.
  threadCount_ = data.settings.threadCount;
  threadOption_ = data.settings.threadOption;
  for (const SimMessageData& m : data.messages) {
    if (m.threadTime != 0) threadTimes_[{m.session, m.id}] = m.threadTime;
    // A thread reply stays in its session; only comments make up the threads.
    if (m.thread.empty() || m.threadReply) continue;
    Thread* thread = nullptr;
    for (Thread& t : threads_)
      if (t.sessionId == m.session && t.messageId == m.thread) thread = &t;
    if (!thread) {
      threads_.push_back({m.session, m.thread, {}});
      thread = &threads_.back();
    }
    thread->comments.push_back({m.id, m.sender, m.body, m.time});
  }
}

SimThreadDataService::~SimThreadDataService() = default;

LONGLONG SimThreadDataService::GetMessageThreadTime(
    const ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return 0;
  auto found = threadTimes_.find({std::u16string(pt::WideView(message->GetConversationJid())),
                                  std::u16string(pt::WideView(message->GetMessageId()))});
  return found == threadTimes_.end() ? 0 : found->second;
}

int SimThreadDataService::GetThreadCount() {
  return threadCount_ ? *threadCount_ : static_cast<int>(threads_.size());
}

bool SimThreadDataService::QueryThreadOption(int& value) {
  value = threadOption_.value_or(0);
  return threadOption_.has_value();
}

std::vector<const SimThreadDataService::Thread*> SimThreadDataService::Threads(
    const std::u16string& sessionId) const {
  std::vector<const Thread*> out;
  for (const Thread& t : threads_)
    if (t.sessionId == sessionId) out.push_back(&t);
  return out;
}

const SimThreadDataService::Thread* SimThreadDataService::FindThread(
    const std::u16string& sessionId, const std::u16string& messageId) const {
  for (const Thread& t : threads_)
    if (t.sessionId == sessionId && t.messageId == messageId) return &t;
  return nullptr;
}

int SimThreadDataService::SyncThreads(const std::u16string& sessionId) {
  if (!hasSession_ || !hasSession_(sessionId)) return 0;
  const int request = ++lastRequest_;
  PostToSlot<ThreadDataUI>(callback_, alive_,
                           {{"ThreadDataUI::OnThreadsSynced",
                             [request](ThreadDataUI* ui) { ui->OnThreadsSynced(request, 0); }}});
  return request;
}

int SimThreadDataService::SyncComments(const std::u16string& sessionId,
                                       const std::u16string& messageId) {
  const Thread* thread = FindThread(sessionId, messageId);
  if (!thread) return 0;
  const int request = ++lastRequest_;
  const INT_PTR count = static_cast<INT_PTR>(thread->comments.size());
  PostToSlot<ThreadDataUI>(callback_, alive_,
                           {{"ThreadDataUI::OnThreadDataArrived",
                             [sessionId, messageId, count](ThreadDataUI* ui) {
                               ui->OnThreadDataArrived(sessionId.c_str(), messageId.c_str(), count);
                             }},
                            {"ThreadDataUI::OnCommentsSynced",
                             [request](ThreadDataUI* ui) { ui->OnCommentsSynced(request, 0); }}});
  return request;
}

}  // namespace sim
