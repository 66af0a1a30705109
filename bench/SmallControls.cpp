// Small controls' painting on the recording surface. A highlight label of 2,000 characters,
// 1,000 px wide as a wide result row is, repainted with 2 and with 200 matches: its boxes are
// measured once, and only those that start inside the label are drawn, so a repaint with 200
// matches costs at most about twice one with 2.

// The first paint of a highlight label 1,000 px wide whose text is 6,000 and 60,000 "a"
// with the keyword "a", so every unit is a match: the boxes are measured one after the
// other and only up to the label's right edge, so the longer text costs at most 12 times
// the shorter (what grows is the one measurement of the whole text for the boxes' bottom).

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

// A highlight label in a bare tree of one 12 px font, with its text and keyword; null (and
// the benchmark skipped) when the tree cannot be built.
CHighlightLabel* BuildHighlightLabel(benchmark::State& state, CPaintManagerUI& pm,
                                     const std::u16string& text, const WCHAR* keyword) {
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<Window><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/><VerticalLayout/></Window>", nullptr,
      nullptr, &pm);
  if (!root) {
    state.SkipWithError("no layout");
    return nullptr;
  }
  pm.AttachDialog(root);
  auto* label = new CHighlightLabel;
  static_cast<CContainerUI*>(root)->Add(label);
  label->SetFont(0);
  label->SetText(text.c_str());
  label->SetHighlightKeyword(keyword);
  label->SetPos({0, 0, 1000, 20});
  return label;
}

void BM_HighlightLabelRepaint(benchmark::State& state) {
  CPaintManagerUI pm;
  CHighlightLabel* label =
      BuildHighlightLabel(state, pm, TextWithMatches(static_cast<int>(state.range(0))), u"ab");
  if (!label) return;
  HDC dc = pt::CreateRecordingDC(1000, 20, 96);
  for (auto _ : state) {
    label->PaintText(dc);
    pt::testing::ClearDisplayList(dc);
  }
  DeleteDC(dc);
}
BENCHMARK(BM_HighlightLabelRepaint)->Arg(2)->Arg(200);

void BM_HighlightLabelFirstPaint(benchmark::State& state) {
  CPaintManagerUI pm;
  CHighlightLabel* label = BuildHighlightLabel(
      state, pm, std::u16string(static_cast<size_t>(state.range(0)), u'a'), u"a");
  if (!label) return;
  HDC dc = pt::CreateRecordingDC(1000, 20, 96);
  // Each paint is a first one: a width that differs from the last paint's measures anew.
  int width = 1000;
  for (auto _ : state) {
    width = width == 1000 ? 999 : 1000;
    label->SetPos({0, 0, width, 20});
    label->PaintText(dc);
    pt::testing::ClearDisplayList(dc);
  }
  DeleteDC(dc);
}
BENCHMARK(BM_HighlightLabelFirstPaint)->Arg(6000)->Arg(60000)->Unit(benchmark::kMicrosecond);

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
