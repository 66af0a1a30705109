// One tick of the chat images' animation: a pass of the GIF worker (run on this thread), the
// timer-555 round with the clock 20 ms on, and the paint that follows.
//
// Of 200 animated images in a list, 10 lie in the window; the worker renders and the timer
// invalidates only those, so the tick costs at most 2 x the same tick with 10 images, all
// of them in view.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "controls/ChatImageTestApi.h"
#include "controls/ChatImageTestWindow.h"
#include "controls/ChatImageUI.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

// Two frames of 20 x 10, 100 ms each.
std::vector<uint8_t> TwoFrames() {
  pt::testing::GifSpec gif;
  gif.width = 20;
  gif.height = 10;
  gif.globalColors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  for (int i = 0; i < 2; ++i) {
    pt::testing::GifFrameSpec frame;
    frame.width = 20;
    frame.height = 10;
    frame.fill = i;
    frame.delay = 10;
    gif.frames.push_back(frame);
  }
  return pt::testing::GifBytes(gif);
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

void BM_AnimationTick(benchmark::State& state) {
  pt::test::DataRootScope root;
  pt::testing::ResetDesktop();
  pt::testing::UseManualClock();
  const std::string native = root.root() + "/anim.gif";
  pt::testing::WriteBytes(native, TwoFrames());
  const Vrel::CStringW path(pt::FromNativePath(native));
  ChatImageTestApi::SetWorkerThread(false);
  {
    CChatImageTestWindow window;
    // Ten rows of 10 pixels fill the window.
    if (!window.Open(200, 100)) {
      state.SkipWithError("no window");
      return;
    }
    // The tests' record of notifications would grow with every tick.
    window.pm.RemoveNotifier(&window);
    for (int i = 0; i < state.range(0); ++i) {
      auto* image = new CChatImageUI(nullptr);
      image->SetFixedHeight(10);
      window.list->Add(image);
      image->SetFullImage(path, true);
    }
    window.pm.UpdateLayout();
    pt::testing::AdvanceClock(20);
    Pump();
    HDC dc = GetDC(window.GetHWND());
    for (auto _ : state) {
      ChatImageTestApi::RunPass();
      pt::testing::AdvanceClock(20);
      Pump();
      pt::testing::ClearDisplayList(dc);
    }
    ReleaseDC(window.GetHWND(), dc);
    window.list->RemoveAll();
    Pump();
    DestroyWindow(window.GetHWND());
  }
  ChatImageTestApi::SetWorkerThread(true);
  pt::testing::ResetDesktop();
}
BENCHMARK(BM_AnimationTick)->ArgName("images")->Arg(10)->Arg(200);

}  // namespace
