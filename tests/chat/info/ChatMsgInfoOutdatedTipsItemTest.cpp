// The outdated-content tip of the chat info list on the signed-in sim: the sentence it makes
// of the messenger's retention period for each content kind, its wrap and growth beside the
// information button, and the tip window the pointer opens from the button.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "InfoRowsFixture.h"
#include "chat/info/items/ChatMsgInfoOutdatedTipsItem.h"
#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "host/MessengerRecords.h"
#include "module/YLWndContainer.h"
#include "sim/messenger/SimMessenger.h"
#include "support/platform/UiInput.h"
#include "support/chat/OutdatedMessagesTipsWndTestApi.h"
#include "support/chat/ChatMsgInfoOutdatedTipsItemTestApi.h"

namespace {

using info_rows_test::RowsU8;
using Row = CChatMsgInfoItemBase;

std::string TipU8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// Each test sets the period on the sim messenger first and calls UpdateText afterwards, since that
// call is where the row takes up the new period. The checks then read the label through the test
// API, so they see the text the row really holds.
class ChatMsgInfoOutdatedTipsItemTest : public info_rows_test::InfoRowsFixture {
 protected:
  // The three counts are years, months and days in that order, so {0, 6, 0} is six months. An
  // empty optional stands for a period that isn't known.
  void SetCounts(std::optional<ns_kavo_messager::RetentionPeriod> counts) {
    Host().Messenger().SetRetentionCounts(counts);
  }
  // The checks are EXPECT because gtest's ASSERT macros return without a value, which a function
  // returning a pointer can't compile.
  CChatMsgInfoOutdatedTipsItem* AddTip(int section, int kind) {
    auto* tip = AddRow<CChatMsgInfoOutdatedTipsItem>(section, kind);
    EXPECT_NE(ChatMsgInfoOutdatedTipsItemTestApi::GetLabel(*tip), nullptr);
    EXPECT_NE(ChatMsgInfoOutdatedTipsItemTestApi::GetInfoButton(*tip), nullptr);
    return tip;
  }
  std::string Sentence(CChatMsgInfoOutdatedTipsItem* tip) const {
    return RowsU8(ChatMsgInfoOutdatedTipsItemTestApi::GetLabel(*tip)->GetText());
  }
};

}  // namespace

// The first count above zero, looking from years to days, decides the whole sentence, and the
// smaller ones are dropped without rounding: {1, 4, 2} reads "1 year". A count of one takes the
// singular.
TEST_F(ChatMsgInfoOutdatedTipsItemTest, TheSentenceNamesTheFirstCountOfThePeriod) {
  struct Case {
    const char* name;
    std::optional<ns_kavo_messager::RetentionPeriod> counts;
    const char* sentence;
  };
  // The INT64_MAX case fails if the count is narrowed to 32 bits on its way into the text. Zero
  // and negative counts give no sentence at all.
  const Case cases[] = {
      {"one day", {{0, 0, 1}}, "Pictures older than 1 day are no longer kept."},
      {"thirty days", {{0, 0, 30}}, "Pictures older than 30 days are no longer kept."},
      {"one month", {{0, 1, 0}}, "Pictures older than 1 month are no longer kept."},
      {"six months", {{0, 6, 0}}, "Pictures older than 6 months are no longer kept."},
      {"one year", {{1, 4, 2}}, "Pictures older than 1 year are no longer kept."},
      {"two years", {{2, 0, 0}}, "Pictures older than 2 years are no longer kept."},
      {"the most years",
       {{INT64_MAX, 0, 0}},
       "Pictures older than 9223372036854775807 years are no longer kept."},
      {"nothing", {{0, 0, 0}}, ""},
      {"days before none", {{0, 0, -1}}, ""},
      {"no period known", std::nullopt, ""},
  };
  // One row serves all cases, so the empty ones also prove that UpdateText clears the sentence
  // left by the case before.
  auto* tip = AddTip(5, Row::kKindOutdatedImages);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCounts(c.counts);
    tip->UpdateText();
    EXPECT_EQ(Sentence(tip), c.sentence);
    // The accessible text ends in a line break even when the sentence is empty, so the "nothing"
    // case expects just "\r\n".
    EXPECT_EQ(RowsU8(tip->GetAccessibleText()), std::string(c.sentence) + "\r\n");
  }
}

TEST_F(ChatMsgInfoOutdatedTipsItemTest, TheKindChoosesTheContentWordAndOtherKindsSayNothing) {
  struct Case {
    int section;
    int kind;
    int unit;
    long long count;
    const char* text;
  };
  // For files, unit 6 with count 5 gives a sentence while units 0 and 7 with the same count give
  // none, so there the unit alone decides.
  const Case cases[] = {
      {.section = 5,
       .kind = Row::kKindOutdatedImages,
       .unit = 4,
       .count = 3,
       .text = "Pictures older than 3 months are no longer kept."},
      {.section = 8,
       .kind = Row::kKindOutdatedWhiteboards,
       .unit = 1,
       .count = 1,
       .text = "Whiteboards older than 1 day are no longer kept."},
      {.section = 6,
       .kind = Row::kKindOutdatedFiles,
       .unit = 6,
       .count = 5,
       .text = "Files older than 5 years are no longer kept."},
      {.section = 6, .kind = Row::kKindOutdatedFiles, .unit = 0, .count = 5, .text = ""},
      {.section = 6, .kind = Row::kKindOutdatedFiles, .unit = 7, .count = 5, .text = ""},
      {.section = 6, .kind = Row::kKindBottomLine, .unit = 2, .count = 5, .text = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.unit));
    auto* tip = AddTip(c.section, c.kind);
    // The unit and count are passed in directly, so this loop needs no retention period set on the
    // messenger.
    EXPECT_EQ(TipU8(tip->FormatPeriodText(c.unit, c.count)), c.text);
  }
  // A kind without a word shows an empty sentence whatever the period.
  SetCounts({{0, 0, 30}});
  auto* other = AddTip(6, Row::kKindBottomLine);
  other->UpdateText();
  EXPECT_EQ(Sentence(other), "");
}

TEST_F(ChatMsgInfoOutdatedTipsItemTest, ALongSentenceWrapsBesideTheButtonAndTheRowGrows) {
  SetCounts({{0, 0, 30}});
  auto* tip = AddTip(6, Row::kKindOutdatedFiles);
  tip->UpdateText();
  Layout();
  DuiLib::CLabelUI* label = ChatMsgInfoOutdatedTipsItemTestApi::GetLabel(*tip);
  EXPECT_TRUE(label->IsAutoWidth()) << "a short sentence keeps its own width";
  // The height with one line is kept as the baseline that the wrapped row must exceed.
  const int oneLine = tip->GetFixedHeight(true);
  const RECT pad = label->GetPadding();
  EXPECT_GT(oneLine, pad.top + pad.bottom);

  // The window narrowed: the sentence is held to the room beside the button.
  ::SetWindowPos(Hwnd(), nullptr, 0, 0, 220, 300, SWP_NOMOVE | SWP_NOZORDER);
  // The sizes are read after a second pass, so the test doesn't demand that width and height both
  // settle in one.
  Layout();
  Layout();
  DuiLib::CButtonUI* button = ChatMsgInfoOutdatedTipsItemTestApi::GetInfoButton(*tip);
  const RECT rc = tip->GetPos();
  // The label gets what the row's width leaves: a row 200 wide with a button 20 wide and padding
  // of 4 on each side would leave 200 - 88 - 20 - 4 - 4 = 84.
  const int room = (rc.right - rc.left) - 88 - button->GetFixedWidth(true) -
                   button->GetPadding().left - button->GetPadding().right;
  EXPECT_FALSE(label->IsAutoWidth());
  EXPECT_EQ(label->GetFixedWidth(true), room);
  EXPECT_GT(tip->GetFixedHeight(true), oneLine);
}

TEST_F(ChatMsgInfoOutdatedTipsItemTest, ThePointerOnTheButtonOpensTheTipWindowAtItsCorner) {
  SetCounts({{0, 0, 30}});
  auto* tip = AddTip(6, Row::kKindOutdatedFiles);
  tip->UpdateText();
  Layout();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  ASSERT_NE(container, nullptr);
  ASSERT_TRUE(pt::test::UiHover(Hwnd(), u"btn_outdated_info"));
  COutdatedMessagesTipsWnd* window = container->GetOutdatedMessagesTipsWnd();
  ASSERT_NE(window, nullptr);
  const RECT button = ChatMsgInfoOutdatedTipsItemTestApi::GetInfoButton(*tip)->GetPos();
  // GetPos is relative to the window's client area while the anchor is in screen coordinates, so
  // the corner is converted in place before the comparison.
  POINT corner = {button.left, button.top};
  ClientToScreen(Hwnd(), &corner);
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetAnchorPoint(*window).x, corner.x);
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetAnchorPoint(*window).y, corner.y);
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetKeyboardFlag(*window), 0);
  EXPECT_FALSE(OutdatedMessagesTipsWndTestApi::GetAutoCloseTimer(*window).IsRunning())
      << "the pointer holds it open";

  // Off the button: the close timer runs again and the tip goes after it.
  ASSERT_TRUE(pt::test::UiHover(Hwnd(), u"root"));
  // The test ends with the timer running and doesn't wait for the window to close.
  EXPECT_TRUE(OutdatedMessagesTipsWndTestApi::GetAutoCloseTimer(*window).IsRunning());
}
