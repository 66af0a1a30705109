// The compose input handler's style ranges on a window's rich edit after a sign-in, with the
// compose box's helper switching the styles and handing the edit's changes on: typing and
// deleting around a bold range, undo and redo of a formatting step, a line break in a list,
// and the check of a map against what the edit draws, a draft's out-of-range map included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "support/chat/ComposeEditFixture.h"
#include "testing/Desktop.h"

namespace {

using StyleBounds = std::vector<std::pair<int32_t, int32_t>>;

// Copies one kind's ranges as (start, end) pairs in the map's order. Both ends are inclusive, so
// "beta" in "Ship the beta today" reads {9, 12}. A kind absent from the map and a kind with an
// empty list both come back empty; a test that must tell them apart also checks map.count.
StyleBounds StyleBoundsOf(const FontStyleRangeMap& map, int32_t kind) {
  StyleBounds bounds;
  auto it = map.find(kind);
  if (it == map.end()) return bounds;
  for (const FontStyleRange& r : it->second) bounds.emplace_back(r.rangeStart, r.rangeEnd);
  return bounds;
}

// Takes inclusive bounds and adds no check of its own, so the tables below can ask for -5 or
// 2147483647 as a damaged draft would.
FontStyleRange StyleRangeOf(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

// The base gets no delegate and does not follow the edit's changes: the helper exists only from
// SetUp on, and passes the changes to the handler itself.
class SessionEditInputStylesTest : public pt::test::ComposeEditFixture {
 protected:
  SessionEditInputStylesTest() : ComposeEditFixture(nullptr, {.followChanges = false}) {}
  // The order matters: the delegate is set before the base's SetUp runs, while Init needs the edit
  // and the handler that are ready only after it. A fatal failure in the base's SetUp returns from
  // that function alone, hence the check before the edit is used.
  void SetUp() override {
    helper = std::make_unique<CChatInputBoxHelper>();
    UseDelegate(helper.get());
    ComposeEditFixture::SetUp();
    if (HasFatalFailure()) return;
    // The helper hands the edit's changes to the handler, as a compose box's does.
    helper->Init(edit, handler.get(), nullptr);
    ASSERT_TRUE(helper->IsAttached());
  }
  // The helper goes first, while the edit and the handler it was given in Init still exist.
  void TearDown() override {
    helper.reset();
    ComposeEditFixture::TearDown();
  }
  // The end is exclusive here but inclusive in a style range: Select(9, 13) covers the range {9,
  // 12}.
  void Select(long start, long end) { edit->SetSel(start, end); }
  // Draws a character style straight into the edit, past the helper and the handler.
  void DrawInEdit(long start, long end, DWORD effect, bool on) {
    // The stretch stays selected afterwards, so a caller that cares about the caret has to set it
    // again.
    edit->SetSel(start, end);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    // The mask names the one effect to change and dwEffects gives its new state; a masked effect
    // whose bit is 0 is switched off, and effects outside the mask stay as they are.
    cf.dwMask = effect;
    cf.dwEffects = on ? effect : 0;
    edit->SetSelectionCharFormat(cf);
  }
  // Reads the handler's own record of the styles, which can differ from what the edit draws;
  // several tests below depend on that difference.
  FontStyleRangeMap Styles() {
    FontStyleRangeMap map;
    handler->GetStyleRanges(map);
    return map;
  }
  StyleBounds Bold() { return StyleBoundsOf(Styles(), kFontStyleBold); }
  // "Ship the beta today" with "beta" made bold through the helper.
  void BoldBeta() {
    Type(u"Ship the beta today");
    Select(9, 13);
    helper->ToggleBold();
    // A failed assertion leaves only this function, and the test that called it goes on.
    ASSERT_EQ(Bold(), (StyleBounds{{9, 12}}));
  }

  std::unique_ptr<CChatInputBoxHelper> helper;
};

TEST_F(SessionEditInputStylesTest, ABoldRangeFollowsWhatIsTypedAndDeletedAroundIt) {
  struct Row {
    const char* name;
    std::function<void()> act;
    const char16_t* text;
    StyleBounds bold;
  };
  // A caret after or inside bold text types bold, so one toggle with nothing selected turns bold
  // off for the next character and leaves the existing text alone.
  const auto plainAtCaret = [this](long at) {
    Select(at, at);
    helper->ToggleBold();
  };
  // Each row starts with "beta" bold at {9, 12}. Deleting 6 to 10 takes five characters, two of
  // them bold, so the remaining "ta" moves from 11..12 to 6..7. A plain "x" typed at 11 splits the
  // range into {9, 10} and, one further on, {12, 13}.
  const Row rows[] = {
      {"typed bold right after it",
       [&] { Select(13, 13), Type(u"s"); },
       u"Ship the betas today",
       {{9, 13}}},
      {"typed plain right after it",
       [&] { plainAtCaret(13), Type(u"s"); },
       u"Ship the betas today",
       {{9, 12}}},
      {"typed before it", [&] { Select(5, 5), Type(u"x"); }, u"Ship xthe beta today", {{10, 13}}},
      {"typed bold inside it",
       [&] { Select(11, 11), Type(u"x"); },
       u"Ship the bexta today",
       {{9, 13}}},
      {"typed plain inside it: the range goes on after the text",
       [&] { plainAtCaret(11), Type(u"x"); },
       u"Ship the bexta today",
       {{9, 10}, {12, 13}}},
      {"all its text deleted", [&] { Select(9, 13), Type(u"\b"); }, u"Ship the  today", {}},
      {"its end deleted with what follows",
       [&] { Select(11, 15), Type(u"\b"); },
       u"Ship the beoday",
       {{9, 10}}},
      {"its start deleted with what is before",
       [&] { Select(6, 11), Type(u"\b"); },
       u"Ship tta today",
       {{6, 7}}},
      {"its last character deleted",
       [&] { Select(13, 13), Type(u"\b"); },
       u"Ship the bet today",
       {{9, 11}}},
      {"typed over: the range stays at its place for the new text",
       [&] { Select(9, 13), Type(u"gamma"); },
       u"Ship the gamma today",
       {{9, 13}}},
      {"a picture put in before it",
       [&] {
         // A picture takes one character position, so the range moves by one.
         Select(5, 5);
         pt::test::InsertSolidPicture(edit, 77, 8, 0xFF336699);
         Pump();
       },
       u"Ship \uFFFCthe beta today",
       {{10, 13}}},
      {"a mention put in right after it",
       [&] {
         // The mention takes on the bold it is put against: its four characters extend the end
         // from 12 to 16.
         Select(13, 13);
         handler->InsertMention(u"ann@sim.local", u"@Ann", 1);
       },
       u"Ship the beta@Ann today",
       {{9, 16}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Text, style ranges and mentions are each reset, so that no row depends on what the one
    // before it left in the handler.
    edit->SetText(u"");
    handler->ClearStyleRanges();
    handler->ClearMentions();
    BoldBeta();
    row.act();
    EXPECT_EQ(Text(), std::u16string(row.text));
    EXPECT_EQ(Bold(), row.bold);
  }
}

TEST_F(SessionEditInputStylesTest, TypingAtTheStartJoinsARangeThereOnlyWithItsStyle) {
  struct Row {
    const char* name;
    bool plain;
    StyleBounds bold;
  } rows[] = {{"typed bold", false, {{0, 3}}}, {"typed plain", true, {{1, 3}}}};
  // "abc" is bold at {0, 2} before the "y". Typed bold, the "y" joins and gives {0, 3}; typed
  // plain, it only pushes the range on to {1, 3}.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    handler->ClearStyleRanges();
    Type(u"abc");
    Select(0, 3);
    helper->ToggleBold();
    Select(0, 0);
    // The edit gives text typed at its start the first character's format.
    if (row.plain) helper->ToggleBold();
    Type(u"y");
    EXPECT_EQ(Bold(), row.bold);
  }
}

TEST_F(SessionEditInputStylesTest, UndoAndRedoOfAFormattingStepTakeTheRangeAwayAndBack) {
  struct Row {
    const char* name;
    // A member pointer lets one loop run the same undo steps over all three toggles.
    void (CChatInputBoxHelper::*toggle)();
    int32_t kind;
    // A character style covers just the selected "def", 4 to 6, while a list covers the whole
    // paragraph, 0 to 6, though the selection is the same.
    StyleBounds on;
  } rows[] = {
      {"bold", &CChatInputBoxHelper::ToggleBold, kFontStyleBold, {{4, 6}}},
      {"strikethrough",
       &CChatInputBoxHelper::ToggleStrikethrough,
       kFontStyleStrikethrough,
       {{4, 6}}},
      {"bulleted list", &CChatInputBoxHelper::ToggleBulletList, kFontStyleBulletList, {{0, 6}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    handler->ClearStyleRanges();
    Type(u"abc def");
    Select(4, 7);
    (helper.get()->*row.toggle)();
    ASSERT_EQ(StyleBoundsOf(Styles(), row.kind), row.on);

    // Only the formatting step may be undone here; the typing before it is a step of its own, so
    // the text has to stay.
    PressCtrl('Z');
    EXPECT_EQ(Text(), u"abc def");
    EXPECT_EQ(StyleBoundsOf(Styles(), row.kind), StyleBounds{}) << "undone";
    PressCtrl('Y');
    EXPECT_EQ(StyleBoundsOf(Styles(), row.kind), row.on) << "done again";
    // A second undo shows that the redo put the step back on the undo stack with its range.
    PressCtrl('Z');
    EXPECT_EQ(StyleBoundsOf(Styles(), row.kind), StyleBounds{}) << "undone once more";
  }
}

TEST_F(SessionEditInputStylesTest, UndoAndRedoOfTypingMoveTheRangesWithTheText) {
  BoldBeta();
  Select(13, 13);
  // The "s" continues the bold at the caret and is an undo step apart from the formatting, so
  // undoing it shortens the range to {9, 12} without removing it.
  Type(u"s");
  ASSERT_EQ(Bold(), (StyleBounds{{9, 13}}));
  PressCtrl('Z');
  EXPECT_EQ(Text(), u"Ship the beta today");
  EXPECT_EQ(Bold(), (StyleBounds{{9, 12}}));
  PressCtrl('Y');
  EXPECT_EQ(Text(), u"Ship the betas today");
  EXPECT_EQ(Bold(), (StyleBounds{{9, 13}}));
}

TEST_F(SessionEditInputStylesTest, ALineBreakInAListStartsAnItemOfTheList) {
  Type(u"one");
  helper->ToggleBulletList();
  ASSERT_EQ(StyleBoundsOf(Styles(), kFontStyleBulletList), (StyleBounds{{0, 2}}));
  handler->InsertNewLine();
  Type(u"two");
  EXPECT_EQ(Text(), u"one\r\ntwo");
  // A line break counts as two characters, so "one\r\ntwo" is eight long and one range, 0 to 7,
  // spans both items and the break.
  EXPECT_EQ(StyleBoundsOf(Styles(), kFontStyleBulletList), (StyleBounds{{0, 7}}));

  // A break that replaces a selection adds no list item of its own.
  Select(0, 1);
  // One character is replaced by two, so the end moves by one, from 7 to 8, and the range stays in
  // one piece.
  handler->InsertNewLine();
  EXPECT_EQ(Text(), u"\r\nne\r\ntwo");
  EXPECT_EQ(StyleBoundsOf(Styles(), kFontStyleBulletList), (StyleBounds{{0, 8}}));
}

TEST_F(SessionEditInputStylesTest, ALineBreakInAParagraphTheMapMissesStartsAListItemOfItsOwn) {
  // The edit bullets the paragraph, but no range of the map covers it (as after a draft that
  // lost it).
  Type(u"one");
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  // The mask limits the change to the numbering. Setting it on the edit directly gives the handler
  // no range for "one".
  pf.dwMask = PFM_NUMBERING;
  pf.wNumbering = PFN_BULLET;
  edit->SetParaFormat(pf);
  handler->InsertNewLine();
  Type(u"two");
  // "one" is at 0 to 2 and the break at 3 to 4. The new range begins with the new item and does
  // not reach back over the first.
  EXPECT_EQ(StyleBoundsOf(Styles(), kFontStyleBulletList), (StyleBounds{{5, 7}}));
}

TEST_F(SessionEditInputStylesTest, AListSwitchedAtTheCaretOfAOneCharacterBoxComesAndGoes) {
  Type(u"a");
  // Both caret places, before and after the only character, must find the same paragraph. {0, 0}
  // is a range of one character, not an empty one.
  for (long caret : {0L, 1L}) {
    SCOPED_TRACE(caret);
    Select(caret, caret);
    helper->ToggleBulletList();
    EXPECT_EQ(StyleBoundsOf(Styles(), kFontStyleBulletList), (StyleBounds{{0, 0}}));
    helper->ToggleBulletList();
    EXPECT_EQ(StyleBoundsOf(Styles(), kFontStyleBulletList), StyleBounds{});
  }
}

TEST_F(SessionEditInputStylesTest, SyncKeepsOnlyWhatTheEditDraws) {
  struct Row {
    const char* name;
    FontStyleRangeMap map;
    std::vector<std::pair<long, long>> bold;  // stretches drawn bold in the edit
    StyleBounds wantBold;
    // Whether the kind is still a key of the map, which empty bounds alone do not show.
    bool boldKept;
    StyleBounds wantItalic;
  };
  // In the first row only position 11 is plain, which leaves {9, 10} and {12, 12}. In the last,
  // the text ends at 18, so 15..2000000000 is cut to {15, 18}; the range from -5 is dropped even
  // though the edit draws 0 to 3 bold, and the italic one starts past the end.
  const Row rows[] = {
      {.name = "a character un-bolded in the edit splits the range",
       .map = {{kFontStyleBold, {StyleRangeOf(9, 12)}}},
       .bold = {{9, 11}, {12, 13}},
       .wantBold = {{9, 10}, {12, 12}},
       .boldKept = true,
       .wantItalic = {}},
      {.name = "a lone one-character range the edit does not draw takes its kind away",
       .map = {{kFontStyleBold, {StyleRangeOf(3, 3)}}},
       .bold = {},
       .wantBold = {},
       .boldKept = false,
       .wantItalic = {}},
      {.name = "a draft's ranges past the text and before it are fitted to it first",
       .map = {{kFontStyleBold, {StyleRangeOf(-5, 3), StyleRangeOf(15, 2000000000)}},
               {kFontStyleItalic, {StyleRangeOf(40, 50)}}},
       .bold = {{0, 4}, {15, 19}},
       .wantBold = {{15, 18}},
       .boldKept = true,
       .wantItalic = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"Ship the beta today");
    Pump();
    for (const auto& [start, end] : row.bold) DrawInEdit(start, end, CFE_BOLD, true);
    // The sync corrects the map it is handed in place, so each row works on a copy.
    FontStyleRangeMap map = row.map;
    handler->SyncStyleRanges(map);
    EXPECT_EQ(StyleBoundsOf(map, kFontStyleBold), row.wantBold);
    EXPECT_EQ(map.count(kFontStyleBold) == 1, row.boldKept);
    EXPECT_EQ(StyleBoundsOf(map, kFontStyleItalic), row.wantItalic);
    EXPECT_EQ(StyleBoundsOf(Styles(), kFontStyleBold), row.wantBold) << "the handler keeps it";
    EXPECT_EQ(Text(), u"Ship the beta today");
    // In the rows that draw, DrawInEdit leaves its last stretch selected, so a bare caret at 19
    // shows that the sync sets the selection itself.
    long start = 0, end = 0;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 19);
    EXPECT_EQ(end, 19) << "the caret at the end, nothing selected";
  }
}

TEST_F(SessionEditInputStylesTest, SyncCutsTheLinesOfAListTheEditNoLongerBullets) {
  Type(u"one");
  helper->ToggleBulletList();
  handler->InsertNewLine();
  Type(u"two");
  handler->InsertNewLine();
  Type(u"six");
  // The middle item leaves the list in the edit alone.
  Select(6, 6);
  PARAFORMAT2 pf = {};
  pf.cbSize = sizeof(pf);
  pf.dwMask = PFM_NUMBERING;
  // With the numbering in the mask, 0 takes the bullet away.
  pf.wNumbering = 0;
  edit->SetParaFormat(pf);
  FontStyleRangeMap map = Styles();
  // The handler's record still spans all 13 characters, the middle item included; only the sync
  // compares it with the edit.
  ASSERT_EQ(StyleBoundsOf(map, kFontStyleBulletList), (StyleBounds{{0, 12}}));
  handler->SyncStyleRanges(map);
  // The cut takes "two" with the break after it, 5 to 9. The break after "one" stays with the
  // first item, so that range ends at 4.
  EXPECT_EQ(StyleBoundsOf(map, kFontStyleBulletList), (StyleBounds{{0, 4}, {10, 12}}));
}

TEST_F(SessionEditInputStylesTest, ADraftsMapBeyondTheTextNeitherBreaksTypingNorASend) {
  Type(u"Ship it");
  // As a draft with a damaged map would hand it over.
  handler->SetStyleRanges({{kFontStyleBold, {StyleRangeOf(-5, 3), StyleRangeOf(2, 2147483647)}},
                           {kFontStyleItalic, {StyleRangeOf(2000000000, 2147483647)}}});
  // Typing at the end and deleting at the start make the handler shift the damaged ranges both
  // ways. An end already at 2147483647 has no room to grow, and one that wrapped would fall below
  // its start, which the loop below checks for.
  Select(7, 7);
  Type(u"!");
  Select(0, 2);
  Type(u"\b");
  EXPECT_EQ(Text(), u"ip it!");
  for (const auto& [kind, ranges] : Styles())
    for (const FontStyleRange& r : ranges) EXPECT_LE(r.rangeStart, r.rangeEnd) << kind;
  FontStyleRangeMap map = Styles();
  handler->SyncStyleRanges(map);
  EXPECT_EQ(Text(), u"ip it!") << "the text unchanged";
  EXPECT_EQ(StyleBoundsOf(map, kFontStyleBold), StyleBounds{}) << "nothing is drawn bold";
  EXPECT_EQ(map.count(kFontStyleItalic), 0u);
}

}  // namespace
