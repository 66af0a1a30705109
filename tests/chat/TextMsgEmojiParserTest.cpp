// The message text parser over the chat manager's emoji catalogue after a sign-in, with
// catalogue emojis the test adds: where the emoji of a text are, the text with each emoji
// one position, short cuts, positions of mentions and styles in both forms, and the plain
// text helpers (keywords, addresses, words). Remote texts and spans may be anything: they
// never make the parser read past a text.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "emoji/EmojiHelper.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/TextMsgEmojiParserTestApi.h"
#include "vadorar/FileName.h"
#include "win32/Utf.h"

namespace {

using RangeList = ITextMsgEmojiParser::RangeList;
using Records = ITextMsgEmojiParser::EmojiRangeList;
using Spans = ITextMsgEmojiParser::SpanList;

// Each of these characters lies outside the basic plane, so it takes two UTF-16 units, and one
// emoji at unit 1 has the range 1 to 3. This extra unit is what the shifting and length tests
// below count.
const std::u16string kGrin = u"\U0001F600";
const std::u16string kSmile = u"\U0001F642";
const std::u16string kThumbs = u"\U0001F44D";
// Three surrogate pairs and two joiners make 8 units for one emoji, so collapsing it to one
// position saves 7.
const std::u16string kFamily = u"\U0001F468\u200D\U0001F469\u200D\U0001F466";
// Built-in emoji n is the private-use character U+100000 + n.
const std::u16string kBuiltin0 = u"\U00100000";
const std::u16string kBuiltin3 = u"\U00100003";
const std::u16string kBuiltin19 = u"\U00100013";

// The end is one past the last unit: Span(6, 8, 0, 0) covers units 6 and 7. The set index travels
// in styleKind and the position within the set in styleValue.
MessageSpanInfo Span(UINT start, UINT end, UINT setIndex, UINT position) {
  MessageSpanInfo span;
  span.start = start;
  span.end = end;
  span.styleKind = setIndex;
  span.styleValue = position;
  return span;
}

// Keeps just the bounds, in the order of the records, so a comparison with a RangeList also checks
// the order.
RangeList PositionsOf(const Records& records) {
  RangeList positions;
  for (const EmojiRangeInfo& record : records) positions.emplace_back(record.start, record.end);
  return positions;
}

// Signs in and adds known emojis to the chat manager's catalogue before each test. The item
// pointers are kept because records of catalogue emojis carry the item's address as their
// identity.
class TextMsgEmojiParserTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the host is used.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    // The sign-in is scripted first and pumped before the chat manager is fetched; the helper
    // comes from that manager, so this order has to stay.
    Pump();
    CChatUIManager* chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    helper = chat->GetEmojiHelper();
    ASSERT_NE(helper, nullptr);
    grin = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f600", {}, u":grinning:");
    smile = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f642", {}, u":slightly_smiling:");
    thumbs = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f44d", {}, u":thumbsup:");
    // The family has two codes: one without joiners and one with the joiners as they stand in a
    // text. Where both are the same, the second code is left empty.
    family = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f468-1f469-1f466",
                                                   "1f468-200d-1f469-200d-1f466", u":family:");
    // The plain digit is listed on purpose: the tests then show that a lone "1" is still text,
    // while "1" followed by U+FE0F and U+20E3 is the keycap.
    EmojiHelperTestApi::AddCatalogueEmoji(*helper, "31", {}, u":one:");
    EmojiHelperTestApi::AddCatalogueEmoji(*helper, "31-20e3", "31-fe0f-20e3", u":keycap_one:");
  }

  // Builds the image path expected in a catalogue record. The file name is the emoji's first code,
  // such as 1f600.svg.
  Vrel::CStringW ImagePath(const char16_t* code) {
    return Vrel::CFileName::GetSpecialDirectory(5, false) + u"\\Emojis\\" + code + u".svg";
  }

  CEmojiHelper* helper = nullptr;
  IEmojiItem* grin = nullptr;
  IEmojiItem* smile = nullptr;
  IEmojiItem* thumbs = nullptr;
  IEmojiItem* family = nullptr;
  CTextMsgEmojiParser parser;
};

TEST_F(TextMsgEmojiParserTest, TheChatManagerHandsOutOneCatalogue) {
  EXPECT_EQ(GetChatUIManager()->GetEmojiHelper(), helper);
  // Twenty built-ins mean positions 0 to 19, which is why kBuiltin19 is the last one and position
  // 25 can serve below as one that does not exist.
  EXPECT_EQ(helper->GetBuiltinEmojis().size(), 20u);
}

TEST_F(TextMsgEmojiParserTest, ATextWithoutEmojiStaysAsItIs) {
  for (const char16_t* source : {u"", u"plain words", u"1 # * 2 \u2714"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(source));
    const Vrel::CStringW text = source;
    // The outputs start with stale content, so the checks fail if a parse that finds nothing
    // leaves them untouched.
    Records records = {EmojiRangeInfo{}};
    Vrel::CStringW stripped = u"left over";
    parser.ParseEmoji(text, records, stripped);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(stripped, text);
    records = {EmojiRangeInfo{}};
    EXPECT_TRUE(parser.ParseEmojiWithSpans(text, {}, records, stripped));
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(stripped, text);
    // An empty list does not count as collapsed, although the parse itself returned true.
    EXPECT_FALSE(parser.AreRangesCollapsed(records));
    Vrel::CStringW replaced = text;
    parser.ReplaceEmojiWithShortcuts(replaced);
    EXPECT_EQ(replaced, text);
    parser.ReplaceEmojiWithShortcutsBySpans(replaced, {});
    EXPECT_EQ(replaced, text);
    EXPECT_EQ(parser.GetEmojiExtraLength(text, {}), 0);
  }
}

TEST_F(TextMsgEmojiParserTest, EmojiAreReplacedByTheirShortCuts) {
  // The spans of a row matter just when bySpans is set. Without spans, built-ins are found by
  // their text; with spans, a built-in needs a span that names it, while catalogue emojis are
  // found by the scan either way.
  struct Row {
    const char* name;
    std::u16string text;
    bool bySpans;
    Spans spans;
    std::u16string expected;
  };
  // Short cuts are longer than the emojis they replace: ":grinning:" has 10 units for 2, so
  // replacing the first of two neighbours moves the second by 8. The rows with adjacent emojis
  // catch a replacement that works with outdated positions, and the last row gives its spans out
  // of text order.
  const Row rows[] = {
      {.name = "a built-in",
       .text = u"hi " + kBuiltin0 + u"!",
       .bySpans = false,
       .spans = {},
       .expected = u"hi :smile:!"},
      {.name = "the last built-in",
       .text = kBuiltin19,
       .bySpans = false,
       .spans = {},
       .expected = u":party:"},
      {.name = "a catalogue emoji",
       .text = u"ok " + kSmile,
       .bySpans = false,
       .spans = {},
       .expected = u"ok :slightly_smiling:"},
      {.name = "two adjacent catalogue emoji keep their order",
       .text = u"a" + kGrin + kSmile + u"b",
       .bySpans = false,
       .spans = {},
       .expected = u"a:grinning::slightly_smiling:b"},
      {.name = "a built-in before a catalogue emoji",
       .text = kBuiltin0 + kGrin,
       .bySpans = false,
       .spans = {},
       .expected = u":smile::grinning:"},
      {.name = "a family written with joiners",
       .text = kFamily + u"!",
       .bySpans = false,
       .spans = {},
       .expected = u":family:!"},
      {.name = "a keycap",
       .text = u"1\uFE0F\u20E3 and 1",
       .bySpans = false,
       .spans = {},
       .expected = u":keycap_one: and 1"},
      {.name = "a built-in its span names",
       .text = u"x" + kBuiltin0,
       .bySpans = true,
       .spans = {Span(1, 3, 0, 0)},
       .expected = u"x:smile:"},
      {.name = "a built-in no span names stays",
       .text = u"x" + kBuiltin0,
       .bySpans = true,
       .spans = {},
       .expected = u"x" + kBuiltin0},
      {.name = "a catalogue emoji without spans",
       .text = kThumbs + kThumbs,
       .bySpans = true,
       .spans = {},
       .expected = u":thumbsup::thumbsup:"},
      {.name = "spans of two built-ins around an emoji",
       .text = kBuiltin0 + kGrin + kBuiltin3,
       .bySpans = true,
       .spans = {Span(4, 6, 0, 3), Span(0, 2, 0, 0)},
       .expected = u":smile::grinning::tongue_out:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW text = row.text;
    if (row.bySpans) parser.ReplaceEmojiWithShortcutsBySpans(text, row.spans);
    else parser.ReplaceEmojiWithShortcuts(text);
    EXPECT_EQ(text, Vrel::CStringW(row.expected));
  }
}

TEST_F(TextMsgEmojiParserTest, ParsedEmojiSitAtTheirPlacesInTheTextWithoutEmoji) {
  // a, grin (1-2), smile (3-4), b, built-in 0 (6-7), c
  const Vrel::CStringW text(u"a" + kGrin + kSmile + u"b" + kBuiltin0 + u"c");
  Records records;
  Vrel::CStringW stripped;
  // The built-in is at units 6 and 7, so its span ends at 8. The two catalogue emojis need no
  // span.
  ASSERT_TRUE(parser.ParseEmojiWithSpans(text, {Span(6, 8, 0, 0)}, records, stripped));
  EXPECT_EQ(stripped, Vrel::CStringW(u"abc"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(parser.AreRangesCollapsed(records));
  // Positions count in "abc", where emojis take no room at all. Each start loses the full length
  // of the emojis before it: 1, then 3 - 2 = 1, then 6 - 4 = 2. Two neighbours therefore share a
  // position, and their order in the list is what keeps them apart.
  EXPECT_EQ(PositionsOf(records), (RangeList{{1, 1}, {1, 1}, {2, 2}}));
  // Type 8 marks a catalogue emoji, whose identity is the item's address; type 2 marks a built-in,
  // whose identity is its position in the set. An identity can be read correctly only together
  // with the type.
  EXPECT_EQ(records[0].type, 8);
  EXPECT_EQ(records[0].identity, reinterpret_cast<INT_PTR>(grin));
  EXPECT_EQ(records[0].image, ImagePath(u"1f600"));
  EXPECT_EQ(records[1].identity, reinterpret_cast<INT_PTR>(smile));
  EXPECT_EQ(records[1].image, ImagePath(u"1f642"));
  EXPECT_EQ(records[2].type, 2);
  EXPECT_EQ(records[2].identity, 0);
  EXPECT_EQ(records[2].image, Vrel::CStringW(u"km_emoji_0.png"));

  // Found by its text instead of a span, the built-in lands at the same place.
  Records byText;
  parser.ParseEmoji(text, byText, stripped);
  EXPECT_EQ(stripped, Vrel::CStringW(u"abc"));
  EXPECT_EQ(PositionsOf(byText), PositionsOf(records));
  ASSERT_EQ(byText.size(), 3u);
  EXPECT_EQ(byText[2].type, 2);
  EXPECT_EQ(byText[2].image, Vrel::CStringW(u"km_emoji_0.png"));

  // The offset is added to both bounds, so collapsed records stay collapsed.
  parser.OffsetEmojiRanges(records, 5);
  EXPECT_EQ(PositionsOf(records), (RangeList{{6, 6}, {6, 6}, {7, 7}}));
}

TEST_F(TextMsgEmojiParserTest, ASpanCountsOnlyOverItsEmojiInsideTheText) {
  const Vrel::CStringW text(u"ab" + kBuiltin0);  // the built-in at 2-3, length 4
  struct Row {
    const char* name;
    MessageSpanInfo span;
    bool counts;
  };
  // Unsigned bounds need care here: 0xFFFFFFF0 to 0xFFFFFFF2 has the right length of 2, so a check
  // of the length alone would accept it. A span counts when it lies inside the 4 units and the
  // text under it is the built-in that it names.
  const Row rows[] = {
      {"over its emoji", Span(2, 4, 0, 0), true},
      {"naming another emoji", Span(2, 4, 0, 1), false},
      {"one unit off", Span(1, 3, 0, 0), false},
      {"start -1", Span(UINT(-1), 4, 0, 0), false},
      {"end -1", Span(2, UINT(-1), 0, 0), false},
      {"start after end", Span(4, 2, 0, 0), false},
      {"end beyond the text", Span(2, 5, 0, 0), false},
      {"beyond the text", Span(10, 12, 0, 0), false},
      {"near the top of the range", Span(0xFFFFFFF0u, 0xFFFFFFF2u, 0, 0), false},
      {"the second set", Span(2, 4, 1, 0), false},
      {"an unknown set", Span(2, 4, 7, 0), false},
      {"a position no built-in has", Span(2, 4, 0, 25), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Records records;
    parser.FindEmojiRanges(text, {row.span}, records);
    ASSERT_EQ(records.size(), row.counts ? 1u : 0u);
    // One two-unit emoji takes one unit more than its single position, so the extra length is 1; a
    // refused span adds nothing.
    EXPECT_EQ(parser.GetEmojiExtraLength(text, {row.span}), row.counts ? 1 : 0);
    Vrel::CStringW stripped;
    parser.ParseEmojiWithSpans(text, {row.span}, records, stripped);
    // A refused span leaves the built-in in the text, because this parse does not look for
    // built-ins by their text.
    EXPECT_EQ(stripped, row.counts ? Vrel::CStringW(u"ab") : text);
    if (!row.counts) continue;
    // FindEmojiRanges filled the records first, but ParseEmojiWithSpans has since replaced them,
    // so the range 2 to 4 is now the position 2.
    EXPECT_EQ(PositionsOf(records), (RangeList{{2, 2}}));
    EXPECT_EQ(records[0].type, 2);
    EXPECT_EQ(records[0].image, Vrel::CStringW(u"km_emoji_0.png"));
  }
}

TEST_F(TextMsgEmojiParserTest, ASpanAndTheScanFindingOneEmojiCollapseNothing) {
  // The catalogue also lists the built-in's code: the span and the scan both find it.
  EmojiHelperTestApi::AddCatalogueEmoji(*helper, "100000", {}, u":private:");
  const Vrel::CStringW text(u"x" + kBuiltin0 + u"y");
  const Spans spans = {Span(1, 3, 0, 0)};
  Records records;
  Vrel::CStringW stripped;
  // True does not mean that the records were collapsed. Here both finds cover 1 to 3, the records
  // stay ranges, and AreRangesCollapsed is what tells the two outcomes apart.
  EXPECT_TRUE(parser.ParseEmojiWithSpans(text, spans, records, stripped));
  EXPECT_EQ(PositionsOf(records), (RangeList{{1, 3}, {1, 3}}));
  // For equal ranges the record from the span comes before the one from the scan.
  EXPECT_EQ(records[0].type, 2);
  EXPECT_EQ(records[1].type, 8);
  EXPECT_FALSE(parser.AreRangesCollapsed(records));
  Vrel::CStringW replaced = text;
  parser.ReplaceEmojiWithShortcutsBySpans(replaced, spans);
  // With two records over the same units there is no clear replacement, so the text stays whole
  // instead of being replaced twice.
  EXPECT_EQ(replaced, text);
}

TEST_F(TextMsgEmojiParserTest, RemoteTextAndSpansNeverReadPastTheText) {
  // A catalogue emoji that begins inside the built-in: the scan's match overlaps the span.
  EmojiHelperTestApi::AddCatalogueEmoji(*helper, "dc00-78", {}, u":odd:");
  {
    SCOPED_TRACE("a span overlapping the scan's match");
    const Vrel::CStringW text(u"a" + kBuiltin0 + u"xb");
    const Spans spans = {Span(1, 3, 0, 0)};
    Records records;
    Vrel::CStringW stripped;
    parser.ParseEmojiWithSpans(text, spans, records, stripped);
    // U+100000 is the pair DBC0 DC00 at units 1 and 2. The added emoji DC00 followed by "x"
    // matches units 2 and 3, so the ranges 1 to 3 and 2 to 4 share unit 2.
    EXPECT_EQ(PositionsOf(records), (RangeList{{1, 3}, {2, 4}}));
    Vrel::CStringW replaced = text;
    parser.ReplaceEmojiWithShortcutsBySpans(replaced, spans);
    EXPECT_EQ(replaced, text);
    std::vector<MentionRangeInfo> mentions = {{u"id", 4, 4, 1}};
    parser.ShiftMentionRanges(text, spans, mentions, false);
    // Overlapping records are each counted in full: both end at or before 4 and carry one extra
    // unit, so the mention moves from 4 to 2.
    EXPECT_EQ(mentions[0].start, 2);
  }
  {
    SCOPED_TRACE("thousands of spans over one emoji");
    const Vrel::CStringW text(kBuiltin0 + u"z");
    // Repeated spans are not merged: each gives its own record. The equal ranges cannot be
    // collapsed, yet the emoji is still taken out of the text once and "z" remains.
    const Spans spans(5000, Span(0, 2, 0, 0));
    Records records;
    Vrel::CStringW stripped;
    parser.ParseEmojiWithSpans(text, spans, records, stripped);
    ASSERT_EQ(records.size(), 5000u);
    for (const EmojiRangeInfo& record : records)
      ASSERT_EQ(std::make_pair(record.start, record.end), std::make_pair(0, 2));
    EXPECT_EQ(stripped, Vrel::CStringW(u"z"));
  }
  {
    SCOPED_TRACE("100,000 units of digits");
    std::u16string digits;
    // Every tenth unit is the digit "1", which the catalogue lists, so the scan meets 10,000
    // candidates and must turn down each one.
    for (int i = 0; i < 100000; ++i) digits += char16_t(u'0' + i % 10);
    const Vrel::CStringW text(digits);
    // One span starts at the highest unsigned value, one crosses the end of the 100,000 units, and
    // one lies wholly beyond it.
    const Spans spans = {Span(UINT(-1), 2, 0, 0), Span(99999, 100001, 0, 0),
                         Span(200000, 200002, 0, 0)};
    Records records;
    Vrel::CStringW stripped;
    parser.ParseEmojiWithSpans(text, spans, records, stripped);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(stripped, text);
    parser.ParseEmoji(text, records, stripped);
    EXPECT_TRUE(records.empty());
    RangeList runs;
    EXPECT_TRUE(parser.FindEmojiRuns(text, runs));
    EXPECT_TRUE(runs.empty());
    Vrel::CStringW replaced = text;
    parser.ReplaceEmojiWithShortcutsBySpans(replaced, spans);
    EXPECT_EQ(replaced, text);
    std::vector<Vrel::CStringW> words;
    parser.SplitWords(text, words);
    // Without any separator the whole text is one word.
    EXPECT_EQ(words, std::vector<Vrel::CStringW>{text});
  }
}

TEST_F(TextMsgEmojiParserTest, CollapsingSortsStrictlyAndRefusesOverlaps) {
  struct Row {
    const char* name;
    RangeList input;
    bool collapsed;
    RangeList output;
  };
  // Sorting goes by start, then end, which puts 2 to 2 before 2 to 4. Each start then loses the
  // lengths before it: 6 to 8 after 1 to 3 becomes 6 - 2 = 4. The overlap rows come back sorted
  // but otherwise unchanged, whereas the reversed range is met during the walk, when 0 to 2 has
  // already become a position.
  const Row rows[] = {
      {"in order", {{1, 3}, {3, 5}, {6, 8}}, true, {{1, 1}, {1, 1}, {2, 2}}},
      {"out of order", {{6, 8}, {1, 3}}, true, {{1, 1}, {4, 4}}},
      {"touching", {{0, 2}, {2, 4}}, true, {{0, 0}, {0, 0}}},
      {"an empty range at another's start", {{2, 4}, {2, 2}}, true, {{2, 2}, {2, 2}}},
      {"nothing", {}, true, {}},
      {"the same range twice", {{2, 4}, {2, 4}}, false, {{2, 4}, {2, 4}}},
      {"overlapping", {{5, 9}, {0, 6}}, false, {{0, 6}, {5, 9}}},
      {"one inside another", {{3, 4}, {0, 10}}, false, {{0, 10}, {3, 4}}},
      {"an empty range inside another", {{0, 4}, {2, 2}}, false, {{0, 4}, {2, 2}}},
      {"a reversed range stops the walk",
       {{6, 8}, {5, 3}, {0, 2}},
       false,
       {{0, 0}, {5, 3}, {6, 8}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Records records;
    // Type, identity and image are fillers; the expectations concern the bounds alone.
    for (const auto& [start, end] : row.input) records.push_back({start, end, 8, 0, {}});
    EXPECT_EQ(TextMsgEmojiParserTestApi::CollapseEmojiRanges(parser, records), row.collapsed);
    EXPECT_EQ(PositionsOf(records), row.output);
  }

  // Ranges crafted so that no consistent order by "ends before the other starts" exists:
  // nested, equal, reversed and touching ranges mixed. They end sorted by start, then end.
  Records crafted;
  for (int i = 0; i < 3000; ++i) {
    // 7919 and 500 have no common factor, so the starts jump about the whole span of 0 to 499
    // instead of rising. The largest product is below 24 million and fits an int.
    const int at = (i * 7919) % 500;
    switch (i % 4) {
      case 0: crafted.push_back({at, at + 3, 8, 0, {}}); break;
      case 1: crafted.push_back({0, 1000, 8, 0, {}}); break;
      case 2: crafted.push_back({at + 2, at, 8, 0, {}}); break;
      default: crafted.push_back({at, at, 8, 0, {}}); break;
    }
  }
  EXPECT_FALSE(TextMsgEmojiParserTestApi::CollapseEmojiRanges(parser, crafted));
  // The size check comes first, since the comparison of neighbours alone would not notice lost
  // records.
  ASSERT_EQ(crafted.size(), 3000u);
  for (size_t k = 1; k < crafted.size(); ++k)
    ASSERT_LE(std::make_pair(crafted[k - 1].start, crafted[k - 1].end),
              std::make_pair(crafted[k].start, crafted[k].end));
}

// Texts are removed by length, not in the order given: "abcb" loses "abc" and becomes "b", which
// the shorter text then removes. The repeated "b" changes nothing, and an empty list leaves the
// text as it is.
TEST_F(TextMsgEmojiParserTest, EmojiTextsAreRemovedLongestFirstOnceEach) {
  // Shortest first would leave "ac": the longer text must go whole before the shorter one.
  EXPECT_EQ(TextMsgEmojiParserTestApi::RemoveEmojiTexts(parser, u"abcb", {u"b", u"abc", u"b"}),
            Vrel::CStringW(u""));
  EXPECT_EQ(TextMsgEmojiParserTestApi::RemoveEmojiTexts(parser, u"abc", {}),
            Vrel::CStringW(u"abc"));
}

// A list is collapsed when it has at least one record and each has equal bounds that are not
// negative. The empty list thus gives false here, although collapsing an empty list succeeds.
TEST_F(TextMsgEmojiParserTest, RangesAreCollapsedOnlyWhenEveryOneIsAPosition) {
  struct Row {
    const char* name;
    RangeList ranges;
    bool collapsed;
  };
  const Row rows[] = {
      {"none", {}, false},
      {"positions", {{0, 0}, {4, 4}}, true},
      {"one still a range", {{0, 0}, {4, 6}}, false},
      {"a negative position", {{-1, -1}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Records records;
    for (const auto& [start, end] : row.ranges) records.push_back({start, end, 8, 0, {}});
    EXPECT_EQ(parser.AreRangesCollapsed(records), row.collapsed);
  }
}

TEST_F(TextMsgEmojiParserTest, BuiltinsAndGivenItemsAreFoundByTheirTexts) {
  // built-in 3 (0-1), space, a, space, built-in 0 (5-6), built-in 0 (7-8), grin (9-10)
  const Vrel::CStringW text(kBuiltin3 + u" a " + kBuiltin0 + kBuiltin0 + kGrin);
  Records records;
  parser.FindBuiltinEmoji(text, records);
  // The records follow the order of the built-ins, not of the text: both places of built-in 0 come
  // before built-in 3 at the start. A caller that needs text order has to sort them.
  EXPECT_EQ(PositionsOf(records), (RangeList{{5, 7}, {7, 9}, {0, 2}}));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].identity, 0);
  EXPECT_EQ(records[2].identity, 3);
  EXPECT_EQ(records[2].image, Vrel::CStringW(u"km_emoji_3.png"));

  // Of the given items only the built-in 3 is looked for by its text (catalogue items come
  // from the scan, an item without text finds nothing).
  CEmojiItem textless;
  // The call replaces the three earlier records. Built-in 0 stands twice in the text but is not
  // among the given items, so it is not reported.
  parser.FindEmojiOfSet(text, {helper->GetEmojiItem(0, 3), grin, &textless}, records);
  EXPECT_EQ(PositionsOf(records), (RangeList{{0, 2}, {9, 11}}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].identity, 3);
  EXPECT_EQ(records[1].identity, reinterpret_cast<INT_PTR>(grin));
}

TEST_F(TextMsgEmojiParserTest, RunsOfAdjacentCatalogueEmojiHaveInclusiveEnds) {
  RangeList runs = {{7, 7}};
  EXPECT_TRUE(parser.FindEmojiRuns(Vrel::CStringW(kGrin + kSmile + u"x" + kThumbs), runs));
  // Ends here name the last unit, unlike the records, whose end is one past it. Grin and smile
  // form one run of units 0 to 3, "x" at 4 breaks it, and thumbs is 5 to 6.
  EXPECT_EQ(runs, (RangeList{{0, 3}, {5, 6}}));
  // A built-in alone forms no run. The result is still true, so emptiness has to be read from the
  // list, which each call refills.
  EXPECT_TRUE(parser.FindEmojiRuns(Vrel::CStringW(kBuiltin0 + u"x"), runs));
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(parser.FindEmojiRuns(u"", runs));
  EXPECT_TRUE(runs.empty());
}

TEST_F(TextMsgEmojiParserTest, MentionsMoveBetweenTheTextAndItsCollapsedForm) {
  // Text: grin (0-1), a (2), grin (3-4), space, "@bo" (6-8); collapsed: grin 0, a 1,
  // grin 2, space 3, "@bo" 4-6.
  const Vrel::CStringW text(kGrin + u"a" + kGrin + u" @bo");
  struct Row {
    const char* name;
    bool toExpanded;
    std::pair<int, int> before, after;
  };
  // Both bounds move by the amount found for the start. Collapsing 6 to 8 passes two emojis and
  // gives 4 to 6, while 0 to 1 lies on an emoji and keeps its end. When expanding, an emoji counts
  // only if its collapsed position is before the start, so a mention at 0 stays.
  const Row rows[] = {
      {"after both emoji, collapsed", false, {6, 8}, {4, 6}},
      {"between them, collapsed", false, {2, 2}, {1, 1}},
      {"at the start, collapsed", false, {0, 1}, {0, 1}},
      {"after both emoji, expanded", true, {4, 6}, {6, 8}},
      {"between them, expanded", true, {1, 1}, {2, 2}},
      {"at the first emoji, expanded", true, {0, 0}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<MentionRangeInfo> mentions = {{u"ann", row.before.first, row.before.second, 1}};
    parser.ShiftMentionRanges(text, {}, mentions, row.toExpanded);
    EXPECT_EQ(std::make_pair(mentions[0].start, mentions[0].end), row.after);
    EXPECT_EQ(mentions[0].id, Vrel::CStringW(u"ann"));
  }
}

TEST_F(TextMsgEmojiParserTest, ManyMentionsAmongManyEmojiMoveByTheEmojiBeforeThem) {
  // Forty emoji, each two units followed by "x", and a mention at every position of the
  // text and of its collapsed form: each moves by the extra unit of every emoji before it.
  std::u16string units;
  for (int i = 0; i < 40; ++i) units += kGrin + u"x";
  const Vrel::CStringW text(units);
  for (const bool toExpanded : {false, true}) {
    SCOPED_TRACE(toExpanded ? "expanded" : "collapsed");
    std::vector<MentionRangeInfo> mentions;
    // Forty groups of three units are 120 in the text, and 80 once each emoji has become one
    // position.
    const int length = toExpanded ? 80 : 120;
    for (int at = 0; at < length; ++at) mentions.push_back({u"m", at, at + 1, 1});
    parser.ShiftMentionRanges(text, {}, mentions, toExpanded);
    for (int at = 0; at < length; ++at) {
      // Expanded: the emoji collapsed at 0, 2, 4, ... before `at`. Collapsed: the emoji
      // ending at 2, 5, 8, ... at or before `at`.
      const int before = toExpanded ? (at + 1) / 2 : (at + 1) / 3;
      // Expanded, position 3 has (3 + 1) / 2 = 2 emojis before it and moves to 5, the second "x".
      // Collapsed, unit 5 has (5 + 1) / 3 = 2 and moves back to 3.
      const int moved = toExpanded ? at + before : at - before;
      ASSERT_EQ(mentions[size_t(at)].start, moved) << at;
      ASSERT_EQ(mentions[size_t(at)].end, moved + 1) << at;
    }
  }
}

TEST_F(TextMsgEmojiParserTest, StyleRangesAmongManyEmojiMoveAsEachEmojiAloneWouldMoveThem) {
  // Against the sum over every emoji, range by range: a text of emoji and letters in a
  // random mix, and ranges of every shape, one to a kind so that none merge.
  uint32_t seed = 5;
  const auto next = [&](uint32_t bound) {
    // Unsigned arithmetic wraps without undefined behaviour. The low eight bits are dropped
    // because they repeat after short periods in a generator of this kind.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    std::u16string units;
    for (int i = 0; i < 60; ++i) units += next(3) == 0 ? kGrin : std::u16string(u"x");
    const Vrel::CStringW text(units);
    Records emoji;
    parser.FindEmojiRanges(text, {}, emoji);
    for (const bool toExpanded : {false, true}) {
      FontStyleRangeMap map, expected;
      int64_t before = 0;
      std::vector<int64_t> collapsed;
      for (const EmojiRangeInfo& e : emoji) {
        // The position in the collapsed form is the start less the extra units so far: for emojis
        // at 0 to 2 and 3 to 5 the positions are 0 and 3 - 1 = 2. It must be stored before this
        // emoji's own extra is added.
        collapsed.push_back(e.start - before);
        before += e.end - e.start - 1;
      }
      for (int32_t kind = 100; kind < 130; ++kind) {
        // Starts run from -5 to 124 and ends from three before the start to 36 after it, so
        // negative, reversed and overlong ranges all can occur.
        const int64_t s = int64_t(next(130)) - 5, t = s + int64_t(next(40)) - 3;
        StyleRange range;
        SetStyleRangeBounds(range, int32_t(s), int32_t(t));
        map[kind].push_back(range);
        // An emoji before the range moves it as a whole, while one inside changes its length, so
        // the two sums are kept apart. 64-bit values keep the sums from overflowing.
        int64_t moved = s, change = 0;
        for (size_t k = 0; k < emoji.size(); ++k) {
          const int64_t extra = emoji[k].end - emoji[k].start - 1;
          if (toExpanded) {
            // The end of a style range is inclusive, so an emoji at either bound is inside when
            // expanding. With an emoji at 2, the range 1 to 3 grows to 1 to 4, and 3 to 4 moves to
            // 4 to 5.
            if (s > collapsed[k]) moved += extra;
            else if (t >= collapsed[k]) change += extra;
          } else {
            if (s >= emoji[k].end) moved -= extra;
            else if (s <= emoji[k].start && t > emoji[k].end) change -= extra;
          }
        }
        const int64_t end = moved + (t - s) + change;
        // Collapsing can be given or can produce a range that ends before it starts or before the
        // text; it is marked with -1 before the ranges are fitted to the text. Expanding has no
        // such step.
        if (!toExpanded && (end < moved || end < 0)) SetStyleRangeBounds(range, -1, -1);
        else SetStyleRangeBounds(range, int32_t(moved), int32_t(end));
        expected[kind].push_back(range);
      }
      // ShiftStyleRangeMap also fits its result to the text, so the expected map needs the same
      // step before the two can be compared.
      ClampFontStyleRanges(text, expected);
      parser.ShiftStyleRangeMap(text, {}, map, toExpanded);
      // The sizes are compared before map[kind] is used below, since that operator adds a missing
      // kind and would change the size.
      ASSERT_EQ(map.size(), expected.size()) << toExpanded;
      for (const auto& [kind, ranges] : expected) {
        ASSERT_EQ(map[kind].size(), ranges.size()) << kind;
        for (size_t i = 0; i < ranges.size(); ++i) {
          EXPECT_EQ(StyleRangeStart(map[kind][i]), StyleRangeStart(ranges[i])) << kind;
          EXPECT_EQ(StyleRangeEnd(map[kind][i]), StyleRangeEnd(ranges[i])) << kind;
        }
      }
    }
  }
}

TEST_F(TextMsgEmojiParserTest, StyleRangesGrowAndShrinkByTheEmojiInside) {
  // Text a, b, grin (2-3), c, d; collapsed a 0, b 1, grin 2, c 3, d 4.
  const Vrel::CStringW text(u"ab" + kGrin + u"cd");
  const auto rangesOf = [](std::initializer_list<std::pair<int, int>> bounds) {
    std::vector<StyleRange> ranges;
    for (const auto& [start, end] : bounds) {
      StyleRange range;
      SetStyleRangeBounds(range, start, end);
      ranges.push_back(range);
    }
    return ranges;
  };
  // Flattens the map to pairs of kind and bounds, so one comparison covers the kinds, the number
  // of ranges and their bounds.
  const auto boundsOf = [](const FontStyleRangeMap& map) {
    std::vector<std::pair<int, std::pair<int, int>>> bounds;
    for (const auto& [kind, ranges] : map)
      for (const StyleRange& range : ranges)
        bounds.push_back({kind, {StyleRangeStart(range), StyleRangeEnd(range)}});
    return bounds;
  };
  using Bounds = std::vector<std::pair<int, std::pair<int, int>>>;

  FontStyleRangeMap expanded = {
      {1, rangesOf({{1, 3}})}, {2, rangesOf({{3, 4}})}, {3, rangesOf({{0, 0}})}};
  parser.ShiftStyleRangeMap(text, {}, expanded, true);
  // Kind 1 has the grin at 2 inside it and ends one unit later, kind 2 lies behind the grin and
  // moves as a whole, and kind 3 ends before it and stays.
  EXPECT_EQ(boundsOf(expanded), (Bounds{{1, {1, 4}}, {2, {4, 5}}, {3, {0, 0}}}));

  // A range that ends before it starts is dropped, and its kind with it; the map is then
  // fitted to the text.
  FontStyleRangeMap collapsed = {{1, rangesOf({{1, 5}})},
                                 {2, rangesOf({{4, 5}})},
                                 {3, rangesOf({{5, 3}})},
                                 {4, rangesOf({{0, 9}})}};
  parser.ShiftStyleRangeMap(text, {}, collapsed, false);
  // Kind 1 shrinks by the extra unit inside it and kind 2 moves back by one. Kind 4 shrinks from 9
  // to 8 and is then cut to 5, the last unit of the text that was passed in.
  EXPECT_EQ(boundsOf(collapsed), (Bounds{{1, {1, 4}}, {2, {3, 4}}, {4, {0, 5}}}));
}

TEST_F(TextMsgEmojiParserTest, ExtraLengthCountsTheUnitsBeyondOnePerEmoji) {
  // grin (0-1), a, family (3-10); collapsed grin 0, a 1, family 2.
  const Vrel::CStringW text(kGrin + u"a" + kFamily);
  // Grin adds 1 and the family of 8 units adds 7.
  EXPECT_EQ(parser.GetEmojiExtraLength(text, {}), 8);
  struct Row {
    int from, to, extra;
  };
  // The bounds are inclusive positions of the collapsed form, not units of the text. That is why 3
  // to 10, where the family stands in the text, gives 0: the collapsed form ends at position 2.
  for (const Row& row : {Row{0, 0, 1}, Row{1, 2, 7}, Row{0, 2, 8}, Row{3, 10, 0}}) {
    SCOPED_TRACE(testing::Message() << row.from << "-" << row.to);
    EXPECT_EQ(parser.GetEmojiExtraLengthIn(text, {}, row.from, row.to), row.extra);
  }
}

TEST_F(TextMsgEmojiParserTest, KeywordsAreFoundInTheirOrderWithoutRepeats) {
  const Vrel::CStringW text(u"http://a http://b https://c");
  const std::vector<Vrel::CStringW> keywords = {u"http:/", u"https:/", u"http:/"};
  RangeList ranges = {{-9, -9}};
  parser.FindKeywords(text, keywords, ranges, false);
  // With false each keyword gives its first place, so the second "http:/" at 9 is missing; with
  // true it is reported as well. The old content of the list is dropped, and the repeated keyword
  // adds nothing.
  EXPECT_EQ(ranges, (RangeList{{0, 6}, {18, 25}}));
  parser.FindKeywords(text, keywords, ranges, true);
  EXPECT_EQ(ranges, (RangeList{{0, 6}, {9, 15}, {18, 25}}));
  parser.FindAllKeywords(text, keywords, ranges);
  EXPECT_EQ(ranges, (RangeList{{0, 6}, {9, 15}, {18, 25}}));
  parser.OffsetRanges(ranges, 3);
  EXPECT_EQ(ranges, (RangeList{{3, 9}, {12, 18}, {21, 28}}));

  // One keyword appends; the empty keyword gives one range and ends.
  RangeList appended = {{-1, -1}};
  parser.FindKeywordFrom(u"aXaXa", u"a", appended, 10);
  // The last argument is added to each place found: 0, 2 and 4 become 10, 12 and 14. Unlike
  // FindKeywords, this call keeps what the list already holds.
  EXPECT_EQ(appended, (RangeList{{-1, -1}, {10, 11}, {12, 13}, {14, 15}}));
  RangeList empty;
  // An empty keyword matches without moving forward, so a search for every place would never end;
  // it stops after one empty range at the offset.
  parser.FindKeyword(u"abc", u"", empty, true);
  parser.FindKeywordFrom(u"abc", u"", empty, 7);
  EXPECT_EQ(empty, (RangeList{{0, 0}, {7, 7}}));
  RangeList overlapping;
  parser.FindKeyword(u"aaaa", u"aa", overlapping, true);
  // The search goes on at the end of the last match, so the place at 1 to 3 is not reported.
  EXPECT_EQ(overlapping, (RangeList{{0, 2}, {2, 4}}));
}

TEST_F(TextMsgEmojiParserTest, AddressesAreTokensOfTheTrimmedText) {
  RangeList ranges = {{-1, -1}};
  parser.FindEmailAddresses(
      u"  ann@example.com, mailto:bob@example.org;ann@example.com\rnot-an-address ", ranges);
  // A repeated address is reported at its own place.
  EXPECT_EQ(ranges, (RangeList{{0, 15}, {17, 39}, {40, 55}}));
  struct Row {
    const char* name;
    const char16_t* text;
    RangeList expected;
  };
  const Row rows[] = {
      {"only white space", u" \r\n ", {}},
      {"a prefix without an address", u"mailto: ann@", {}},
      {"an address that ends a longer one", u"xa@b.cc a@b.cc", {{0, 7}, {8, 14}}},
      {"an address that starts a longer one", u"a@b.cc a@b.ccc", {{0, 6}, {7, 14}}},
      {"the same address three times", u"a@b.cc;a@b.cc,a@b.cc", {{0, 6}, {7, 13}, {14, 20}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The list is shared by all rows, so the empty expectations also show that earlier results are
    // cleared.
    parser.FindEmailAddresses(row.text, ranges);
    EXPECT_EQ(ranges, row.expected);
  }
}

TEST_F(TextMsgEmojiParserTest, WordsEndAfterTheirSeparators) {
  using Words = std::vector<Vrel::CStringW>;
  struct Row {
    const char* name;
    const char16_t* text;
    Words words;
  };
  // A word keeps the separators after it, and the next one starts where they end. Once a word has
  // been cut off, a remainder without a separator is left out, so "ab cd" gives just "ab ", while
  // a text with no boundary at all comes back whole.
  const Row rows[] = {
      {"two words and a space", u"ab cd ", {u"ab ", u"cd "}},
      {"no space after the last word", u"ab cd", {u"ab "}},
      {"no separator", u"abc", {u"abc"}},
      {"a unit of 128 or above begins a word", u"ab\u00e9 cd ", {u"ab", u"\u00e9 ", u"cd "}},
      {"a run of separators", u"a, \r\nb ", {u"a, \r\n", u"b "}},
      {"leading separators", u"  a ", {u"  ", u"a "}},
      {"an empty text leaves the list", u"", {u"kept"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The list is replaced for any row with text, but an empty text returns without touching it,
    // so a caller that reuses a list must clear it first.
    Words words = {u"kept"};
    parser.SplitWords(row.text, words);
    EXPECT_EQ(words, row.words);
  }
}

}  // namespace
