// Code and rich text shown in the chat.
// - BM_RichEditGutterPaint: painting a numbered rich edit 300 px high that holds 100 and
//   100,000 paragraphs, scrolled to its middle. The gutter walks only the lines that show,
//   finds each line's start in the kept line table and its number by binary search of the
//   paragraph starts, and the text paints only the paragraphs that show, so the larger text
//   costs at most 3 times the smaller (compare /100 with /100000).

#include <benchmark/benchmark.h>

#include <string>

#include "chat/input/RichEditUIEx.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

void BM_RichEditGutterPaint(benchmark::State& state) {
  DuiLib::CPaintManagerUI pm;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(
      u"<Window><Font id=\"0\" name=\"Consolas\" size=\"12\"/><VerticalLayout/></Window>", nullptr,
      nullptr, &pm);
  if (!root) {
    state.SkipWithError("no layout");
    return;
  }
  pm.AttachDialog(root);
  auto* edit = new CRichEditUIEx;
  edit->SetAttribute(u"showlinenumber", u"true");
  edit->SetAttribute(u"multiline", u"true");
  edit->SetFont(0);
  static_cast<DuiLib::CContainerUI*>(root)->Add(edit);
  edit->SetPos({0, 0, 400, 300});
  std::u16string text;
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (i) text += u'\r';
    text += u"int value = compute(value);";
  }
  edit->SetText(text.c_str());
  edit->SetPos({0, 0, 400, 300});
  edit->SetVScrollPos(edit->GetVScrollRange().cx / 2);
  HDC dc = pt::CreateRecordingDC(400, 300, 96);
  edit->DoPaint(dc, {0, 0, 400, 300});  // the layout is kept from the first paint on
  for (auto _ : state) {
    pt::testing::ClearDisplayList(dc);
    edit->DoPaint(dc, {0, 0, 400, 300});
  }
  DeleteDC(dc);
}
BENCHMARK(BM_RichEditGutterPaint)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
