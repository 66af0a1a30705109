// The sign-in window's second-factor pages: switching 10 -> 11 -> 12 -> 13 a thousand times
// should cost per switch at most 1.3 times what a hundred switches cost, so a switch adds
// nothing that stays (size handlers, menu items, timers, announcements).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "account/signin/FTEWindowEx.h"
#include "host/MfaRecord.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"

namespace {

using bench_sim::Client;
using bench_sim::ClientWith;
using bench_sim::Started;

CFTEWindowEx* SpWindow(benchmark::State& state) {
  Client& client = ClientWith(1, 0, [](sim::SimHost&) { return std::string(); });
  if (!Started(state, client)) return nullptr;
  CFTEWindowEx* window = CYLWndContainer::GetInstance()->GetSignInWindow();
  if (!window) state.SkipWithError("no sign-in window");
  return window;
}

void BM_MfaPageSwitches(benchmark::State& state) {
  CFTEWindowEx* window = SpWindow(state);
  if (!window) return;
  tagMfaRecord record;
  record.appAvailable = record.smsAvailable = record.callAvailable = record.recoveryAvailable = 1;
  record.requestToken = u"bench";
  record.phoneText = u"+1 *** *** 0142";
  window->OnMfaRequired(record);
  const int switches = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < switches; ++i) window->ShowPage(10 + i % 4, 1);
    pt::testing::PumpUntilIdle();
    if (window->GetCurrentPage() < 10) state.SkipWithError("the page was left");
  }
  state.SetItemsProcessed(state.iterations() * switches);
}
BENCHMARK(BM_MfaPageSwitches)->Arg(100)->Arg(1000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
