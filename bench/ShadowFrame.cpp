// The shadow's paint: a DIB of the shadow window's size, the shadow picture drawn around the
// owner, and the layered window's update. Its cost follows the pixels of the shadow, so a
// 1920x1080 owner costs at most 20 times a 480x270 one (16 times the pixels; compare the
// real time of the two runs).

#include <benchmark/benchmark.h>

#include <memory>

#include "mainframe/ResourceIds.h"
#include "mainframe/ShadowFrame.h"
#include "module/ModuleEntry.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

HWND PlainOwner(int width, int height) {
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"ShadowBenchOwner";
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  return CreateWindowExW(0, u"ShadowBenchOwner", u"", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                         nullptr, nullptr, nullptr, nullptr);
}

// The module's resources, for the shadow picture; kept for the whole run.
bool StartModule() {
  static pt::test::DataRootScope* root = new pt::test::DataRootScope();
  static bool started = [] {
    pt::testing::UseManualClock();
    return InitModule() != nullptr;
  }();
  (void)root;
  return started;
}

void BM_ShadowPaint(benchmark::State& state) {
  if (!StartModule()) {
    state.SkipWithError("the module did not start");
    return;
  }
  HWND owner = PlainOwner(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto frame = std::make_unique<CShadowFrame>();
  const RECT margins{11, 14, 12, 14};
  frame->Init(mainframe_res::kImageDefaultShadow, margins, margins);
  frame->SetOwner(owner);
  RECT rc{};
  frame->GetShadowRect(&rc);
  if (!frame->Create(owner, rc, CShadowFrame::kWindowName, CShadowFrame::kWindowStyle,
                     CShadowFrame::kWindowExStyle)) {
    state.SkipWithError("no shadow window");
    DestroyWindow(owner);
    return;
  }
  for (auto _ : state) frame->Paint();
  state.SetItemsProcessed(state.iterations());
  frame.reset();
  DestroyWindow(owner);
}
BENCHMARK(BM_ShadowPaint)->Args({480, 270})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
