// Painting a 300 px voice wave bar on the recording surface with 100 and with 10,000
// recorded samples: each bar reads only its span of the samples, so the larger recording
// should cost at most about twice the smaller.

#include <benchmark/benchmark.h>

#include "controls/AudioWaveDiagramProgressUI.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

void BM_WaveBarPaint(benchmark::State& state) {
  const int samples = static_cast<int>(state.range(0));
  DuiLib::CPaintManagerUI pm;
  auto* wave = new CAudioWaveDiagramProgressUI;
  pm.AttachDialog(wave);
  pm.AddImage(u"bar", pt::BitmapFromImage(pt::Image(1, 1)), 1, 1, true);
  wave->SetAttribute(u"wavebarimage", u"bar");
  wave->SetAttribute(u"middlebarheight", u"2");
  wave->SetMaxValue(60000);
  for (int i = 0; i < samples; ++i)
    wave->m_mapSamples[static_cast<float>(i) * 60000.0f / static_cast<float>(samples)] = i % 11;
  wave->SetValue(60000);
  wave->SetPos({0, 0, 300, 24});
  HDC dc = pt::CreateRecordingDC(300, 24, 96);
  for (auto _ : state) {
    pt::testing::ClearDisplayList(dc);
    wave->DoPaint(dc, {0, 0, 300, 24});
  }
  DeleteDC(dc);
}

}  // namespace

BENCHMARK(BM_WaveBarPaint)->Arg(100)->Arg(10000);
