// A chat opened from the chat manager in the signed-in main window shows its messages: the
// first load after the page is laid out, the rows in time order with their date lines, and
// a message arriving while the page is open.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

class MessagePageTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
  }
  CChatMsgController* Open(const WCHAR* sessionId) {
    auto* page = dynamic_cast<CChatMsgController*>(chat->OpenChatSession(sessionId, 1, 1));
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    return page;
  }
  // Each entry of the page's list: its class and the line it shows.
  static std::vector<std::string> Entries(CChatMsgController& page) {
    std::vector<std::string> out;
    CChatMsgPanel* panel = page.GetPanel();
    CListUIEx* list = panel ? panel->GetMessageList() : nullptr;
    if (!list) return out;
    for (int i = 0; i < list->GetCount(); ++i) {
      DuiLib::CControlUI* entry = list->GetItemAt(i);
      auto* row = dynamic_cast<CMessageItemBase*>(entry);
      std::u16string line = row ? std::u16string(row->GetDisplayText().View())
                                : std::u16string(entry->GetText().View());
      out.push_back(pt::Utf16ToUtf8(std::u16string(entry->GetClass())) + ": " +
                    pt::Utf16ToUtf8(line));
    }
    return out;
  }

  CChatUIManager* chat = nullptr;
};

}  // namespace

TEST_F(MessagePageTest, AnOpenedChatShowsItsNewestMessagesInTimeOrder) {
  CChatMsgController* page = Open(u"alex@sim.local");
  ASSERT_NE(page, nullptr);
  std::vector<std::string> classes;
  for (const std::string& entry : Entries(*page))
    classes.push_back(entry.substr(0, entry.find(':')));
  // The sample's messenger limits how long messages are kept: the whole history is loaded,
  // so the outdated-messages tip heads the list. Alex's chat is read up to "m-2": the
  // new-messages separator stands above "m-3".
  const std::vector<std::string> expected = {"OutdatedMessageTipsItemUI",
                                             "SystemMsgItemUI",
                                             "ImageMsgItemUI",
                                             "ImageMsgItemUI",
                                             "ImageMsgItemUI",
                                             "SessionGiphyMsgItemUI",
                                             "TextAndFileMsgItemUI",
                                             "TextMsgItemUI",
                                             "TextMsgItemUI",
                                             "NewMessageHintItem",
                                             "TextMsgItemUI"};
  EXPECT_EQ(classes, expected);
  const std::vector<std::string> entries = Entries(*page);
  ASSERT_EQ(entries.size(), expected.size());
  EXPECT_NE(entries[7].find("Morning! Do you have the slides?"), std::string::npos);
  EXPECT_NE(entries[8].find("Sending them in a minute."), std::string::npos);
  EXPECT_NE(entries[10].find("Thanks"), std::string::npos);
  EXPECT_NE(entries[6].find("[Picture]"), std::string::npos) << "summed up by its picture";
}

TEST_F(MessagePageTest, AMessageArrivingOnAnOpenPageIsPlacedAtTheBottom) {
  CChatMsgController* page = Open(u"alex@sim.local");
  ASSERT_NE(page, nullptr);
  const size_t before = Entries(*page).size();
  ASSERT_FALSE(Host().Script().DeliverMessage(u"alex@sim.local", u"Are you there?").empty());
  Pump();
  const std::vector<std::string> entries = Entries(*page);
  ASSERT_GT(entries.size(), before);
  EXPECT_NE(entries.back().find("Are you there?"), std::string::npos) << entries.back();
  // The message list of the shown page is what the chat manager measures on screen.
  RECT rc{};
  EXPECT_TRUE(page->GetMessageListRect(rc));
  EXPECT_GT(rc.bottom - rc.top, 0);
}
