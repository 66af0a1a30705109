#include "chat/messages/ThreadUnreadTracker.h"

#include <iterator>
#include <limits>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "chat/services/ThreadDataAvailable.h"
#include "chat/services/WaitingReplyHolder.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

constexpr int64_t kMaxCount64 = std::numeric_limits<int64_t>::max();
constexpr int32_t kMaxCount32 = std::numeric_limits<int32_t>::max();

// The messenger's counts are outside input: one below 0 counts as none.
int64_t SoundCount(int64_t count) { return count < 0 ? 0 : count; }

int64_t SaturatedAdd64(int64_t a, int64_t b) {
  const int64_t x = SoundCount(a);
  const int64_t y = SoundCount(b);
  return x > kMaxCount64 - y ? kMaxCount64 : x + y;
}

// What a thread's count reads as in 32 bits: a huge count stays huge, never wraps to a small
// or negative number.
int32_t Count32(int64_t count) {
  const int64_t sound = SoundCount(count);
  return sound > kMaxCount32 ? kMaxCount32 : static_cast<int32_t>(sound);
}

// Comments later than this are unread: the one that just came is the first.
int64_t TimeBefore(int64_t commentTime) {
  return commentTime > std::numeric_limits<int64_t>::min() ? commentTime - 1 : commentTime;
}

int32_t SaturatedAdd32(int32_t sum, int32_t count) {
  return sum > kMaxCount32 - count ? kMaxCount32 : sum + count;
}

// The counts of the index entries whose sort time passes, each entry counting its thread's
// count as often as the thread is filed. The key-ordered twin of the index is walked beside
// the key-ordered threads, so each step is one move along both trees instead of a search.
template <typename Passes>
int32_t SumIndexedCounts(const std::multimap<int64_t, int64_t>& keyIndex,
                         const std::map<int64_t, ThreadUnreadInfo>& threads, Passes passes) {
  int32_t sum = 0;
  auto thread = threads.begin();
  for (const auto& [key, sortTime] : keyIndex) {
    if (!passes(sortTime)) continue;
    while (thread != threads.end() && thread->first < key) ++thread;
    if (thread == threads.end() || sum == kMaxCount32) break;
    if (thread->first == key) sum = SaturatedAdd32(sum, Count32(thread->second.unreadCount));
  }
  return sum;
}

void SoundenReport(ns_kavo_messager::ThreadUnreadMap& threads) {
  for (auto& [key, info] : threads) info.unreadCount = SoundCount(info.unreadCount);
}

// The holder keeps a thread's comments under its root's id: a root names no thread of its
// own, it is the thread.
const WCHAR* ThreadReference(ns_kavo_messager::IMessengerMessage* root) {
  const WCHAR* reference = root->GetThreadId();
  return reference && *reference ? reference : root->GetMessageId();
}

ns_kavo_messager::IMessengerSession* TrackedSession(ISessionService* service,
                                                    const Vrel::CStringW& sessionId) {
  return service ? service->GetSession(sessionId.GetString(), 0) : nullptr;
}

}  // namespace

// ---- the time index ----

int64_t ThreadUnreadTracker::GetThreadSortTime(int64_t threadKey) const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return threadKey;
  ns_kavo_messager::IMessengerMessage* root =
      service->GetMessageByServerTime(sessionId.GetString(), threadKey);
  if (!root) return threadKey;
  const int64_t threadTime = threads->GetMessageThreadTime(root);
  return threadTime != 0 ? threadTime : threadKey;
}

void ThreadUnreadTracker::IndexThread(int64_t threadKey) {
  const int64_t sortTime = GetThreadSortTime(threadKey);
  const auto [first, last] = keyIndex.equal_range(threadKey);
  for (auto it = first; it != last; ++it)
    if (it->second == sortTime) return;
  // A multimap puts a new entry after those of an equal sort time.
  timeIndex.emplace(sortTime, threadKey);
  keyIndex.emplace(threadKey, sortTime);
}

void ThreadUnreadTracker::UnindexThread(int64_t threadKey) {
  const auto [first, last] = keyIndex.equal_range(threadKey);
  for (auto it = first; it != last; ++it) {
    auto [from, to] = timeIndex.equal_range(it->second);
    while (from != to) from = from->second == threadKey ? timeIndex.erase(from) : std::next(from);
  }
  keyIndex.erase(first, last);
}

void ThreadUnreadTracker::RebuildTimeIndex() {
  timeIndex.clear();
  keyIndex.clear();
  for (const auto& [key, info] : unreadThreads) IndexThread(key);
}

// ---- loading and refreshing ----

void ThreadUnreadTracker::Start(bool force) {
  isActive = 1;
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  if (isLoaded && force) {
    Refresh(true);
    return;
  }
  Clear();
  ns_kavo_messager::IMessengerSession* session = TrackedSession(GetSessionService(), sessionId);
  if (!session) return;
  session->GetUnreadThreads(unreadThreads);
  SoundenReport(unreadThreads);
  RebuildTimeIndex();

  const bool synced = data->GetReloadFlag() != 0;
  // A handler of 43 may change the threads while they are acknowledged.
  std::vector<int64_t> keys;
  keys.reserve(unreadThreads.size());
  for (const auto& [key, info] : unreadThreads) keys.push_back(key);
  for (int64_t key : keys) {
    SaveCommentHint(key);
    if (GetChatDataManager() && IsThreadDataAvailable() && synced) {
      session->SetThreadRead(key);
      SendUnreadChanged();
    }
  }
  PostAllThreadEvents(1);
  if (force || (GetChatDataManager() && GetChatDataManager()->GetReloadFlag() != 0)) isLoaded = 1;
}

void ThreadUnreadTracker::Stop() {
  isActive = 0;
  for (auto& [key, info] : unreadThreads) info.unreadCount = 0;
  PostAllThreadEvents(0);
  unreadThreads.clear();
  commentHints.clear();
}

void ThreadUnreadTracker::Refresh(bool force) {
  if (!isRefreshPending && !force) return;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerSession* session = TrackedSession(service, sessionId);
  CChatUIManager* chat = GetChatUIManager();
  CWaitingReplyHolder* held = chat ? chat->GetWaitingReplyHolder() : nullptr;
  if (!session || !held) return;

  ns_kavo_messager::ThreadUnreadMap fresh;
  session->GetUnreadThreads(fresh);
  SoundenReport(fresh);
  for (const auto& [key, info] : fresh) {
    ns_kavo_messager::IMessengerMessage* root =
        service->GetMessageByServerTime(sessionId.GetString(), key);
    // A thread whose root is gone, or whose comments wait for their thread's data, is
    // counted once those comments are shown.
    if (!root || held->HoldsThread(sessionId.GetString(), ThreadReference(root))) {
      unreadThreads.erase(key);
      continue;
    }
    auto stored = unreadThreads.find(key);
    if (stored != unreadThreads.end()) {
      stored->second.unreadCount = SaturatedAdd64(stored->second.unreadCount, info.unreadCount);
      stored->second.readTime = info.readTime;
    } else {
      unreadThreads.emplace(key, info);
    }
    SaveCommentHint(key);
    if (GetChatDataManager() && IsThreadDataAvailable()) session->SetThreadRead(key);
  }
  RebuildTimeIndex();
  SendUnreadChanged();
  PostAllThreadEvents(1);
  isRefreshPending = 0;
}

void ThreadUnreadTracker::Clear() {
  isRefreshPending = 0;
  unreadThreads.clear();
  timeIndex.clear();
  keyIndex.clear();
  commentHints.clear();
}

// ---- single comments ----

void ThreadUnreadTracker::OnNewComment(int64_t threadKey, int64_t commentTime, bool own) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  if (!chat->IsSessionVisible(sessionId.GetString())) {
    // The messenger's report counts it once the session is back on screen.
    isRefreshPending = 1;
    return;
  }
  auto thread = unreadThreads.find(threadKey);
  if (thread != unreadThreads.end())
    thread->second.unreadCount = SaturatedAdd64(thread->second.unreadCount, 1);
  else if (!own) unreadThreads.emplace(threadKey, ThreadUnreadInfo{0, 1, TimeBefore(commentTime)});
  // Filed again under its current sort time, also when nothing was counted.
  UnindexThread(threadKey);
  IndexThread(threadKey);
  auto hint = commentHints.find(threadKey);
  if (hint != commentHints.end()) {
    if (hint->second.unreadCount < std::numeric_limits<uint32_t>::max()) ++hint->second.unreadCount;
  } else if (!own) {
    commentHints.emplace(threadKey, ThreadCommentHint{TimeBefore(commentTime), 1});
  }
  SendThreadEvent(threadKey, 0);
}

void ThreadUnreadTracker::AcknowledgeNewComment(int64_t threadKey) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || !chat->IsSessionVisible(sessionId.GetString())) return;
  ISessionService* service = GetSessionService();
  if (!service || !isActive || !GetChatDataManager() || !IsThreadDataAvailable()) return;
  ns_kavo_messager::IMessengerSession* session = TrackedSession(service, sessionId);
  if (!session) return;
  session->SetThreadRead(threadKey);
  SendUnreadChanged();
}

void ThreadUnreadTracker::OnCommentRemoved(int64_t threadKey, int64_t commentTime) {
  auto thread = unreadThreads.find(threadKey);
  if (thread != unreadThreads.end() && commentTime > thread->second.readTime &&
      thread->second.unreadCount > 0)
    --thread->second.unreadCount;
  UnindexThread(threadKey);
  IndexThread(threadKey);
  auto hint = commentHints.find(threadKey);
  if (hint != commentHints.end() && commentTime > hint->second.readTime &&
      hint->second.unreadCount > 0)
    --hint->second.unreadCount;
  SendThreadEvent(threadKey, 0);
}

void ThreadUnreadTracker::MarkThreadRead(int64_t threadKey) {
  const bool removed = unreadThreads.erase(threadKey) != 0;
  if (removed) SendThreadEvent(threadKey, 0);
  ns_kavo_messager::IMessengerSession* session = TrackedSession(GetSessionService(), sessionId);
  if (!session) return;
  // Acknowledged also when nothing was counted here: the messenger may still hold it.
  session->SetThreadRead(threadKey);
  if (removed) SendUnreadChanged();
}

// ---- the panel's questions ----

int32_t ThreadUnreadTracker::CountUnreadBefore(int64_t time, bool inclusive) const {
  return SumIndexedCounts(keyIndex, unreadThreads, [&](int64_t sortTime) {
    return inclusive ? sortTime <= time : sortTime < time;
  });
}

int32_t ThreadUnreadTracker::CountUnreadAfter(int64_t time, bool inclusive) const {
  return SumIndexedCounts(keyIndex, unreadThreads, [&](int64_t sortTime) {
    return inclusive ? sortTime >= time : sortTime > time;
  });
}

int64_t ThreadUnreadTracker::FindNextUnreadThread(int64_t threadKey, bool includeSelf) const {
  if (unreadThreads.empty()) return 0;
  if (includeSelf && unreadThreads.count(threadKey) != 0) return threadKey;
  if (timeIndex.empty()) return 0;
  const auto next = timeIndex.upper_bound(GetThreadSortTime(threadKey));
  return next != timeIndex.end() ? next->second : std::prev(timeIndex.end())->second;
}

// ---- hints ----

void ThreadUnreadTracker::SaveCommentHint(int64_t threadKey) {
  const auto thread = unreadThreads.find(threadKey);
  if (thread == unreadThreads.end()) return;
  ThreadCommentHint& hint = commentHints[threadKey];
  hint.readTime = thread->second.readTime;
  hint.unreadCount = static_cast<uint32_t>(Count32(thread->second.unreadCount));
}

void ThreadUnreadTracker::ClearCommentHint(int64_t threadKey) { commentHints.erase(threadKey); }

// ---- notifications ----

void ThreadUnreadTracker::PostAllThreadEvents(int flag) {
  // A handler may mark a thread read while the events go out.
  std::vector<int64_t> keys;
  keys.reserve(unreadThreads.size());
  for (const auto& [key, info] : unreadThreads) keys.push_back(key);
  for (int64_t key : keys) SendThreadEvent(key, flag);
}

void ThreadUnreadTracker::SendThreadEvent(int64_t threadKey, int flag) {
  ThreadUnreadEvent event;
  event.sessionId = sessionId;
  event.threadKey = threadKey;
  SendHub<kNotifyThreadUnreadChanged>(&event, flag);
}

void ThreadUnreadTracker::SendUnreadChanged() {
  SendHub<kNotifyUnreadCountsChanged>(sessionId.GetString(), 0);
}
