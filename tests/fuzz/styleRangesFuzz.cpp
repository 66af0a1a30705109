// Style ranges from another client, through the conversions and the range arithmetic of the
// compose box. The input's first two bytes give the length of the text the ranges belong to
// (up to 4,095), the next eight a window to crop to (two little-endian signed positions);
// then each ten bytes are one range: a mask (one of a table, by the byte's value), a byte
// whose lowest bit makes the range a mention too, and its start and end. Nothing recurses or
// grows with a range's length; the indexed paths answer what one range at a time answers;
// combined runs never share a position; crops and clamps keep ranges inside their text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chat/input/FontStyleRanges.h"

namespace {

constexpr size_t kStyleFuzzRangeBytes = 10;
constexpr int64_t kStyleFuzzMasks[] = {
    1,          2,        3,         4,          8,          4 | 8,      1 | 4,
    0x100000,   0x800000, 0x2000000, 0x10000000, 0x20100000, 0x20800000, int64_t(1) << 32 | 1,
    0x40000000, 0,        -1,
};

int32_t ReadStyleFuzzWord(const uint8_t* data) {
  return int32_t(uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                 uint32_t(data[3]) << 24);
}

bool SameStyleFuzzRanges(const std::vector<FontStyleRange>& a,
                         const std::vector<FontStyleRange>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const FontStyleRange& x, const FontStyleRange& y) {
                      return x.rangeStart == y.rangeStart && x.rangeEnd == y.rangeEnd &&
                             x.rangeValue == y.rangeValue;
                    });
}

void CheckStyleFuzzInside(const FontStyleRangeMap& map, int64_t length, const char* what) {
  for (const auto& [kind, ranges] : map)
    for (const FontStyleRange& range : ranges)
      PTUI_FUZZ_CHECK(range.rangeStart >= 0 && range.rangeStart < length && range.rangeEnd >= 0 &&
                          range.rangeEnd < length,
                      std::string(what) + ": a range outside the text");
}

// Ordered by start, none inverted, none sharing a character with the next.
void CheckStyleFuzzSound(const std::vector<FontStyleRange>& ranges, const char* what) {
  for (size_t i = 0; i < ranges.size(); ++i) {
    PTUI_FUZZ_CHECK(ranges[i].rangeStart <= ranges[i].rangeEnd,
                    std::string(what) + ": an inverted range");
    PTUI_FUZZ_CHECK(i == 0 || ranges[i].rangeStart > ranges[i - 1].rangeEnd,
                    std::string(what) + ": ranges out of order or overlapping");
  }
}

void CheckStyleFuzzKindsSound(const FontStyleRangeMap& map, const char* what) {
  for (const auto& [kind, ranges] : map)
    if (kind >= kFontStyleBold && kind <= kFontStyleBulletList) CheckStyleFuzzSound(ranges, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 10 || size > 64 * 1024) return 0;
  const int32_t length = int32_t((data[0] | data[1] << 8) % 4096);
  const int32_t cropStart = ReadStyleFuzzWord(data + 2), cropEnd = ReadStyleFuzzWord(data + 6);
  FontStyleMaskMap masks;
  std::vector<MentionRangeInfo> mentions;
  int64_t tag = 0;
  for (size_t at = 10; at + kStyleFuzzRangeBytes <= size; at += kStyleFuzzRangeBytes) {
    FontStyleRange range;
    SetStyleRangeBounds(range, ReadStyleFuzzWord(data + at + 2), ReadStyleFuzzWord(data + at + 6));
    range.rangeValue = ++tag;
    masks[kStyleFuzzMasks[data[at] % std::size(kStyleFuzzMasks)]].push_back(range);
    if (data[at + 1] & 1) mentions.push_back({u"m", range.rangeStart, range.rangeEnd, 1});
  }

  FontStyleRangeMap kinds;
  BuildFontStyleRanges(kinds, masks, 0);
  for (const auto& [kind, ranges] : kinds)
    PTUI_FUZZ_CHECK(FontStyleKindMask(kind) != 0, "a kind read back has a bit");
  CheckStyleFuzzKindsSound(kinds, "BuildFontStyleRanges");

  // The indexed paths against one range at a time.
  const std::vector<FontStyleRange> bold =
      masks.count(1) ? masks[1] : std::vector<FontStyleRange>{};
  const std::vector<FontStyleRange> adds =
      masks.count(2) ? masks[2] : std::vector<FontStyleRange>{};
  std::vector<FontStyleRange> atOnce = bold, oneByOne = bold;
  AddStyleRanges(atOnce, adds);
  for (const FontStyleRange& add : adds) UpdateStyleRanges(oneByOne, 1, add);
  PTUI_FUZZ_CHECK(SameStyleFuzzRanges(atOnce, oneByOne), "adding many at once as one by one");
  CheckStyleFuzzSound(atOnce, "AddStyleRanges");
  std::vector<TextSpan> spans;
  for (const MentionRangeInfo& mention : mentions) spans.push_back({mention.start, mention.end});
  atOnce = oneByOne = bold;
  SubtractStyleRanges(atOnce, spans);
  for (const TextSpan& span : spans) {
    FontStyleRange cut;
    SetStyleRangeBounds(cut, span.start, span.end);
    UpdateStyleRanges(oneByOne, 0, cut);
  }
  PTUI_FUZZ_CHECK(SameStyleFuzzRanges(atOnce, oneByOne), "subtracting many at once as one by one");
  CheckStyleFuzzSound(atOnce, "SubtractStyleRanges");

  // Runs of the combined masks never share a position.
  FontStyleMaskMap boldItalic, combined;
  boldItalic[1] = bold;
  boldItalic[2] = adds;
  CombineBoldItalicRanges(boldItalic, combined);
  std::vector<std::pair<int32_t, int32_t>> runs;
  for (const auto& [mask, list] : combined)
    for (const FontStyleRange& run : list) {
      PTUI_FUZZ_CHECK(run.rangeStart <= run.rangeEnd && mask >= 1 && mask <= 3, "a run's shape");
      runs.emplace_back(run.rangeStart, run.rangeEnd);
    }
  std::sort(runs.begin(), runs.end());
  for (size_t i = 1; i < runs.size(); ++i)
    PTUI_FUZZ_CHECK(runs[i].first > runs[i - 1].second, "two runs share a position");

  FontStyleRangeMap cropped = kinds;
  ExcludeRangesFromStyleMap(cropped, mentions);
  CropStyleRanges(cropStart, cropEnd, cropped);
  CheckStyleFuzzInside(cropped, int64_t(cropEnd) - cropStart, "CropStyleRanges");
  CheckStyleFuzzKindsSound(cropped, "CropStyleRanges");

  FontStyleRangeMap clamped = kinds;
  ExtendStyleRangeEnds(clamped, length);
  OffsetStyleRanges(cropStart, cropEnd, clamped);
  ClampFontStyleRanges(Vrel::CStringW(std::u16string(size_t(length), u'a')), clamped);
  CheckStyleFuzzInside(clamped, length, "ClampFontStyleRanges");
  CheckStyleFuzzKindsSound(clamped, "ClampFontStyleRanges");
  if (length == 0) PTUI_FUZZ_CHECK(clamped.empty(), "an empty text keeps no range");

  FontStyleMaskMap sent;
  BuildFontStyleRanges(kinds, sent, 1);
  ClearFontStyleRangeMarks(sent);
  for (const auto& [mask, list] : sent) {
    PTUI_FUZZ_CHECK(mask == 3 || FontStyleMaskKind(mask) != 0, "a mask sent has a kind");
    for (const FontStyleRange& range : list)
      PTUI_FUZZ_CHECK(range.rangeStateA == 1 && range.rangeStateB == 0, "the send marks");
  }

  TextSpanMap spanMap, merged;
  ConvertStyleRangeSpans(kinds, spanMap, 1);
  MergeSpanMaps(spanMap, merged);
  pt::fuzz::EndInput();
  return 0;
}
