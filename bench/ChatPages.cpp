// Benchmarks of the chat pages' services.
//
// The chat task queue's posts while its worker is held on one task: each post looks for an
// equal task among those queued, so 10,000 distinct posts should cost about 100 times 100 posts
// (at most 150 times), not the square that a walk over the queue per post would cost.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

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

}  // namespace
