// The rounded picture layout's bitmap preparation: the picture loaded, cropped, shaded and
// cut with its rounded mask, for a card header of 352 x 180 and of 1408 x 720. The work is
// per pixel of the layout (the fill, the draw, the shade, the mask and the alpha copy), so
// 16 times the pixels costs at most 20 times as much.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "controls/RoundVerticalLayout.h"
#include "duilib/UIlib.h"
#include "support/platform/DataRootFixture.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "support/controls/RoundVerticalLayoutTestApi.h"

namespace {

void BM_RebuildImage(benchmark::State& state) {
  pt::test::DataRootScope root;
  const std::string native = root.root() + "/header.jpg";
  const std::vector<uint8_t> bytes = pt::testing::JpegBytes(1600, 900);
  std::ofstream(native, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  DuiLib::CPaintManagerUI pm;
  auto* layout = new CRoundVerticalLayout;
  pm.AttachDialog(layout);
  const LONG w = static_cast<LONG>(state.range(0)), h = static_cast<LONG>(state.range(1));
  layout->SetImage(Vrel::CStringW(pt::FromNativePath(native).c_str()), 0);
  layout->SetPos({0, 0, w, h});
  for (auto _ : state) {
    layout->RebuildImage();
    if (!CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout)) {
      state.SkipWithError("no bitmap was prepared");
      break;
    }
  }
  state.counters["pixels"] = static_cast<double>(w) * h;
}
BENCHMARK(BM_RebuildImage)->Args({352, 180})->Args({1408, 720})->Unit(benchmark::kMillisecond);

}  // namespace
