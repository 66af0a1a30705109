// Small controls' painting on the recording surface. A highlight label of 2,000 characters,
// 1,000 px wide as a wide result row is, repainted with 2 and with 200 matches: its boxes are
// measured once, and only those that start inside the label are drawn, so a repaint with 200
// matches costs at most about twice one with 2.

// Painting a 300 px voice wave bar with 100 and with 10,000 recorded samples: each bar reads
// only its span of the samples, so the larger recording costs at most about twice the smaller.

#include <benchmark/benchmark.h>

#include <string>

#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/HighlightLabel.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

constexpr int kTextLength = 2000;

// 2,000 units with `matches` occurrences of "ab" spread evenly.
std::u16string TextWithMatches(int matches) {
  std::u16string text(kTextLength, u'x');
  const int step = kTextLength / matches;
  for (int i = 0; i < matches; ++i) text.replace(static_cast<size_t>(i * step), 2, u"ab");
  return text;
}

void BM_HighlightLabelRepaint(benchmark::State& state) {
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/><VerticalLayout/></Window>", nullptr,
      nullptr, &pm);
  if (!root) {
    state.SkipWithError("no layout");
    return;
  }
  pm.AttachDialog(root);
  auto* label = new CHighlightLabel;
  static_cast<CContainerUI*>(root)->Add(label);
  label->SetFont(0);
  label->SetText(TextWithMatches(static_cast<int>(state.range(0))).c_str());
  label->SetHighlightKeyword(u"ab");
  label->SetPos({0, 0, 1000, 20});
  HDC dc = pt::CreateRecordingDC(1000, 20, 96);
  for (auto _ : state) {
    label->PaintText(dc);
    pt::testing::ClearDisplayList(dc);
  }
  DeleteDC(dc);
}
BENCHMARK(BM_HighlightLabelRepaint)->Arg(2)->Arg(200);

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
BENCHMARK(BM_WaveBarPaint)->Arg(100)->Arg(10000);

}  // namespace
