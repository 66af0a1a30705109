// A chat the user opened at its first unread message and then wrote in: what the user sent
// shows whole at the list's bottom, and the jump to the latest message goes away.

#include <string>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kAfterSendDesign[] = u"design-team@groups.sim.local";

class MessagePanelAfterSendTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kAfterSendDesign);
    ASSERT_NE(panel, nullptr);
    list = panel->GetMessageList();
    ASSERT_NE(list, nullptr);
    window = panel->GetManager()->GetPaintWindow();
    Settle();
    // The chat opens at its first unread message, above the newest one.
    ASSERT_FALSE(panel->IsAtBottom());
    ASSERT_TRUE(JumpToLatestShown());
  }
  // Time for the panel's timers and the window's next paint.
  void Settle(int steps = 4, unsigned ms = 500) {
    for (int i = 0; i < steps; ++i) {
      Advance(ms);
      Pump();
      InvalidateRect(window, nullptr, FALSE);
      UpdateWindow(window);
      Pump();
    }
  }
  bool JumpToLatestShown() const {
    DuiLib::CControlUI* button = panel->FindSubControl(u"btn_jump_to_latest");
    return button && button->IsVisible();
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
  HWND window = nullptr;
};

TEST_F(MessagePanelAfterSendTest, TheNewestRowIsWholeAtTheBottomAfterASend) {
  struct Row {
    const char* name;
    bool voice;
  };
  for (const Row& row : {Row{"text", false}, Row{"voice", true}}) {
    SCOPED_TRACE(row.name);
    if (row.voice) {
      ASSERT_TRUE(pt::test::UiClick(window, u"btn_record_voice"));
      Advance(2000);
      Pump();
      ASSERT_TRUE(pt::test::UiClick(window, u"btn_record_voice_send"));
    } else {
      panel->GetInput()->SetFocus();
      Pump();
      pt::testing::TypeText(window, u"On my way");
      Pump();
      pt::testing::PressKey(window, VK_RETURN);
    }
    // Less than the jump buttons' refresh delay: the list's place decides them at once.
    Settle(3, 100);
    EXPECT_TRUE(panel->IsAtBottom());
    EXPECT_TRUE(LastRowWhollyVisible());
    EXPECT_FALSE(JumpToLatestShown());
  }
}

}  // namespace
