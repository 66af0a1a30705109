// Up and Down through an open chat's message list: the bounds of the list, a list without
// rows or without a current row, the focus on the next row's avatar, a file card that moves
// the list at once, the hovered look that follows while the focus stays, and the panel's
// filter that walks the list only while the mention list is closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kKeysDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kKeysAlex[] = u"alex@sim.local";

class MessageListKeysTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kKeysDesign);
    ASSERT_NE(panel, nullptr);
    list = panel->GetMessageList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetCount(), 3);
    helper = &panel->GetListHelper();
    hwnd = panel->GetManager()->GetPaintWindow();
  }
  void Select(int index) { list->SelectItemEx(index, false, false, false); }
  // The first row at or after `from` whose avatar shows, -1 when none.
  int RowWithAvatar(int from) {
    for (int i = std::max(from, 0); i < list->GetCount(); ++i) {
      auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(list->GetItemAt(i));
      if (row && row->IsAvatarShown()) return i;
    }
    return -1;
  }
  static bool Hovered(DuiLib::CControlUI* control) {
    auto* element = dynamic_cast<DuiLib::CListContainerElementUI*>(control);
    return element && element->IsItemHovered();
  }
  // The selectable row nearest index 0, as Up reaches it.
  int FirstSelectable() {
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetItemAt(i)->IsEnabled() && list->GetItemAt(i)->IsVisible()) return i;
    return -1;
  }

  CChatMsgPanel* panel = nullptr;
  CListUIEx* list = nullptr;
  CChatMessageListHelper* helper = nullptr;
  HWND hwnd = nullptr;
};

TEST_F(MessageListKeysTest, UpAndDownStayInsideTheList) {
  const int last = list->GetCount() - 1;
  struct Row {
    const char* name;
    int from;
    UINT key;
    int to;
  } rows[] = {
      {"down moves to the next row", 1, VK_DOWN, 2},
      {"up moves to the row before", 2, VK_UP, 1},
      {"up on the first row stays", 0, VK_UP, 0},
      {"down on the last row stays", last, VK_DOWN, last},
      {"no current row: up selects the first", -1, VK_UP, 0},
      {"no current row: down selects the first", -1, VK_DOWN, 0},
      {"another key moves nothing", 1, VK_LEFT, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Select(row.from);
    ASSERT_EQ(list->GetCurSel(), row.from);
    helper->OnArrowKey(row.key);
    EXPECT_EQ(list->GetCurSel(), row.to);
  }
}

TEST_F(MessageListKeysTest, MovedRowIsHoveredAndTheFocusStays) {
  DuiLib::CControlUI* input = panel->GetInput();
  input->SetFocus();
  Select(1);
  helper->OnArrowKey(VK_DOWN);
  EXPECT_TRUE(Hovered(list->GetItemAt(2)));
  EXPECT_FALSE(Hovered(list->GetItemAt(1))) << "the row left loses its hovered look";
  EXPECT_EQ(panel->GetManager()->GetFocus(), input) << "the selection does not take the focus";
}

TEST_F(MessageListKeysTest, DownInAnEmptyListDoesNothing) {
  CListUIEx empty;
  CChatMessageListHelper bare;
  bare.SetPaintManager(panel->GetManager());
  bare.Attach(u"", &empty, nullptr);
  bare.OnArrowKey(VK_DOWN);
  EXPECT_EQ(empty.GetCurSel(), -1);
  EXPECT_FALSE(bare.IsFocusOnListPart());
  bare.Attach(u"", nullptr, nullptr);
}

TEST_F(MessageListKeysTest, FocusOnTheNextRowsAvatarMovesFromThatRow) {
  const int avatarRow = RowWithAvatar(2);
  ASSERT_GE(avatarRow, 2);
  ASSERT_LT(avatarRow, list->GetCount() - 1);
  Select(0);
  DuiLib::CControlUI* avatar =
      static_cast<DuiLib::CContainerUI*>(list->GetItemAt(avatarRow))->FindSubControl(u"avatar");
  ASSERT_NE(avatar, nullptr);
  avatar->SetFocus();
  ASSERT_TRUE(helper->IsFocusInItem());
  helper->OnArrowKey(VK_DOWN);
  EXPECT_EQ(list->GetCurSel(), avatarRow + 1);
  // The move spent the focus case: the next key starts from the current row again.
  Select(0);
  panel->GetInput()->SetFocus();
  helper->OnArrowKey(VK_DOWN);
  EXPECT_EQ(list->GetCurSel(), 1);
}

// A file card is a thread row, but a key on its card walks the list at once; through the
// panel's filter the same key does, and not while the mention list is open.
TEST_F(MessageListKeysTest, FileCardWalksTheListThroughThePanelFilter) {
  const std::u16string id =
      Host().Script().DeliverFile(kKeysDesign, kKeysAlex, u"slides.pdf", 2400000);
  ASSERT_FALSE(id.empty());
  Pump();
  auto* row = dynamic_cast<CFileTransferItemUI*>(helper->FindMessageItem(id.c_str()));
  ASSERT_NE(row, nullptr);
  const int index = list->GetItemIndex(row);
  ASSERT_GT(index, 0);
  Select(index);
  DuiLib::CControlUI* card = row->FindSubControl(u"win_filetransferinfo");
  ASSERT_NE(card, nullptr);
  card->SetFocus();
  EXPECT_TRUE(helper->IsFileRowFocused());
  pt::testing::PressKey(hwnd, VK_UP);
  Pump();
  EXPECT_EQ(list->GetCurSel(), index - 1);

  // With the mention list open the key is the mention list's alone.
  panel->GetInput()->SetFocus();
  pt::testing::TypeText(hwnd, u"@");
  Pump();
  ASSERT_TRUE(CYLWndContainer::GetInstance()->IsAtListWndVisible());
  Select(index);
  card->SetFocus();
  pt::testing::PressKey(hwnd, VK_UP);
  Pump();
  EXPECT_EQ(list->GetCurSel(), index);
}

}  // namespace
