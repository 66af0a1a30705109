// Benchmarks of the compose box's input.
//
// The message parser over a text with many catalogue emoji (ParseEmojiWithSpans): the text
// is scanned in one pass and each distinct emoji text is removed once, so 100,000 units
// holding 10,000 emoji should cost about 100 times 1,000 units holding 100 (at most 150
// times), not the square a rescan of the text per emoji would cost.
//
// One character typed at the end of a compose text (TypeAfterMentions, the handler's whole
// change tracking): the change is found from the caret and the mention list is walked once,
// so 20,000 units holding 200 mentions should cost at most 120 times 200 units holding 2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "duilib/RichEditUI.h"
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

// `units` units of compose text, a member mention ("@Member") opening every 100 units.
void BM_TypeAfterMentions(benchmark::State& state) {
  const int units = int(state.range(0));
  std::u16string text;
  std::vector<MentionRangeInfo> mentions;
  while (int(text.size()) + 100 <= units) {
    mentions.push_back({u"member@sim.local", int32_t(text.size()), int32_t(text.size()) + 6, 1});
    text += u"@Member";
    text.append(93, u'a');
  }
  DuiLib::CRichEditUI edit;
  CSessionEditInputHandler handler(nullptr, &edit, nullptr);
  const long length = long(text.size());
  // The edit has no window here, so the handler is told what the box's helper would pass on
  // from the edit's notifications, in the edit's order: an edit tells the moved selection
  // first, then the change.
  edit.SetText(text.c_str());
  handler.OnTextChanged();
  edit.SetSel(length, length);
  handler.OnSelectionChanged();
  handler.SetMentions(mentions);
  // The typed character is selected and deleted again, as the user would take it back, so
  // the handler's copy of the text and selection stays the edit's.
  const auto reset = [&] {
    edit.SetSel(length, length + 1);
    handler.OnSelectionChanged();
    edit.ReplaceSel(u"");
    handler.OnSelectionChanged();
    handler.OnTextChanged();
    edit.EmptyUndoBuffer();
  };
  for (auto _ : state) {
    edit.ReplaceSel(u"x", true);
    handler.OnSelectionChanged();
    handler.OnTextChanged();
    state.PauseTiming();
    std::vector<MentionRangeInfo> kept;
    handler.GetMentions(kept);
    if (kept.size() != mentions.size()) {
      // The timer stays paused: resuming it after an error fails the library's check.
      state.SkipWithError("a mention was lost");
      break;
    }
    reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TypeAfterMentions)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
