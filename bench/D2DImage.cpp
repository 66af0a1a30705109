// The Direct2D image control's hot paths.
//
// A tick of the frame timer (915) of a 200-frame GIF and of a 2-frame GIF, each composing
// its next frame and painting it: a tick decodes one frame whatever the count, so the long
// animation costs at most 1.5 x the short one.
//
// The scaled load of a 6,000 x 4,000 JPEG with huge-magnification support off and on: off,
// the scaler asks the decoder for 600 x 400 and the JPEG is decoded at an eighth of its
// size; on, it is decoded whole. Off costs at most 0.5 x on.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "controls/D2DImageUI.h"
#include "duilib/UIlib.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

std::u16string WriteFixture(const std::string& root, const std::string& name,
                            const std::vector<uint8_t>& bytes) {
  const std::string native = root + "/" + name;
  std::ofstream(native, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return pt::FromNativePath(native);
}

// frames frames of 240 x 180, each a full picture of its own colour.
std::vector<uint8_t> Animation(int frames) {
  pt::testing::GifSpec gif;
  gif.width = 240;
  gif.height = 180;
  gif.globalColors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  for (int i = 0; i < frames; ++i) {
    pt::testing::GifFrameSpec frame;
    frame.width = 240;
    frame.height = 180;
    frame.fill = i % 4;
    frame.delay = 4;
    gif.frames.push_back(frame);
  }
  return pt::testing::GifBytes(gif);
}

void BM_FrameTimerTick(benchmark::State& state) {
  pt::test::DataRootScope root;
  CoInitialize(nullptr);
  {
    const std::u16string path =
        WriteFixture(root.root(), "anim.gif", Animation(static_cast<int>(state.range(0))));
    CD2DImageUI image;
    if (!image.LoadFromFile(path)) {
      state.SkipWithError("the animation did not load");
    } else {
      image.SetPos({0, 0, 240, 180});
      HDC dc = pt::CreateRecordingDC(240, 180, 96);
      DuiLib::TEventUI tick;
      tick.Type = DuiLib::UIEVENT_TIMER;
      tick.wParam = CD2DImageUI::kFrameTimerId;
      for (auto _ : state) {
        image.DoEvent(tick);
        image.PaintBkImage(dc);
        pt::testing::ClearDisplayList(dc);
      }
      DeleteDC(dc);
    }
  }
  CoUninitialize();
}
BENCHMARK(BM_FrameTimerTick)->Arg(2)->Arg(200);

void BM_ScaledLoad(benchmark::State& state) {
  pt::test::DataRootScope root;
  CoInitialize(nullptr);
  {
    const std::u16string path =
        WriteFixture(root.root(), "photo.jpg", pt::testing::JpegBytes(6000, 4000));
    CD2DImageUI image;
    image.SetAttribute(u"supporthugemagnify", state.range(0) ? u"true" : u"false");
    for (auto _ : state) {
      image.LoadScaledFromFile(path);
      if (!image.HasImage()) {
        state.SkipWithError("the photo did not load");
        break;
      }
    }
  }
  CoUninitialize();
}
BENCHMARK(BM_ScaledLoad)->ArgName("huge")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
