#include "sim/messenger/SimThreadDataService.h"

#include "host/IMessengerMessage.h"
#include <algorithm>
#include <string>

#include "sim/SlotPost.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"

namespace sim {

using ns_kavo_messager::ThreadDataUI;

SimThreadDataService::SimThreadDataService(const SimMessengerData& data, SessionLookup findSession)
    : findSession_(std::move(findSession)), alive_(std::make_shared<int>(0)) {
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
  if (!findSession_ || !findSession_(sessionId)) return 0;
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
  return findSession_ && findSession_(pt::WideString(sessionId)) &&
         !pt::WideString(threadId).empty();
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

namespace sim {

namespace {

using ThreadDataMessages = std::vector<std::unique_ptr<SimMessage>>;

LONGLONG ThreadDataSortMs(const SimMessage& message) { return message.serverTime / 1000; }

// The first message at or after the time (ms), and the first after it.
size_t ThreadDataFirstFrom(const ThreadDataMessages& messages, LONGLONG ms) {
  return static_cast<size_t>(std::lower_bound(messages.begin(), messages.end(), ms,
                                              [](const std::unique_ptr<SimMessage>& m, LONGLONG t) {
                                                return ThreadDataSortMs(*m) < t;
                                              }) -
                             messages.begin());
}
size_t ThreadDataFirstAfter(const ThreadDataMessages& messages, LONGLONG ms) {
  return static_cast<size_t>(std::upper_bound(messages.begin(), messages.end(), ms,
                                              [](LONGLONG t, const std::unique_ptr<SimMessage>& m) {
                                                return t < ThreadDataSortMs(*m);
                                              }) -
                             messages.begin());
}

// The message's place in its session's order; the session's size when it holds none.
size_t ThreadDataIndexOf(const SimSession& session, const std::u16string& messageId) {
  const ThreadDataMessages& messages = session.Messages();
  const SimMessage* message = session.Find(messageId);
  if (!message) return messages.size();
  // Equal server times keep their arrival order, so the search lands on the first of them.
  auto at = std::lower_bound(
      messages.begin(), messages.end(), message->serverTime,
      [](const std::unique_ptr<SimMessage>& m, LONGLONG time) { return m->serverTime < time; });
  while (at != messages.end() && at->get() != message) ++at;
  return static_cast<size_t>(at - messages.begin());
}

}  // namespace

bool SimThreadDataService::LoadMessages(const ns_kavo_messager::tagMsgLoadParam& query,
                                        ns_kavo_messager::tagMsgLoadResult& result) {
  result = ns_kavo_messager::tagMsgLoadResult();
  const bool older = query.Direction == 1;
  if (query.Count == 0 || (!older && query.Direction != 2) || !findSession_) return false;
  const SimSession* session = findSession_(pt::WideString(query.SessionId.GetString()));
  if (!session) return false;
  const ThreadDataMessages& messages = session->Messages();
  const size_t size = messages.size();

  // [first, last) is where the page may come from before the count is applied.
  size_t first = 0;
  size_t last = size;
  if (!query.AnchorMsgId.IsEmpty()) {
    const size_t anchor =
        ThreadDataIndexOf(*session, pt::WideString(query.AnchorMsgId.GetString()));
    if (anchor == size) return false;
    if (older) last = anchor + 1;
    else first = anchor;
  } else if (query.AnchorTime != 0) {
    if (older) last = ThreadDataFirstAfter(messages, query.AnchorTime);
    else first = ThreadDataFirstFrom(messages, query.AnchorTime);
  } else {
    first = size - std::min<size_t>(size, query.Count);
  }
  if (query.AnchorTimeEx != 0) {
    if (older) first = std::max(first, ThreadDataFirstFrom(messages, query.AnchorTimeEx));
    else last = std::min(last, ThreadDataFirstAfter(messages, query.AnchorTimeEx));
  }
  if (first < last && last - first > query.Count) {
    if (older) first = last - query.Count;
    else last = first + query.Count;
  }
  for (size_t at = first; at < last; ++at) {
    const SimMessage& message = *messages[at];
    const Vrel::CStringW id(message.id.c_str());
    result.Messages.push_back({id, ThreadDataSortMs(message), ThreadDataSortMs(message)});
    result.MessageIdSet.insert(id);
  }
  return true;
}

bool SimThreadDataService::HasMessagesBefore(const WCHAR* sessionId, const WCHAR* messageId) {
  const SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  if (!session) return false;
  const size_t index = ThreadDataIndexOf(*session, pt::WideString(messageId));
  return index != session->Messages().size() && index > 0;
}

bool SimThreadDataService::SetMessageStar(const WCHAR* sessionId, const WCHAR* messageId,
                                          bool starred) {
  markCalls_.Add(starred ? "MarkMessage" : "UnmarkMessage", sessionId, messageId);
  const SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  SimMessage* message = session ? session->Find(pt::WideString(messageId)) : nullptr;
  if (!message) return false;
  message->Edit().starred = starred;
  return true;
}

bool SimThreadDataService::MarkMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  return SetMessageStar(sessionId, messageId, true);
}

bool SimThreadDataService::UnmarkMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  return SetMessageStar(sessionId, messageId, false);
}

}  // namespace sim
