// The extended list's hot paths at 1,000 and 100,000 items of mixed heights, in a window
// built from a layout, with headers docked "top_single" and an anchor: a wheel step, a
// mouse move across items, a visible item growing, 20 items arriving above the view, and
// Ctrl+A, Ctrl+C over everything. All but the last cost the same at either size; the last
// is linear.

#include <benchmark/benchmark.h>

#include "ListExScene.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;
using listex_bench::Scene;

namespace {

Scene& SceneOf(int count) { return listex_bench::SceneOf(count); }

void BM_WheelStep(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  const POINT at = s.Inside(100);
  int delta = -120;
  for (auto _ : state) {
    pt::testing::MouseWheel(s.hwnd, at.x, at.y, delta);
    pt::testing::PumpUntilIdle();  // scroll, "listscroll", docking, the pass and the paint
    delta = -delta;
  }
}

void BM_MouseMoveAcrossItems(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  int dy = 10;
  for (auto _ : state) {
    const POINT at = s.Inside(dy);
    pt::testing::MoveMouse(s.hwnd, at.x, at.y);
    pt::testing::PumpUntilIdle();
    dy = dy >= 190 ? 10 : dy + 45;
  }
}

void BM_VisibleItemGrows(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  int first = -1;
  int last = -1;
  s.list->GetVisibleItemRange(first, last);
  CControlUI* item = s.list->GetItemAt((first + last) / 2);
  int height = item->GetFixedHeight();
  for (auto _ : state) {
    height = height == 40 ? 90 : 40;
    item->SetFixedHeight(height);
    s.Pump();  // the pass, docking and the anchor
  }
}

void BM_TwentyItemsArriveAbove(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) s.list->AddAt(new listex_bench::CBenchItem(30 + i, nullptr), 0);
    s.Pump();  // the anchor holds the view
    state.PauseTiming();
    for (int i = 0; i < 20; ++i) s.list->RemoveAt(0);
    s.Pump();
    state.ResumeTiming();
  }
}

void BM_SelectAllAndCopy(benchmark::State& state) {
  listex_bench::SelectAllAndCopyLoop(state, SceneOf(static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_WheelStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMoveAcrossItems)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisibleItemGrows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyItemsArriveAbove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectAllAndCopy)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
