// The chat tab's system-notification page on a simulated messenger with many requests.
// - BM_ReloadRequests: the page filled again from `requests` contact requests into the rows of
//   the previous fill, none of them changed. A reload reads each request and its requester
//   once, leaves a row alone whose request did not change and copies no requester it marked
//   before, so 2,000 requests cost at most 150 times 20 (goal: /2000 <= 150 x /20).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatSystemNotificationController.h"
#include "chat/list/ChatSystemNotificationPanel.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"

namespace {

// The page of a client whose messenger holds `requests` requests, shown once; null, with the
// benchmark skipped, when it is not there or does not show a row for each.
CChatSystemNotificationController* ShownRequests(benchmark::State& state, int requests) {
  bench_sim::Client& client = bench_sim::ClientWith(requests, 0, [requests](sim::SimHost& host) {
    host.Script().BuildContactRequests(requests);
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  SetMainFramePage(2);
  pt::testing::PumpUntilIdle();
  CChatUIManager* chat = GetChatUIManager();
  CChatPageController* pages = GetChatPageController();
  if (!chat || !pages || !chat->OpenSystemNotificationPage(1, 1)) {
    state.SkipWithError("the page did not open");
    return nullptr;
  }
  pt::testing::PumpUntilIdle();
  auto* page = static_cast<CChatSystemNotificationController*>(
      pages->FindChildController(CChatSystemNotificationController::kControllerId));
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!page || !page->GetPanel() || !messenger) {
    state.SkipWithError("no system-notification page");
    return nullptr;
  }
  page->Reload();
  // Every bulk request names a buddy; the sample's own requests come on top of them.
  if (page->GetPanel()->GetRowCount() < requests) {
    state.SkipWithError("the requests are not shown");
    return nullptr;
  }
  return page;
}

void BM_ReloadRequests(benchmark::State& state) {
  const int requests = static_cast<int>(state.range(0));
  CChatSystemNotificationController* page = ShownRequests(state, requests);
  if (!page) return;
  sim::SimMessenger& messenger = bench_sim::CurrentClient()->Host().Messenger();
  for (auto _ : state) {
    page->Reload();
    // The simulated backend logs each buddy refresh; a real one keeps nothing of them.
    state.PauseTiming();
    messenger.ClearCalls();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * requests);
}
BENCHMARK(BM_ReloadRequests)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
