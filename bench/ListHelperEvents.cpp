// The hub's list events as an open chat's message list takes them, on a simulated messenger
// with one bulk session whose page holds 100 or 10,000 rows.
// - BM_ListHelperRemoved: one removed message (hub 322) for a row in the middle of the list;
//   the row comes back untimed. The row is found by its id through the builder's index,
//   never a walk: 10,000 rows cost at most 3x 100 rows.
// - BM_ListHelperPinned: the session's pinned message moves between two rows (hub 199); the
//   newly and the formerly pinned rows are found through the index, never a walk: 10,000 rows
//   cost at most 3x 100 rows.
// - BM_ListHelperVisible: the rows in the list's visible range collected: 10,000 rows cost at
//   most 2x 100 rows.
// - BM_ListHelperHistory: the session's history cleared up to its middle row (hub 335): the
//   oldest half leaves from the top in one step of the list. Removing 5,000 of 10,000 rows
//   costs at most 120x removing 50 of 100 (goal: /10000 <= 120 x /100; no quadratic removal).
//   The list is filled again untimed.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kListEventsBenchJid[] = u"list-events-bulk@sim.local";
constexpr int kListEventsBenchKey = -85;

// The bulk session's page with `rows` rows; null, with the benchmark skipped, when it did not
// open or fill.
CChatMsgController* ListEventsPage(benchmark::State& state, int rows) {
  return bench_sim::OpenFilledBulkPage(state, kListEventsBenchKey, kListEventsBenchJid,
                                       u"List Events Bulk", rows);
}

// The message rows of the page's list in list order.
std::vector<CMessageItemBase*> ListEventsRows(CChatMsgPanel* panel) {
  std::vector<CMessageItemBase*> items;
  panel->GetListHelper().CollectAllItems(items);
  return items;
}

template <typename Timed>
void TimeOnce(benchmark::State& state, Timed timed) {
  const auto start = std::chrono::steady_clock::now();
  timed();
  state.SetIterationTime(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_ListHelperRemoved(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = ListEventsPage(state, rows);
  if (!page) return;
  CChatMsgPanel* panel = page->GetPanel();
  const std::vector<CMessageItemBase*> items = ListEventsRows(panel);
  ChatMessageInfo record;
  if (items.empty() ||
      !GetChatSessionService()->GetMessageRecord(
          kListEventsBenchJid, items[items.size() / 2]->GetMessageId().GetString(), record)) {
    state.SkipWithError("the middle row has no record");
    return;
  }
  const int before = panel->GetItemCount();
  for (auto _ : state) {
    TimeOnce(state, [&] {
      SendHub<kNotifyListMessageRemoved>(kListEventsBenchJid, record.messageId.GetString());
    });
    if (panel->GetItemCount() != before - 1) {
      state.SkipWithError("the row did not leave");
      return;
    }
    panel->AddMessageToList(record);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListHelperRemoved)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ListHelperPinned(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = ListEventsPage(state, rows);
  if (!page) return;
  const std::vector<CMessageItemBase*> items = ListEventsRows(page->GetPanel());
  auto* session =
      dynamic_cast<sim::SimSession*>(GetChatSessionService()->GetSession(kListEventsBenchJid, 0));
  if (items.size() < 2 || !session) {
    state.SkipWithError("the list holds no two rows of a sim session");
    return;
  }
  const std::u16string ids[2] = {items[items.size() / 3]->GetMessageId().GetString(),
                                 items[2 * items.size() / 3]->GetMessageId().GetString()};
  ns_kavo_messager::PinEventRecord pin;
  pin.sessionId = kListEventsBenchJid;
  int turn = 0;
  for (auto _ : state) {
    session->pinned = ids[turn];
    turn = 1 - turn;
    TimeOnce(state, [&] { SendHub<kNotifyMessagePinned>(&pin, 0); });
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListHelperPinned)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ListHelperVisible(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = ListEventsPage(state, rows);
  if (!page) return;
  CChatMessageListHelper& helper = page->GetPanel()->GetListHelper();
  std::vector<CMessageItemBase*> visible;
  for (auto _ : state) {
    visible.clear();
    TimeOnce(state, [&] { helper.CollectVisibleItems(visible); });
    benchmark::DoNotOptimize(visible.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListHelperVisible)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ListHelperHistory(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = ListEventsPage(state, rows);
  if (!page) return;
  CChatMsgPanel* panel = page->GetPanel();
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session = service->GetSession(kListEventsBenchJid, 0);
  for (auto _ : state) {
    ChatMessageInfo next;
    if (!bench_sim::FillBulkRows(state, *page, *session, rows, next)) return;
    // Cleared up to the last row of the oldest half.
    std::vector<int64_t> times;
    for (CMessageItemBase* item : ListEventsRows(panel))
      times.push_back(item->GetMessageSortTime());
    if (times.size() < 2) {
      state.SkipWithError("the list holds no rows with times");
      return;
    }
    const LONGLONG range[2] = {0, times[times.size() / 2 - 1]};
    TimeOnce(state, [&] { SendHub<kNotifyListFilesOutdated>(kListEventsBenchJid, range); });
    if (ListEventsRows(panel).size() != times.size() - times.size() / 2) {
      state.SkipWithError("the oldest half did not leave");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * (rows / 2));
}
BENCHMARK(BM_ListHelperHistory)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
