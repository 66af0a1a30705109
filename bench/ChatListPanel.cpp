// The chat list panel on the chat tab of simulated messengers built in bulk (every bulk
// session is listed).
// - BM_ChatListLayoutAndPaint: the main window laid out and painted again with the chat tab
//   shown. Only the rows in view are laid out and drawn, so 5,000 rows cost at most twice 50
//   (compare /50 and /5000).
// - BM_ChatListScrollStop: a scroll stop's presence pass, the visible rows' presence refreshed
//   and the subscription renewed. Both read only the visible range, so 5,000 rows cost at most
//   twice 50.
// - BM_ChatListScrollStep: the list moved one line down (and back up the next iteration) and
//   the window painted. Only the rows in view are drawn and the unread arrows read their
//   kept counts: 20,000 rows cost at most 1.3 times 200 (compare /200 and /20000).
// - BM_ChatListRepaint: the window painted again with nothing changed, at most 1.3 times.
// A paint of either size costs milliseconds and the counted instructions hardly grow, so what
// scatters the two is the machine, not the list: the rows are built once per client, not
// before every repetition (20,000 rows built anew would leave the heap and the caches to the
// churn), these two warm up first and report the median of five repetitions (compare the
// _median rows).

#include <benchmark/benchmark.h>

#include "ChatListBench.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "support/chat/ChatListPanelTestApi.h"

namespace {

// Paints before the timing so the first timed ones do not pay for the caches the setup left.
constexpr int kWarmUpPaints = 20;

// Five repetitions whose median is the figure: one slow stretch of a busy machine moves it
// less than it moves a single run.
void Steady(benchmark::internal::Benchmark* bench) {
  bench->Repetitions(5)->ReportAggregatesOnly(true);
}

// The panel of a client with `sessions` listed bulk sessions on the shown chat tab; null, with
// the benchmark skipped, when it is not there.
CChatListPanel* PanelWith(benchmark::State& state, int sessions) {
  bench_sim::Client& client = bench_sim::ClientWith(sessions, 2, [sessions](sim::SimHost& host) {
    host.Script().BuildListedSessions(sessions, 1);
    return std::string();
  });
  return bench_sim::ShownChatListPanel(state, client, sessions);
}

void BM_ChatListLayoutAndPaint(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListPanel* panel = PanelWith(state, sessions);
  if (!panel) return;
  DuiLib::CPaintManagerUI* pm = ChatListPanelTestApi::GetPaintManager(*panel);
  HWND hwnd = pm->GetPaintWindow();
  for (auto _ : state) {
    pm->NeedUpdate();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  state.counters["rows"] = static_cast<double>(panel->RowCount());
}
BENCHMARK(BM_ChatListLayoutAndPaint)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ChatListScrollStop(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListPanel* panel = PanelWith(state, sessions);
  if (!panel) return;
  for (auto _ : state) {
    panel->RefreshVisibleRowsPresence();
    panel->UpdateVisiblePresence();
  }
  state.counters["rows"] = static_cast<double>(panel->RowCount());
}
BENCHMARK(BM_ChatListScrollStop)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ChatListScrollStep(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListPanel* panel = PanelWith(state, sessions);
  if (!panel) return;
  CListUIEx* list = panel->GetList();
  HWND hwnd = ChatListPanelTestApi::GetPaintManager(*panel)->GetPaintWindow();
  list->SetScrollPos({0, list->GetScrollRange().cy / 2});
  pt::testing::PumpUntilIdle();
  bool down = true;
  const auto step = [&] {
    if (down) list->LineDown();
    else list->LineUp();
    down = !down;
    RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW);
  };
  // An even count, so the timing starts from the middle as set.
  for (int i = 0; i < kWarmUpPaints; ++i) step();
  for (auto _ : state) step();
  state.counters["rows"] = static_cast<double>(panel->RowCount());
}
BENCHMARK(BM_ChatListScrollStep)
    ->Arg(200)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(Steady);

void BM_ChatListRepaint(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListPanel* panel = PanelWith(state, sessions);
  if (!panel) return;
  HWND hwnd = ChatListPanelTestApi::GetPaintManager(*panel)->GetPaintWindow();
  const auto paint = [hwnd] {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  };
  for (int i = 0; i < kWarmUpPaints; ++i) paint();
  for (auto _ : state) paint();
  state.counters["rows"] = static_cast<double>(panel->RowCount());
}
BENCHMARK(BM_ChatListRepaint)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond)->Apply(Steady);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
