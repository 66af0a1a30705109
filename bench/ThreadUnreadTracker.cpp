// The thread unread tracker of a chat open on screen, on a simulated messenger whose chat
// holds as many thread roots as the tracker has unread threads (compare /100 and /10000):
// - BM_TrackerNewComment: a peer's comment in one of the threads (counted, the thread filed
//   again under its sort time, 353 sent). The thread's entries are found by its key, so
//   with 10,000 threads it costs at most 5 times what it costs with 100.
// - BM_TrackerCounts: CountUnreadBefore and CountUnreadAfter around the middle thread. Each
//   walks its side of the time index once, so with 10,000 threads they cost at most 150
//   times what they cost with 100.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kTrackerBenchJid[] = u"thread-bench@sim.local";
constexpr int kTrackerBenchKey = -231;

// The open chat's tracker with one unread thread per message of the chat; the keys in
// `keys`. Null, with the benchmark skipped, when the chat is not on screen.
ThreadUnreadTracker* OpenTracker(benchmark::State& state, int threads, std::vector<int64_t>& keys) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kTrackerBenchKey, threads, [threads](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kTrackerBenchJid, threads, 0, u"Thread Bench");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  CYLWndContainer::GetInstance()->OpenMainFrame();
  pt::testing::PumpUntilIdle();
  ISessionHost* host = chats ? chats->OpenChatSession(kTrackerBenchJid, 1, 1) : nullptr;
  pt::testing::PumpUntilIdle();
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kTrackerBenchJid, 0) : nullptr;
  ThreadUnreadTracker* tracker = host ? host->GetThreadUnreadTracker() : nullptr;
  if (!tracker || !session || session->GetMessageCount() != threads ||
      !chats->IsSessionVisible(kTrackerBenchJid)) {
    state.SkipWithError("the bench chat is not open on screen");
    return nullptr;
  }
  tracker->Clear();
  keys.clear();
  for (int i = 0; i < threads; ++i) {
    const int64_t key = session->GetMessageAt(i)->GetServerTime();
    keys.push_back(key);
    tracker->unreadThreads[key] = {0, 1, key};
  }
  tracker->RebuildTimeIndex();
  return tracker;
}

void BM_TrackerNewComment(benchmark::State& state) {
  std::vector<int64_t> keys;
  ThreadUnreadTracker* tracker = OpenTracker(state, static_cast<int>(state.range(0)), keys);
  if (!tracker) return;
  size_t next = 0;
  for (auto _ : state) {
    const int64_t key = keys[next];
    next = (next + 97) % keys.size();
    tracker->OnNewComment(key, key + 1, false);
  }
  if (tracker->unreadThreads.size() != keys.size()) state.SkipWithError("threads went missing");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackerNewComment)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TrackerCounts(benchmark::State& state) {
  std::vector<int64_t> keys;
  ThreadUnreadTracker* tracker = OpenTracker(state, static_cast<int>(state.range(0)), keys);
  if (!tracker) return;
  const int64_t middle = keys[keys.size() / 2];
  const int32_t expected = static_cast<int32_t>(keys.size());
  for (auto _ : state) {
    const int32_t before = tracker->CountUnreadBefore(middle, false);
    const int32_t after = tracker->CountUnreadAfter(middle, true);
    benchmark::DoNotOptimize(before);
    if (before + after != expected) {
      state.SkipWithError("the counts do not add up to the threads");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackerCounts)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
