// Benchmarks of the compose box's input.
//
// The message parser over a text with many catalogue emoji (ParseEmojiWithSpans): the text
// is scanned in one pass and each distinct emoji text is removed once, so 100,000 units
// holding 10,000 emoji should cost about 100 times 1,000 units holding 100 (at most 150
// times), not the square a rescan of the text per emoji would cost.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "support/module/EmojiHelperTestApi.h"

namespace {

// U+1F600 to U+1F663: 100 catalogue emoji of two units each.
constexpr int kComposeBenchEmojiKinds = 100;

// The chat manager's catalogue, made once for every run, with the benchmark's emoji.
bool ComposeBenchCatalogue() {
  static const bool ready = [] {
    CreatePTUIManagerIfNeeded();
    CChatUIManager* chat = GetChatUIManager();
    CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
    if (!helper) return false;
    for (int k = 0; k < kComposeBenchEmojiKinds; ++k) {
      char code[16];
      std::snprintf(code, sizeof code, "%x", 0x1F600 + k);
      EmojiHelperTestApi::AddCatalogueEmoji(*helper, code, {}, u":bench:");
    }
    return true;
  }();
  return ready;
}

// `units` units of text, one emoji (cycling through the kinds) in every ten units.
Vrel::CStringW ComposeBenchText(size_t units) {
  std::u16string text;
  text.reserve(units);
  for (int k = 0; text.size() + 10 <= units; k = (k + 1) % kComposeBenchEmojiKinds) {
    const char32_t emoji = char32_t(0x1F600 + k) - 0x10000;
    text += char16_t(0xD800 + (emoji >> 10));
    text += char16_t(0xDC00 + (emoji & 0x3FF));
    text += u"text, ok";
  }
  return Vrel::CStringW(std::move(text));
}

void BM_ParseEmojiWithSpans(benchmark::State& state) {
  if (!ComposeBenchCatalogue()) {
    state.SkipWithError("no emoji catalogue");
    return;
  }
  const size_t units = size_t(state.range(0));
  const Vrel::CStringW text = ComposeBenchText(units);
  CTextMsgEmojiParser parser;
  ITextMsgEmojiParser::EmojiRangeList records;
  Vrel::CStringW stripped;
  for (auto _ : state) {
    parser.ParseEmojiWithSpans(text, {}, records, stripped);
    benchmark::DoNotOptimize(stripped.GetString());
  }
  if (records.size() != units / 10 || !parser.AreRangesCollapsed(records))
    state.SkipWithError("the emoji were not all found and collapsed");
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(units));
}
BENCHMARK(BM_ParseEmojiWithSpans)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
