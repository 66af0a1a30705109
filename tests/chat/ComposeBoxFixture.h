#pragma once
// The compose box of an open chat with Alex: its panel, its rich edit with the focus, its
// helper and the window it is drawn in. The fixture of the compose box's tests.

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"

namespace pt::test {

class ComposeBoxFixture : public MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(u"alex@sim.local");
    ASSERT_NE(panel, nullptr);
    edit = panel->GetInput();
    ASSERT_NE(edit, nullptr);
    helper = &panel->GetInputBoxHelper();
    ASSERT_TRUE(helper->IsAttached());
    hwnd = panel->GetManager()->GetPaintWindow();
  }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  CChatInputBoxHelper* helper = nullptr;
  HWND hwnd = nullptr;
};

}  // namespace pt::test
