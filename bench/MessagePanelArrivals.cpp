// A buddy's new message reaching the open chat's panel on a simulated messenger built in bulk.
// - BM_NewMessage: the panel's OnNewMessage for the buddy's newest message while the list
//   holds that many rows: the jump-target test, the row placed at the bottom, the follow
//   decision and the typing label. The placement probes the end first and the visible-range
//   test walks only the rows in view, so a list of 10,000 rows costs at most twice one of 100
//   (compare /100 and /10000).
// Only the measured call is timed; the new row is taken out again untimed. The page counts as
// still loading, so no trim thins the list between iterations.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kArrivalBenchJid[] = u"arrivals-bulk@sim.local";
constexpr int kArrivalBenchKey = -47;

void BM_NewMessage(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  // One message more than the list holds: the newest is the one that arrives.
  bench_sim::Client& client =
      bench_sim::ClientWith(kArrivalBenchKey, rows + 1, [rows](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kArrivalBenchJid, rows + 1, 0, u"Arrivals Bulk");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kArrivalBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kArrivalBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kArrivalBenchJid, 0) : nullptr;
  if (!panel || !session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return;
  }
  ChatMessageInfo arriving;
  if (!bench_sim::FillBulkRows(state, *page, *session, rows, arriving)) return;
  bench_sim::TimeArrivals(state, *page, arriving, [&] { panel->OnNewMessage(arriving); });
}
BENCHMARK(BM_NewMessage)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
