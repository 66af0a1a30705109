// Notices delivered by the simulated backend into an open chat: the page shows pin notices
// and pending contact requests as link-mode notice rows of the chat, copied without markup.

#include <gtest/gtest.h>

#include <string>

#include "chat/ChatUIManager.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/SystemMsgItemTestApi.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

constexpr const char16_t* kDeliveredChat = u"alex@sim.local";

class SystemNoticeDeliveredTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so this one has to stop by
    // itself before it uses a module that did not start.
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    CChatUIManager* chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    page = dynamic_cast<CChatMsgController*>(chat->OpenChatSession(kDeliveredChat, 1, 1));
    ASSERT_NE(page, nullptr);
    // The page loads its messages after a delay. The clock is moved by exactly that much and the
    // pump then runs the load, so notices arrive in a page that is ready.
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    ASSERT_NE(page->GetPanel(), nullptr);
  }
  // The notice row of a pin notice the backend delivers now.
  CSystemMsgItemUI* Deliver(int kind, const std::u16string& body) {
    // Sends the record through the simulated backend, pumps so it reaches the page, and then looks
    // for its row. On failure it returns null, and the caller's ASSERT ends the test.
    sim::SimMessageData record;
    record.kind = kind;
    record.body = body;
    const std::u16string id = Host().Script().DeliverSessionRecord(kDeliveredChat, record);
    EXPECT_FALSE(id.empty());
    Pump();
    CListUIEx* list = page->GetPanel()->GetMessageList();
    // Found by the id the backend gave, not by its place, since the chat already holds other rows
    // and the second case adds to the first.
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* row = dynamic_cast<CSystemMsgItemUI*>(list->GetItemAt(i));
      if (row && std::u16string(row->GetMessageId().GetString()) == id) return row;
    }
    // A non-fatal failure, because ASSERT cannot be used in a function that returns a value.
    ADD_FAILURE() << "no notice row for " << pt::Utf16ToUtf8(id);
    return nullptr;
  }

  CChatMsgController* page = nullptr;  // owned by the chat page controller
};

TEST_F(SystemNoticeDeliveredTest, DeliveredNoticesShowInTheirLinkLabel) {
  struct Case {
    const char* name;
    int kind;
    const char16_t* body;
    const char16_t* copied;
  };
  // The pin's body holds a link in braces that must vanish from the copied text while its label "a
  // message" stays. The contact request has no markup and only gains the line break.
  const Case cases[] = {
      {"a pin", CSystemMsgItemUI::kTypePinNotice,
       u"Alex pinned {a pin_msg 1699990000000000}a message{/a}.", u"Alex pinned a message.\r\n"},
      {"a pending contact request", CSystemMsgItemUI::kTypePendingContact,
       u"Sam Ito sent you a contact request", u"Sam Ito sent you a contact request\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSystemMsgItemUI* row = Deliver(c.kind, c.body);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(SystemMsgItemTestApi::IsLinkMode(*row));
    EXPECT_EQ(SystemMsgItemTestApi::GetNoticeType(*row), c.kind);
    // GetText gives what copying yields, which is why it ends in a line break the delivered body
    // does not have.
    EXPECT_EQ(std::u16string(row->GetText().GetData()), c.copied);
    EXPECT_EQ(std::u16string(row->GetSessionId().GetString()), kDeliveredChat);
  }
}

}  // namespace
