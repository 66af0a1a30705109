// Code and rich text shown in the chat.
// - BM_RichEditGutterPaint: painting a numbered rich edit 300 px high that holds 100 and
//   100,000 paragraphs, scrolled to its middle. The gutter walks only the lines that show,
//   finds each line's start in the kept line table and its number by binary search of the
//   paragraph starts, and the text paints only the paragraphs that show, so the larger text
//   costs at most 3 times the smaller (compare /100 with /100000).
// - BM_FlowLayoutSetPos: the flow layout placing its items: 100 and 2,000 items of mixed
//   widths wrapping into rows 600 px wide. Each item is measured and placed once per pass, so
//   2,000 items cost at most 30 times 100 (a rescan of a row per item would grow with the
//   square).

#include <benchmark/benchmark.h>

#include <string>

#include "chat/input/RichEditUIEx.h"
#include "chat/input/TextEditStyleLayoutUI.h"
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

// A layout of `count` items 20 high and 30 to 120 wide, growing with its rows.
CTextEditStyleLayoutUI* FlowBenchLayout(int count) {
  auto* layout = new CTextEditStyleLayoutUI;
  layout->SetSpace(6);
  layout->SetLineSpace(4);
  layout->SetAutoHeight(true);
  layout->SetInset(RECT{4, 4, 4, 4});
  for (int i = 0; i < count; ++i) {
    auto* item = new DuiLib::CControlUI;
    item->SetFixedWidth(30 + (i * 37) % 91);
    item->SetFixedHeight(20);
    layout->Add(item);
  }
  return layout;
}

void BM_FlowLayoutSetPos(benchmark::State& state) {
  const int count = int(state.range(0));
  CTextEditStyleLayoutUI* layout = FlowBenchLayout(count);
  const RECT rc = {0, 0, 600, 400};
  for (auto _ : state) {
    layout->SetPos(rc, false);
    benchmark::DoNotOptimize(layout->GetFixedHeight(true));
  }
  if (layout->GetItemAt(count - 1)->GetPos().top <= 4)
    state.SkipWithError("the items did not wrap");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  delete layout;
}
BENCHMARK(BM_FlowLayoutSetPos)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
