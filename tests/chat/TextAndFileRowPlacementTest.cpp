// The row of a message made of text and files: where its attachments stand.

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"

namespace {

class TextAndFileRowPlacementTest : public pt::test::MessagePanelFixture {};

// The attachments belong to the message's bubble, beside the sender's avatar: drawn across
// the row they would cover the avatar and start where the row does.
TEST_F(TextAndFileRowPlacementTest, TheAttachmentsStandInTheColumnOfTheMessageNotAcrossTheAvatar) {
  CChatMsgPanel* alex = Open(u"alex@sim.local");
  ASSERT_NE(alex, nullptr);
  auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(alex->GetListHelper().FindMessageItem(u"img-5"));
  ASSERT_NE(row, nullptr);
  DuiLib::CControlUI* area = row->FindSubControl(u"win_image_container");
  DuiLib::CControlUI* avatar = row->FindSubControl(u"avatar");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(avatar, nullptr);
  DuiLib::CControlUI* column = area->GetParent();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->GetName().Str(), u"win_layout_main");
  EXPECT_TRUE(area->IsVisible());
  EXPECT_GE(area->GetPos().left, avatar->GetPos().right);
}

}  // namespace
