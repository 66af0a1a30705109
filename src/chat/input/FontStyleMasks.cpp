// The conversion between style kinds and the backend's style bit masks.

#include <algorithm>
#include <iterator>

#include "chat/input/FontStyleRanges.h"

namespace {

struct FontStyleKindBit {
  int32_t kind;
  int64_t mask;
};

constexpr FontStyleKindBit kFontStyleKindBits[] = {
    {1, 0x1},        {2, 0x2},        {3, 0x4},         {4, 0x8},        {19, 0x100000},
    {20, 0x200000},  {21, 0x400000},  {22, 0x800000},   {23, 0x1000000}, {24, 0x2000000},
    {25, 0x4000000}, {26, 0x8000000}, {27, 0x10000000},
};

// One run of positions that carry the same combined mask.
struct MaskRun {
  int64_t mask;
  int64_t start;
  int64_t end;
};

// A range's first position, or one past its last, where the masks over it change.
struct MaskEdge {
  int64_t at;
  int64_t mask;
  int delta;
};

// The ranges of each mask, read where they are.
using MaskedRanges = std::vector<std::pair<int64_t, const std::vector<FontStyleRange>*>>;

std::vector<MaskRun> MaskRunsOf(const MaskedRanges& masks) {
  std::vector<MaskEdge> edges;
  for (const auto& [mask, ranges] : masks)
    for (const FontStyleRange& range : *ranges) {
      if (range.rangeStart > range.rangeEnd) continue;  // covers no position
      edges.push_back({range.rangeStart, mask, 1});
      edges.push_back({int64_t(range.rangeEnd) + 1, mask, -1});
    }
  std::sort(edges.begin(), edges.end(),
            [](const MaskEdge& a, const MaskEdge& b) { return a.at < b.at; });

  // Between two edges every position carries the same masks: one count per bit, and one of
  // ranges, since a position under a range of mask 0 has an entry of its own.
  int64_t bitCounts[64] = {};
  int64_t covering = 0;
  std::vector<MaskRun> runs;
  for (size_t i = 0; i < edges.size();) {
    const int64_t at = edges[i].at;
    for (; i < edges.size() && edges[i].at == at; ++i) {
      covering += edges[i].delta;
      const uint64_t bits = static_cast<uint64_t>(edges[i].mask);
      for (int bit = 0; bit < 64; ++bit)
        if (bits >> bit & 1) bitCounts[bit] += edges[i].delta;
    }
    if (i == edges.size() || covering == 0) continue;
    uint64_t combined = 0;
    for (int bit = 0; bit < 64; ++bit)
      if (bitCounts[bit] > 0) combined |= uint64_t(1) << bit;
    const int64_t mask = static_cast<int64_t>(combined);
    const int64_t last = edges[i].at - 1;
    if (!runs.empty() && runs.back().mask == mask && runs.back().end + 1 == at)
      runs.back().end = last;
    else runs.push_back({mask, at, last});
  }
  return runs;
}

void CombineMaskRuns(const MaskedRanges& masks, FontStyleMaskMap& out) {
  const std::vector<MaskRun> runs = MaskRunsOf(masks);
  // Records are large: each mask's vector is made at its final size.
  std::map<int64_t, size_t> counts;
  for (const MaskRun& run : runs) ++counts[run.mask];
  std::map<int64_t, std::vector<FontStyleRange>> runsByMask;
  for (const auto& [mask, count] : counts) runsByMask[mask].reserve(count);
  for (const MaskRun& run : runs) {
    FontStyleRange range;
    SetStyleRangeBounds(range, static_cast<int32_t>(run.start), static_cast<int32_t>(run.end));
    runsByMask[run.mask].push_back(std::move(range));
  }
  // The runs of one mask never share a position, so adding them one by one to a mask not yet
  // in the output merges nothing and leaves them as they are.
  for (auto& [mask, runs] : runsByMask) {
    auto it = out.find(mask);
    if (it == out.end()) out.emplace(mask, std::move(runs));
    else AddStyleRanges(it->second, runs);
  }
}

}  // namespace

int64_t FontStyleKindMask(int32_t kind) {
  for (const FontStyleKindBit& entry : kFontStyleKindBits)
    if (entry.kind == kind) return entry.mask;
  return 0;
}

int32_t FontStyleMaskKind(int64_t mask) {
  for (const FontStyleKindBit& entry : kFontStyleKindBits)
    if (entry.mask == mask) return entry.kind;
  return 0;
}

void CombineBoldItalicRanges(const FontStyleMaskMap& masks, FontStyleMaskMap& out) {
  MaskedRanges list;
  for (const auto& [mask, ranges] : masks) list.emplace_back(mask, &ranges);
  CombineMaskRuns(list, out);
}

void SplitBoldItalicMasks(const FontStyleMaskMap& masks, FontStyleRangeMap& out) {
  for (const auto& [mask, ranges] : masks) {
    if (mask & 0x1) out.emplace(kFontStyleBold, ranges);
    if (mask & 0x2) out.emplace(kFontStyleItalic, ranges);
  }
}

// Both directions read the source's ranges in place rather than through copies in a
// temporary map: a message's attachment records are large, and only the results are kept.
void BuildFontStyleRanges(FontStyleRangeMap& kinds, FontStyleMaskMap& masks, int toMasks) {
  if (toMasks) {
    MaskedRanges boldItalic;
    for (const auto& [kind, ranges] : kinds) {
      const int64_t mask = FontStyleKindMask(kind);
      if (kind == kFontStyleBold || kind == kFontStyleItalic)
        boldItalic.emplace_back(mask, &ranges);
      else if (mask != 0) masks.emplace(mask, ranges);
    }
    if (boldItalic.size() == 1) {
      masks.emplace(boldItalic[0].first, *boldItalic[0].second);
    } else {
      FontStyleMaskMap combined;
      CombineMaskRuns(boldItalic, combined);
      for (auto& entry : combined) masks.insert(std::move(entry));
    }
    for (auto& [mask, ranges] : masks)
      if (!std::is_sorted(ranges.begin(), ranges.end(), CompareStyleRangeStart))
        std::stable_sort(ranges.begin(), ranges.end(), CompareStyleRangeStart);
    return;
  }

  // Masks of several bits (bold italic, or what another client combined) are read for their
  // bold and italic bits alone; of several masks with one bit, the first in mask order counts.
  const std::vector<FontStyleRange>* bold = nullptr;
  const std::vector<FontStyleRange>* italic = nullptr;
  for (const auto& [mask, ranges] : masks) {
    if (FontStyleMaskKind(mask)) continue;
    if ((mask & 0x1) && !bold) bold = &ranges;
    if ((mask & 0x2) && !italic) italic = &ranges;
  }
  for (const auto& [mask, ranges] : masks) {
    const int32_t kind = FontStyleMaskKind(mask);
    if (!kind) continue;
    auto [it, inserted] = kinds.try_emplace(kind);
    if (!inserted) continue;
    // Room for the combined ranges merged in below, so the records are placed once.
    const std::vector<FontStyleRange>* merged = kind == kFontStyleBold     ? bold
                                                : kind == kFontStyleItalic ? italic
                                                                           : nullptr;
    it->second.reserve(ranges.size() + (merged ? merged->size() : 0));
    it->second.assign(ranges.begin(), ranges.end());
  }
  for (const auto& [kind, ranges] :
       {std::pair{kFontStyleBold, bold}, std::pair{kFontStyleItalic, italic}}) {
    if (!ranges) continue;
    auto it = kinds.find(kind);
    if (it == kinds.end()) kinds.emplace(kind, *ranges);
    else AddStyleRanges(it->second, *ranges);
  }
  // What another client sent may be inverted or overlap within one style; the kinds leave
  // here ordered and sound, as every later step expects.
  for (auto& [kind, ranges] : kinds)
    if (kind >= kFontStyleBold && kind <= kFontStyleBulletList) NormalizeStyleRanges(ranges);
}
