// Benchmarks of the live toasts: the availability and reminder runners, the calling windows
// and the focus notices, on the signed-in sim.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "SmokeSizes.h"
#include "host/IncomingCallRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/PTFocusNotificationMgr.h"
#include "support/module/FocusNotificationMgrTestApi.h"
#include "notifications/toasts/ToastRunnerMgr.h"
#include "notifications/toasts/ToasterMgr.h"
#include "support/module/ToasterTestApi.h"
#include "testing/Desktop.h"

namespace {

// The availability alert and meeting reminder runners.

// One presence change heard by n availability runners, one of them Kim's: each runner
// compares its own contact once, so the cost grows with n and no runner looks at the others.
static void BM_AvailabilityRunnersHearOnePresenceChange(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(0, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  const int runners = static_cast<int>(state.range(0));
  ToastRunnerMgr registry;
  tagToastData toast;
  toast.group = u"AvailableAlert";
  toast.id = u"kim@sim.local";
  registry.AddAvailableAlertRunner(toast, toast.id);
  for (int i = 1; i < runners; ++i) {
    toast.id = bench_sim::BulkJid(i).c_str();
    registry.AddAvailableAlertRunner(toast, toast.id);
  }
  if (CToasterTestApi::AvailableAlertRunnerCount(registry) != static_cast<size_t>(runners)) {
    state.SkipWithError("the runners are not there");
    return;
  }
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  const WCHAR* kim = u"kim@sim.local";
  for (auto _ : state)
    hub->SendNotification(kNotifyBuddyPresenceChanged, reinterpret_cast<WPARAM>(kim), 0);
  state.SetItemsProcessed(state.iterations() * runners);
}
BENCHMARK(BM_AvailabilityRunnersHearOnePresenceChange)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMicrosecond);

// The calling windows.

// Laying out a stack of `range(0)` open calling windows: linear in the stack (one pass for
// the heights, one to place each window), so 100 windows cost about ten times 10.
static void BM_LayoutCallingWindows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(51700, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  toaster->DestroyToasters();
  for (int i = 0; i < count; ++i) {
    IncomingCallInfo call;
    call.callerJid = u"bo@sim.local";
    call.callerName = u"Bo Chen";
    call.callKey = 81234567890ull + static_cast<ULONGLONG>(i);
    toaster->ShowCallingWindow(&call);
  }
  pt::testing::PumpUntilIdle();
  if (static_cast<int>(CToasterTestApi::GetCallingWindows(*toaster).size()) != count) {
    state.SkipWithError("the calling windows are not all open");
    return;
  }
  for (auto _ : state) toaster->LayoutCallingWindows();
  state.SetComplexityN(count);
  toaster->DestroyToasters();
  pt::testing::PumpUntilIdle();
}
BENCHMARK(BM_LayoutCallingWindows)->Apply(bench_smoke::Sizes<10, 100>)->Complexity();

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
    if (FocusNotificationMgrTestApi::IsActive(*notices)) {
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
