// Small controls' painting on the recording surface. A highlight label of 2,000 characters,
// 1,000 px wide as a wide result row is, repainted with 2 and with 200 matches: its boxes are
// measured once, and only those that start inside the label are drawn, so a repaint with 200
// matches costs at most about twice one with 2.

#include <benchmark/benchmark.h>

#include <string>

#include "controls/HighlightLabel.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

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

}  // namespace
