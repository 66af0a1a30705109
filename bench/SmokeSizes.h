#pragma once
// The sizes of a benchmark whose ratio goal needs large ones. The benchmark smoke pass
// (tools/bench-smoke.sh, which sets PTUI_BENCH_SMOKE) checks only that a benchmark runs and
// gives its figure, so there it runs its smallest size alone; building the large fixtures
// would be most of the pass's cost.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace bench_smoke {

inline bool InSmokePass() {
  const char* value = std::getenv("PTUI_BENCH_SMOKE");
  return value && *value && *value != '0';
}

// For Apply(): the sizes as the benchmark's arguments, smallest first; the first alone in the
// smoke pass.
template <int64_t kSmallest, int64_t... kLarger>
void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(kSmallest);
  if (!InSmokePass()) (b->Arg(kLarger), ...);
}

}  // namespace bench_smoke
