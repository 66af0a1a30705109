// The hover bar of an open chat's message list, on a simulated messenger with one bulk session
// whose page holds 1,000 or 10,000 rows.
// - BM_HoverRows: the pointer passes over the newest 1,000 rows, one after the other: each row
//   takes the list's one bar (which leaves the row before and decides its buttons) and lets it
//   go. The bar reaches its row and the row's message directly, never through the list, so
//   1,000 rows of a 10,000-row list cost at most 2x 1,000 rows of a 1,000-row list.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageHoverOptionBase.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kHoverBenchJid[] = u"hover-bulk@sim.local";
constexpr int kHoverBenchKey = -89;
constexpr size_t kHoverBenchPassed = 1000;

CChatMsgController* HoverBenchPage(benchmark::State& state, int rows) {
  return bench_sim::OpenFilledBulkPage(state, kHoverBenchKey, kHoverBenchJid, u"Hover Bulk", rows);
}

void BM_HoverRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = HoverBenchPage(state, rows);
  if (!page) return;
  CChatMessageListHelper& helper = page->GetPanel()->GetListHelper();
  std::vector<CMessageItemBase*> items;
  helper.CollectAllItems(items);
  // The bulk page keeps its first row apart: a 1,000-row page lists 999 messages.
  if (items.size() + 1 < kHoverBenchPassed || !helper.GetHoverOptionBar()) {
    state.SkipWithError("the list has too few rows or no bar");
    return;
  }
  const size_t count = std::min(kHoverBenchPassed, items.size());
  const std::vector<CMessageItemBase*> passed(items.end() - static_cast<std::ptrdiff_t>(count),
                                              items.end());
  for (auto _ : state) {
    for (CMessageItemBase* row : passed) {
      helper.ShowHoverOptions(row);
      helper.HideHoverOptions(row);
    }
  }
  if (helper.GetHoverOptionBar()->GetHoveredItem() != passed.back())
    state.SkipWithError("the bar did not reach the last row");
  state.counters["rows"] = static_cast<double>(items.size());
}
BENCHMARK(BM_HoverRows)
    ->Apply(bench_smoke::Sizes<1000, 10000>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
