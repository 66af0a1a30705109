// The compose input handler following a window's rich edit after a sign-in: each change the
// edit reports is classified, mentions stay whole (typing inside one is taken back, a
// deletion that breaks one removes it and tells screen readers), the mention list's
// operations, and the popup lists that typing opens through the state machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/LoadResString.h"
#include "skarn/TKUIToolTip.h"
#include "support/chat/ComposeEditFixture.h"
#include "support/chat/StateMachineTestApi.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

namespace {

// Filters are recorded as UTF-8, so that calls can be compared as plain strings.
std::string TrackU8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// The compose box's helper recording what the handler asks of it; the lists always open.
struct TrackingDelegateDouble : CChatInputBoxHelper {
  int OnMentionTriggerTyped() override { return Ask("mention"); }
  int OnMentionFilter(const Vrel::CStringW& filter) override {
    return Ask("mention-filter " + TrackU8(filter));
  }
  int OnChannelTriggerTyped() override { return Ask("channel"); }
  int OnChannelFilter(const Vrel::CStringW& filter) override {
    return Ask("channel-filter " + TrackU8(filter));
  }
  // Only hiding is recorded; a request to show the list leaves no trace in the calls.
  void SetMentionListVisible(bool visible) override {
    if (!visible) calls.push_back("hide-mentions");
  }
  // Notes the call in order and answers 1 for a list that opened, so typing goes on to the filter
  // calls.
  int Ask(const std::string& call) {
    calls.push_back(call);
    return 1;
  }
  std::vector<std::string> calls;
};

class SessionEditInputTrackingTest : public pt::test::ComposeEditFixture {
 protected:
  // The base is constructed before the helper member, so at this point it may only keep the
  // address; the helper is ready by the time SetUp runs.
  SessionEditInputTrackingTest() : ComposeEditFixture(&helper) {}
  void SetUp() override {
    ComposeEditFixture::SetUp();
    if (HasFatalFailure()) return;
    // The screen reader flag outlives the fixture, so TearDown switches it off again. Clearing the
    // announcements leaves each test with only its own.
    pt::testing::SetScreenReaderRunning(true);
    pt::testing::ClearAccAnnouncements();
  }
  void TearDown() override {
    // The edit is closed while the helper is still alive, since this class's members are destroyed
    // before the base's.
    CloseEdit();
    pt::testing::SetScreenReaderRunning(false);
    ComposeEditFixture::TearDown();
  }

  void Caret(long at) { edit->SetSel(at, at); }
  // Keeps the announcements' texts in order, so a comparison also catches one too many.
  std::vector<std::u16string> Heard() const {
    std::vector<std::u16string> heard;
    for (const auto& a : pt::testing::AccAnnouncements()) heard.push_back(a.text);
    return heard;
  }

  TrackingDelegateDouble helper;
};

TEST_F(SessionEditInputTrackingTest, MentionsStayWholeWhateverIsTypedOrDeleted) {
  struct Row {
    const char* name;
    std::function<void()> act;
    const char16_t* text;
    // Written as "id start-end" with an inclusive end, several joined by a comma and a space; an
    // empty string means no mention is left.
    const char* mentions;
    // Left null, the row expects silence.
    const char16_t* heard = nullptr;  // the removed part, before the announcement's text
  };
  const auto ann = [this] { handler->InsertMention(u"ann", u"@Ann", 1); };
  // The space put before the "x" lies outside the mention, which stays at 0 to 3. The forward
  // delete takes the "a" of "abc @Ann", so 4..7 becomes 3..6. For the two-word name, the backspace
  // also takes the space before "Lee", but only "Lee" is announced.
  const Row rows[] = {
      {.name = "a letter after a mention is spaced off",
       .act =
           [&] {
             ann();
             Type(u"x");
           },
       .text = u"@Ann x",
       .mentions = "ann 0-3"},
      {.name = "a comma after a mention is not",
       .act =
           [&] {
             ann();
             Type(u",");
           },
       .text = u"@Ann,",
       .mentions = "ann 0-3"},
      {.name = "typing inside a mention is taken back",
       .act =
           [&] {
             ann();
             Caret(2);
             Type(u"x");
           },
       .text = u"@Ann",
       .mentions = "ann 0-3"},
      {.name = "backspace inside a channel mention deletes it whole",
       .act =
           [&] {
             handler->InsertMention(u"gen", u"#general", 3);
             // Position 5 is inside the eight characters of "#general", so one backspace has to
             // remove all of them.
             Caret(5);
             Type(u"\b");
           },
       .text = u"",
       .mentions = "",
       .heard = u"#general"},
      {.name = "backspace at the end of a two-word name takes its last word",
       .act =
           [&] {
             handler->InsertMention(u"al", u"@Ann Lee", 1);
             Type(u"\b");
           },
       .text = u"@Ann",
       .mentions = "al 0-3",
       .heard = u"Lee"},
      {.name = "a forward delete before a mention moves it back",
       .act =
           [&] {
             Type(u"abc ");
             ann();
             Caret(0);
             // The forward delete is sent as a key press, unlike the backspaces, which go through
             // Type as a character.
             pt::testing::PressKey(hwnd, VK_DELETE);
             Pump();
           },
       .text = u"bc @Ann",
       .mentions = "ann 3-6"},
      {.name = "typing before a mention moves it on",
       .act =
           [&] {
             ann();
             Caret(0);
             Type(u"hi ");
           },
       .text = u"hi @Ann",
       .mentions = "ann 3-6"},
      {.name = "a selection over a mention replaced by a letter removes it",
       .act =
           [&] {
             Type(u"a ");
             ann();
             // The text is "a @Ann" with the mention at 2 to 5, so the selection takes the space
             // before it as well and the "z" lands right after the "a".
             edit->SetSel(1, 6);
             Type(u"z");
           },
       .text = u"az",
       .mentions = "",
       .heard = u"@Ann"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    handler->ClearMentions();
    // Cleared last, so that nothing announced while the text and mentions are reset counts for the
    // row.
    pt::testing::ClearAccAnnouncements();
    row.act();
    EXPECT_EQ(Text(), row.text);
    EXPECT_EQ(Mentions(), row.mentions);
    // Expects either no announcement or exactly one: the removed part, a space and the localized
    // text.
    std::vector<std::u16string> heard;
    if (row.heard) {
      heard.push_back(std::u16string(row.heard) + u" " +
                      Skarn::LoadResStringEx(chat_res::kStringMentionRemoved));
    }
    EXPECT_EQ(Heard(), heard);
  }
}

}  // namespace

// What the handler keeps of the edit's text at a selection change.
class SessionEditInputTrackingTestApi {
 public:
  // One character, or empty when the caret is at the end of the text.
  static std::u16string CharAfterCaret(const CSessionEditInputHandler& handler) {
    return handler.m_sCharAfterCaret.Str();
  }
  static std::u16string SelectedText(const CSessionEditInputHandler& handler) {
    return handler.m_sSelectedText.Str();
  }
};

namespace {

// A selection change reads the edit's text again only after a change of it, so through caret
// moves, same-length replacements and a text set without a selection change, what it keeps
// is what a fresh read of the edit gives.
TEST_F(SessionEditInputTrackingTest, WhatASelectionChangeKeepsFollowsTheTextThroughEdits) {
  // The steps build on each other, so their order matters. "HOWDY" replaces "hello" at equal
  // length, a change that a comparison of lengths alone would miss.
  const std::function<void()> steps[] = {
      [&] { Type(u"hello world"); },
      [&] { Caret(5); },
      [&] { edit->SetSel(0, 5); },
      [&] { Type(u"HOWDY"); },
      [&] { Caret(2); },
      [&] {
        // The new text is again 11 characters long, and the handler has to notice the change by
        // the time the caret moves.
        edit->SetText(u"jello world");
        Caret(1);
      },
      [&] { edit->SetSel(6, 11); },
      [&] { Type(u"\b"); },
      [&] {
        // The undo changes the text once more, and the selection that follows must be cut from the
        // text as it is then.
        edit->Undo();
        edit->SetSel(3, 4);
      },
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    steps[i]();
    long start = 0, end = 0;
    edit->GetSel(start, end);
    const std::u16string text = Text();
    // The caret is held to the text's length, because substr throws for a start beyond it; at
    // exactly the length it gives an empty string.
    const size_t caret = std::min(static_cast<size_t>(end), text.size());
    EXPECT_EQ(SessionEditInputTrackingTestApi::CharAfterCaret(*handler), text.substr(caret, 1));
    EXPECT_EQ(SessionEditInputTrackingTestApi::SelectedText(*handler),
              text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
  }
}

TEST_F(SessionEditInputTrackingTest, TypingAnAtSignOpensTheListAndAPickBecomesAWholeMention) {
  Type(u"hi ");
  // Drops whatever "hi " caused, so the list checked below begins with the at sign.
  helper.calls.clear();
  Type(u"@");
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(*handler), kInputStateListTriggered);
  Type(u"an");
  // The name comes without its at sign. The pick replaces the typed "@an" from position 3 with
  // "@Ann", which gives the range 3 to 6.
  handler->CompleteMention(u"ann@sim.local", u"Ann", 1, false);
  EXPECT_EQ(Text(), u"hi @Ann");
  EXPECT_EQ(Mentions(), "ann@sim.local 3-6");
  // Each letter sends the whole filter typed so far, not just the new letter, and the pick hides
  // the list once.
  EXPECT_EQ(helper.calls, (std::vector<std::string>{"mention", "mention-filter a",
                                                    "mention-filter an", "hide-mentions"}));

  // The mention takes the edit's own colour, whatever was typed before it.
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  edit->SetSel(3, 7);
  edit->GetSelectionCharFormat(format);
  // The mask drops the top byte of the edit's colour, leaving the red, green and blue that the
  // character format is compared on.
  EXPECT_EQ(format.crTextColor, edit->GetTextColor() & 0xFFFFFF);
  // Reading the format left the mention selected; with a bare caret at its end, the backspace
  // tests the removal of a one-word mention.
  Caret(7);

  Type(u"\b");
  EXPECT_EQ(Text(), u"hi ");
  EXPECT_EQ(Mentions(), "");
}

TEST_F(SessionEditInputTrackingTest, MentionsHandedInAndOutCarryAnInclusiveEndAndStayInTheText) {
  Type(u"hello @world and more");
  // "@world" takes positions 6 to 11; an exclusive end would be 12.
  handler->SetMentions({{u"a", 6, 11, 1}});
  EXPECT_EQ(Mentions(), "a 6-11");

  // Ranges that do not lie in the text never enter the list, so no later change reads
  // beyond it.
  handler->SetMentions({{u"in", 6, 11, 1},
                        {u"past", 15, 40, 1},
                        {u"negative", -1, 2, 1},
                        {u"reversed", 9, 4, 1},
                        {u"last", 20, 20, 1}});
  EXPECT_EQ(Mentions(), "in 6-11, last 20-20");
  // Two backspaces at the end delete the character that "last" covers, and that mention with it.
  // The "x" at the start then moves "in" by one, to 7..12.
  Caret(21);
  Type(u"\b\b");
  Caret(0);
  Type(u"x");
  EXPECT_EQ(Text(), u"xhello @world and mo");
  EXPECT_EQ(Mentions(), "in 7-12");

  // A mention is kept only if its start lies in the text on an at sign or a hash. The filter looks
  // at the text it is given, not at the edit.
  const struct {
    const char* name;
    const char16_t* text;
    int start;
    bool kept;
  } filters[] = {
      {"at sign", u"x @a", 2, true},  {"hash", u"x #c", 2, true},
      {"letter", u"x ab", 2, false},  {"beyond the text", u"x @", 5, false},
      {"negative", u"@x", -1, false}, {"empty text", u"", 0, false},
  };
  for (const auto& row : filters) {
    SCOPED_TRACE(row.name);
    std::vector<MentionRangeInfo> mentions = {{u"m", row.start, row.start + 1, 1}};
    handler->FilterMentions(row.text, mentions);
    EXPECT_EQ(mentions.size(), row.kept ? 1u : 0u);
  }
}

TEST_F(SessionEditInputTrackingTest, AMentionIsHitOnlyWithinSixPixelsBelowItsTop) {
  Type(u"hi @Ann");
  handler->SetMentions({{u"ann", 3, 6, 1}});
  // The top left of the "@", from which the hit area is measured.
  const POINT top = edit->GetCharPos(3);
  Vrel::CStringW id = u"stale";
  handler->GetMentionIdAt(top.x + 1, top.y + 6, id);
  EXPECT_EQ(id, u"ann");
  // One pixel further down misses, and a miss has to empty the id, or the caller would go on with
  // the "ann" of the last hit.
  handler->GetMentionIdAt(top.x + 1, top.y + 7, id);
  EXPECT_EQ(id, u"");
  handler->GetMentionIdAt(top.x - 1, top.y, id);
  EXPECT_EQ(id, u"");

  // This is the shared default tooltip, so the test ends by hiding it.
  Skarn::CTKUIToolTip& tip = Skarn::CTKUIToolTip::Default();
  handler->ShowMentionToolTip(hwnd, u"Ann Lee", true);
  // A second request while the tip is shown does not replace its text.
  handler->ShowMentionToolTip(hwnd, u"other", true);
  EXPECT_TRUE(tip.IsShown());
  EXPECT_EQ(tip.GetText(), u"Ann Lee");
  handler->ShowMentionToolTip(hwnd, u"", false);
  EXPECT_FALSE(tip.IsShown());
}

TEST_F(SessionEditInputTrackingTest, AMentionWithoutShownTextInsertsNothing) {
  Type(u"hi");
  // With no text to stand for it, the mention must not enter the list either, or it would have a
  // range without characters.
  handler->InsertMention(u"ann", u"", 1);
  EXPECT_EQ(Text(), u"hi");
  EXPECT_EQ(Mentions(), "");
}

}  // namespace
