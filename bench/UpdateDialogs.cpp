// The required-update window's layout of a description that does not fit: the cut is found
// by halving the range of three-character steps, so a description of 4,000 characters
// should cost no more than 20 times one of 400 (measuring every step would be 100 times).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "account/dialogs/ForceUpdateWnd.h"
#include "host/AppSinkRecords.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"
#include "support/module/WndContainerTestApi.h"

namespace {

void BM_ForceUpdateLayoutOfALongDescription(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(0, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  ForceUpdateInfo info;
  info.version = u"6.0";
  std::u16string extra;
  while (extra.size() < static_cast<size_t>(state.range(0))) extra += u"Update the client now. ";
  extra.resize(static_cast<size_t>(state.range(0)));
  info.extraDescription = extra.c_str();
  container->ShowForceUpdateWnd(0, info);
  pt::testing::PumpUntilIdle();
  CForceUpdateWnd* window = CYLWndContainerTestApi::GetForceUpdateWnd(*container);
  if (!window) {
    state.SkipWithError("the required-update window did not show");
    return;
  }
  for (auto _ : state) window->UpdateLayout();
  container->DestroyAll();
  pt::testing::PumpUntilIdle();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ForceUpdateLayoutOfALongDescription)
    ->Arg(400)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
