// Benchmarks of the chat info panel's rows, in a list of a test window on the simulated backend.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

namespace {

// The outdated-content tip: its text set and its layout fitted, with short and long labels; the
// empty row's height fitted to a short and a very long text.

// One member row's hover look refreshed among few and many member rows.

// The contact profile filled with many direct numbers, then filled again with fewer.

// Starred messages added to their row, then one layout.

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
