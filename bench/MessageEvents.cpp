// A buddy's presence change (hub notification 198) reaching every open message page on a
// simulated messenger with sessions built in bulk. Each page tests the notification's id
// against its own session once and nothing walks the messenger, so 100 open pages cost at
// most 120 times one (compare BM_PresenceToPages/1 and /100).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/messages/ChatMsgController.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

using bench_sim::BulkJid;

constexpr int kMessageEventsSessions = 100;

void BM_PresenceToPages(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  bench_sim::Client& client = bench_sim::ClientWithSessions(kMessageEventsSessions, 1);
  if (!bench_sim::Started(state, client)) return;
  // The pages of the bulk sessions, each subscribed to the hub from its construction on.
  std::vector<std::unique_ptr<CChatMsgController>> open;
  for (int i = 0; i < pages; ++i) {
    open.push_back(std::make_unique<CChatMsgController>(
        nullptr, CChatMsgController::kFirstControllerId + static_cast<UINT>(i)));
    open.back()->SetSessionId(BulkJid(i).c_str());
  }
  const std::u16string buddy = BulkJid(0);
  for (auto _ : state) SendHub<kNotifyBuddyPresenceChanged>(buddy.c_str(), 0);
  state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_PresenceToPages)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
