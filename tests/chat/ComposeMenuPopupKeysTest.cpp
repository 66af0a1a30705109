// The compose box's keys while one of its lists is open, as the user presses them: in the
// design team's chat the arrows walk the mention list and stay out of the box, Return and
// Tab pick a member instead of sending, and with the list closed Return is the box's again;
// in the stand-up bot's chat the arrows, Return and Tab walk and pick in the command list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatInputBoxHelperTestApi.h"
#include "MessagePanelFixture.h"
#include "chat/input/AtListWnd.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/ChatSlashCommandItem.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "chat/input/InputRecords.h"
#include "chat/input/KavoAtListItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/YLWndContainer.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace compose_popup_keys {

// The tests type a trigger character, let the list open, press keys through the window's message
// loop and then look at three places: the list's highlighted or selected row, the text left in the
// box and the mentions the input handler holds. Going through the loop matters because the panel's
// filter decides there whether a key belongs to the list or to the box. One fixture does the work
// for both chats, and the derived one changes just the session and adds what the command list
// needs. An emptied box is taken as the sign that a message was sent.
constexpr WCHAR kKeysDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kKeysBot[] = u"standup-bot@sim.local";

class ComposeMenuPopupKeysTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    // Session is virtual, and GoogleTest calls SetUp after construction, so a derived fixture's
    // chat is the one opened here.
    panel = Open(Session());
    ASSERT_NE(panel, nullptr);
    edit = panel->GetInput();
    hwnd = panel->GetManager()->GetPaintWindow();
    edit->SetFocus();
    Pump();
  }
  virtual const WCHAR* Session() const { return kKeysDesign; }
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  void Type(std::u16string_view text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  // Through the window's loop, where the panel's filter sees the key first.
  void Press(UINT vk) {
    pt::testing::PressKey(hwnd, vk);
    pt::test::UiPump();
    Pump();
  }
  // A left click in the middle of the message list, through the window's loop.
  void ClickMessageList() {
    const RECT rc = panel->GetMessageList()->GetPos();
    // The message is posted, not sent, so UiPump has to take it from the queue; that is what gives
    // it the same way through the loop as a real click.
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    pt::test::UiPump();
    Pump();
  }
  std::vector<MentionRangeInfo> Mentions() {
    std::vector<MentionRangeInfo> mentions;
    CChatInputBoxHelperTestApi::GetInputHandler(panel->GetInputBoxHelper())->GetMentions(mentions);
    return mentions;
  }
  // The end of the selection, which is the caret as long as nothing is selected.
  long Caret() const {
    long start = 0;
    long end = 0;
    edit->GetSel(start, end);
    return end;
  }
  // The highlighted row's place among the visible rows, or -1 both when there is no list and when
  // no visible row is highlighted.
  int HighlightedIndex() {
    CAtListWnd* popup = Container()->GetAtListWnd();
    if (!popup) return -1;
    const std::vector<CKavoAtListItemUI*> rows = popup->GetVisibleRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == popup->GetHighlightedRow()) return static_cast<int>(i);
    return -1;
  }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  HWND hwnd = nullptr;
};

TEST_F(ComposeMenuPopupKeysTest, TheArrowsWalkAnOpenListAndLeaveTheCaretAlone) {
  Type(u"@");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  ASSERT_EQ(HighlightedIndex(), 0);
  const long caret = Caret();
  struct Row {
    const char* name;
    UINT key;
    int highlight;
  };
  // The rows build on each other: the highlight starts at 0 and goes 1, 2, 1, and the last three
  // keys must leave it at 1. Changing the order changes the expected numbers.
  const Row rows[] = {
      {"Down moves one row", VK_DOWN, 1}, {"Down again", VK_DOWN, 2},
      {"Up moves back", VK_UP, 1},        {"Left is the list's and does nothing", VK_LEFT, 1},
      {"Home likewise", VK_HOME, 1},      {"Page Down likewise", VK_NEXT, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Press(row.key);
    EXPECT_EQ(HighlightedIndex(), row.highlight);
    EXPECT_EQ(Caret(), caret);
    EXPECT_TRUE(Container()->IsAtListWndVisible());
  }
}

TEST_F(ComposeMenuPopupKeysTest, ReturnAndTabPickAMemberInsteadOfSending) {
  struct Row {
    const char* name;
    std::u16string typed;
    std::vector<UINT> keys;
    std::u16string id;
  };
  const Row rows[] = {
      {"Return picks the highlighted row", u"@", {VK_DOWN, VK_RETURN}, u"bo@sim.local"},
      {"Tab picks the one member beside everyone", u"@k", {VK_TAB}, u"kim@sim.local"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Text and mentions are cleared apart from each other, since the pick of the previous row
    // would otherwise still be counted by the size check below.
    edit->SetText(u"");
    CChatInputBoxHelperTestApi::GetInputHandler(panel->GetInputBoxHelper())->ClearMentions();
    Type(u"hi " + row.typed);
    ASSERT_TRUE(Container()->IsAtListWndVisible());
    for (UINT key : row.keys) Press(key);
    const std::vector<MentionRangeInfo> mentions = Mentions();
    ASSERT_EQ(mentions.size(), 1u);
    EXPECT_EQ(mentions[0].id, row.id);
    EXPECT_EQ(mentions[0].kind, 1);
    // rfind with position 0 can match at the very start alone, so this says that the text still
    // begins with "hi ". A sent message would have emptied the box.
    EXPECT_EQ(edit->GetText().Str().rfind(u"hi ", 0), 0u) << "nothing was sent";
    EXPECT_TRUE(edit->IsFocused());
  }
}

TEST_F(ComposeMenuPopupKeysTest, AClickElsewhereClosesTheList) {
  Type(u"@");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  ClickMessageList();
  EXPECT_FALSE(Container()->IsAtListWndVisible());
}

TEST_F(ComposeMenuPopupKeysTest, WithTheListClosedReturnIsTheBoxsAgain) {
  Type(u"@");
  ASSERT_TRUE(Container()->IsAtListWndVisible());
  Press(VK_ESCAPE);
  ASSERT_FALSE(Container()->IsAtListWndVisible());
  // Typed after Escape with the @ still in the box, so the Return that follows meets leftover
  // mention text but no open list.
  Type(u" ab");
  // Return sends the text, which empties the box, and picks nobody.
  Press(VK_RETURN);
  EXPECT_EQ(edit->GetText().Str(), u"");
  EXPECT_TRUE(Mentions().empty());
}

class ComposeMenuSlashKeysTest : public ComposeMenuPopupKeysTest {
 protected:
  const WCHAR* Session() const override { return kKeysBot; }
  void TypeCommand(std::u16string_view text) {
    Type(text);
    // Two delays follow each other, one before the list opens and one before a row is selected.
    // Both must pass before Selected gives a steady answer.
    Advance(CChatInputBoxHelper::kSlashDelayMs + CChatSlashCommandWnd::kSelectDelayMs);
    Pump();
  }
  // The selected row's command line, or its title.
  std::u16string Selected() {
    CChatSlashCommandWnd* popup = Container()->GetSlashCommandWnd();
    CChatSlashCommandItem* row = popup ? popup->GetSelectedRow() : nullptr;
    if (!row) return u"(none)";
    // A command row gives prefix, space and parameters, so a command without parameters ends in a
    // space, as in "/meet ". The copy into std::u16string is made before the joined temporary goes
    // away.
    return (row->IsCommandRow() ? row->GetPrefix() + u" " + row->GetParameters() : row->GetTitle())
        .GetString();
  }
};

TEST_F(ComposeMenuSlashKeysTest, TheArrowsWalkTheCommandsAndReturnPutsTheChosenOneIntoTheBox) {
  TypeCommand(u"/");
  ASSERT_TRUE(Container()->IsSlashCommandWndVisible());
  // Remembered instead of written out, so the test depends on just one row: the one that Up
  // reaches from here.
  const std::u16string lastUsed = Selected();
  Press(VK_LEFT);
  EXPECT_EQ(Selected(), lastUsed) << "Left is the list's and does nothing";
  Press(VK_UP);
  EXPECT_EQ(Selected(), u"/meet ");
  Press(VK_RETURN);
  EXPECT_FALSE(Container()->IsSlashCommandWndVisible());
  EXPECT_EQ(edit->GetText().Str().substr(0, 5), u"/meet") << "put in, not sent";
}

TEST_F(ComposeMenuSlashKeysTest, AClickElsewhereClosesTheList) {
  TypeCommand(u"/");
  ASSERT_TRUE(Container()->IsSlashCommandWndVisible());
  ClickMessageList();
  EXPECT_FALSE(Container()->IsSlashCommandWndVisible());
}

TEST_F(ComposeMenuSlashKeysTest, TabCompletesTheOnlyMatchingCommand) {
  TypeCommand(u"/sk");
  ASSERT_EQ(Selected(), u"/standup skip");
  Press(VK_TAB);
  EXPECT_FALSE(Container()->IsSlashCommandWndVisible());
  // The typed "/sk" is replaced, not added to: the box holds the full command and a trailing
  // space, ready for more text.
  EXPECT_EQ(edit->GetText().Str(), u"/standup skip ");
  EXPECT_TRUE(edit->IsFocused());
}

}  // namespace compose_popup_keys
