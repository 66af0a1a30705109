// The time, range and text helpers of the chat views on the running module: the day label
// at the day's edges, the bounds of the "when" filter, the type-filter code, emoji code
// points from hex text (bad input included), a group title from member names, the comma
// split and the highlight of ranges in a rich edit.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatTimeHelpers.h"
#include "duilib/RichEditUI.h"
#include "module/ResourceText.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/LocalTimes.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

// Copies the module's string into a std::u16string, so the checks below compare by value with
// plain u"" literals.
std::u16string TimeHelpersText(const Vrel::CStringW& text) { return std::u16string(text.View()); }

class ChatTimeHelpersTest : public pt::test::ModuleFixture {
 protected:
  // The data is in place before SetUp signs in. The jids m0 to m11 are the same ones Members()
  // builds, so a test can name a member by its index: m0 is Mia, m8 is Jo.
  bool EditDataSet(Json::Value& root) override {
    // Twelve members whose names sort in another order than their ids, one whose name holds
    // another's, and one whose name looks like a format.
    const char* names[] = {"Mia", "Ben", "Lou", "Ava", "Kai", "Eli",
                           "Ivy", "Cal", "Jo",  "Gus", "Dee", "Fay"};
    for (int i = 0; i < 12; ++i) {
      Json::Value b;
      b["jid"] = "m" + std::to_string(i) + "@sim.local";
      b["name"] = names[i];
      b["email"] = b["jid"];
      root["buddies"].append(b);
    }
    Json::Value joIvy;
    joIvy["jid"] = "jo.ivy@sim.local";
    joIvy["name"] = "Jo Ivy";
    joIvy["email"] = "jo.ivy@sim.local";
    root["buddies"].append(joIvy);
    Json::Value odd;
    odd["jid"] = "odd@sim.local";
    odd["name"] = "%s%n 100% {0}";
    odd["email"] = "odd@sim.local";
    root["buddies"].append(odd);
    return true;
  }
  // A fatal failure in the base SetUp returns only from that function, so it is checked here
  // before the host is used. The pump lets the sign-in be handled before the test body asks for
  // buddies.
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  // Gives the ids m0 up to m(count - 1) in that order, which is not the order of their names. Each
  // has a buddy only while count is at most 12.
  static ns_kavo_messager::IdList Members(int count) {
    ns_kavo_messager::IdList ids;
    for (int i = 0; i < count; ++i)
      ids.push_back(u"m" + pt::Utf8ToUtf16(std::to_string(i)) + u"@sim.local");
    return ids;
  }
};

// The expected labels take 5 January 2026 as the current day, so the rows hold only while the
// module's clock stands on that date. Each edge is tried from both sides: midnight of the 5th is
// today, and one second less is 23:59:59 on the 4th, yesterday.
TEST_F(ChatTimeHelpersTest, TheDayLabelTurnsAtMidnight) {
  const std::u16string today = TimeHelpersText(module_res::Text(chat_res::kStringToday));
  const std::u16string yesterday = TimeHelpersText(module_res::Text(chat_res::kStringYesterday));
  // If the resource text did not load, an empty label would equal an empty expectation and the
  // rows for today would pass without testing anything.
  ASSERT_FALSE(today.empty());
  struct Row {
    const char* name;
    int64_t time;
    std::u16string label;
    bool isToday, isYesterday;
  };
  const Row rows[] = {
      {.name = "00:00:00 today",
       .time = pt::test::LocalTimeT(2026, 1, 5),
       .label = today,
       .isToday = true,
       .isYesterday = false},
      {.name = "the last second of today",
       .time = pt::test::LocalTimeT(2026, 1, 5, 23, 59, 59),
       .label = today,
       .isToday = true,
       .isYesterday = false},
      {.name = "one second before today",
       .time = pt::test::LocalTimeT(2026, 1, 5) - 1,
       .label = yesterday,
       .isToday = false,
       .isYesterday = true},
      {.name = "00:00:00 yesterday",
       .time = pt::test::LocalTimeT(2026, 1, 4),
       .label = yesterday,
       .isToday = false,
       .isYesterday = true},
      {.name = "one second before yesterday: the short date",
       .time = pt::test::LocalTimeT(2026, 1, 4) - 1,
       .label = u"01/03/26",
       .isToday = false,
       .isYesterday = false},
      {.name = "tomorrow is a date too",
       .time = pt::test::LocalTimeT(2026, 1, 6),
       .label = u"01/06/26",
       .isToday = false,
       .isYesterday = false},
      {.name = "a year ago today",
       .time = pt::test::LocalTimeT(2025, 1, 5, 10),
       .label = u"01/05/25",
       .isToday = false,
       .isYesterday = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    bool isToday = false, isYesterday = false;
    EXPECT_EQ(TimeHelpersText(FormatDayLabel(Vrel::CTime(row.time), &isToday, &isYesterday)),
              row.label);
    EXPECT_EQ(isToday, row.isToday);
    EXPECT_EQ(isYesterday, row.isYesterday);
    // The flag pointers may be left out, and the label must not depend on them.
    EXPECT_EQ(TimeHelpersText(FormatDayLabel(Vrel::CTime(row.time))), row.label)
        << "without the flags";
  }
}

TEST_F(ChatTimeHelpersTest, TheFilterBoundsAreWholeLocalDaysInMilliseconds) {
  // The bounds are whole seconds written in milliseconds, so the current time is cut the same way:
  // 1,234,567 becomes 1,234,000.
  const int64_t nowMs = Vrel::Time::NowMs() / 1000 * 1000;
  FilterTimeRange summer;
  summer.start.wYear = 2025, summer.start.wMonth = 3, summer.start.wDay = 30;
  // The hour 8 is there to be ignored: the expected end is still built from 23:59:59 of 1 July.
  // That end carries one extra hour and the start on 30 March does not, as midnight of that day is
  // still standard time in the zone the test runs in.
  summer.end.wYear = 2025, summer.end.wMonth = 7, summer.end.wDay = 1, summer.end.wHour = 8;
  struct Row {
    const char* name;
    UINT kind;
    const FilterTimeRange* custom;
    int64_t start, end;
  };
  // The day counts go back from today's midnight, so today comes on top of them: 5 January less 7
  // days is 29 December, and less 30 days is 6 December. Kinds that end now use the current
  // second, not the end of the day.
  const Row rows[] = {
      {.name = "any time", .kind = 0, .custom = nullptr, .start = 0, .end = 0},
      {.name = "today: midnight to now",
       .kind = 1,
       .custom = nullptr,
       .start = pt::test::LocalTimeT(2026, 1, 5) * 1000,
       .end = nowMs},
      {.name = "yesterday: the whole day",
       .kind = 2,
       .custom = nullptr,
       .start = pt::test::LocalTimeT(2026, 1, 4) * 1000,
       .end = pt::test::LocalTimeT(2026, 1, 4, 23, 59, 59) * 1000},
      {.name = "the last 7 days",
       .kind = 3,
       .custom = nullptr,
       .start = pt::test::LocalTimeT(2025, 12, 29) * 1000,
       .end = nowMs},
      {.name = "the last 30 days, back over the year's end",
       .kind = 4,
       .custom = nullptr,
       .start = pt::test::LocalTimeT(2025, 12, 6) * 1000,
       .end = nowMs},
      // Only the dates count, and a summer day is read as standard time: its last second
      // is 00:59:59 of the next day on the wall.
      {.name = "a custom range",
       .kind = 5,
       .custom = &summer,
       .start = pt::test::LocalTimeT(2025, 3, 30) * 1000,
       .end = (pt::test::LocalTimeT(2025, 7, 1, 23, 59, 59) + 3600) * 1000},
      {.name = "a custom kind without a range leaves both",
       .kind = 5,
       .custom = nullptr,
       .start = 7,
       .end = 8},
      {.name = "an unknown kind", .kind = 6, .custom = nullptr, .start = 0, .end = 0},
      {.name = "a kind past every kind",
       .kind = 0xFFFFFFFF,
       .custom = &summer,
       .start = 0,
       .end = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The start values 7 and 8 tell a bound that was set to 0 from one that was never written.
    // Kind 5 without a range must leave 7 and 8, while kinds 0 and 6 must overwrite them with 0.
    int64_t start = 7, end = 8;
    ComputeFilterTimeRange(row.kind, row.custom, start, end);
    EXPECT_EQ(start, row.start);
    EXPECT_EQ(end, row.end);
  }
  int64_t start = 0, end = 0;
  ComputeFilterTimeRange(2, nullptr, start, end);
  // A full day is 86,400 seconds. The end is the day's last second, 23:59:59, so the span is
  // 86,399 seconds, or 86,399,000 ms.
  EXPECT_EQ(end - start, 86399000);
}

// Codes start at 1, which leaves 0 free to mean no valid type. Index 7 gives 8, but index 8 must
// give 0 and not 9.
TEST_F(ChatTimeHelpersTest, TypeFilterIndexesMapToQueryCodes) {
  for (UINT index = 0; index <= 7; ++index) EXPECT_EQ(MapTypeFilterIndex(index), index + 1);
  EXPECT_EQ(MapTypeFilterIndex(8), 0u);
  EXPECT_EQ(MapTypeFilterIndex(0xFFFFFFFF), 0u);
}

// A bad value is dropped by itself and parsing goes on behind it: "41-dfff-42" still gives both A
// and B. A code point above 0xFFFF takes two UTF-16 units, so 1f600 becomes D83D DE00, and the \U
// escapes in the expected text expand the same way.
TEST_F(ChatTimeHelpersTest, CodePointsBecomeTextAndBadValuesAreDropped) {
  struct Row {
    const char* name;
    const WCHAR* in;
    std::u16string out;
  };
  const Row rows[] = {
      {"two pairs", u"1f600-1f3fb", u"\U0001F600\U0001F3FB"},
      {"one unit each", u"41_263a", u"A\u263A"},
      {"the last character", u"10ffff", u"\U0010FFFF"},
      {"past the last character", u"110000", u""},
      {"past 32 bits", u"123456789abcdef", u""},
      {"zero is no character", u"0", u""},
      {"a lone surrogate is no character", u"d800", u""},
      {"nor is the last low surrogate", u"41-dfff-42", u"AB"},
      {"no hex digit at all", u"zz", u""},
      {"letters that start no number are stepped over", u"41 zz 42", u"AB"},
      {"a trailing separator", u"41-", u"A"},
      {"empty", u"", u""},
      {"null", nullptr, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TimeHelpersText(CodePointsToText(row.in)), row.out);
  }
}

// The id list is both input and output: ids that were named are removed and the others stay in
// their old order. Eight names is the limit, so 12 members leave 4, and the dots show that some
// are left.
TEST_F(ChatTimeHelpersTest, TwelveMembersGiveTheEightSmallestNamesAndMore) {
  ns_kavo_messager::IdList ids = Members(12);
  EXPECT_EQ(TimeHelpersText(JoinBuddyNames({}, ids)), u"Ava, Ben, Cal, Dee, Eli, Fay, Gus, Ivy...");
  // Jo, Kai, Lou and Mia were not named.
  EXPECT_EQ(ids, (ns_kavo_messager::IdList{u"m0@sim.local", u"m2@sim.local", u"m4@sim.local",
                                           u"m8@sim.local"}));
}

TEST_F(ChatTimeHelpersTest, PreferredNamesComeFirstThenTheRestByName) {
  struct Row {
    const char* name;
    std::vector<Vrel::CStringW> preferred;
    ns_kavo_messager::IdList ids;
    std::u16string title;
    // How many ids remain in the list after the call. The stranger's row expects 0, so an id
    // without a buddy is removed too, although it adds nothing to the title.
    size_t left;
  };
  // Names are written as the buddy spells them, not as the preferred list does: "lou" gives "Lou".
  // In the row with nine preferred names the ninth, Jo, no longer fits, so Jo stays in the list
  // with Gus, Dee and Fay.
  const Row rows[] = {
      {.name = "equal names ignore case, in the preferred order",
       .preferred = {u"lou", u"BEN"},
       .ids = Members(3),
       .title = u"Lou, Ben, Mia",
       .left = 0},
      {.name = "else a member whose name is inside the preferred one",
       .preferred = {u"Ben (design)", u"nobody"},
       .ids = Members(3),
       .title = u"Ben, Lou, Mia",
       .left = 0},
      {.name = "an equal name wins over an earlier partial one",
       .preferred = {u"jo ivy"},
       .ids = {u"m8@sim.local", u"jo.ivy@sim.local"},
       .title = u"Jo Ivy, Jo",
       .left = 0},
      {.name = "an id without a buddy goes without a name",
       .preferred = {u"Mia"},
       .ids = {u"stranger@sim.local", u"m0@sim.local", u"m1@sim.local"},
       .title = u"Mia, Ben",
       .left = 0},
      {.name = "a member's name that looks like a format is written as it is",
       .preferred = {},
       .ids = {u"odd@sim.local", u"m1@sim.local"},
       .title = u"%s%n 100% {0}, Ben",
       .left = 0},
      {.name = "eight preferred names end the list",
       .preferred = {u"Mia", u"Ben", u"Lou", u"Ava", u"Kai", u"Eli", u"Ivy", u"Cal", u"Jo"},
       .ids = Members(12),
       .title = u"Mia, Ben, Lou, Ava, Kai, Eli, Ivy, Cal...",
       .left = 4},
      {.name = "no members", .preferred = {u"Mia"}, .ids = {}, .title = u"", .left = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The call removes ids from the list it is given, so it gets a copy and the row stays
    // constant.
    ns_kavo_messager::IdList ids = row.ids;
    EXPECT_EQ(TimeHelpersText(JoinBuddyNames(row.preferred, ids)), row.title);
    EXPECT_EQ(ids.size(), row.left);
  }
}

// With no messenger there are no buddies to look up. The list must then keep its 3 ids, unlike the
// stranger's case above, where the unknown id is taken out.
TEST_F(ChatTimeHelpersTest, NoTitleWithoutTheMessenger) {
  pt::test::NoMessenger none;
  ns_kavo_messager::IdList ids = Members(3);
  EXPECT_TRUE(JoinBuddyNames({u"Mia"}, ids).IsEmpty());
  EXPECT_EQ(ids.size(), 3u);
}

// Needs no module fixture, as the split works on its argument alone. "a, ,b," cuts into "a", " ",
// "b" and "", and the two blank pieces are left out.
TEST(ChatTextSplitTest, CommasCutTrimmedNonEmptyPieces) {
  struct Row {
    const char* name;
    const WCHAR* in;
    std::vector<std::u16string> out;
  };
  const Row rows[] = {
      {"blank and trailing pieces go", u"a, ,b,", {u"a", u"b"}},
      {"pieces are trimmed", u"  Ann Lee ,\tBo ", {u"Ann Lee", u"Bo"}},
      {"no comma", u"solo", {u"solo"}},
      {"only commas", u",,,", {}},
      {"empty", u"", {}},
      {"null", nullptr, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::u16string> pieces;
    for (const Vrel::CStringW& piece : SplitByComma(row.in))
      pieces.push_back(TimeHelpersText(piece));
    EXPECT_EQ(pieces, row.out);
  }
}

// The background of each character as the rich edit reports it; 0 for the automatic one.
std::vector<COLORREF> HighlightBackgrounds(DuiLib::CRichEditUI& edit) {
  std::vector<COLORREF> out;
  for (long i = 0; i < edit.GetTextLength(); ++i) {
    // Reading a character's format means selecting it, so this loop destroys the caller's
    // selection. Any check of the selection or the caret has to come before the call.
    edit.SetSel(i, i + 1);
    CHARFORMAT2W cf{};
    // The rich edit tells the version of the structure by its size, so this must be set before
    // each format call.
    cf.cbSize = sizeof(cf);
    edit.GetSelectionCharFormat(cf);
    // The colour field counts only while the automatic flag is clear, so the flag is looked at
    // first.
    out.push_back(cf.dwEffects & CFE_AUTOBACKCOLOR ? 0 : cf.crBackColor);
  }
  return out;
}

TEST(ChatTextHighlightTest, ValidRangesGetTheBackgroundAndTypingDoesNot) {
  DuiLib::CRichEditUI edit;
  edit.SetText(u"hello world");
  // A colour of its own on 'e', which the highlight must leave alone.
  CHARFORMAT2W red{};
  red.cbSize = sizeof(red);
  // The mask limits the change to the text colour; every other attribute of the character stays as
  // it was.
  red.dwMask = CFM_COLOR;
  red.crTextColor = RGB(255, 0, 0);
  edit.SetSel(1, 2);
  edit.SetSelectionCharFormat(red);

  // Ranges are half open and the text has 11 characters: (0, 3) colours 0 to 2, (9, 11) colours 9
  // and 10, and (4, 4) is empty. A range reaching outside the text is dropped whole, not clipped,
  // so (6, 12) colours nothing even at 6 to 8.
  HighlightTextRanges(&edit, {{0, 3}, {5, 3}, {6, 12}, {-1, 2}, {9, 11}, {4, 4}});
  long start = -1, end = -1;
  edit.GetSel(start, end);
  EXPECT_EQ(start, end) << "no selection is left";
  CHARFORMAT2W caret{};
  caret.cbSize = sizeof(caret);
  // With nothing selected this reports the format that the next typed character would get.
  edit.GetSelectionCharFormat(caret);
  EXPECT_TRUE(caret.dwEffects & CFE_AUTOBACKCOLOR) << "typing at the caret is not highlighted";

  constexpr COLORREF h = 0x00FFC388;
  EXPECT_EQ(HighlightBackgrounds(edit), (std::vector<COLORREF>{h, h, h, 0, 0, 0, 0, 0, 0, h, h}))
      << "(5, 3), (6, 12) and (-1, 2) are skipped";
  // The background scan moved the selection, so 'e' is selected again. It lies inside (0, 3),
  // which shows that a highlighted character keeps its own text colour.
  edit.SetSel(1, 2);
  CHARFORMAT2W cf{};
  cf.cbSize = sizeof(cf);
  edit.GetSelectionCharFormat(cf);
  EXPECT_EQ(cf.crTextColor, RGB(255, 0, 0));
  EXPECT_FALSE(cf.dwEffects & CFE_AUTOCOLOR);
}

TEST(ChatTextHighlightTest, NothingHappensWithoutAControlTextOrRanges) {
  HighlightTextRanges(nullptr, {{0, 1}});
  DuiLib::CRichEditUI edit;
  // The control has no text yet, so even the range (0, 0) has nothing to apply to.
  HighlightTextRanges(&edit, {{0, 0}});
  edit.SetText(u"abc");
  edit.SetSel(1, 2);
  HighlightTextRanges(&edit, {});
  long start = -1, end = -1;
  // Read before the background scan below, which would replace the selection (1, 2) with its own.
  edit.GetSel(start, end);
  EXPECT_EQ(start, 1) << "an empty list keeps the selection";
  EXPECT_EQ(end, 2);
  EXPECT_EQ(HighlightBackgrounds(edit), (std::vector<COLORREF>{0, 0, 0}));
}

}  // namespace
