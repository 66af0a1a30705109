#include "sim/messenger/SimThreadDataService.h"

#include "host/IMessengerMessage.h"
#include <algorithm>
#include <string>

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

namespace sim {

bool SimThreadDataService::IsThreadLoading(const WCHAR* sessionId, const WCHAR* threadId,
                                           bool& loading, std::u16string& requestId) {
  auto found = loading_.find({pt::WideString(sessionId), pt::WideString(threadId)});
  loading = found != loading_.end();
  requestId = loading ? found->second : std::u16string();
  return true;
}

bool SimThreadDataService::CanRequestThreadData(const WCHAR* sessionId, const WCHAR* threadId) {
  return hasSession_ && hasSession_(pt::WideString(sessionId)) && !pt::WideString(threadId).empty();
}

bool SimThreadDataService::RequestThreadData(const WCHAR* sessionId, const WCHAR* threadId,
                                             LONGLONG& /*time*/, std::u16string& requestId) {
  requestId.clear();
  if (!CanRequestThreadData(sessionId, threadId)) return false;
  ++dataRequests_;
  const std::u16string session = pt::WideString(sessionId);
  const std::u16string thread = pt::WideString(threadId);
  requestId = u"thread-request-" + pt::Utf8ToUtf16(std::to_string(++lastRequest_));
  ParentLoader loader = loadParent_;
  PostToSlot<ThreadDataUI>(
      callback_, alive_,
      {{"ThreadDataUI::OnThreadDataArrived", [session, thread, loader](ThreadDataUI* ui) {
          const bool loaded = loader && loader(session, thread);
          ui->OnThreadDataArrived(session.c_str(), thread.c_str(), loaded ? 1 : 0);
        }}});
  return true;
}

bool SimThreadDataService::GetThreadList(const WCHAR* sessionId,
                                         ns_kavo_messager::ThreadList& list) {
  list.clear();
  const std::u16string session = pt::WideString(sessionId);
  for (const Thread* t : Threads(session))
    list.push_back({t->messageId, session + u"/" + t->messageId});
  return !list.empty();
}

bool SimThreadDataService::GetThreadRecord(const WCHAR* key,
                                           ns_kavo_messager::ThreadRecord& record) {
  const std::u16string text = pt::WideString(key);
  const size_t slash = text.find(u'/');
  if (slash == std::u16string::npos) return false;
  const Thread* thread = FindThread(text.substr(0, slash), text.substr(slash + 1));
  if (!thread) return false;
  record.key = text;
  record.time = 0;
  for (const Comment& c : thread->comments) record.time = std::max<LONGLONG>(record.time, c.time);
  return true;
}

void SimThreadDataService::SetLoading(const std::u16string& sessionId,
                                      const std::u16string& threadId, std::u16string requestId) {
  if (requestId.empty()) loading_.erase({sessionId, threadId});
  else loading_[{sessionId, threadId}] = std::move(requestId);
}

}  // namespace sim
