#pragma once
// The module signed in to its main window, with a chat opened through the chat manager and
// its first load run: the fixture of the message panel's tests.

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "module/ModuleAccessors.h"
#include "support/module/ModuleFixture.h"

namespace pt::test {

class MessagePanelFixture : public ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    ASSERT_NE(GetChatUIManager(), nullptr);
  }
  // The chat's page once it made its first load; null when no page opened.
  CChatMsgController* OpenPage(const WCHAR* sessionId) {
    auto* page =
        dynamic_cast<CChatMsgController*>(GetChatUIManager()->OpenChatSession(sessionId, 1, 1));
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    return page;
  }
  // The chat's panel once its page made its first load; null when no page opened.
  CChatMsgPanel* Open(const WCHAR* sessionId) {
    CChatMsgController* page = OpenPage(sessionId);
    return page ? page->GetPanel() : nullptr;
  }
  // The panel's own control: a thread's reply box under a row carries controls of the same
  // names as the compose area's voice recording panel.
  static DuiLib::CControlUI* Find(CChatMsgPanel* panel, const WCHAR* name) {
    auto* compose =
        dynamic_cast<DuiLib::CContainerUI*>(panel->FindSubControl(u"chat_msg_panel_whole_input"));
    DuiLib::CControlUI* own = compose ? compose->FindSubControl(name) : nullptr;
    return own ? own : panel->FindSubControl(name);
  }
};

}  // namespace pt::test
