// What text and ranges another client can send cost the functions that read them, each over
// a hostile input of n and of 8n: every one walks its input once or sorts it, so 8n should
// cost about 8 times n, and at most 12 times; a scan per range, per address, per keyword or
// per mark would cost about 64 times.
//
// - SubtractOverlapping, AddOverlapping: style ranges that all overlap their neighbours, as a
//   peer may send them, with mentions taken out of them or ranges added over them.
// - FindEmailAddresses: a text of distinct addresses, none a repeat of another.
// - FindMentionOccurrences: keywords that share a long prefix, each once in the text.
// - ShiftMentionRanges: as many mentions as emoji, one after each emoji.
// - ShiftStyleRangeMap: as many style ranges as emoji, each over one emoji.
// - StripSequenceFromFileName: a file name with an override mark after every letter.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KeptHeap.h"
#include "chat/ChatUIManager.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/TextFormatter.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleAccessors.h"
#include "support/module/EmojiHelperTestApi.h"

namespace {

// A style record is some 280 bytes: 16,000 of them are copied each iteration.
const bool kCostHeapKept = KeepBenchHeap();

constexpr int kCostSmall = 2000;
constexpr int kCostLarge = 8 * kCostSmall;

std::u16string CostNumber(int i) {
  const std::string digits = std::to_string(i);
  return std::u16string(digits.begin(), digits.end());
}

// Every range overlaps the next: (0, 3), (2, 5), (4, 7), …
std::vector<FontStyleRange> CostOverlappingRanges(int count) {
  std::vector<FontStyleRange> ranges(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) SetStyleRangeBounds(ranges[size_t(i)], 2 * i, 2 * i + 3);
  return ranges;
}

void BM_SubtractOverlapping(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::vector<FontStyleRange> stored = CostOverlappingRanges(count);
  std::vector<TextSpan> spans;
  for (int i = 0; i < count / 2; ++i) spans.push_back({4 * i + 1, 4 * i + 1});
  size_t left = 0;
  for (auto _ : state) {
    // The copy of a few megabytes of records is the benchmark's, not the operation's.
    state.PauseTiming();
    std::vector<FontStyleRange> ranges = stored;
    state.ResumeTiming();
    SubtractStyleRanges(ranges, spans);
    left = ranges.size();
    benchmark::DoNotOptimize(ranges);
  }
  if (left < size_t(count / 2)) state.SkipWithError("the mentions did not split the style");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_SubtractOverlapping)->Arg(kCostSmall)->Arg(kCostLarge)->Unit(benchmark::kMicrosecond);

void BM_AddOverlapping(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::vector<FontStyleRange> stored = CostOverlappingRanges(count);
  std::vector<FontStyleRange> adds = CostOverlappingRanges(count);
  for (FontStyleRange& add : adds) SetStyleRangeBounds(add, add.rangeStart + 1, add.rangeEnd);
  size_t left = 0;
  for (auto _ : state) {
    // The copy of a few megabytes of records is the benchmark's, not the operation's.
    state.PauseTiming();
    std::vector<FontStyleRange> ranges = stored;
    state.ResumeTiming();
    AddStyleRanges(ranges, adds);
    left = ranges.size();
    benchmark::DoNotOptimize(ranges);
  }
  if (left != 1) state.SkipWithError("the overlapping ranges did not become one");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_AddOverlapping)->Arg(kCostSmall)->Arg(kCostLarge)->Unit(benchmark::kMicrosecond);

void BM_FindEmailAddresses(benchmark::State& state) {
  const int count = int(state.range(0));
  std::u16string text;
  for (int i = 0; i < count; ++i) {
    const std::u16string n = CostNumber(i);
    text += u"user" + n + u"@host" + n + u".example ";
  }
  const Vrel::CStringW whole(text);
  CTextMsgEmojiParser parser;
  ITextMsgEmojiParser::RangeList ranges;
  for (auto _ : state) {
    parser.FindEmailAddresses(whole, ranges);
    benchmark::DoNotOptimize(ranges);
  }
  if (ranges.size() != size_t(count)) state.SkipWithError("an address was missed");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_FindEmailAddresses)->Arg(kCostSmall)->Arg(kCostLarge)->Unit(benchmark::kMicrosecond);

void BM_FindMentionOccurrences(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::u16string prefix = u"@" + std::u16string(32, u'a');
  std::vector<Vrel::CStringW> keywords;
  std::u16string text;
  for (int i = 0; i < count; ++i) {
    const std::u16string keyword = prefix + CostNumber(i);
    keywords.emplace_back(keyword);
    text += keyword + u" ";
  }
  size_t found = 0;
  for (auto _ : state) {
    const auto occurrences = FindMentionOccurrences(text, keywords);
    found = occurrences.size();
    benchmark::DoNotOptimize(occurrences);
  }
  // "@aaa…1" is also found inside "@aaa…10" to "@aaa…19" and so on.
  if (found < size_t(count)) state.SkipWithError("a keyword was missed");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_FindMentionOccurrences)
    ->Arg(kCostSmall)
    ->Arg(kCostLarge)
    ->Unit(benchmark::kMicrosecond);

// The chat manager's catalogue with one emoji, U+1F600, made once for every run.
bool CostEmojiCatalogue() {
  static const bool ready = [] {
    CreatePTUIManagerIfNeeded();
    CChatUIManager* chat = GetChatUIManager();
    CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
    if (!helper) return false;
    EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f600", {}, u":cost:");
    return true;
  }();
  return ready;
}

void BM_ShiftMentionRanges(benchmark::State& state) {
  if (!CostEmojiCatalogue()) {
    state.SkipWithError("no emoji catalogue");
    return;
  }
  const int count = int(state.range(0));
  std::u16string text;
  std::vector<MentionRangeInfo> mentions;
  for (int i = 0; i < count; ++i) {
    text += u"\U0001F600";
    mentions.push_back({u"m", int(text.size()), int(text.size()) + 1, 1});
    text += u"@m ";
  }
  const Vrel::CStringW whole(text);
  CTextMsgEmojiParser parser;
  int last = 0;
  for (auto _ : state) {
    std::vector<MentionRangeInfo> moved = mentions;
    parser.ShiftMentionRanges(whole, {}, moved, false);
    last = moved.back().start;
    benchmark::DoNotOptimize(moved);
  }
  if (last != mentions.back().start - count) state.SkipWithError("the mentions did not move");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_ShiftMentionRanges)->Arg(kCostSmall)->Arg(kCostLarge)->Unit(benchmark::kMicrosecond);

void BM_ShiftStyleRangeMap(benchmark::State& state) {
  if (!CostEmojiCatalogue()) {
    state.SkipWithError("no emoji catalogue");
    return;
  }
  const int count = int(state.range(0));
  std::u16string text;
  FontStyleRangeMap kinds;
  for (int i = 0; i < count; ++i) {
    FontStyleRange range;
    SetStyleRangeBounds(range, int32_t(text.size()), int32_t(text.size()) + 3);
    kinds[kFontStyleBold].push_back(range);
    text += u"\U0001F600ab ";
  }
  const Vrel::CStringW whole(text);
  CTextMsgEmojiParser parser;
  size_t kept = 0;
  for (auto _ : state) {
    FontStyleRangeMap shifted = kinds;
    parser.ShiftStyleRangeMap(whole, {}, shifted, false);
    kept = shifted[kFontStyleBold].size();
    benchmark::DoNotOptimize(shifted);
  }
  if (kept != size_t(count)) state.SkipWithError("a style range was lost");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_ShiftStyleRangeMap)->Arg(kCostSmall)->Arg(kCostLarge)->Unit(benchmark::kMicrosecond);

void BM_StripSequenceFromFileName(benchmark::State& state) {
  const int count = int(state.range(0));
  std::u16string name;
  for (int i = 0; i < count; ++i) name += u"x\u202E";
  name += u".txt";
  Vrel::CStringW result;
  for (auto _ : state) {
    StripSequenceFromFileName(result, name.c_str(), "\xE2\x80\xAE");
    benchmark::DoNotOptimize(result);
  }
  if (result.GetLength() != count + 4) state.SkipWithError("a mark was left");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_StripSequenceFromFileName)
    ->Arg(10 * kCostSmall)
    ->Arg(10 * kCostLarge)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
