// The row base of the chat info list: a focused row scrolled into the list body's view, and
// its section and kind as the controller gives them.

#include <gtest/gtest.h>

#include "InfoRowsFixture.h"

namespace {

// A bare row of a fixed height, made the way the controller makes its rows.
class CBaseTestRow final : public CChatMsgInfoItemBase {
 public:
  CBaseTestRow(DuiLib::CPaintManagerUI*, DuiLib::IDialogBuilderCallback*, int height) {
    SetFixedHeight(height);
  }
};

class ChatMsgInfoItemBaseTest : public info_rows_test::InfoRowsFixture {};

}  // namespace

TEST_F(ChatMsgInfoItemBaseTest, EnsureVisibleBringsTheWholeRowIntoTheBody) {
  auto* top = AddRow<CBaseTestRow>(2, 1, 100);
  auto* tall = AddRow<CBaseTestRow>(3, 20, 500);
  auto* last = AddRow<CBaseTestRow>(4, 16, 40);
  EXPECT_EQ(tall->GetSectionId(), 3);
  EXPECT_EQ(tall->GetItemKind(), 20);
  const RECT body = Body()->GetPos();
  ASSERT_EQ(body.bottom - body.top, 300);

  // Partly shown and taller than the body: its bottom meets the body's bottom.
  tall->EnsureVisible();
  Layout();
  EXPECT_EQ(Body()->GetScrollPos().cy, 300);
  EXPECT_EQ(tall->GetPos().bottom, body.bottom);

  last->EnsureVisible();
  Layout();
  EXPECT_EQ(last->GetPos().bottom, body.bottom);

  // Above the view: its top meets the body's top.
  top->EnsureVisible();
  Layout();
  EXPECT_EQ(Body()->GetScrollPos().cy, 0);
  EXPECT_EQ(top->GetPos().top, body.top);

  // Already shown: nothing moves.
  top->EnsureVisible();
  Layout();
  EXPECT_EQ(Body()->GetScrollPos().cy, 0);
}

TEST_F(ChatMsgInfoItemBaseTest, ARowOutsideAListBodyDoesNotScroll) {
  auto* root = static_cast<DuiLib::CContainerUI*>(window->Find(u"root"));
  ASSERT_NE(root, nullptr);
  auto* row = new CBaseTestRow(&window->pm, &callback, 40);
  ASSERT_TRUE(root->Add(row));
  Layout();
  row->EnsureVisible();
  row->TakeFocus(true);
  EXPECT_TRUE(row->IsItemFocused());
  EXPECT_FALSE(row->HasFocusedChild());
}
