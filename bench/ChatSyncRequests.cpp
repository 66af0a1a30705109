// Benchmarks of the chat sync requests.
//
// One answer of a page sync (hub 379) while many thread requests wait: each request tests
// the answer's two boundary ids against its own once, so 500 waiting requests should cost
// about fifty times what 10 cost (at most 60 times), not more.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatSyncRequests.h"
#include "host/MsgLoadRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/messenger/SimMessage.h"

namespace {

constexpr int kSyncBenchMostRequests = 500;
constexpr long long kSyncBenchBaseUs = 1600000000000000;

std::u16string SyncBenchServerId(int i) { return u"sync-bench-" + bench_sim::Number(i); }

// The signed-in client whose one bulk session has, older than its own message, as many
// messages only the server holds as the most requests wait on.
bench_sim::Client& SyncBenchClient(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(1, kSyncBenchMostRequests, [](sim::SimHost& host) {
        host.Script().BuildSessions(1, 1);
        for (int i = 0; i < kSyncBenchMostRequests; ++i) {
          auto message = std::make_unique<sim::SimMessage>();
          message->id = SyncBenchServerId(i);
          message->senderJid = bench_sim::BulkJid(0);
          message->time = message->serverTime = kSyncBenchBaseUs + i * 1000000LL;
          host.Messenger().Threads().AddServerMessage(bench_sim::BulkJid(0), std::move(message));
        }
        return std::string();
      });
  bench_sim::Started(state, client);
  return client;
}

void BM_ThreadsSyncedWithWaitingRequests(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client = SyncBenchClient(state);
  if (!client.Error().empty()) return;
  // Each request waits on the newer side of its own server message; the syncs are held so
  // that nothing answers them meanwhile.
  std::vector<std::unique_ptr<CChatSyncThreadRequest>> requests;
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::tagMsgLoadParam query;
    query.SessionId = bench_sim::BulkJid(0).c_str();
    query.Count = 1;
    query.Direction = 2;
    query.AnchorTime = (kSyncBenchBaseUs + i * 1000000LL) / 1000;
    ns_kavo_messager::tagMsgLoadResult result;
    int done = 0;
    client.Host().Script().HoldSync();
    requests.push_back(std::make_unique<CChatSyncThreadRequest>());
    requests.back()->Request(query, result, done, nullptr);
    if (done || requests.back()->IsIdle()) {
      state.SkipWithError("a request is not waiting");
      return;
    }
  }
  ns_kavo_messager::tagMsgLoadParam query;
  ns_kavo_messager::tagMsgLoadResult answer;
  answer.PendingSyncMsgId = u"another-a";
  answer.PendingSyncMsgId2 = u"another-b";
  for (auto _ : state) SendHub<kNotifyThreadsSynced>(&query, &answer);
  state.SetItemsProcessed(state.iterations() * count);
  requests.clear();
  pt::testing::PumpUntilIdle();
}
BENCHMARK(BM_ThreadsSyncedWithWaitingRequests)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
