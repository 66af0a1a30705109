// The road of hub 146 (one message arrived) through the chat callback manager, on simulated
// messengers built in bulk. The message and its session are found by index and the row
// refresh touches only that session, so the road hardly grows with the messenger:
//  - BM_ArrivalAmongSessions: with 20,000 sessions at most 2 times what it costs with 200
//    (compare BM_ArrivalAmongSessions/200 and /20000).
//  - BM_ArrivalInLongSession: in a session of 100,000 messages at most 1.5 times what it
//    costs in one of 1,000.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLUIProvider.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using bench_sim::BulkJid;
using bench_sim::Client;
using bench_sim::Number;
using bench_sim::Started;

// One arrival of the session's newest message; the session is listed already, as after its
// first message, so each round runs the whole road: the lookups, the record, the row's
// refresh and its unread recount.
void RunArrivals(benchmark::State& state, Client& client, const std::u16string& sessionId) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId.c_str(), 0);
  if (!session || session->GetMessageCount() == 0) {
    state.SkipWithError("the bulk messages are not there");
    return;
  }
  ns_kavo_messager::tagStringTriple event;
  event.first = sessionId;
  event.second = session->GetLastMessage()->GetMessageId();
  event.third = sessionId;
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->SendNotification(146, 0, reinterpret_cast<LPARAM>(&event));
  pt::testing::PumpUntilIdle();
  if (!service->IsSessionInRecentList(sessionId.c_str())) {
    state.SkipWithError("the arrival did not list the session");
    return;
  }
  for (auto _ : state) {
    hub->SendNotification(146, 0, reinterpret_cast<LPARAM>(&event));
    state.PauseTiming();
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  (void)client;
  state.SetItemsProcessed(state.iterations());
}

void BM_ArrivalAmongSessions(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(sessions, 1);
  if (!Started(state, client)) return;
  RunArrivals(state, client, BulkJid(sessions / 2));
}
BENCHMARK(BM_ArrivalAmongSessions)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_ArrivalInLongSession(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(1, messages);
  if (!Started(state, client)) return;
  RunArrivals(state, client, BulkJid(0));
}
BENCHMARK(BM_ArrivalInLongSession)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
