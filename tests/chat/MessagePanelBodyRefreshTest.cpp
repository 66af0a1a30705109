// A change of scale renders again the text bodies whose look follows the layout (emoji
// pictures, marked links, mentions or numbers, styles) and leaves plain ones alone.

#include <gtest/gtest.h>

#include <map>

#include "MessagePanelFixture.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"

namespace {

using pt::test::MessagePanelFixture;

class MessagePanelBodyRefreshTest : public MessagePanelFixture {};

TEST_F(MessagePanelBodyRefreshTest, OnlyTheBodiesThatFollowTheLayoutAreRenderedAgain) {
  // The design team's chat holds links, mentions, a number and plain messages.
  CChatMsgPanel* panel = Open(u"design-team@groups.sim.local");
  ASSERT_NE(panel, nullptr);
  CListUIEx* list = panel->GetMessageList();
  std::map<CTextMsgItemUI*, int> renders;
  int following = 0;
  for (int i = 0; i < list->GetCount(); ++i)
    if (auto* row = dynamic_cast<CTextMsgItemUI*>(list->GetItemAt(i))) {
      renders[row] = row->GetRenderCount();
      if (row->NeedsBodyRefresh()) ++following;
    }
  ASSERT_GT(following, 0);
  ASSERT_LT(following, static_cast<int>(renders.size())) << "some rows are plain";
  // The rows another list holds are not this panel's to render.
  EXPECT_TRUE(CTextMsgItemUI::RowsNeedingBodyRefresh(nullptr).empty());

  panel->RefreshItemBodies();
  for (const auto& [row, before] : renders)
    EXPECT_EQ(row->GetRenderCount(), before + (row->NeedsBodyRefresh() ? 1 : 0));
}

}  // namespace
