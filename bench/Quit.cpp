// The quit query asked of every handler of the quit notification, as the quit wait asks it
// every 200 ms: over 1,000 handlers it should cost no more than about ten times what it
// costs over 100 (at most 12 times), so the answers are collected in one pass.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

class QuietHandler : public INotifcationHandler {
 public:
  void OnNotify(UINT, WPARAM, LPARAM) override {}
  int QueryNotification(UINT, WPARAM, LPARAM) override { return 0; }
};

void BM_QuitQuery(benchmark::State& state) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  std::vector<std::unique_ptr<QuietHandler>> handlers;
  for (int64_t i = 0; i < state.range(0); ++i) {
    handlers.push_back(std::make_unique<QuietHandler>());
    hub->AddHandler(kNotifyQueryQuit, handlers.back().get());
  }
  for (auto _ : state) {
    std::vector<int> answers = hub->CollectQueryAnswers();
    benchmark::DoNotOptimize(answers.data());
  }
  for (auto& handler : handlers) hub->RemoveHandler(handler.get());
}
BENCHMARK(BM_QuitQuery)->Arg(100)->Arg(1000);

}  // namespace
