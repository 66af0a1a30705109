// A benchmark program that goes wrong the way PTUI_FAKE_BENCH says, for the tests of the
// benchmark smoke pass: "abort" gives its figures and then aborts at exit, "fail" gives them
// and exits with status 3, "error" skips one of its two benchmarks with an error, "none" has
// no benchmark that runs; anything else gives two figures.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string Mode() {
  const char* mode = std::getenv("PTUI_FAKE_BENCH");
  return mode ? mode : "";
}

void BM_Fine(benchmark::State& state) {
  long long sum = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sum += 1);
}

void BM_Broken(benchmark::State& state) {
  for (auto _ : state) {
    if (Mode() == "error") {
      state.SkipWithError("the fixture fell short");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = Mode();
  if (mode != "none") {
    benchmark::RegisterBenchmark("BM_Fine", BM_Fine);
    benchmark::RegisterBenchmark("BM_Broken", BM_Broken);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (mode == "abort") std::atexit([] { std::abort(); });
  return mode == "fail" ? 3 : 0;
}
