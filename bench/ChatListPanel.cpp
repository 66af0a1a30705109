// The chat list panel on the chat tab of simulated messengers built in bulk (every bulk
// session is listed).
// - BM_ChatListLayoutAndPaint: the main window laid out and painted again with the chat tab
//   shown. Only the rows in view are laid out and drawn, so 5,000 rows cost at most twice 50
//   (compare /50 and /5000).
// - BM_ChatListScrollStop: a scroll stop's presence pass, the visible rows' presence refreshed
//   and the subscription renewed. Both read only the visible range, so 5,000 rows cost at most
//   twice 50.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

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
  if (!bench_sim::Started(state, client)) return nullptr;
  CChatListController* list = GetChatListController();
  CChatListPanel* panel = list ? list->GetPanel() : nullptr;
  DuiLib::CPaintManagerUI* pm = panel ? panel->GetPaintManager() : nullptr;
  if (!pm) {
    state.SkipWithError("no chat list");
    return nullptr;
  }
  if (DuiLib::CControlUI* tab = pm->FindControl(u"tbtn_chats"); tab && !panel->IsVisible()) {
    const RECT rc = tab->GetPos();
    pt::testing::Click(pm->GetPaintWindow(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  }
  list->ScheduleReload(1, 1);
  pt::testing::PumpUntilIdle();
  if (!list->IsSessionListed(bench_sim::BulkJid(sessions - 1).c_str())) {
    state.SkipWithError("the bulk sessions are not listed");
    return nullptr;
  }
  if (!panel->IsVisible() || !panel->GetList()) {
    state.SkipWithError("the chat tab is not shown");
    return nullptr;
  }
  return panel;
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
