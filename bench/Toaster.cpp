// The desktop toaster on the simulated host:
//  - BM_ShowToasts: 10,000 toasts with distinct ids at most 12 times what 1,000 cost (compare
//    /1000 and /10000): what is shown and what waits stay bounded, and no search grows with
//    the history of toasts.
//  - BM_ParseShowToastJson: the conference process's show request of 60 KiB at most 150 times
//    one of 600 bytes (compare /600 and /61440): one pass over the text.
//  - BM_ParseLaunchParams: a toast's launch text of 1,000 and of 100,000 units, pairs with
//    escaped values, read once per iteration: one pass, so the large text costs about 100
//    times the small one, and at most 150 times.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <algorithm>
#include <string>

#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToasterMgr.h"
#include "testing/Desktop.h"

namespace {

void BM_ShowToasts(benchmark::State& state) {
  const int toasts = static_cast<int>(state.range(0));
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  CToasterMgr* toaster = CToasterMgr::GetInstance();
  if (!toaster->GetNotifier()) {
    state.SkipWithError("the toaster has no notifier");
    return;
  }
  int serial = 0;
  for (auto _ : state) {
    for (int i = 0; i < toasts; ++i) {
      Vrel::CStringW id;
      id.Format(u"bench-%d", serial++);
      toaster->ShowToast(id, u"Bench", u"", u"A line of text", u"", u"", 9);
    }
    state.PauseTiming();
    toaster->DestroyToasters();
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * toasts);
}
BENCHMARK(BM_ShowToasts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ParseShowToastJson(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  const std::string head =
      R"({"toast_id":"c1","group":"ConfInvite","buttons":[{"text":"Rejoin","param":"r=1"}],)"
      R"("title":")";
  const std::string tail = R"("})";
  const std::string json = head + std::string(size - head.size() - tail.size(), 'a') + tail;
  for (auto _ : state) {
    tagToastData record;
    benchmark::DoNotOptimize(CToasterMgr::ParseShowToastJson(json.data(), json.size(), record));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ParseShowToastJson)->Arg(600)->Arg(61440)->Unit(benchmark::kMicrosecond);

// Pairs "k<i>=v%3B<i>" up to the length, as the writer makes them: keys ascending, a typed
// ";" escaped.
Vrel::CStringW LaunchTextOfLength(int units) {
  std::u16string text;
  for (int i = 0; static_cast<int>(text.size()) < units; ++i) {
    std::string n = std::to_string(i);
    // Zero-padded, so the keys come in ascending order as the writer puts them.
    n.insert(0, 6 - std::min<size_t>(6, n.size()), '0');
    const std::u16string number(n.begin(), n.end());
    if (!text.empty()) text += u';';
    text += u"k" + number + u"=v%3B" + number;
  }
  text.resize(static_cast<size_t>(units));
  return Vrel::CStringW(std::move(text));
}

void BM_ParseLaunchParams(benchmark::State& state) {
  const Vrel::CStringW text = LaunchTextOfLength(static_cast<int>(state.range(0)));
  size_t pairs = 0;
  for (auto _ : state) {
    const LaunchParamMap params = ParseLaunchParams(text);
    pairs = params.size();
    benchmark::DoNotOptimize(pairs);
  }
  if (pairs == 0) state.SkipWithError("no pair was read");
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ParseLaunchParams)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
