// The open chat's panel over a long list, on a simulated messenger built in bulk.
// - BM_RefreshItemBodies: the text bodies whose look follows the layout rendered again, as
//   a change of scale asks; those rows come from an index, never a walk of the list, so
//   10,000 rows cost at most 120 times 100 (compare /100 and /10000).
// - BM_FindMessageItem: the row of a message looked up by id through the list handler's
//   index, never a walk of the rows: 10,000 rows cost at most twice 100.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kFilesBenchJid[] = u"panel-files-bulk@sim.local";
constexpr int kFilesBenchKey = -55;

// The bulk session's page with its rows in the list; null with the benchmark skipped.
CChatMsgPanel* FilledPanel(benchmark::State& state, int rows,
                           ns_kavo_messager::IMessengerSession*& session) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kFilesBenchKey, rows + 1, [rows](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kFilesBenchJid, rows + 1, 0, u"Panel Files Bulk");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kFilesBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kFilesBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  CChatSessionService* service = GetChatSessionService();
  session = service ? service->GetSession(kFilesBenchJid, 0) : nullptr;
  if (!panel || !session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return nullptr;
  }
  ChatMessageInfo next;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, next)) return nullptr;
  return panel;
}

void BM_RefreshItemBodies(benchmark::State& state) {
  ns_kavo_messager::IMessengerSession* session = nullptr;
  CChatMsgPanel* panel = FilledPanel(state, static_cast<int>(state.range(0)), session);
  if (!panel) return;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    panel->RefreshItemBodies();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshItemBodies)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FindMessageItem(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  ns_kavo_messager::IMessengerSession* session = nullptr;
  CChatMsgPanel* panel = FilledPanel(state, rows, session);
  if (!panel) return;
  // The oldest row: a walk from the newest end would pass every other row first.
  ns_kavo_messager::IMessengerMessage* oldest = session->GetMessageAt(0);
  const Vrel::CStringW id(oldest ? oldest->GetMessageId() : u"");
  if (!panel->FindMessageItem(id)) {
    state.SkipWithError("the oldest row is not in the list");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(panel->FindMessageItem(id));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindMessageItem)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
