#pragma once
// The compose box's styled ranges: per style kind (1 bold, 2 italic, 3 strikethrough,
// 4 bulleted list, 19 to 27 attachments carried through), the ranges of the text it covers.
// A range's start and end are signed positions read from the record's unsigned fields; its
// end is inclusive, and (-1, -1) marks a range a conversion dropped.

#include <cstdint>
#include <map>
#include <vector>

#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

using ns_kavo_messager::StyleRange;

using FontStyleRangeMap = std::map<int32_t, std::vector<StyleRange>>;

inline int32_t StyleRangeStart(const StyleRange& range) {
  return static_cast<int32_t>(range.rangeStart);
}
inline int32_t StyleRangeEnd(const StyleRange& range) {
  return static_cast<int32_t>(range.rangeEnd);
}
inline void SetStyleRangeBounds(StyleRange& range, int32_t start, int32_t end) {
  range.rangeStart = static_cast<uint32_t>(start);
  range.rangeEnd = static_cast<uint32_t>(end);
}

// Fits the map to the text: ranges that start at or past its end, or have a negative start
// or end, go; an end past the last character becomes the last character; kinds left with no
// range go.
void ClampFontStyleRanges(const Vrel::CStringW& text, FontStyleRangeMap& map);
