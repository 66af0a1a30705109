// Messages of an open chat changed on the server, on a simulated messenger built in bulk.
// - BM_MessageChanges: 1,000 message changes as the lists hear them from the callback
//   manager, for rows spread over the open chat's list: edits (hub 325) and bodies to draw
//   again (hub 331) in turn, each row drawing its message anew. Each change finds its row by
//   the message's id through the list handler's index, never a walk of the rows, so a list of
//   100,000 rows costs at most twice one of 1,000 (compare /1000 and /100000).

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
#include "testing/Desktop.h"

namespace {

constexpr char16_t kChangesBenchJid[] = u"changes-bulk@sim.local";
constexpr int kChangesBenchKey = -81;
constexpr int kChangesPerIteration = 1000;

void BM_MessageChanges(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(kChangesBenchKey, rows + 1, [rows](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kChangesBenchJid, rows + 1, 0, u"Changes Bulk");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kChangesBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kChangesBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kChangesBenchJid, 0) : nullptr;
  if (!panel || !session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return;
  }
  ChatMessageInfo next;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, next)) return;

  // The changed messages, evenly spread over the rows from the oldest to the newest.
  std::vector<CMessageItemBase*> items;
  panel->GetListHelper().CollectAllItems(items);
  if (items.empty()) {
    state.SkipWithError("the list holds no message rows");
    return;
  }
  std::vector<ChatMessageInfo> changes;
  for (int k = 0; k < kChangesPerIteration; ++k) {
    const CMessageItemBase* item =
        items[static_cast<size_t>(static_cast<long long>(k) * items.size() / kChangesPerIteration)];
    ChatMessageInfo record;
    if (!service->GetMessageRecord(kChangesBenchJid, item->GetMessageId().GetString(), record)) {
      state.SkipWithError("a row's message has no record");
      return;
    }
    changes.push_back(record);
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t k = 0; k < changes.size(); ++k) {
      if (k % 2 == 0) SendHub<kNotifyListMessageEdited>(&changes[k], 1);
      else SendHub<kNotifyListMessageChanged>(&changes[k], 0);
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (panel->GetItemCount() != rows) {
      state.SkipWithError("the list did not keep its rows");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(changes.size()));
}
BENCHMARK(BM_MessageChanges)
    ->Apply(bench_smoke::Sizes<1000, 100000>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
