#pragma once
// The session service fixture with the chat manager and the chat page controller at hand.
// The session pages a test opens on the chat page are closed before the module stops.

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/list/ChatPageController.h"
#include "support/module/ChatPageControllerTestApi.h"

namespace pt::test {

class SessionPagesFixture : public SessionServiceFixture {
 protected:
  void SetUp() override {
    SessionServiceFixture::SetUp();
    if (HasFatalFailure()) return;
    pages = GetChatPageController();
    chat = GetChatUIManager();
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(chat, nullptr);
  }
  void TearDown() override {
    ClosePages();
    SessionServiceFixture::TearDown();
  }
  void ClosePages() {
    if (CChatPageController* open = GetChatPageController())
      ChatPageControllerTestApi::CloseAll(*open);
  }

  CChatPageController* pages = nullptr;
  CChatUIManager* chat = nullptr;
};

}  // namespace pt::test
