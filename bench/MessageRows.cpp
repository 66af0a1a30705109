// Message rows in an extended list of a 1280×720 window: one scroll step (the list moved by
// a line, laid out and painted) with 100 and 10,000 header rows of a test kind. Rows outside
// the view are only placed and painting skips them, so /10000 costs at most 2 times /100.

#include <benchmark/benchmark.h>

#include "ListExScene.h"
#include "chat/items/MessageItemBase.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr int kMessageRowsWidth = 1280;
constexpr int kMessageRowsHeight = 720;

// A header row of a test kind: the sender and time line over a fixed-size body.
class CMessageRowsRow : public CMessageItemBase {
 public:
  explicit CMessageRowsRow(int index) {
    auto* header = new DuiLib::CLabelUI;
    header->SetFixedHeight(20);
    header->SetText(u"Alex Rivera \u00B7 9:05");
    Add(header);
    auto* body = new DuiLib::CLabelUI;
    body->SetFixedHeight(24 + (index * 7) % 40);
    body->SetText(u"A line of a message that the row shows under its header");
    Add(body);
    SetTimes(1700000000 + index, 0);
  }
  int GetItemType() const override { return kItemText; }
};

class MessageRowsScene {
 public:
  explicit MessageRowsScene(int count) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    hwnd = window.Create(nullptr, u"rows", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
    if (!hwnd) return;
    SetWindowPos(hwnd, nullptr, 0, 0, kMessageRowsWidth, kMessageRowsHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (DuiLib::CControlUI* root = window.Manager().GetRoot()) root->SetBkColor(0xFFFFFFFF);
    list = dynamic_cast<CListUIEx*>(window.Manager().FindControl(u"list_ex"));
    if (!list) return;
    // The list fills the window below the layout's 20 px button.
    list->SetFixedHeight(kMessageRowsHeight - 20);
    if (DuiLib::CControlUI* other = window.Manager().FindControl(u"list_attrs"))
      other->SetVisible(false);
    for (int i = 0; i < count; ++i) list->Add(new CMessageRowsRow(i));
    Layout();
    list->SetScrollPos({0, list->GetScrollRange().cy / 2});
    Layout();
  }
  ~MessageRowsScene() {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
    pt::testing::PumpUntilIdle();
    pt::testing::ResetDesktop();
  }
  void Layout() {
    window.Manager().UpdateLayout();
    pt::testing::PumpUntilIdle();
  }

  // The extended list's bench window: its layout holds the list.
  listex_bench::CBenchWindow window;
  HWND hwnd = nullptr;
  CListUIEx* list = nullptr;
};

void BM_MessageRowsScrollStep(benchmark::State& state) {
  MessageRowsScene scene(static_cast<int>(state.range(0)));
  if (!scene.list) return state.SkipWithError("no list");
  HDC dc = GetDC(scene.hwnd);
  const RECT all{0, 0, kMessageRowsWidth, kMessageRowsHeight};
  bool down = true;
  for (auto _ : state) {
    if (down) scene.list->LineDown();
    else scene.list->LineUp();
    down = !down;
    scene.window.Manager().UpdateLayout();
    scene.window.Manager().GetRoot()->DoPaint(dc, all);
  }
  ReleaseDC(scene.hwnd, dc);
  int first = -1;
  int last = -1;
  scene.list->GetVisibleItemRange(first, last);
  state.counters["rows_in_view"] = last - first + 1;
  state.counters["list_height"] = scene.list->GetPos().bottom - scene.list->GetPos().top;
}
BENCHMARK(BM_MessageRowsScrollStep)->Arg(100)->Arg(10000);

}  // namespace
