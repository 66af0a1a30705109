// The chat notification settings and the presence subscription on the simulated host.
//  - BM_PresenceWantedFlush (hub 284 with `count` JIDs the messenger does not hold yet, and
//    the flush it runs: the pending list, the lookups, the messenger's list intersected and
//    the batch): with 10,000 JIDs at most 15 times what it costs with 1,000 (compare
//    BM_PresenceWantedFlush/1000 and /10000); each JID costs a constant number of lookups.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"

namespace {

constexpr int kOthersFollowed = 1000;

// `count` bulk buddies with a one-to-one session each; the messenger holds none of them in
// its presence list.
bench_sim::Client& ClientWithBulkBuddies(int count) {
  return bench_sim::ClientWith(count, -2, [count](sim::SimHost& host) {
    host.Script().BuildSessions(count, 1);
    return std::string();
  });
}

static void BM_PresenceWantedFlush(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client = ClientWithBulkBuddies(count);
  if (!bench_sim::Started(state, client)) return;
  sim::SimMessenger& messenger = client.Host().Messenger();
  ns_kavo_messager::IdList jids;
  for (int i = 0; i < count; ++i) jids.push_back(bench_sim::BulkJid(i));
  // The messenger follows a thousand other people already: the intersection walks them too.
  ns_kavo_messager::PresenceModeList held;
  for (int i = 0; i < kOthersFollowed; ++i) held.emplace_back(u"held-" + bench_sim::Number(i), 3);
  messenger.SubmitPresenceModes(held);
  for (auto _ : state) {
    SendHub<kNotifyPresenceWanted>(&jids, 0);
    state.PauseTiming();
    // The batch was taken: the JIDs go back, so the next request hands them over anew.
    if (!messenger.HasPresenceJid(jids.back().c_str())) {
      state.SkipWithError("the batch did not reach the messenger");
      break;
    }
    messenger.ReleasePresenceList(jids);
    // The simulated backend logs every request; a real one keeps nothing of them.
    messenger.ClearCalls();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PresenceWantedFlush)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
