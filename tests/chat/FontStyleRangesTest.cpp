// The compose box's style ranges: kinds to masks and back, adding and subtracting ranges,
// the map operations (crop, shift, extend, clamp, mentions taken out, send marks) and spans.
// Ranges from other clients may be anything: many and overlapping, huge, inverted, of mask
// bits no kind has; every operation finishes without recursing and without a map entry per
// character.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chat/input/FontStyleRanges.h"

namespace {

using Bounds = std::vector<std::pair<int32_t, int32_t>>;
using MapBounds = std::map<int64_t, Bounds>;

// Checks the style range operations by writing ranges as plain start and end pairs, building
// records or maps from them, running one operation and reading the pairs back for comparison. Both
// ends of a range belong to it, so {4, 4} is one character. The tag goes into rangeValue, which
// lets a test see whose record survived a merge or a cut. Bulk operations are compared with
// slower, simpler ones on numbers from a seeded generator, and the last test feeds very many and
// very wide ranges.
FontStyleRange Range(int32_t start, int32_t end, int64_t tag = 0) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  range.rangeValue = tag;
  return range;
}

std::vector<FontStyleRange> Ranges(const Bounds& bounds) {
  std::vector<FontStyleRange> ranges;
  // The records all get tag 0, so tests that follow a record's fields build theirs with Range
  // instead.
  for (const auto& [start, end] : bounds) ranges.push_back(Range(start, end));
  return ranges;
}

// Keeps the order of the list, so a comparison of bounds also checks how an operation sorted its
// result.
Bounds BoundsOf(const std::vector<FontStyleRange>& ranges) {
  Bounds bounds;
  for (const FontStyleRange& range : ranges) bounds.emplace_back(range.rangeStart, range.rangeEnd);
  return bounds;
}

// Ordered by start, none inverted, no two sharing a character.
bool SoundRanges(const std::vector<FontStyleRange>& ranges) {
  for (size_t i = 0; i < ranges.size(); ++i) {
    // Equal ends are allowed, since that is a range of one character.
    if (ranges[i].rangeStart > ranges[i].rangeEnd) return false;
    // Ends are inclusive, so {0, 4} and {4, 6} share character 4 and fail, while {0, 4} and {5, 6}
    // only touch and pass.
    if (i > 0 && ranges[i].rangeStart <= ranges[i - 1].rangeEnd) return false;
  }
  return true;
}

// Serves both the map by kind and the map by mask: the keys are written as 64-bit numbers and cast
// to the key type of the map asked for. A key with an empty list is kept.
template <class Map>
Map MapOf(const MapBounds& bounds) {
  Map map;
  for (const auto& [key, list] : bounds)
    map[static_cast<typename Map::key_type>(key)] = Ranges(list);
  return map;
}

// The overload for whole maps. Keys with empty lists stay in the result, so a test can tell an
// emptied entry from a removed one.
template <class Map>
MapBounds BoundsOf(const Map& map) {
  MapBounds bounds;
  for (const auto& [key, list] : map) bounds[key] = BoundsOf(list);
  return bounds;
}

// Every field set, and set differently for each tag.
FontStyleRange FullRecord(int32_t tag) {
  // The tag is also the start, so a record's tag can be read back from its position.
  // FullRecord(19) covers 19 to 22 and has the value 1019.
  FontStyleRange range = Range(tag, tag + 3, 1000 + tag);
  range.rangeTextA = u"file-" + std::u16string(1, char16_t(u'a' + tag % 26));
  range.rangeTextB = u"C:\\pictures\\p.png";
  // Tag 19 gives 190 to 194, so two slots that changed places would be noticed.
  for (int i = 0; i < 5; ++i) range.numbers[i] = uint32_t(tag * 10 + i);
  for (int i = 0; i < 5; ++i) range.texts[i] = std::u16string(size_t(i + 1), u'x');
  range.rangeNumber = uint32_t(tag) + 7;
  range.rangeStateA = 3;
  range.rangeStateB = 4;
  return range;
}

// Compares field by field; a field added to the record has to be added here too, or its loss would
// go unnoticed.
bool SameRecord(const FontStyleRange& a, const FontStyleRange& b) {
  for (int i = 0; i < 5; ++i)
    if (a.numbers[i] != b.numbers[i] || a.texts[i] != b.texts[i]) return false;
  return a.rangeStart == b.rangeStart && a.rangeEnd == b.rangeEnd && a.rangeTextA == b.rangeTextA &&
         a.rangeTextB == b.rangeTextB && a.rangeValue == b.rangeValue &&
         a.rangeNumber == b.rangeNumber && a.rangeStateA == b.rangeStateA &&
         a.rangeStateB == b.rangeStateB;
}

// A small deterministic generator for the cross checks.
struct Lcg {
  // The seed and the running state. A fixed seed gives the same sequence on every run, so a
  // failing round can be repeated.
  uint32_t state;
  // Returns a number from 0 up to below - 1; below has to be greater than 0.
  int32_t Next(int32_t below) {
    // Unsigned arithmetic wraps by definition, which the generator relies on.
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after few steps, so the lowest eight are dropped
    // before the remainder is taken.
    return int32_t((state >> 8) % uint32_t(below));
  }
};

// Kinds to masks: the per-character reading of the combine step, the form every run is
// checked against.
MapBounds CombinedPerCharacter(const FontStyleMaskMap& masks) {
  // One entry for each covered character, sorted by position. That is simple enough to act as the
  // reference but only fit for short ranges.
  std::map<int64_t, int64_t> perPosition;
  // An inverted range covers no character, since the inner loop never starts. The 64-bit counter
  // can step past the largest 32-bit end.
  for (const auto& [mask, ranges] : masks)
    for (const FontStyleRange& range : ranges)
      for (int64_t p = range.rangeStart; p <= range.rangeEnd; ++p) perPosition[p] |= mask;
  MapBounds runs;
  int64_t runMask = 0, runStart = 0, last = 0;
  bool open = false;
  for (const auto& [position, mask] : perPosition) {
    // A run goes on only while the positions are adjacent and the mask is equal. Mask 1 on 0 to 9
    // with mask 2 on 3 to 4 gives the runs 0 to 2, 3 to 4 with mask 3, and 5 to 9.
    if (open && position == last + 1 && mask == runMask) {
      last = position;
      continue;
    }
    if (open) runs[runMask].emplace_back(int32_t(runStart), int32_t(last));
    open = true;
    runMask = mask;
    runStart = last = position;
  }
  // The loop closes a run only when the next one begins, so the last is closed here; with no
  // characters at all nothing is open.
  if (open) runs[runMask].emplace_back(int32_t(runStart), int32_t(last));
  return runs;
}

}  // namespace

TEST(FontStyleRangesTest, KindsAndMasksConvertBothWays) {
  struct Row {
    const char* name;
    // Also says how to read the two maps: with 1, from is keyed by kind and expected by mask, with
    // 0 the other way round.
    int toMasks;
    MapBounds from;
    MapBounds expected;
  };
  // Kinds 1 to 4 have the bits 1, 2, 4 and 8, and kind 19 starts the attachments at 0x100000. Bold
  // and italic overlapping become mask 3, so bold {0, 9} with italic {5, 9} leaves {0, 4} bold and
  // {5, 9} both. Reading back, ranges that overlap merge and ranges that only touch do not: {0, 6}
  // and {5, 9} give {0, 9}, but {0, 4} and {5, 9} stay two.
  const Row rows[] = {
      {"bold then italic over its end combine",
       1,
       {{1, {{0, 9}}}, {2, {{5, 9}}}},
       {{1, {{0, 4}}}, {3, {{5, 9}}}}},
      {"bold alone as it is, no combining",
       1,
       {{1, {{7, 8}, {0, 4}, {2, 3}}}},
       {{1, {{0, 4}, {2, 3}, {7, 8}}}}},
      {"italic inside bold splits it",
       1,
       {{1, {{0, 9}}}, {2, {{3, 4}}}},
       {{1, {{0, 2}, {5, 9}}}, {3, {{3, 4}}}}},
      {"strikethrough, list and attachments under their bits, sorted",
       1,
       {{3, {{4, 5}, {0, 1}}}, {4, {{0, 9}}}, {19, {{2, 2}}}, {24, {{6, 6}}}, {27, {{1, 1}}}},
       {{4, {{0, 1}, {4, 5}}},
        {8, {{0, 9}}},
        {0x100000, {{2, 2}}},
        {0x2000000, {{6, 6}}},
        {0x10000000, {{1, 1}}}}},
      {"kinds of no bit are dropped",
       1,
       {{0, {{0, 1}}}, {5, {{0, 1}}}, {18, {{0, 1}}}, {28, {{1, 2}}}},
       {}},
      {"bold and combined read back as kinds, touching ranges apart",
       0,
       {{1, {{0, 4}}}, {3, {{5, 9}}}},
       {{1, {{0, 4}, {5, 9}}}, {2, {{5, 9}}}}},
      {"a combined range over a bold one merges into it",
       0,
       {{1, {{0, 6}}}, {3, {{5, 9}}}},
       {{1, {{0, 9}}}, {2, {{5, 9}}}}},
      {"list and strikethrough together are dropped", 0, {{4 | 8, {{0, 3}}}}, {}},
      {"inline pictures of two bits never reach the kinds",
       0,
       {{0x20100000, {{0, 0}}}, {0x20800000, {{1, 1}}}},
       {}},
      {"bold of a mask with strikethrough keeps only bold",
       0,
       {{1 | 4, {{2, 3}}}},
       {{1, {{2, 3}}}}},
      {"high bits make a mask of no kind", 0, {{int64_t(1) << 32 | 1, {{0, 3}}}}, {{1, {{0, 3}}}}},
      {"bits of no kind are dropped", 0, {{0x10, {{0, 3}}}, {0x40000000, {{0, 3}}}}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FontStyleRangeMap kinds;
    FontStyleMaskMap masks;
    if (row.toMasks) {
      kinds = MapOf<FontStyleRangeMap>(row.from);
      BuildFontStyleRanges(kinds, masks, 1);
      EXPECT_EQ(BoundsOf(masks), row.expected);
      // Building masks must not sort or merge the kinds it reads, even where the masks come out
      // sorted.
      EXPECT_EQ(BoundsOf(kinds), row.from) << "the source is left alone";
    } else {
      masks = MapOf<FontStyleMaskMap>(row.from);
      BuildFontStyleRanges(kinds, masks, 0);
      EXPECT_EQ(BoundsOf(kinds), row.expected);
    }
  }
}

TEST(FontStyleRangesTest, AnEntryAlreadyThereIsNeverReplaced) {
  // Kinds to masks: the mask map's own strikethrough and bold stay.
  FontStyleRangeMap kinds = MapOf<FontStyleRangeMap>({{1, {{0, 9}}}, {3, {{0, 1}}}});
  FontStyleMaskMap masks = MapOf<FontStyleMaskMap>({{1, {{20, 21}}}, {4, {{5, 6}}}});
  // Both mask entries were there before, so neither bold {0, 9} nor strikethrough {0, 1} gets in.
  BuildFontStyleRanges(kinds, masks, 1);
  EXPECT_EQ(BoundsOf(masks), (MapBounds{{1, {{20, 21}}}, {4, {{5, 6}}}}));

  // Masks to kinds: a kind map's own strikethrough stays; of two masks with the bold bit the
  // first one's ranges make kind 1, then merge with a bold kind already there.
  kinds = MapOf<FontStyleRangeMap>({{1, {{3, 5}}}, {3, {{8, 9}}}});
  masks = MapOf<FontStyleMaskMap>({{4, {{0, 1}}}, {3, {{2, 3}}}, {5, {{6, 7}}}});
  // Mask 3 is taken before mask 5, so bold receives {2, 3}, which joins the existing {3, 5} into
  // {2, 5}. The {6, 7} of mask 5 appears nowhere.
  BuildFontStyleRanges(kinds, masks, 0);
  EXPECT_EQ(BoundsOf(kinds), (MapBounds{{1, {{2, 5}}}, {2, {{2, 3}}}, {3, {{8, 9}}}}));

  FontStyleRangeMap split = MapOf<FontStyleRangeMap>({{2, {{40, 41}}}});
  // Bold comes from mask 3 alone, and the {3, 4} of mask 7 is left out. Italic already has an
  // entry, so {40, 41} stays.
  SplitBoldItalicMasks(MapOf<FontStyleMaskMap>({{3, {{1, 2}}}, {7, {{3, 4}}}}), split);
  EXPECT_EQ(BoundsOf(split), (MapBounds{{1, {{1, 2}}}, {2, {{40, 41}}}}));
}

TEST(FontStyleRangesTest, AttachmentKindsTravelWithEveryField) {
  FontStyleRangeMap kinds;
  // The nine kinds from 19 to 27 get two records each; the distance of 40 keeps the second
  // record's fields apart from the first's.
  for (int32_t kind = 19; kind <= 27; ++kind)
    kinds[kind] = {FullRecord(kind), FullRecord(kind + 40)};
  FontStyleMaskMap masks;
  BuildFontStyleRanges(kinds, masks, 1);
  // Nine masks for nine kinds: no two share a bit, and none is folded into another.
  ASSERT_EQ(masks.size(), 9u);
  FontStyleRangeMap back;
  BuildFontStyleRanges(back, masks, 0);
  ASSERT_EQ(back.size(), 9u);
  for (int32_t kind = 19; kind <= 27; ++kind) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(masks.count(FontStyleKindMask(kind)), 1u);
    // Has to hold before the two records are indexed.
    ASSERT_EQ(back[kind].size(), 2u);
    EXPECT_TRUE(SameRecord(back[kind][0], FullRecord(kind)));
    EXPECT_TRUE(SameRecord(back[kind][1], FullRecord(kind + 40)));
  }

  // The send marks touch the two states and nothing else.
  ClearFontStyleRangeMarks(masks);
  for (const auto& [mask, ranges] : masks)
    for (const FontStyleRange& range : ranges) {
      // FullRecord starts a range at its tag, so the start is enough to rebuild what the record
      // held before its marks were cleared.
      FontStyleRange expected = FullRecord(range.rangeStart);
      // The states were 3 and 4; clearing sets them to 1 and 0 rather than both to 0.
      expected.rangeStateA = 1;
      expected.rangeStateB = 0;
      EXPECT_TRUE(SameRecord(range, expected)) << "mask " << mask;
    }
}

TEST(FontStyleRangesTest, CombinedRunsMatchTheCharactersTheyCover) {
  // Bold and italic of every shape, negative positions, inverted and touching ranges included,
  // against the per-character reading.
  Lcg random{7};
  // Up to four bold and four italic ranges in each round, few and short enough for the
  // per-character reference.
  for (int round = 0; round < 300; ++round) {
    FontStyleMaskMap masks;
    for (int64_t mask : {int64_t(1), int64_t(2)})
      for (int i = random.Next(5); i > 0; --i) {
        // Starts run from -5 to 34, so some ranges begin before the text.
        const int32_t start = random.Next(40) - 5;
        // The end lies between start - 2 and start + 9: the two lowest draws give an inverted
        // range, the third a single character.
        masks[mask].push_back(Range(start, start + random.Next(12) - 2));
      }
    FontStyleMaskMap out;
    CombineBoldItalicRanges(masks, out);
    SCOPED_TRACE(round);
    // The reference gives the longest possible runs in order, so a run split without need fails as
    // well.
    EXPECT_EQ(BoundsOf(out), CombinedPerCharacter(masks));
  }
}

TEST(FontStyleRangesTest, AddingMergesOverlapsAndSubtractingCutsByTheRules) {
  struct Row {
    const char* name;
    Bounds stored;
    // 1 adds the range and 0 takes it away.
    int add;
    std::pair<int32_t, int32_t> range;
    Bounds expected;
  };
  // Adding joins on a shared character, not on touching, and goes on while the grown range reaches
  // others: {4, 10} takes {2, 5}, so it reaches {0, 2}, and with {10, 12} it ends as {0, 12}.
  // Taking away is strict: {5, 12} sticks out beyond {0, 9} and leaves it whole, where
  // MergeStyleRange would cut it to {0, 4}.
  const Row rows[] = {
      {.name = "add over two merges all",
       .stored = {{0, 4}, {7, 10}},
       .add = 1,
       .range = {3, 8},
       .expected = {{0, 10}}},
      {.name = "add apart appends",
       .stored = {{0, 4}},
       .add = 1,
       .range = {6, 8},
       .expected = {{0, 4}, {6, 8}}},
      {.name = "add touching stays apart",
       .stored = {{0, 4}},
       .add = 1,
       .range = {5, 8},
       .expected = {{0, 4}, {5, 8}}},
      {.name = "add grown into an earlier range",
       .stored = {{0, 2}, {10, 12}, {2, 5}},
       .add = 1,
       .range = {4, 10},
       .expected = {{0, 12}}},
      {.name = "subtract inside splits",
       .stored = {{0, 9}},
       .add = 0,
       .range = {3, 5},
       .expected = {{0, 2}, {6, 9}}},
      {.name = "subtract at the start",
       .stored = {{0, 9}},
       .add = 0,
       .range = {0, 4},
       .expected = {{5, 9}}},
      {.name = "subtract the whole",
       .stored = {{0, 9}, {12, 14}},
       .add = 0,
       .range = {0, 9},
       .expected = {{12, 14}}},
      {.name = "subtract past the end leaves it",
       .stored = {{0, 9}},
       .add = 0,
       .range = {5, 12},
       .expected = {{0, 9}}},
      {.name = "subtract before the start leaves it",
       .stored = {{3, 9}},
       .add = 0,
       .range = {0, 5},
       .expected = {{3, 9}}},
      {.name = "subtract at the end",
       .stored = {{0, 9}},
       .add = 0,
       .range = {6, 9},
       .expected = {{0, 5}}},
      {.name = "subtract from the start over two",
       .stored = {{0, 3}, {4, 9}},
       .add = 0,
       .range = {0, 9},
       .expected = {}},
      {.name = "subtract to the end over two",
       .stored = {{4, 9}, {0, 3}},
       .add = 0,
       .range = {0, 9},
       .expected = {}},
      {.name = "subtract over a gap takes both",
       .stored = {{0, 3}, {6, 9}},
       .add = 0,
       .range = {0, 9},
       .expected = {}},
      {.name = "overlapping stored ranges merge before a subtract",
       .stored = {{5, 9}, {0, 9}},
       .add = 0,
       .range = {0, 9},
       .expected = {}},
      {.name = "overlapping stored ranges merge before an add",
       .stored = {{5, 9}, {0, 7}},
       .add = 1,
       .range = {20, 21},
       .expected = {{0, 9}, {20, 21}}},
      {.name = "an inverted stored range is dropped",
       .stored = {{9, 3}, {12, 14}},
       .add = 1,
       .range = {0, 1},
       .expected = {{0, 1}, {12, 14}}},
      // A mention from another client at (22, 18) neither grows nor splits the style.
      {.name = "an inverted subtract takes nothing",
       .stored = {{21, 25}},
       .add = 0,
       .range = {22, 18},
       .expected = {{21, 25}}},
      {.name = "an inverted add adds nothing",
       .stored = {{21, 25}},
       .add = 1,
       .range = {30, 26},
       .expected = {{21, 25}}},
      {.name = "the result is ordered by start",
       .stored = {{10, 12}, {0, 2}},
       .add = 1,
       .range = {5, 6},
       .expected = {{0, 2}, {5, 6}, {10, 12}}},
      {.name = "subtract nothing there",
       .stored = {{0, 3}},
       .add = 0,
       .range = {6, 8},
       .expected = {{0, 3}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<FontStyleRange> ranges = Ranges(row.stored);
    UpdateStyleRanges(ranges, row.add, Range(row.range.first, row.range.second));
    EXPECT_EQ(BoundsOf(ranges), row.expected);
  }

  // The merged range is the new record; a range cut at an end keeps its own fields, the two
  // halves of a split are new.
  std::vector<FontStyleRange> ranges = {Range(0, 4, 1), Range(7, 10, 2)};
  // The added range overlaps both stored ones, so one record is left, with its tag 3.
  UpdateStyleRanges(ranges, 1, Range(3, 8, 3));
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].rangeValue, 3);
  ranges = {Range(0, 9, 1)};
  // Leaves {5, 9} cut at its start, still the stored record with tag 1.
  UpdateStyleRanges(ranges, 0, Range(0, 4));
  EXPECT_EQ(ranges[0].rangeValue, 1);
  // Splits {5, 9} into {5, 5} and {8, 9}. Both are fresh records, so the tag is back to 0.
  UpdateStyleRanges(ranges, 0, Range(6, 7));
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].rangeValue, 0);
}

// The formatting bar's merge: touching ranges join, and taking away cuts whatever it overlaps.
TEST(FontStyleRangesTest, MergingJoinsTouchingRangesAndTakingAwayCutsEveryOverlap) {
  struct Row {
    const char* name;
    Bounds stored;
    // 0 takes the range away; 1 and 2 both add it, 2 being the value used for a marker.
    int mode;
    std::pair<int32_t, int32_t> range;
    Bounds expected;
  };
  // Here touching is enough: {5, 8} closes the gap between {0, 4} and {9, 12} to make {0, 12}.
  // Taking {2, 9} from three ranges trims the first to {0, 1}, drops {5, 6} and trims the last to
  // {10, 12}. The last row starts at the smallest 32-bit number, where start - 1 would overflow.
  const Row rows[] = {
      {.name = "added touching joins on both sides",
       .stored = {{0, 4}, {9, 12}},
       .mode = 1,
       .range = {5, 8},
       .expected = {{0, 12}}},
      {.name = "added apart stays apart, in order",
       .stored = {{9, 12}},
       .mode = 1,
       .range = {0, 4},
       .expected = {{0, 4}, {9, 12}}},
      {.name = "a marker next to a range joins it",
       .stored = {{0, 4}},
       .mode = 2,
       .range = {5, 5},
       .expected = {{0, 5}}},
      {.name = "taken from inside splits",
       .stored = {{0, 9}},
       .mode = 0,
       .range = {3, 5},
       .expected = {{0, 2}, {6, 9}}},
      {.name = "taken past the end shortens",
       .stored = {{0, 9}},
       .mode = 0,
       .range = {5, 12},
       .expected = {{0, 4}}},
      {.name = "taken before the start shortens",
       .stored = {{3, 9}},
       .mode = 0,
       .range = {0, 5},
       .expected = {{6, 9}}},
      {.name = "taken over several removes and cuts",
       .stored = {{0, 3}, {5, 6}, {8, 12}},
       .mode = 0,
       .range = {2, 9},
       .expected = {{0, 1}, {10, 12}}},
      {.name = "one character taken",
       .stored = {{4, 4}, {6, 8}},
       .mode = 0,
       .range = {4, 4},
       .expected = {{6, 8}}},
      {.name = "an inverted range changes nothing",
       .stored = {{0, 4}},
       .mode = 0,
       .range = {3, 1},
       .expected = {{0, 4}}},
      {.name = "at the ends of 32 bits nothing wraps",
       .stored = {{0, 2147483647}},
       .mode = 0,
       .range = {-2147483647 - 1, 5},
       .expected = {{6, 2147483647}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<FontStyleRange> ranges = Ranges(row.stored);
    MergeStyleRange(ranges, row.mode, Range(row.range.first, row.range.second));
    EXPECT_EQ(BoundsOf(ranges), row.expected);
  }
  // The stored range ends at the largest 32-bit number, where looking for a neighbour at end + 1
  // would overflow. The added range ends just before its start, so they touch and join.
  std::vector<FontStyleRange> ranges = {Range(2147483646, 2147483647, 1)};
  MergeStyleRange(ranges, 1, Range(0, 2147483645, 2));
  EXPECT_EQ(BoundsOf(ranges), (Bounds{{0, 2147483647}}));
  EXPECT_EQ(ranges[0].rangeValue, 2) << "the added range's record";
}

TEST(FontStyleRangesTest, ManyAtOnceGiveWhatOneAtATimeGives) {
  // The indexed paths against UpdateStyleRanges one range after another: the same ranges in
  // the same order with the same fields, from disjoint, overlapping and inverted ranges.
  Lcg random{11};
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    // Every fourth round lets the stored ranges overlap; in the others they are kept apart.
    const bool overlapping = round % 4 == 3;
    std::vector<FontStyleRange> stored;
    // Starts move on by 1 to 6 each time, and the tag numbers the records so that a swapped one
    // shows.
    for (int32_t at = random.Next(4), tag = 1; at < 60; at += random.Next(6) + 1, ++tag) {
      const int32_t end = at + random.Next(overlapping ? 10 : 3);
      stored.push_back(Range(at, end, tag));
      // Moves the position to the range's end, so the next start lies after it. A step of 1 then
      // makes the two touch without overlapping.
      if (!overlapping) at = end;
    }
    // Every seventh round ends with an inverted range, which is also out of order.
    if (round % 7 == 0) stored.push_back(Range(30, 25, 99));
    std::vector<FontStyleRange> adds;
    std::vector<TextSpan> spans;
    for (int i = random.Next(8); i > 0; --i) {
      const int32_t start = random.Next(64) - 2;
      // Each tenth round pulls the end back by 3, so some of the ranges to add or take are
      // inverted.
      const int32_t end = start + random.Next(9) - (round % 10 == 0 ? 3 : 0);
      adds.push_back(Range(start, end, 100 + i));
      // The span has the same bounds as the range above, so one draw feeds both the adding and the
      // taking away.
      spans.push_back({start, end});
    }
    // Stored ranges that overlap or are inverted are merged or dropped by the first call.
    NormalizeStyleRanges(stored);
    // Both copies start from the same normalized list, so any difference comes from the two paths
    // alone.
    std::vector<FontStyleRange> oneByOne = stored, atOnce = stored;
    for (const FontStyleRange& add : adds) UpdateStyleRanges(oneByOne, 1, add);
    AddStyleRanges(atOnce, adds);
    // The sizes have to agree before the records are compared by index.
    ASSERT_EQ(oneByOne.size(), atOnce.size());
    for (size_t i = 0; i < atOnce.size(); ++i) EXPECT_TRUE(SameRecord(oneByOne[i], atOnce[i])) << i;

    // Begins again from the stored ranges, not from the result of the adding.
    oneByOne = atOnce = stored;
    // Spans have no fields beyond their bounds, so each is wrapped in a record with tag 0.
    for (const TextSpan& span : spans) UpdateStyleRanges(oneByOne, 0, Range(span.start, span.end));
    SubtractStyleRanges(atOnce, spans);
    ASSERT_EQ(oneByOne.size(), atOnce.size());
    for (size_t i = 0; i < atOnce.size(); ++i) EXPECT_TRUE(SameRecord(oneByOne[i], atOnce[i])) << i;
  }
}

TEST(FontStyleRangesTest, MapOperationsMoveCropAndFitRanges) {
  struct Row {
    const char* name;
    // A lambda without captures converts to this plain pointer, so each row can carry the
    // arguments of its own call.
    void (*operation)(FontStyleRangeMap&);
    MapBounds from;
    // An entry with an empty list and no entry are different results: crop keeps the emptied kind,
    // clamp removes it.
    MapBounds expected;
  };
  // Crop's end is exclusive: with 10 to 20, the range {12, 30} is cut to 12 to 19 and rebased to
  // {2, 9}. Offset adds the second number minus the first, so 4 and 1 move {4, 6} to {1, 3}, and
  // ends too large for 32 bits stop at the maximum. Clamp trims an end that is too far, {4, 30} to
  // {4, 9}, but drops a range with a negative start instead of trimming it.
  const Row rows[] = {
      {"crop keeps what lies inside, rebased",
       [](FontStyleRangeMap& m) { CropStyleRanges(10, 20, m); },
       {{1, {{12, 30}, {25, 27}}}, {2, {{5, 12}, {0, 3}, {19, 19}}}},
       {{1, {{2, 9}}}, {2, {{0, 2}, {9, 9}}}}},
      {"crop leaves an emptied kind",
       [](FontStyleRangeMap& m) { CropStyleRanges(0, 5, m); },
       {{1, {{5, 9}}}, {3, {{-1, -1}}}},
       {{1, {}}, {3, {}}}},
      {"crop drops an inverted range and merges overlapping ones",
       [](FontStyleRangeMap& m) { CropStyleRanges(0, 20, m); },
       {{1, {{9, 3}, {6, 10}, {4, 8}}}},
       {{1, {{4, 10}}}}},
      {"crop keeps attachments that share a place",
       [](FontStyleRangeMap& m) { CropStyleRanges(2, 20, m); },
       {{24, {{7, 7}, {7, 7}}}},
       {{24, {{5, 5}, {5, 5}}}}},
      {"offset moves both ends",
       [](FontStyleRangeMap& m) { OffsetStyleRanges(4, 1, m); },
       {{1, {{4, 6}}}, {2, {{0, 0}}}},
       {{1, {{1, 3}}}, {2, {{-3, -3}}}}},
      {"offset never wraps",
       [](FontStyleRangeMap& m) { OffsetStyleRanges(0, 2000000000, m); },
       {{1, {{2000000000, 2000000001}}}},
       {{1, {{INT32_MAX, INT32_MAX}}}}},
      {"ends move one past within the limit",
       [](FontStyleRangeMap& m) { ExtendStyleRangeEnds(m, 10); },
       {{1, {{0, 4}, {8, 9}, {5, 10}}}},
       {{1, {{0, 5}, {8, 10}, {5, 10}}}}},
      {"clamp to ten characters",
       [](FontStyleRangeMap& m) { ClampFontStyleRanges(u"0123456789", m); },
       {{1, {{0, 9}, {12, 20}}}, {2, {{12, 20}}}, {3, {{4, 30}, {-1, -1}, {-2, 3}}}},
       {{1, {{0, 9}}}, {3, {{4, 9}}}}},
      {"clamp drops an inverted range and orders the rest",
       [](FontStyleRangeMap& m) { ClampFontStyleRanges(u"0123456789", m); },
       {{1, {{9, 3}, {5, 6}, {0, 2}}}, {2, {{8, 1}}}},
       {{1, {{0, 2}, {5, 6}}}}},
      {"clamp to an empty text",
       [](FontStyleRangeMap& m) { ClampFontStyleRanges(u"", m); },
       {{1, {{0, 0}, {3, 5}}}, {4, {{0, 9}}}},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FontStyleRangeMap map = MapOf<FontStyleRangeMap>(row.from);
    // Works in place. Extending only moves the ends, so its result may hold overlapping ranges in
    // their old order.
    row.operation(map);
    EXPECT_EQ(BoundsOf(map), row.expected);
  }
}

TEST(FontStyleRangesTest, AnotherClientsRangesThatDoNotFitTheTextAreDropped) {
  struct Row {
    const char* name;
    // Keyed by mask. Mask bits of attachments are treated apart from those of text styles.
    MapBounds from;
    MapBounds expected;
  };
  // The text is ten characters long.
  const Row rows[] = {
      {"a start of -1", {{1, {{-1, 3}, {5, 6}}}}, {{1, {{5, 6}}}}},
      {"an end beyond the text", {{2, {{4, 10}, {0, 1}}}}, {{2, {{0, 1}}}}},
      {"a start after the end", {{3, {{9, 3}}}, {4, {{0, 9}}}}, {{4, {{0, 9}}}}},
      {"all of one mask's ranges bad", {{1, {{-1, -1}}}, {2, {{2, 3}}}}, {{2, {{2, 3}}}}},
      {"attachments are left to their own item",
       {{0x2000000, {{10, 10}}}, {0x20800000, {{-1, -1}}}},
       {{0x2000000, {{10, 10}}}, {0x20800000, {{-1, -1}}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FontStyleMaskMap masks = MapOf<FontStyleMaskMap>(row.from);
    // With a length of 10 the last valid end is 9, so {4, 10} goes. A range that does not fit is
    // dropped whole, never trimmed, and a mask left with no range loses its entry.
    DropStyleRangesOutside(masks, 10);
    EXPECT_EQ(BoundsOf(masks), row.expected);
  }
}

TEST(FontStyleRangesTest, MentionsComeOutOfStylesButStayInTheList) {
  FontStyleRangeMap map =
      MapOf<FontStyleRangeMap>({{1, {{0, 12}}}, {2, {{4, 8}, {20, 25}}}, {4, {{0, 12}}}});
  MentionRangeInfo mention;
  mention.start = 4;
  mention.end = 8;
  MentionRangeInfo later;
  later.start = 20;
  later.end = 22;
  // Bold {0, 12} loses 4 to 8 and splits, italic {4, 8} vanishes and italic {20, 25} keeps {23,
  // 25}. Kind 4, the list, stays whole although the first mention lies inside it.
  ExcludeRangesFromStyleMap(map, {mention, later});
  EXPECT_EQ(BoundsOf(map), (MapBounds{{1, {{0, 3}, {9, 12}}}, {2, {{23, 25}}}, {4, {{0, 12}}}}));
}

TEST(FontStyleRangesTest, SpansConvertAndMerge) {
  FontStyleRangeMap kinds = MapOf<FontStyleRangeMap>({{1, {{0, 4}, {6, 9}}}, {2, {}}});
  TextSpanMap spans;
  spans[3] = {{1, 2}};
  // 1 turns ranges into spans and 0, further down, turns spans into ranges. The entry for 3 was
  // there before and remains beside the new one for 1.
  ConvertStyleRangeSpans(kinds, spans, 1);
  ASSERT_EQ(spans.size(), 2u) << "an empty kind is not inserted";
  ASSERT_EQ(spans[1].size(), 2u);
  EXPECT_EQ(spans[1][1].start, 6);
  EXPECT_EQ(spans[1][1].end, 9);

  FontStyleRangeMap back = MapOf<FontStyleRangeMap>({{3, {{7, 7}}}});
  // Kind 3 is in both maps with different bounds; the range already in the target, {7, 7}, stays.
  ConvertStyleRangeSpans(back, spans, 0);
  EXPECT_EQ(BoundsOf(back), (MapBounds{{1, {{0, 4}, {6, 9}}}, {3, {{7, 7}}}}));

  TextSpanMap target;
  target[1] = {{0, 2}, {10, 12}};
  TextSpanMap source;
  // {2, 10} shares character 2 with {0, 2} and character 10 with {10, 12}, so all three become {0,
  // 12}, while {14, 15} stays apart.
  source[1] = {{2, 10}, {14, 15}};
  source[5] = {{1, 1}};
  source[6] = {};
  MergeSpanMaps(source, target);
  // The entries are 1 and 5; the empty list under 6 is not copied.
  ASSERT_EQ(target.size(), 2u);
  ASSERT_EQ(target[1].size(), 2u);
  EXPECT_EQ(target[1][0].start, 0);
  EXPECT_EQ(target[1][0].end, 12);
  EXPECT_EQ(target[1][1].start, 14);
  ASSERT_EQ(target[5].size(), 1u);

  std::vector<TextSpan> list = {{0, 4}};
  AddSpanMerging(list, 5, 6);
  EXPECT_EQ(list.size(), 2u) << "touching spans stay apart";
}

TEST(FontStyleRangesTest, RangesFromAnotherClientCostNoRecursionOrMemoryPerCharacter) {
  // Ten thousand overlapping ranges, each reaching into the next: one add takes them all.
  std::vector<FontStyleRange> overlapping;
  // The ranges are {0, 3}, {2, 5}, {4, 7} and so on, the last one being {19998, 20001}.
  for (int32_t i = 0; i < 10000; ++i) overlapping.push_back(Range(i * 2, i * 2 + 3));
  std::vector<FontStyleRange> merged = overlapping;
  // The added character is already covered, so the single range expected comes from merging the
  // stored ones. A call nested once per range would go ten thousand deep here.
  UpdateStyleRanges(merged, 1, Range(0, 0));
  EXPECT_EQ(BoundsOf(merged), (Bounds{{0, 9999 * 2 + 3}}));

  // As masks read back: bold and combined ranges overlapping each other.
  FontStyleMaskMap masks;
  masks[1] = overlapping;
  // Mask 3 feeds both kinds, so bold gets the same ranges twice and must still come out as one.
  masks[3] = overlapping;
  FontStyleRangeMap kinds;
  BuildFontStyleRanges(kinds, masks, 0);
  EXPECT_EQ(BoundsOf(kinds[1]), (Bounds{{0, 9999 * 2 + 3}}));
  EXPECT_EQ(BoundsOf(kinds[2]), (Bounds{{0, 9999 * 2 + 3}}));

  // And mentions taken out of them, every second one shared with a range's start.
  std::vector<MentionRangeInfo> mentions;
  // The mentions are {0, 1}, {4, 5}, {8, 9} and so on, each followed by two characters that no
  // mention covers.
  for (int32_t i = 0; i < 10000; i += 2) {
    MentionRangeInfo mention;
    mention.start = i * 2;
    mention.end = i * 2 + 1;
    mentions.push_back(mention);
  }
  FontStyleRangeMap styles;
  styles[1] = overlapping;
  ExcludeRangesFromStyleMap(styles, mentions);
  // The first mention sits at the very start, so nothing is left before it and one piece remains
  // after each: {2, 3}, {6, 7} and at last {19998, 20001}.
  EXPECT_EQ(styles[1].size(), mentions.size());
  EXPECT_TRUE(SoundRanges(styles[1]));

  // A range over two thousand million characters combines as a few runs.
  masks.clear();
  masks[1] = {Range(0, 2000000000)};
  // Italic covers the last eleven characters of the bold range and one near its start, so the
  // expected result has only four runs; an entry per character would need two thousand million.
  masks[2] = {Range(1999999990, 2000000000), Range(5, 5)};
  FontStyleMaskMap combined;
  CombineBoldItalicRanges(masks, combined);
  EXPECT_EQ(BoundsOf(combined),
            (MapBounds{{1, {{0, 4}, {6, 1999999989}}}, {3, {{5, 5}, {1999999990, 2000000000}}}}));
  // Italic runs to the largest 32-bit number, so the position just after its end does not fit in
  // 32 bits.
  kinds = MapOf<FontStyleRangeMap>({{1, {{0, 2000000000}}}, {2, {{0, INT32_MAX}}}});
  // Entries already in the target are never replaced, so the masks of the step before have to go
  // first.
  masks.clear();
  BuildFontStyleRanges(kinds, masks, 1);
  EXPECT_EQ(BoundsOf(masks), (MapBounds{{2, {{2000000001, INT32_MAX}}}, {3, {{0, 2000000000}}}}));
}
