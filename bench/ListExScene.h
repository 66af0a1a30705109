#pragma once
// The scene of the extended list's benchmarks: a window built from the list's layout whose
// list holds a given number of items of mixed heights, every 50th a header docked
// "top_single", anchored and scrolled to the middle; one scene per size, kept across the
// benchmarks of that size. Items report one line when selected and may count the content
// requests they get.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/PTUIWinPopupBase.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace listex_bench {

constexpr UINT kLayout = 60030;
constexpr int kHeaderEvery = 50;

class CBenchWindow : public CPTUIWinPopupBase {
 public:
  DuiLib::CPaintManagerUI& Manager() { return m_pm; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ListExBenchWindow"; }
  UINT GetSkinRes() override { return kLayout; }
};

class CBenchItem : public DuiLib::CListContainerElementUI, public IDockItem {
 public:
  CBenchItem(int height, int64_t* requests) : m_requests(requests) { SetFixedHeight(height); }
  void SelectContent(const DuiLib::tagContentSelect& request) override {
    if (m_requests) ++*m_requests;
    m_bSelected = !request.bClear;
  }
  void GetSelectedContent(DuiLib::tagSelectedContent& content) override {
    if (!m_bSelected) return;
    content.sText += u"A line of a message\n";
    content.mapParts[GetIndex()].push_back({0, 19});
  }

 private:
  int64_t* m_requests;
  bool m_bSelected = false;
};

class Scene {
 public:
  // Items count their content requests in `requests` unless it is null.
  Scene(int count, int64_t* requests) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    hwnd = window.Create(nullptr, u"bench", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
    // An opaque background, as a real window has: each paint covers what the last one drew,
    // so the drawing surface's record stays one frame long however many iterations run.
    if (DuiLib::CControlUI* root = window.Manager().GetRoot()) root->SetBkColor(0xFFFFFFFF);
    list = dynamic_cast<CListUIEx*>(window.Manager().FindControl(u"list_ex"));
    if (!list) return;
    list->SetAttribute(u"dockitem", u"top_single");
    list->SetAttribute(u"autovanchor", u"true");
    for (int i = 0; i < count; ++i) {
      const bool header = i % kHeaderEvery == 0;
      auto* item = new CBenchItem(header ? 24 : 30 + (i * 7) % 50, requests);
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
  // Ctrl+A, Ctrl+C as the user types them into the focused list.
  void SelectAllAndCopy() {
    pt::testing::SendKey(hwnd, VK_CONTROL, true);
    pt::testing::PressKey(hwnd, 'A');
    pt::testing::PressKey(hwnd, 'C');
    pt::testing::SendKey(hwnd, VK_CONTROL, false);
    pt::testing::PumpUntilIdle();
  }

  CBenchWindow window;
  HWND hwnd = nullptr;
  CListUIEx* list = nullptr;
};

// The scene of this size, made anew when the size changes. The last one is left to the end
// of the process: the thread's message loop is gone before static objects would go.
inline Scene& SceneOf(int count, int64_t* requests = nullptr) {
  static Scene* scene = nullptr;
  static int made = -1;
  if (made != count) {
    delete scene;
    scene = new Scene(count, requests);
    made = count;
  }
  return *scene;
}

// A window of the list's layout, shown at the size, whose list fills it below the layout's
// 20 px button; the rows are the benchmark's own. Empty (no list) when it cannot be made.
class RowsWindow {
 public:
  RowsWindow(int width, int height) : m_all{0, 0, width, height} {
    hwnd = window.Create(nullptr, u"rows", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
    if (!hwnd) return;
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    list = dynamic_cast<CListUIEx*>(window.Manager().FindControl(u"list_ex"));
    if (!list) return;
    list->SetFixedHeight(height - 20);
    if (DuiLib::CControlUI* other = window.Manager().FindControl(u"list_attrs"))
      other->SetVisible(false);
  }
  ~RowsWindow() {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
    pt::testing::PumpUntilIdle();
  }
  RowsWindow(const RowsWindow&) = delete;
  RowsWindow& operator=(const RowsWindow&) = delete;

  void Layout() {
    window.Manager().UpdateLayout();
    pt::testing::PumpUntilIdle();
  }
  // Laid out, then scrolled to the middle of the rows and laid out again.
  void ScrollToMiddle() {
    Layout();
    list->SetScrollPos({0, list->GetScrollRange().cy / 2});
    Layout();
  }
  // One scroll step per iteration: a line down or back up, laid out and painted.
  void ScrollStepLoop(benchmark::State& state) {
    HDC dc = GetDC(hwnd);
    bool down = true;
    for (auto _ : state) {
      if (down) list->LineDown();
      else list->LineUp();
      down = !down;
      window.Manager().UpdateLayout();
      window.Manager().GetRoot()->DoPaint(dc, m_all);
    }
    ReleaseDC(hwnd, dc);
  }

  CBenchWindow window;
  HWND hwnd = nullptr;
  CListUIEx* list = nullptr;

 private:
  RECT m_all;
};

// Ctrl+A, Ctrl+C over everything, again and again: linear in the items.
inline void SelectAllAndCopyLoop(benchmark::State& state, Scene& s) {
  if (!s.Ready()) return state.SkipWithError("no list");
  s.list->SetFocus();
  for (auto _ : state) s.SelectAllAndCopy();
  state.SetComplexityN(state.range(0));
  benchmark::DoNotOptimize(pt::testing::ClipboardText());
}

}  // namespace listex_bench
