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
// - BM_CodeEditApplyProperties: configuring a code editor that holds 10,000 lines for plain
//   text (/0) and for C++ (/1). The work is bounded by the style range and the keys read, not
//   by the text or the language's lists, so C++ costs at most 2 times plain text.
// - BM_CodeEditTypeReturn: a line break typed at the end of a C++ text of 100 and 100,000
//   lines with automatic indentation, then taken away again. The indentation reads only the
//   look-back lines before the caret through a window of the text, so the larger text costs
//   at most 2 times the smaller.

#include <benchmark/benchmark.h>

#include <string>

#include <filesystem>
#include <memory>

#include "chat/input/RichEditUIEx.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/input/snippet/ClientDataFolder.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/input/snippet/SourceCodeEditWnd.h"
#include "duilib/UIlib.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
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

// A window with a paint manager that holds one code edit control, the component and the
// sim's property file staged where the download window leaves them.
class CodeEditBench : public DuiLib::CWindowWnd {
 public:
  CodeEditBench() {
    namespace fs = std::filesystem;
    const fs::path folder = pt::ToNativePath(GetUserDataDir().GetString());
    const fs::path built = fs::path(pt::test::BinDir()) / "SciLexer.dll";
    std::error_code error;
    fs::create_directories(folder, error);
    for (const char* suffix : {"", ".p7s"})
      fs::copy_file(built.string() + suffix, folder / (std::string("SciLexer.dll") + suffix),
                    fs::copy_options::overwrite_existing, error);
    fs::copy_file(pt::test::SourceDir() + "/sim/data/files/Embedded.properties",
                  folder / "Embedded.properties", fs::copy_options::overwrite_existing, error);
    Create(nullptr, u"code edit bench", WS_POPUP | WS_VISIBLE, 0, RECT{0, 0, 600, 400});
    if (!m_root) return;
    m_edit = new CSourceCodeEdit;
    m_root->Add(m_edit);
    m_edit->SetPos({0, 0, 600, 400});
  }
  ~CodeEditBench() override {
    if (m_hWnd) DestroyWindow(m_hWnd);
    DestroySourceCodeEditMgr();
  }
  CodeEditBench(const CodeEditBench&) = delete;
  CodeEditBench& operator=(const CodeEditBench&) = delete;

  // Null, with the benchmark skipped, when the editor did not come up.
  CSourceCodeEdit* Editor(benchmark::State& state) {
    if (m_edit && m_edit->GetEditorWindow()) return m_edit;
    state.SkipWithError("no code editor");
    return nullptr;
  }
  HWND EditorHwnd() const { return m_edit->GetEditorWindow()->GetHWND(); }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtCodeEditBench"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      m_pm.Init(m_hWnd);
      m_root = new DuiLib::CVerticalLayoutUI;
      m_pm.AttachDialog(m_root);
      return 0;
    }
    LRESULT result = 0;
    if (m_pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }

 private:
  pt::test::DataRootScope m_dataRoot;
  DuiLib::CPaintManagerUI m_pm;
  DuiLib::CContainerUI* m_root = nullptr;
  CSourceCodeEdit* m_edit = nullptr;
};

std::string CodeLines(int64_t count) {
  std::string text = "int main() {\r\n";
  for (int64_t i = 0; i < count; ++i) text += "    value = compute(value, 42);\r\n";
  text += "    return value;";
  return text;
}

void BM_CodeEditApplyProperties(benchmark::State& state) {
  CodeEditBench bench;
  CSourceCodeEdit* edit = bench.Editor(state);
  if (!edit) return;
  edit->SendString(SCI_SETTEXT, 0, CodeLines(10000).c_str());
  edit->SetCodeType(state.range(0) == 0 ? u".txt" : u".cpp");
  state.SetLabel(state.range(0) == 0 ? "plain text" : "C++");
  for (auto _ : state) edit->ApplyProperties();
}
BENCHMARK(BM_CodeEditApplyProperties)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CodeEditTypeReturn(benchmark::State& state) {
  CodeEditBench bench;
  CSourceCodeEdit* edit = bench.Editor(state);
  if (!edit) return;
  edit->SetCodeType(u".cpp");
  edit->GetProperties().Set("indent.automatic", "1");
  const std::string text = CodeLines(state.range(0));
  edit->SendString(SCI_SETTEXT, 0, text.c_str());
  const sptr_t end = edit->GetLength();
  for (auto _ : state) {
    edit->Send(SCI_GOTOPOS, static_cast<uptr_t>(end));
    ::SendMessageW(bench.EditorHwnd(), WM_CHAR, '\r', 0);
    edit->Send(SCI_SETTARGETRANGE, static_cast<uptr_t>(end), edit->GetLength());
    edit->SendString(SCI_REPLACETARGET, 0, "");
  }
  if (edit->GetLength() != end) state.SkipWithError("the text did not come back");
}
BENCHMARK(BM_CodeEditTypeReturn)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
