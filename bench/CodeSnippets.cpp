// Code snippets written and read.
// - BM_ExportSnippetHtml, BM_ExportSnippetRtf: a snippet of 100 KiB (/102400) and of 1 MiB
//   (/1048576) of coloured code, a style change every few bytes, rendered as the package's
//   "._html" file and as its RTF text. The text is read through the 4000-byte window (one
//   fetch per 3500 bytes) and each style's text is made once per export, so a style change
//   costs one append: 1 MiB costs at most 12 times 100 KiB.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chat/input/snippet/SnippetHtmlExport.h"
#include "chat/input/snippet/SnippetRtfExport.h"
#include "support/chat/FakeSourceEditor.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"

namespace {

// Lines of code in five styles with blanks, a tab and an accented word, cut to the size.
void FillSnippet(pt::test::FakeSourceEditor& editor, int64_t bytes) {
  static constexpr struct {
    const char* text;
    uint8_t style;
  } kPieces[] = {{"def", 5},    {" ", 0},      {"compute", 11},
                 {"(", 10},     {"value", 11}, {", ", 10},
                 {"42", 2},     {"):", 10},    {"  # caf\xC3\xA9", 1},
                 {"\r\n\t", 0}, {"return", 5}, {" 'text < & >'", 3},
                 {"\r\n", 0}};
  std::string text;
  std::vector<uint8_t> styles;
  while (static_cast<int64_t>(text.size()) < bytes) {
    for (const auto& piece : kPieces) {
      text += piece.text;
      styles.insert(styles.end(), std::char_traits<char>::length(piece.text), piece.style);
    }
  }
  // The cut falls after a whole line, so no character is split.
  const size_t cut = text.rfind("\r\n", static_cast<size_t>(bytes)) + 2;
  text.resize(cut);
  styles.resize(cut);
  editor.text = text;
  editor.styles = styles;
  editor.Define(STYLE_DEFAULT, "font:Consolas,size:10,fore:#1D1D1F,back:#FFFFFF");
  editor.Define(1, "fore:#8E8E93,italics");
  editor.Define(2, "fore:#C41A16");
  editor.Define(3, "fore:#C41A16,back:#FFF5F5");
  editor.Define(5, "fore:#AD3DA4,bold");
  editor.Define(10, "fore:#1D1D1F,bold");
  editor.Define(11, "fore:#3900A0");
}

void BM_ExportSnippetHtml(benchmark::State& state) {
  pt::test::DataRootScope root;
  pt::test::FakeSourceEditor editor;
  FillSnippet(editor, state.range(0));
  const std::u16string path = pt::FromNativePath(root.root() + "/snippet._html");
  for (auto _ : state) {
    if (!ExportSnippetHtml(&editor, path.c_str())) state.SkipWithError("no file written");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ExportSnippetHtml)->Arg(102400)->Arg(1048576)->Unit(benchmark::kMillisecond);

void BM_ExportSnippetRtf(benchmark::State& state) {
  pt::test::FakeSourceEditor editor;
  FillSnippet(editor, state.range(0));
  for (auto _ : state) {
    std::string out;
    ExportSnippetRtf(&editor, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ExportSnippetRtf)->Arg(102400)->Arg(1048576)->Unit(benchmark::kMillisecond);

}  // namespace
