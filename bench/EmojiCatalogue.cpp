// Benchmarks of the emoji catalogue on a generated catalogue.
//
// MatchEmojiAtStart at every position of a text (what the message parser does): each call
// reads at most as far as the longest emoji text and copies no key, so a text of 100,000
// units costs about 100 times one of 1,000 units (at most 120 times) with 3,000 entries in
// the catalogue.
//
// LoadEmojiCatalogue of the pack's files: every entry is parsed once and put in ordered
// maps, so 3,000 entries cost at most 45 times 100 entries.
//
// FindEmojiByText: one ordered-map lookup of a stripped copy of the text, so 3,000 entries
// cost at most 3 times 30 entries.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "emoji/EmojiCatalogueRecord.h"
#include "emoji/EmojiHelper.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"

namespace {

// Entry k: one code point, or, for every third, the code point with a skin tone after it.
std::string EmojiCatalogueBenchCode(int k) {
  char code[32];
  if (k % 3 == 2) std::snprintf(code, sizeof code, "%x-1f3fb", 0x1F300 + k);
  else std::snprintf(code, sizeof code, "%x", 0x1F300 + k);
  return code;
}

// A catalogue of `entries` generated entries, made once per size.
CEmojiHelper& EmojiCatalogueBenchHelper(int entries) {
  static std::map<int, std::unique_ptr<CEmojiHelper>> made;
  std::unique_ptr<CEmojiHelper>& helper = made[entries];
  if (!helper) {
    helper = std::make_unique<CEmojiHelper>();
    for (int k = 0; k < entries; ++k)
      EmojiHelperTestApi::AddCatalogueEmoji(*helper, EmojiCatalogueBenchCode(k), {}, u":bench:");
  }
  return *helper;
}

void BM_MatchEmojiAtEveryPosition(benchmark::State& state) {
  CEmojiHelper& helper = EmojiCatalogueBenchHelper(3000);
  const size_t units = size_t(state.range(0));
  // A 1,000-unit piece of words with one emoji of the catalogue in every ten units, drawn
  // from all over it, repeated: the longer text is the same piece more often, so it measures
  // the cost per position and not which entries the two texts happen to touch.
  std::u16string piece;
  for (int k = 0; piece.size() + 10 <= 1000; k = (k + 31) % 3000) {
    piece += EmojiHelperTestApi::TextOfCode(EmojiCatalogueBenchCode(k)).View();
    piece.append(10 - (k % 3 == 2 ? 4 : 2), u'a');
  }
  piece.resize(1000, u'a');
  std::u16string text;
  while (text.size() < units) text += piece;
  text.resize(units);
  const std::u16string_view view(text);
  for (auto _ : state) {
    int found = 0;
    for (size_t at = 0; at < view.size(); ++at) {
      int length = 0;
      if (helper.MatchEmojiAtStart(view.substr(at), length, nullptr)) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(units));
}
BENCHMARK(BM_MatchEmojiAtEveryPosition)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The pack's two files with `entries` entries in a folder of its own.
class EmojiCatalogueBenchFiles {
 public:
  explicit EmojiCatalogueBenchFiles(int entries) {
    const std::string folder = m_root.root() + "/pack/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "emoji-categories.json")
        << R"([{"category": "people", "order": 1, "category_label": "People"},)"
        << R"( {"category": "nature", "order": 2, "category_label": "Nature"}])";
    std::ofstream emoji(folder + "emoji.json");
    emoji << "{";
    for (int k = 0; k < entries; ++k) {
      const std::string code = EmojiCatalogueBenchCode(k);
      emoji << (k ? ",\n" : "\n") << "\"" << code << "\": {\"code_points\": {\"output\": \"" << code
            << "\", \"base\": \"" << code << "\"}, \"shortname\": \":e" << k
            << ":\", \"category\": \"" << (k % 2 ? "people" : "nature") << "\", \"order\": " << k
            << ", \"diversity\": " << (k % 3 == 2 ? "\"1f3fb\"" : "null")
            << ", \"diversities\": [], \"genders\": []}";
    }
    emoji << "\n}\n";
    m_folder = Vrel::CStringW(pt::FromNativePath(folder));
  }
  const Vrel::CStringW& Folder() const { return m_folder; }

 private:
  pt::test::DataRootScope m_root;
  Vrel::CStringW m_folder;
};

void BM_LoadEmojiCatalogue(benchmark::State& state) {
  const int entries = int(state.range(0));
  EmojiCatalogueBenchFiles files(entries);
  for (auto _ : state) {
    std::unique_ptr<CEmojiHelper::CatalogueRecord> record =
        CEmojiHelper::LoadEmojiCatalogue(files.Folder());
    if (!record || int(record->emojiByBaseText.size()) != entries) {
      state.SkipWithError("the catalogue did not load whole");
      break;
    }
    benchmark::DoNotOptimize(record.get());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * entries);
}
BENCHMARK(BM_LoadEmojiCatalogue)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_FindEmojiByText(benchmark::State& state) {
  const int entries = int(state.range(0));
  CEmojiHelper& helper = EmojiCatalogueBenchHelper(entries);
  std::vector<Vrel::CStringW> texts;
  for (int k = 0; k < entries; k += std::max(1, entries / 30))
    texts.push_back(EmojiHelperTestApi::TextOfCode(EmojiCatalogueBenchCode(k)));
  size_t next = 0;
  for (auto _ : state) {
    IEmojiItem* item = helper.FindEmojiByText(texts[next]);
    if (!item) {
      state.SkipWithError("an entry was not found");
      break;
    }
    benchmark::DoNotOptimize(item);
    next = next + 1 == texts.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_FindEmojiByText)->Arg(30)->Arg(3000);

}  // namespace
