// Style ranges as bare spans of positions, and span lists merged.

#include <algorithm>

#include "chat/input/FontStyleRanges.h"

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

void MergeSpanMaps(const TextSpanMap& source, TextSpanMap& target) {
  for (const auto& [kind, list] : source) {
    if (list.empty()) continue;
    std::vector<TextSpan>& merged = target[kind];
    for (const TextSpan& span : list) AddSpanMerging(merged, span.start, span.end);
  }
}

void AddSpanMerging(std::vector<TextSpan>& spans, int32_t start, int32_t end) {
  // A loop until nothing overlaps, as adding a style range does, so no input recurses.
  for (;;) {
    auto it = std::find_if(spans.begin(), spans.end(), [&](const TextSpan& stored) {
      return start <= stored.end && end >= stored.start;
    });
    if (it == spans.end()) break;
    start = std::min(start, it->start);
    end = std::max(end, it->end);
    spans.erase(it);
  }
  spans.push_back({start, end});
}
