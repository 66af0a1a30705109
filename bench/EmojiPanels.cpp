// Benchmarks of the emoji picker's GIF and custom emoji panels and of the emoji rain, on the
// signed-in sim.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

namespace {

// The GIF panel.

// The custom emoji panel and the sticker service.

// The emoji rain.

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
