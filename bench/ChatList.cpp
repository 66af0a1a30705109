// The chat list on simulated messengers built in bulk (every bulk session is listed).
// - BM_FullReload: the whole list loaded at once into an emptied list, every row built anew.
//   Rows are found through the panel's registry, each new row goes to the end of its
//   category's block, the hidden robot list is a set and the failed sends are read once per
//   load, so 5,000 listed sessions cost at most 15 times 500 (compare /500 and /5000).
// - BM_RefreshAfterMessage: one arriving message's change (reason 4) and the refresh pass that
//   follows it. Only the changed row is refreshed, put back in place by binary search over the
//   rows whose order is kept, and the totals move by what that row holds: 5,000 rows cost at
//   most 2 times 500.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"

namespace {

// The list controller of a client with `sessions` listed bulk sessions, the list loaded; null,
// with the benchmark skipped, when it is not there.
CChatListController* ListWith(benchmark::State& state, int sessions) {
  bench_sim::Client& client = bench_sim::ClientWith(sessions, 1, [sessions](sim::SimHost& host) {
    host.Script().BuildListedSessions(sessions, 1);
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  CChatListController* list = GetChatListController();
  if (!list || !list->GetView()) {
    state.SkipWithError("no chat list");
    return nullptr;
  }
  list->ScheduleReload(1, 1);
  pt::testing::PumpUntilIdle();
  if (!list->IsSessionListed(bench_sim::BulkJid(sessions - 1).c_str())) {
    state.SkipWithError("the bulk sessions are not listed");
    return nullptr;
  }
  return list;
}

void BM_FullReload(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListController* list = ListWith(state, sessions);
  if (!list) return;
  for (auto _ : state) {
    // Untimed: the list is emptied as when chat goes away, so each load builds every row.
    state.PauseTiming();
    list->Reset();
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
    list->ScheduleReload(1, 1);
    pt::testing::PumpUntilIdle();
  }
  state.SetItemsProcessed(state.iterations() * sessions);
}
BENCHMARK(BM_FullReload)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RefreshAfterMessage(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListController* list = ListWith(state, sessions);
  if (!list) return;
  int next = 0;
  for (auto _ : state) {
    list->UpdateSessionRow(bench_sim::BulkJid(next).c_str(), 4);
    list->OnRefreshTimer();
    next = (next + 1) % sessions;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RefreshAfterMessage)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
