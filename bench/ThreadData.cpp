// The thread-data service's report of removed comments: the module sends one notification
// per comment id, in order, so 10,000 ids should cost about ten times what 1,000 cost (at
// most 12 times as much per id). A handler of the id counts what it hears.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "testing/Desktop.h"

namespace {

// The module class as the host creates it: the hub's window and the task runner with it.
CYLPTUI& Module() {
  static CYLPTUI* ui = [] {
    pt::testing::UseManualClock();
    return new CYLPTUI();
  }();
  return *ui;
}

class CountingHandler final : public INotifcationHandler {
 public:
  void OnNotify(UINT, WPARAM, LPARAM) override { ++seen; }
  long long seen = 0;
};

void BM_CommentsRemoved(benchmark::State& state) {
  CYLPTUI& ui = Module();
  ns_kavo_messager::IdList ids;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const std::string number = std::to_string(i);
    ids.push_back(u"comment-" + std::u16string(number.begin(), number.end()));
  }
  CountingHandler handler;
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyCommentRemoved, &handler);
  for (auto _ : state) ui.OnCommentsRemoved(1, 42, ids, 0);
  if (handler.seen != static_cast<long long>(state.iterations()) * state.range(0))
    state.SkipWithError("not every comment id reached the handler");
  hub->RemoveHandler(&handler);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommentsRemoved)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
