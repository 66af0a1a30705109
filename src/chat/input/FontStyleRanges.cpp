#include "chat/input/FontStyleRanges.h"

#include <algorithm>

void ClampFontStyleRanges(const Vrel::CStringW& text, FontStyleRangeMap& map) {
  const int32_t length = text.GetLength();
  for (auto kind = map.begin(); kind != map.end();) {
    std::vector<StyleRange>& ranges = kind->second;
    std::erase_if(ranges, [length](const StyleRange& range) {
      return StyleRangeStart(range) >= length || StyleRangeStart(range) < 0 ||
             StyleRangeEnd(range) < 0;
    });
    if (length >= 1)
      for (StyleRange& range : ranges)
        if (StyleRangeEnd(range) >= length)
          SetStyleRangeBounds(range, StyleRangeStart(range), length - 1);
    kind = ranges.empty() ? map.erase(kind) : std::next(kind);
  }
}
