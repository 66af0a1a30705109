// Benchmarks of the live toasts: the availability and reminder runners, the calling windows
// and the focus notices, on the signed-in sim.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

namespace {

// The availability alert and meeting reminder runners.

// The calling windows.

// The focus notices.

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
