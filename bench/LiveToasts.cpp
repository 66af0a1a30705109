// Benchmarks of the live toasts: the availability and reminder runners, the calling windows
// and the focus notices, on the signed-in sim.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "SmokeSizes.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/PTFocusNotificationMgr.h"

namespace {

// The availability alert and meeting reminder runners.

// The calling windows.

// The focus notices.

// `count` notices asked for at once, all but the first queued, shown in turn on the manual
// clock until the window closes: each queued one is taken from the front, never searched for.
static void BM_QueuedFocusNoticesShownInTurn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(0, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  CPTFocusNotificationMgr* notices = CPTFocusNotificationMgr::GetInstance();
  const HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  std::vector<Vrel::CStringW> texts;
  for (int i = 0; i < count; ++i) texts.emplace_back((bench_sim::Number(i) + u"%").c_str());
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) notices->ShowNotification(texts[i], i > 0, main, 1);
    // Each notice stays until the first 300 ms check after 5000 ms.
    pt::testing::AdvanceClock(static_cast<ULONGLONG>(count) * 5100 + 300);
    if (notices->IsActive()) {
      state.SkipWithError("the notices did not all show");
      notices->GoIdle();
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_QueuedFocusNoticesShownInTurn)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
