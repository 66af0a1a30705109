// The chat list panel on the chat tab of simulated messengers built in bulk (every bulk
// session is listed).
// - BM_ChatListLayoutAndPaint: the main window laid out and painted again with the chat tab
//   shown. Only the rows in view are laid out and drawn, so 5,000 rows cost at most twice 50
//   (compare /50 and /5000).
// - BM_ChatListScrollStop: a scroll stop's presence pass, the visible rows' presence refreshed
//   and the subscription renewed. Both read only the visible range, so 5,000 rows cost at most
//   twice 50.

#include <benchmark/benchmark.h>

#include "ChatListBench.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"

namespace {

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
  DuiLib::CPaintManagerUI* pm = panel->GetPaintManager();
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

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
