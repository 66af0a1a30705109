// Style ranges as bare spans of positions, and span lists merged.

#include <algorithm>

#include "chat/input/FontStyleRanges.h"

// Fills one map from the other in the direction toSpans picks and leaves the source as it was. A
// kind with no ranges gets no entry. emplace does not overwrite, so a kind the destination already
// holds keeps its old list and the converted one is dropped.
void ConvertStyleRangeSpans(FontStyleRangeMap& kinds, TextSpanMap& spans, int toSpans) {
  if (toSpans) {
    for (const auto& [kind, ranges] : kinds) {
      std::vector<TextSpan> list;
      list.reserve(ranges.size());
      for (const FontStyleRange& range : ranges) list.push_back({range.rangeStart, range.rangeEnd});
      if (!list.empty()) spans.emplace(kind, std::move(list));
    }
    return;
  }
  for (const auto& [kind, list] : spans) {
    std::vector<FontStyleRange> ranges(list.size());
    for (size_t i = 0; i < list.size(); ++i)
      SetStyleRangeBounds(ranges[i], list[i].start, list[i].end);
    if (!ranges.empty()) kinds.emplace(kind, std::move(ranges));
  }
}

// Appends the copied pairs after whatever ranges the kind already has. Nothing is merged here, so
// overlapping pairs stay separate ranges.
void ConvertCopiedStyleRanges(FontStyleRangeMap& kinds, const DuiLib::CSelectedParts& copied,
                              int /*flag*/) {
  for (const auto& [kind, pairs] : copied) {
    if (pairs.empty()) continue;
    std::vector<FontStyleRange>& ranges = kinds[kind];
    ranges.reserve(ranges.size() + pairs.size());
    for (const auto& [start, end] : pairs) {
      FontStyleRange range;
      SetStyleRangeBounds(range, start, end);
      ranges.push_back(range);
    }
  }
}

void MergeSpanMaps(const TextSpanMap& source, TextSpanMap& target) {
  for (const auto& [kind, list] : source) {
    // Skipped before target[kind], which would otherwise create an empty entry.
    if (list.empty()) continue;
    std::vector<TextSpan>& merged = target[kind];
    for (const TextSpan& span : list) AddSpanMerging(merged, span.start, span.end);
  }
}

// Bounds that only touch count as overlap. Adding 2..5 to {8,10},{4,8} takes {4,8} in the first
// pass and grows to 2..8, which now reaches {8,10} in the second, leaving {2,10}. The merged span
// goes last, so the list is not kept sorted.
void AddSpanMerging(std::vector<TextSpan>& spans, int32_t start, int32_t end) {
  // Passes until none takes a span, as adding a style range does, so no input recurses.
  std::vector<char> taken(spans.size(), 0);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < spans.size(); ++i)
      if (!taken[i] && start <= spans[i].end && end >= spans[i].start) {
        taken[i] = 1;
        start = std::min(start, spans[i].start);
        end = std::max(end, spans[i].end);
        grew = true;
      }
  }
  size_t kept = 0;
  for (size_t i = 0; i < spans.size(); ++i)
    if (!taken[i]) spans[kept++] = spans[i];
  spans.resize(kept);
  spans.push_back({start, end});
}
