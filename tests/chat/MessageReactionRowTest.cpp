// The reaction row of a header row: where it goes in the message part, the placement of the
// reply bar at the start of its last line or on a line of its own, and the reply bar moving
// into the row and back without ever being destroyed.

#include <gtest/gtest.h>

#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "duilib/UIlib.h"
#include "support/chat/MessageItemWithHeaderAndAvatarTestApi.h"
#include "support/platform/RectAsserts.h"
#include "support/chat/MessageItemHeaderTestApi.h"

namespace {

// A control of a fixed size (logical = pixels at 96 DPI without a manager).
DuiLib::CControlUI* ReactionRowBox(int width, int height) {
  auto* box = new DuiLib::CControlUI;
  box->SetFixedWidth(width);
  box->SetFixedHeight(height);
  return box;
}

TEST(MessageReactionRowTest, TheReplyBarOpensTheLastLineWhenItFitsElseTakesItsOwn) {
  struct Case {
    const char* name;
    int chips;
    int barWidth;
    RECT bar;
    RECT lastChip;
    int height;
  };
  // Chips of 30x20 with space 2 in a row 100 wide: three to a line (30+2+30+2+30 = 94).
  const Case cases[] = {
      {.name = "no chips",
       .chips = 0,
       .barWidth = 40,
       .bar = {0, 0, 40, 20},
       .lastChip = {0, 0, 0, 0},
       .height = 20},
      {.name = "room on the last line",
       .chips = 4,
       .barWidth = 40,
       .bar = {0, 22, 40, 42},
       .lastChip = {42, 22, 72, 42},
       .height = 42},
      {.name = "no room on the last line",
       .chips = 3,
       .barWidth = 40,
       .bar = {0, 22, 40, 42},
       .lastChip = {64, 0, 94, 20},
       .height = 42},
      {.name = "a full second line",
       .chips = 6,
       .barWidth = 40,
       .bar = {0, 44, 40, 64},
       .lastChip = {64, 22, 94, 42},
       .height = 64},
      // Two lines whose last holds more than one item: a line of its own, room or not.
      {.name = "two items on the second line",
       .chips = 5,
       .barWidth = 20,
       .bar = {0, 44, 20, 64},
       .lastChip = {32, 22, 62, 42},
       .height = 64},
      {.name = "a lone item on the second line",
       .chips = 4,
       .barWidth = 20,
       .bar = {0, 22, 20, 42},
       .lastChip = {22, 22, 52, 42},
       .height = 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMessageEmojiReactionLayoutUI row;
    row.ApplyAttributeList(u"autoheight=\"true\" space=\"2\" linespace=\"2\"");
    DuiLib::CControlUI* last = nullptr;
    for (int i = 0; i < c.chips; ++i) {
      last = ReactionRowBox(30, 20);
      row.Add(last);
    }
    DuiLib::CControlUI* bar = ReactionRowBox(c.barWidth, 20);
    row.Add(bar);
    row.SetExtraChild(bar);
    row.SetPos(RECT{0, 0, 100, 200});
    pt::testing::ExpectRect(bar->GetPos(), c.bar);
    if (last) pt::testing::ExpectRect(last->GetPos(), c.lastChip);
    EXPECT_EQ(row.GetFixedHeight(true), c.height);
  }
}

class MessageReactionRowModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    row = new CTextMsgItemUI(&pm, nullptr, nullptr);
    pm.AttachDialog(row);
    DuiLib::CDialogBuilder builder;
    ASSERT_NE(builder.Create(DuiLib::STRINGorID(u"<VerticalLayout name=\"win_all\">"
                                                u"<VerticalLayout name=\"win_main\">"
                                                u"<Control name=\"win_msg\" height=\"20\"/>"
                                                u"</VerticalLayout></VerticalLayout>"),
                             nullptr, nullptr, &pm, row),
              nullptr);
    main = dynamic_cast<DuiLib::CContainerUI*>(row->FindSubControl(u"win_main"));
    ASSERT_NE(main, nullptr);
  }
  DuiLib::CPaintManagerUI pm;
  CTextMsgItemUI* row = nullptr;  // owned by pm
  DuiLib::CContainerUI* main = nullptr;
};

TEST_F(MessageReactionRowModuleTest, TheReplyBarMovesIntoTheRowAndBackAndIsNeverDestroyed) {
  auto* bar = new DuiLib::CHorizontalLayoutUI;
  bar->SetFixedWidth(40);
  bar->SetFixedHeight(20);
  bar->SetName(u"thread_reply_bar");
  struct DestroyWatch {
    bool destroyed = false;
    bool OnDestroy(void*) {
      destroyed = true;
      return true;
    }
  } watch;
  bar->OnDestroy += DuiLib::MakeDelegate(&watch, &DestroyWatch::OnDestroy);
  auto* comments = new DuiLib::CVerticalLayoutUI;
  MessageItemWithHeaderAndAvatarTestApi::SetThreadControls(*row, bar, comments);
  row->AttachThreadPart();
  EXPECT_EQ(main->GetItemAt(main->GetCount() - 1), bar);

  row->EnsureReactionRow();
  CMessageEmojiReactionLayoutUI* reactions = MessageItemHeaderTestApi::GetReactionRow(*row);
  ASSERT_NE(reactions, nullptr);
  EXPECT_EQ(main->GetItemIndex(reactions), main->GetItemIndex(bar) - 1) << "just before the bar";
  EXPECT_FALSE(reactions->IsVisible()) << "no reactions yet";
  EXPECT_FALSE(MessageItemHeaderTestApi::IsReplyBarInReactionRow(*row))
      << "a hidden row takes no bar";
  EXPECT_EQ(reactions->GetPadding().right, 80);

  // As the manager does once it shows reactions.
  reactions->SetVisible(true);
  row->SetThreadPartAttached(true);
  EXPECT_TRUE(MessageItemHeaderTestApi::IsReplyBarInReactionRow(*row));
  EXPECT_EQ(bar->GetParent(), reactions);
  EXPECT_EQ(reactions->GetExtraChild(), bar);

  // None are left: the bar goes back to its own line at the end of the message part, as
  // the manager does at the last removal.
  row->SetThreadPartAttached(false);
  reactions->SetVisible(false);
  EXPECT_FALSE(reactions->IsVisible());
  EXPECT_FALSE(MessageItemHeaderTestApi::IsReplyBarInReactionRow(*row));
  EXPECT_EQ(reactions->GetExtraChild(), nullptr);
  EXPECT_EQ(main->GetItemAt(main->GetCount() - 1), bar);
  EXPECT_FALSE(watch.destroyed);

  row->DetachThreadPart(false);
  EXPECT_EQ(main->GetItemIndex(bar), -1);
  EXPECT_FALSE(watch.destroyed);
  EXPECT_EQ(row->GetHeadControl(), row->FindSubControl(u"win_msg"));
  bar->OnDestroy -= DuiLib::MakeDelegate(&watch, &DestroyWatch::OnDestroy);
  delete bar;
  delete comments;
}

}  // namespace
