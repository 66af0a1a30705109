// The extended list's content selection at 1,000 and 100,000 items, in the window of the
// list's benchmarks, with items that count the requests they get: a click after everything
// was selected and copied, a drag step of a selection that reaches from the first item into
// the view, and Ctrl+A, Ctrl+C over everything. A click and a drag step tell the items in
// view and the selection's ends, so they cost the same and ask the same at either size; the
// copy gathers every item (and tells those not yet told) and is linear.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "ListExScene.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;
using listex_bench::Scene;

namespace {

int64_t g_requests = 0;

Scene& SceneOf(int count) { return listex_bench::SceneOf(count, &g_requests); }

benchmark::Counter PerIteration(int64_t requests) {
  return benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
}

// Every item selected and told so by the copy, the worst a click can follow.
void SelectAndCopyEverything(Scene& s) {
  s.list->SetFocus();
  s.SelectAllAndCopy();
}

void BM_Click(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  SelectAndCopyEverything(s);
  const POINT at = s.Inside(100);
  pt::testing::MoveMouse(s.hwnd, at.x, at.y);
  pt::testing::PumpUntilIdle();
  const int64_t before = g_requests;
  for (auto _ : state) {
    pt::testing::MouseButton(s.hwnd, at.x, at.y, WM_LBUTTONDOWN);
    pt::testing::MouseButton(s.hwnd, at.x, at.y, WM_LBUTTONUP);
    pt::testing::PumpUntilIdle();
    state.PauseTiming();
    pt::testing::AdvanceClock(1000);  // the next release is no double click
    state.ResumeTiming();
  }
  state.counters["requests_per_click"] = PerIteration(g_requests - before);
}

void BM_DragStep(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  SelectAndCopyEverything(s);
  // Shift keeps the selection's start at the first item: the press extends it into the view.
  const POINT upper = s.Inside(60);
  const POINT lower = s.Inside(140);
  pt::testing::MoveMouse(s.hwnd, upper.x, upper.y);
  pt::testing::SetKeyState(VK_SHIFT, true);
  pt::testing::MouseButton(s.hwnd, upper.x, upper.y, WM_LBUTTONDOWN);
  pt::testing::PumpUntilIdle();
  pt::testing::SetKeyState(VK_SHIFT, false);
  const int64_t before = g_requests;
  bool toLower = true;
  for (auto _ : state) {
    const POINT at = toLower ? lower : upper;
    pt::testing::MoveMouse(s.hwnd, at.x, at.y);
    pt::testing::PumpUntilIdle();
    toLower = !toLower;
  }
  state.counters["requests_per_move"] = PerIteration(g_requests - before);
  pt::testing::MouseButton(s.hwnd, upper.x, upper.y, WM_LBUTTONUP);
  pt::testing::PumpUntilIdle();
  pt::testing::AdvanceClock(1000);
}

void BM_SelectAllAndCopy(benchmark::State& state) {
  listex_bench::SelectAllAndCopyLoop(state, SceneOf(static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_Click)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectAllAndCopy)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
