// Benchmarks of the chat pages' services.
//
// A change told to every open session page (NotifyAllSessionsChanged): each page and its row
// is found by its id once, so 100 open pages cost about ten times 10 (at most 12 times), not
// the hundred times a walk over the pages for each page would cost.
//
// The chat task queue's posts while its worker is held on one task: each post looks for an
// equal task among those queued, so 10,000 distinct posts should cost about 100 times 100 posts
// (at most 150 times), not the square that a walk over the queue per post would cost.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <vector>

#include "chat/ChatUIManager.h"

#include "chat/services/ChatTaskQueue.h"
#include "duilib/Delegate.h"
#include "vadorar/State.h"

namespace {

// One object per distinct task: the tasks differ by their target, the method is the same.
struct TaskQueueBenchTarget {
  bool Run(void*) { return true; }
};

// Holds the worker until released, so every timed post stays queued.
struct TaskQueueBenchGate {
  bool Hold(void*) {
    entered.Signal();
    release.Wait();
    return true;
  }
  Vrel::CState entered;
  Vrel::CState release;
};

void BM_ChatTaskQueuePostWhileHeld(benchmark::State& state) {
  const size_t count = static_cast<size_t>(state.range(0));
  std::vector<TaskQueueBenchTarget> targets(count);
  std::vector<DuiLib::CDelegate<TaskQueueBenchTarget>> tasks;
  tasks.reserve(count);
  for (TaskQueueBenchTarget& target : targets)
    tasks.push_back(DuiLib::MakeDelegate(&target, &TaskQueueBenchTarget::Run));

  ChatTaskQueue queue;
  TaskQueueBenchGate gate;
  for (auto _ : state) {
    gate.entered.Unsignal();
    gate.release.Unsignal();
    queue.Start();
    queue.Post(DuiLib::MakeDelegate(&gate, &TaskQueueBenchGate::Hold));
    gate.entered.Wait();

    auto start = std::chrono::steady_clock::now();
    for (const auto& task : tasks) benchmark::DoNotOptimize(queue.Post(task));
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());

    // Untimed: the worker runs or the stop drops what was posted.
    gate.release.Signal();
    queue.Stop();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_ChatTaskQueuePostWhileHeld)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The signed-in client with `pages` chat pages open, of the bulk buddies' sessions.
bench_sim::Client& ClientWithPages(benchmark::State& state, int pages) {
  bench_sim::Client& client = bench_sim::ClientWith(pages, 0, [pages](sim::SimHost& host) {
    host.Script().BuildSessions(pages, 1);
    pt::testing::PumpUntilIdle();
    CChatUIManager* chat = GetChatUIManager();
    if (!chat) return std::string("no chat manager");
    for (int i = 0; i < pages; ++i) {
      if (!chat->OpenChatSession(bench_sim::BulkJid(i).c_str(), 0, 1))
        return std::string("a page did not open");
    }
    return std::string();
  });
  bench_sim::Started(state, client);
  return client;
}

void BM_NotifyAllSessionsChanged(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  if (!ClientWithPages(state, pages).Error().empty()) return;
  CChatUIManager* chat = GetChatUIManager();
  std::vector<Vrel::CStringW> open;
  chat->GetOpenSessionIds(open);
  if (static_cast<int>(open.size()) != pages) {
    state.SkipWithError("the pages are not open");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(chat->NotifyAllSessionsChanged(1));
  state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_NotifyAllSessionsChanged)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
