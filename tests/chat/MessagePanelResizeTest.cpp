// The message list when the compose box below it grows: a list at its bottom keeps its newest
// row in view, a list scrolled up keeps its first visible row where it was.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFilesFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kResizeAlex[] = u"alex@sim.local";

class MessagePanelResizeTest : public pt::test::MessagePanelFilesFixture {
 protected:
  void SetUp() override {
    MessagePanelFilesFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kResizeAlex);
    ASSERT_NE(panel, nullptr);
    list = dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list"));
    ASSERT_NE(list, nullptr);
    Pump();
    // The chat must scroll for either case to mean anything.
    ASSERT_GT(list->GetScrollRange().cy, 0);
  }
  // Two attachments make the compose box taller, and the list shorter.
  void AttachTwoFiles() {
    const int before = list->GetHeight();
    for (const char* name : {"plan.pdf", "notes.txt"})
      panel->GetInputBoxHelper().AddFileItem(WriteFile(name, 10), kResizeAlex, u"", u"", 0, 0, 0,
                                             1);
    LayOut();
    ASSERT_LT(list->GetHeight(), before);
  }
  // The window's next paint lays out what changed.
  void LayOut() {
    Pump();
    HWND window = panel->GetManager()->GetPaintWindow();
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    Pump();
  }
  bool LastRowWhollyVisible() const {
    int bottom = 0;
    int top = 0;
    list->GetVisibleBounds(bottom, top);
    const RECT row = list->GetItemAt(list->GetCount() - 1)->GetPos();
    return row.top >= top && row.bottom <= bottom;
  }

  CChatMsgPanel* panel = nullptr;
  CListUIEx* list = nullptr;
};

}  // namespace

TEST_F(MessagePanelResizeTest, AListAtItsBottomKeepsItsNewestRowInView) {
  // The user scrolled up and back to the end with the bar: no anchor holds the list there.
  list->SetScrollPos({0, 0});
  list->SetScrollPos({0, list->GetScrollRange().cy});
  LayOut();
  ASSERT_TRUE(panel->IsAtBottom());
  ASSERT_TRUE(LastRowWhollyVisible());

  AttachTwoFiles();
  EXPECT_TRUE(panel->IsAtBottom());
  EXPECT_TRUE(LastRowWhollyVisible());
  // The attachments going again make the list taller; it stays at its bottom.
  panel->GetInputBoxHelper().ClearAttachments();
  LayOut();
  EXPECT_TRUE(panel->IsAtBottom());
  EXPECT_TRUE(LastRowWhollyVisible());
}

TEST_F(MessagePanelResizeTest, AListScrolledUpKeepsItsFirstVisibleRow) {
  list->SetScrollPos({0, list->GetScrollRange().cy / 2});
  LayOut();
  ASSERT_FALSE(panel->IsAtBottom());
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  ASSERT_GE(first, 0);
  const LONG top = list->GetItemAt(first)->GetPos().top;
  const LONG scroll = list->GetScrollPos().cy;

  AttachTwoFiles();
  int firstAfter = -1;
  list->GetVisibleItemRange(firstAfter, last);
  EXPECT_EQ(firstAfter, first);
  EXPECT_EQ(list->GetItemAt(first)->GetPos().top, top);
  EXPECT_EQ(list->GetScrollPos().cy, scroll);
}
