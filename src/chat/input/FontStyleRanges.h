#pragma once
// The compose box's styled ranges and the arithmetic on them. A message keeps its styles in
// two forms: by style kind (1 bold, 2 italic, 3 strikethrough, 4 bulleted list, 19 to 27
// attachments carried through), which is what the rich edits draw from, and by style bit mask,
// which is what travels to and from the backend. A range's end is inclusive, and (-1, -1)
// marks a range a conversion dropped. Every operation works on maps the caller owns.

#include <cstdint>
#include <map>
#include <vector>

#include "chat/input/InputRecords.h"
#include "duilib/SelectedParts.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

using ns_kavo_messager::StyleRange;
using FontStyleRange = ns_kavo_messager::StyleRange;

// By style bit mask, as the backend carries a message's styles; bold and italic over one
// character are one range under mask 3.
using FontStyleMaskMap = ns_kavo_messager::StyleRangeMap;
// By style kind.
using FontStyleRangeMap = std::map<int32_t, std::vector<FontStyleRange>>;

struct TextSpan {
  int32_t start = 0;
  int32_t end = 0;
};
using TextSpanMap = std::map<int32_t, std::vector<TextSpan>>;

inline constexpr int32_t kFontStyleBold = 1;
inline constexpr int32_t kFontStyleItalic = 2;
inline constexpr int32_t kFontStyleStrikethrough = 3;
inline constexpr int32_t kFontStyleBulletList = 4;

inline int32_t StyleRangeStart(const FontStyleRange& range) { return range.rangeStart; }
inline int32_t StyleRangeEnd(const FontStyleRange& range) { return range.rangeEnd; }
inline void SetStyleRangeBounds(FontStyleRange& range, int32_t start, int32_t end) {
  range.rangeStart = start;
  range.rangeEnd = end;
}

// The mask bit of a style kind, 0 for a kind that has none.
int64_t FontStyleKindMask(int32_t kind);
// The style kind of a mask that is exactly one kind's bit, 0 for any other mask.
int32_t FontStyleMaskKind(int64_t mask);

// Kinds to masks (toMasks) or masks to kinds. Entries already in the target are kept: where
// both hold a mask, the target's stays, and read back bold and italic are merged into kinds
// 1 and 2 already there.
void BuildFontStyleRanges(FontStyleRangeMap& kinds, FontStyleMaskMap& masks, int toMasks);
// Runs of masks 1, 2 and 3 from overlapping bold and italic ranges, found from the ranges'
// boundaries, so the cost follows the number of ranges, never their length.
void CombineBoldItalicRanges(const FontStyleMaskMap& masks, FontStyleMaskMap& out);
// Kinds 1 and 2 of every mask with bit 1 or 2; the first mask of each bit wins.
void SplitBoldItalicMasks(const FontStyleMaskMap& masks, FontStyleRangeMap& out);

// Adds `range` (add nonzero), merging it with every range it overlaps into one record with
// its own fields, or subtracts it. Ranges that only touch stay apart; a subtracted range
// that shares neither end with a stored range nor lies strictly inside it leaves that range
// alone. An inverted range (start after end) covers nothing: it neither adds nor takes away.
// Every one of these leaves the vector ordered by start, with no range inverted and no two
// overlapping: stored ranges that overlap are merged first, inverted ones dropped.
void UpdateStyleRanges(std::vector<FontStyleRange>& ranges, int add, FontStyleRange range);
// As UpdateStyleRanges would, one range after another, in time that grows with the number of
// ranges and their logarithm.
void AddStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<FontStyleRange>& adds);
void SubtractStyleRanges(std::vector<FontStyleRange>& ranges, const std::vector<TextSpan>& spans);
// Drops inverted ranges, orders the rest by start and merges those that overlap into the
// first of them.
void NormalizeStyleRanges(std::vector<FontStyleRange>& ranges);
// A message's styles as another client sent them, fitted to its text of `length`
// characters: a style range with a negative start, an end past the text or a start after
// its end is dropped, the others kept as they are. Attachment and picture masks are left
// alone; masks left with no range go.
void DropStyleRangesOutside(FontStyleMaskMap& masks, int32_t length);

// Moves inclusive ends one past their range, where that stays within `limit`.
void ExtendStyleRangeEnds(FontStyleRangeMap& map, int32_t limit);
void OffsetStyleRanges(int32_t from, int32_t to, FontStyleRangeMap& map);
// Keeps what lies in [start, end), rebased to 0; kinds left empty stay. Inverted ranges go
// and the style kinds come out ordered and without overlaps.
void CropStyleRanges(int32_t start, int32_t end, FontStyleRangeMap& map);
// One style's ranges and one range. Mode 0 takes the range's characters away: a stored range
// it covers goes, one it cuts is shortened, one it lies inside is split in two. Any other
// mode adds it, joined with every stored range it overlaps or touches into one record with
// the added range's fields. An inverted range covers nothing and changes nothing. The vector
// comes out ordered by start; the cost follows the number of stored ranges.
void MergeStyleRange(std::vector<FontStyleRange>& ranges, int mode, FontStyleRange range);
// The marks the backend expects on a message's ranges as it is sent.
void ClearFontStyleRangeMarks(FontStyleMaskMap& map);
// Takes the mentions' characters out of every style except the bulleted list, so a mention
// inside a list item stays in the list; attachments keep their places.
void ExcludeRangesFromStyleMap(FontStyleRangeMap& map,
                               const std::vector<MentionRangeInfo>& mentions);
bool CompareStyleRangeStart(const FontStyleRange& first, const FontStyleRange& second);

// Spans to kinds (toSpans zero) or kinds to spans; kinds without ranges are not inserted.
void ConvertStyleRangeSpans(FontStyleRangeMap& kinds, TextSpanMap& spans, int toSpans);
void MergeSpanMaps(const TextSpanMap& source, TextSpanMap& target);
// What a copy from a message list took of the styles (style kind to its (start, end) pairs,
// ends inclusive) as the compose box's map, appended to `kinds`; a kind with no pair gets no
// entry. The flag is reserved (0).
void ConvertCopiedStyleRanges(FontStyleRangeMap& kinds, const DuiLib::CSelectedParts& copied,
                              int flag);
void AddSpanMerging(std::vector<TextSpan>& spans, int32_t start, int32_t end);

// Fits the map to the text: ranges that start at or past its end, or have a negative start
// or end, go; an end past the last character becomes the last character; kinds left with no
// range go. Inverted ranges go too, and the style kinds come out ordered and without
// overlaps.
void ClampFontStyleRanges(const Vrel::CStringW& text, FontStyleRangeMap& map);
