// The chat list's navigation on the chat tab of simulated messengers built in bulk (every
// bulk session is listed, one in ten with unread messages).
// - BM_ChatListUnreadArrows: both unread arrows recounted with the list scrolled to its
//   middle. The count is one pass over the rows' kept badge counts, with no backend question
//   per row, so 10,000 rows cost at most 150 times 100 (compare /100 and /10000).

#include <benchmark/benchmark.h>

#include "ChatListBench.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"

namespace {

constexpr int kUnreadEvery = 10;

// The panel of a client with `sessions` listed bulk sessions on the shown chat tab, scrolled
// to the middle; null, with the benchmark skipped, when it is not there.
CChatListPanel* ScrolledPanelWith(benchmark::State& state, int sessions) {
  bench_sim::Client& client = bench_sim::ClientWith(sessions, 3, [sessions](sim::SimHost& host) {
    const ns_kavo_messager::IdList ids = host.Script().BuildListedSessions(sessions, 1);
    for (size_t i = 0; i < ids.size(); i += kUnreadEvery)
      host.Script().SetUnreadCounts(ids[i], 2, 2, 0);
    return std::string();
  });
  CChatListPanel* panel = bench_sim::ShownChatListPanel(state, client, sessions);
  if (!panel) return nullptr;
  panel->RecheckAllUnread();
  DuiLib::CListBodyUI* body = panel->GetList()->GetList();
  body->SetScrollPos({0, body->GetScrollRange().cy / 2});
  pt::testing::PumpUntilIdle();
  return panel;
}

void BM_ChatListUnreadArrows(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  CChatListPanel* panel = ScrolledPanelWith(state, sessions);
  if (!panel) return;
  std::vector<int> indexes;
  for (auto _ : state) panel->UpdateUnreadArrows();
  state.counters["rows"] = static_cast<double>(panel->RowCount());
  state.counters["above"] =
      static_cast<double>(panel->CountUnreadOutside(CChatListPanel::kCountAbove, indexes));
}
BENCHMARK(BM_ChatListUnreadArrows)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
