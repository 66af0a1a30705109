// The extended list's hot paths at 1,000 and 100,000 items of mixed heights, in a window
// built from a layout, with headers docked "top_single" and an anchor: a wheel step, a
// mouse move across items, a visible item growing, 20 items arriving above the view, and
// Ctrl+A, Ctrl+C over everything. All but the last cost the same at either size; the last
// is linear.

#include <benchmark/benchmark.h>

#include <string>

#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/PTUIWinPopupBase.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

constexpr UINT kLayout = 60030;
constexpr int kHeaderEvery = 50;

class CBenchItem : public CListContainerElementUI, public IDockItem {
 public:
  explicit CBenchItem(int height) { SetFixedHeight(height); }
  void SelectContent(const tagContentSelect& request) override { m_bSelected = !request.bClear; }
  void GetSelectedContent(tagSelectedContent& content) override {
    if (!m_bSelected) return;
    content.sText += u"A line of a message\n";
    content.mapParts[GetIndex()].push_back({0, 19});
  }

 private:
  bool m_bSelected = false;
};

class CBenchWindow : public CPTUIWinPopupBase {
 public:
  CPaintManagerUI& Manager() { return m_pm; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ListExBenchWindow"; }
  UINT GetSkinRes() override { return kLayout; }
};

// One window with the list filled, for one size.
class Scene {
 public:
  explicit Scene(int count) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return;
    CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    hwnd = window.Create(nullptr, u"bench", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
    list = dynamic_cast<CListUIEx*>(window.Manager().FindControl(u"list_ex"));
    if (!list) return;
    list->SetAttribute(u"dockitem", u"top_single");
    list->SetAttribute(u"autovanchor", u"true");
    for (int i = 0; i < count; ++i) {
      const bool header = i % kHeaderEvery == 0;
      auto* item = new CBenchItem(header ? 24 : 30 + (i * 7) % 50);
      list->Add(item);
      if (header) list->AddDockItem(item);
    }
    Pump();
    list->SetScrollPos({0, list->GetScrollRange().cy / 2});
    Pump();
    int first = -1;
    int last = -1;
    list->GetVisibleItemRange(first, last);
    list->AnchorToIndex(first + 1, CListUIEx::kAnchorKeep, false, 0);
    Pump();
  }
  ~Scene() {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
    pt::testing::PumpUntilIdle();
    pt::testing::ResetDesktop();
  }
  bool Ready() const { return list != nullptr; }
  void Pump() {
    window.Manager().UpdateLayout();
    pt::testing::PumpUntilIdle();
  }
  POINT Inside(int dy) const {
    const RECT& rc = list->GetPos();
    return {rc.left + 40, rc.top + dy};
  }

  CBenchWindow window;
  HWND hwnd = nullptr;
  CListUIEx* list = nullptr;
};

// One scene per size, kept across the benchmarks of that size. The last one is left to the
// end of the process: the thread's message loop is gone before static objects would go.
Scene& SceneOf(int count) {
  static Scene* scene = nullptr;
  static int made = -1;
  if (made != count) {
    delete scene;
    scene = new Scene(count);
    made = count;
  }
  return *scene;
}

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
    for (int i = 0; i < 20; ++i) s.list->AddAt(new CBenchItem(30 + i), 0);
    s.Pump();  // the anchor holds the view
    state.PauseTiming();
    for (int i = 0; i < 20; ++i) s.list->RemoveAt(0);
    s.Pump();
    state.ResumeTiming();
  }
}

void BM_SelectAllAndCopy(benchmark::State& state) {
  Scene& s = SceneOf(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no list");
  s.list->SetFocus();
  for (auto _ : state) {
    pt::testing::SendKey(s.hwnd, VK_CONTROL, true);
    pt::testing::PressKey(s.hwnd, 'A');
    pt::testing::PressKey(s.hwnd, 'C');
    pt::testing::SendKey(s.hwnd, VK_CONTROL, false);
    pt::testing::PumpUntilIdle();
  }
  state.SetComplexityN(state.range(0));
  benchmark::DoNotOptimize(pt::testing::ClipboardText());
}

}  // namespace

BENCHMARK(BM_WheelStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMoveAcrossItems)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisibleItemGrows)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyItemsArriveAbove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectAllAndCopy)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
