// Benchmarks of the compose box's style ranges.
//
// Kinds to masks (BuildToMasks): bold and italic ranges that overlap each other are cut into
// runs from the ranges' boundaries, and the runs of one mask are appended without a scan, so
// 5,000 ranges should cost about 100 times 50 ranges (at most 200 times), not the square a
// merge scan per run would cost, nor anything per character.
//
// Masks to kinds (BuildToKinds): the combined ranges read back are merged into the bold and
// italic kinds through the start index, so 5,000 ranges cost at most 200 times 50.
//
// Mentions taken out of the styles (ExcludeMentions): one mention per ten ranges, each found
// among the ranges of a kind by start, so 5,000 ranges with 500 mentions cost at most 200
// times 50 ranges with 5 mentions (a scan per mention would be 10,000 times).

#include <benchmark/benchmark.h>

#include <vector>

#include "KeptHeap.h"
#include "chat/input/FontStyleRanges.h"

namespace {

const bool kStyleBenchHeapKept = KeepBenchHeap();

FontStyleRange StyleBenchRange(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

// `count` ranges, half bold and half italic, each italic one over the end of a bold one:
// every ten characters bold 0-5 and italic 3-8.
FontStyleRangeMap StyleBenchKinds(int count) {
  FontStyleRangeMap kinds;
  for (int i = 0; i < count / 2; ++i) {
    kinds[kFontStyleBold].push_back(StyleBenchRange(i * 10, i * 10 + 5));
    kinds[kFontStyleItalic].push_back(StyleBenchRange(i * 10 + 3, i * 10 + 8));
  }
  return kinds;
}

void BM_BuildToMasks(benchmark::State& state) {
  const int count = int(state.range(0));
  FontStyleRangeMap kinds = StyleBenchKinds(count);
  size_t masks = 0;
  for (auto _ : state) {
    FontStyleMaskMap out;
    BuildFontStyleRanges(kinds, out, 1);
    masks = out.size();
    benchmark::DoNotOptimize(out);
  }
  if (masks != 3) state.SkipWithError("bold, italic and both were not all made");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_BuildToMasks)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_BuildToKinds(benchmark::State& state) {
  const int count = int(state.range(0));
  FontStyleRangeMap kinds = StyleBenchKinds(count);
  FontStyleMaskMap masks;
  BuildFontStyleRanges(kinds, masks, 1);
  size_t bold = 0;
  for (auto _ : state) {
    FontStyleRangeMap out;
    BuildFontStyleRanges(out, masks, 0);
    bold = out[kFontStyleBold].size();
    benchmark::DoNotOptimize(out);
  }
  // Bold 0-2 and bold italic 3-5 touch and stay apart.
  if (bold != size_t(count)) state.SkipWithError("the bold ranges did not come back");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_BuildToKinds)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ExcludeMentions(benchmark::State& state) {
  const int count = int(state.range(0));
  // Bold, italic and struck-through ranges of ten characters each, every third kind in turn.
  FontStyleRangeMap kinds;
  for (int i = 0; i < count; ++i) kinds[1 + i % 3].push_back(StyleBenchRange(i * 10, i * 10 + 9));
  std::vector<MentionRangeInfo> mentions;
  for (int i = 0; i < count; i += 10) {
    MentionRangeInfo mention;
    mention.start = i * 10 + 2;
    mention.end = i * 10 + 6;
    mentions.push_back(mention);
  }
  size_t left = 0;
  // The caller's map is filled again in place, so what is timed is the cutting, not the
  // allocator fetching fresh pages for a copy.
  FontStyleRangeMap map;
  for (auto _ : state) {
    for (const auto& [kind, ranges] : kinds) map[kind] = ranges;
    ExcludeRangesFromStyleMap(map, mentions);
    left = map[1].size() + map[2].size() + map[3].size();
    benchmark::DoNotOptimize(map);
  }
  if (left != size_t(count) + mentions.size()) state.SkipWithError("the mentions were not cut out");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_ExcludeMentions)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
