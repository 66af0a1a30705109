// The toaster's hot paths.
//
// - ParseLaunchParams: a toast's launch text of 1,000 and of 100,000 units, pairs with
//   escaped values, read once per iteration: one pass, so the large text costs about 100
//   times the small one, and at most 150 times.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "notifications/toasts/ToastLaunchParams.h"

namespace {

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
