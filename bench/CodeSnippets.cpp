// Code snippets: the property sets that configure their editor.
// - BM_PropSetReadText: reading a property text of 100 KiB and 1 MiB (/100, /1024) into a
//   fresh set: keyword lists joined over many lines, styles, comments, module sections and
//   conditions. Each byte is looked at a bounded number of times and each line stores one
//   entry, so the larger text costs at most 12 times the smaller.
// - BM_PropSetGetForFile: 1,000 lookups by file name of the lexer family in sets of 500 and
//   50,000 keys (/500, /50000). A lookup visits only the keys from the first one not below
//   the family's base, so the larger set costs at most 3 times the smaller.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chat/input/snippet/PropSetFile.h"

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

}  // namespace
