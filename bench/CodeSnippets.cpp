// Code snippets: the property sets that configure their editor, and the HTML and RTF
// renderings of their text.
// - BM_PropSetReadText: reading a property text of 100 KiB and 1 MiB (/100, /1024) into a
//   fresh set: keyword lists joined over many lines, styles, comments, module sections and
//   conditions. Each byte is looked at a bounded number of times and each line stores one
//   entry, so the larger text costs at most 12 times the smaller.
// - BM_PropSetGetForFile: 1,000 lookups by file name of the lexer family in sets of 500 and
//   50,000 keys (/500, /50000). A lookup visits only the keys from the first one not below
//   the family's base, so the larger set costs at most 3 times the smaller.
// - BM_ExportSnippetHtml, BM_ExportSnippetRtf: a snippet of 100 KiB (/102400) and of 1 MiB
//   (/1048576) of coloured code, a style change every few bytes, rendered as the package's
//   "._html" file and as its RTF text. The text is read through the 4000-byte window (one
//   fetch per 3500 bytes) and each style's text is made once per export, so a style change
//   costs one append: 1 MiB costs at most 12 times 100 KiB.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chat/input/snippet/PropSetFile.h"
#include "chat/input/snippet/SnippetHtmlExport.h"
#include "chat/input/snippet/SnippetRtfExport.h"
#include "support/chat/FakeSourceEditor.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"

namespace {

// About `bytes` of property text in the shapes the editor's file has.
std::string PropBenchText(size_t bytes) {
  static const char* const kWords[] = {"alignas", "break",  "constexpr", "decltype", "explicit",
                                       "friend",  "inline", "mutable",   "noexcept", "override"};
  std::string text = "# Properties of the code editor\n";
  for (int block = 0; text.size() < bytes; ++block) {
    const std::string lang = "lang" + std::to_string(block % 64);
    text += "module " + std::string(block % 7 == 3 ? "other" : "") + "\n";
    text += "file.patterns." + lang + "=*." + lang + ";*." + lang + "x\n";
    text += "lexer.$(file.patterns." + lang + ")=" + lang + "\n";
    // A keyword list continued over lines, as the languages' lists are.
    text += "keywords." + lang + "." + std::to_string(block) + "=";
    for (int line = 0; line < 12; ++line) {
      for (int w = 0; w < 6; ++w) text += std::string(kWords[(line + w) % 10]) + " ";
      text += "\\\n";
    }
    text += "\n";
    for (int style = 0; style < 8; ++style)
      text += "style." + lang + "." + std::to_string(style) +
              "=fore:#00007F,$(font.code.base),bold,size:$(scale 10)\n";
    text += "if PLAT_WIN\n\tfont.code.base=font:Consolas,size:10\n";
    text += "  # an indented comment\n\n";
  }
  return text;
}

void BM_PropSetReadText(benchmark::State& state) {
  const std::string text = PropBenchText(static_cast<size_t>(state.range(0)) * 1024);
  PropSetFile parent;
  parent.Set("PLAT_WIN", "1");
  const ModuleFilter filter{{"other"}, {}};
  for (auto _ : state) {
    PropSetFile props;
    props.SetParent(&parent);
    props.ReadText(text.data(), text.size(), filter);
    benchmark::DoNotOptimize(props.Get("lexer.*.lang1;*.lang1x"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PropSetReadText)->Arg(100)->Arg(1024)->Unit(benchmark::kMicrosecond);

void BM_PropSetGetForFile(benchmark::State& state) {
  // The lexer family of 20 languages, the rest of the keys around it.
  PropSetFile props;
  for (int lang = 0; lang < 20; ++lang)
    props.Set(("lexer.*.l" + std::to_string(lang) + ";*.m" + std::to_string(lang)).c_str(),
              ("lexer" + std::to_string(lang)).c_str());
  for (int64_t i = 20; i < state.range(0); ++i) {
    const char* family = i % 3 == 0 ? "style." : i % 3 == 1 ? "keywords." : "api.";
    props.Set((family + std::to_string(i)).c_str(), "fore:#0000FF,bold");
  }
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i)
    names.push_back("file" + std::to_string(i) + (i % 2 ? ".l" : ".M") + std::to_string(i % 25));
  for (auto _ : state) {
    for (const std::string& name : names)
      benchmark::DoNotOptimize(props.GetForFile("lexer.", name.c_str()));
  }
}
BENCHMARK(BM_PropSetGetForFile)->Arg(500)->Arg(50000)->Unit(benchmark::kMicrosecond);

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
