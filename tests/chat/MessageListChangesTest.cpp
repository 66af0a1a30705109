// Messages that change on the server while their chat is open, in the chat tab and docked
// out, on the signed-in sim: another device edits one, deletes one, a buddy answers one in
// its thread and the backend asks for a body to be drawn again. The rows follow without the
// chat being opened again; change events about messages or chats the page does not show
// change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/list/ChatDockoutWindow.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ListUI.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kChangesDesign[] = u"design-team@groups.sim.local";

class MessageListChangesTest : public pt::test::MessagePanelFixture {
 protected:
  sim::SimScript& Script() { return Host().Script(); }

  // The design team's panel, in the chat tab or docked out into a window of its own.
  CChatMsgPanel* OpenDesign(bool dockedOut) {
    CChatMsgController* page = OpenPage(kChangesDesign);
    if (!page) return nullptr;
    if (!dockedOut) return page->GetPanel();
    GetChatUIManager()->DockOutSession(kChangesDesign, 0);
    Pump();
    CChatDockoutWindow* window = GetChatUIManager()->FindDockoutWindow(kChangesDesign);
    auto* docked = window ? dynamic_cast<CChatMsgController*>(window->GetSessionHost()) : nullptr;
    return docked ? docked->GetPanel() : nullptr;
  }
  static CMessageItemBase* Row(CChatMsgPanel* panel, const WCHAR* messageId) {
    return panel->GetListHelper().FindMessageItem(messageId);
  }
  // The text the row's body shows, as the user reads it.
  static std::u16string ShownText(CChatMsgPanel* panel, const WCHAR* messageId) {
    auto* row = dynamic_cast<CTextMsgItemUI*>(Row(panel, messageId));
    DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
    return body ? std::u16string(body->GetText().GetData()) : std::u16string();
  }
  static int ListCount(CChatMsgPanel* panel) {
    auto* list = dynamic_cast<DuiLib::CListUI*>(panel->FindSubControl(u"chat_msg_panel_msg_list"));
    return list ? list->GetCount() : -1;
  }
  // Every text row's shown text in list order: what a change that misses must leave alone.
  static std::vector<std::u16string> AllShownTexts(CChatMsgPanel* panel) {
    std::vector<std::u16string> texts;
    auto* list = dynamic_cast<DuiLib::CListUI*>(panel->FindSubControl(u"chat_msg_panel_msg_list"));
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* row = dynamic_cast<DuiLib::CContainerUI*>(list->GetItemAt(i));
      DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
      if (body) texts.emplace_back(body->GetText().GetData());
    }
    return texts;
  }
};

TEST_F(MessageListChangesTest, AnEditADeletionAndAReplyShowInTheOpenChatWithoutReopeningIt) {
  struct Case {
    const char* name;
    bool dockedOut;
    const WCHAR* edited;
    const char16_t* text;
    const WCHAR* deleted;
  };
  const Case cases[] = {
      {.name = "in the chat tab",
       .dockedOut = false,
       .edited = u"dt-edited",
       .text = u"Sketches are on the board.",
       .deleted = u"dt-plain-client"},
      {.name = "docked out",
       .dockedOut = true,
       .edited = u"dt-at-me",
       .text = u"The copy deck is Kim's now.",
       .deleted = u"dt-follow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CChatMsgPanel* panel = OpenDesign(c.dockedOut);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Row(panel, c.deleted), nullptr);
    ASSERT_NE(Row(panel, c.edited), nullptr);
    const int items = ListCount(panel);

    Script().EditMessage(kChangesDesign, c.edited, c.text);
    Script().DeleteMessage(kChangesDesign, c.deleted);
    Pump();
    EXPECT_EQ(ShownText(panel, c.edited), c.text);
    auto* edited = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(Row(panel, c.edited));
    ASSERT_NE(edited, nullptr);
    EXPECT_GT(edited->GetEditedTime(), 0) << "the header marks the edit";
    EXPECT_EQ(Row(panel, c.deleted), nullptr);
    EXPECT_EQ(ListCount(panel), items - 1) << "only the deleted row left";

    // A buddy answers the pinned message in its thread: its row counts the reply.
    auto* root = dynamic_cast<CMessageThreadItem*>(Row(panel, u"m-4"));
    ASSERT_NE(root, nullptr);
    const int replies = root->GetCommentCount();
    ASSERT_FALSE(
        Script().DeliverThreadReply(kChangesDesign, u"kim@sim.local", u"m-4", u"ok").empty());
    Pump();
    root = dynamic_cast<CMessageThreadItem*>(Row(panel, u"m-4"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetCommentCount(), replies + 1);
    if (c.dockedOut) GetChatUIManager()->DockInSession(kChangesDesign);
    Pump();
  }
}

TEST_F(MessageListChangesTest, ABodyDrawnAgainShowsTheMessageAsTheBackendHoldsItNow) {
  CChatMsgPanel* panel = OpenDesign(false);
  ASSERT_NE(panel, nullptr);
  auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().FindSession(kChangesDesign));
  ASSERT_NE(session, nullptr);
  // The server's copy changed without an edit of the user's (a late decryption, say): the
  // backend reports the message's counts changed, or a list hears of it straight from the
  // hub, as every list of the message does.
  struct Case {
    const char* name;
    const WCHAR* messageId;
    UINT id;  // 0: the backend's report
  };
  const Case cases[] = {
      {"the backend reports the counts", u"dt-follow", 0},
      {"a list hears the body refresh", u"dt-phone", kNotifyListMessageChanged},
      {"a list hears the edit", u"dt-at-all", kNotifyListMessageEdited},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimMessage* message = session->Find(c.messageId);
    ASSERT_NE(message, nullptr);
    const std::u16string text = u"now: " + pt::Utf8ToUtf16(c.name);
    message->body = text;
    ChatMessageInfo record;
    ASSERT_TRUE(GetChatSessionService()->GetMessageRecord(kChangesDesign, c.messageId, record));
    if (c.id == 0) Script().MessageCountsChanged(kChangesDesign, c.messageId, 1);
    if (c.id == kNotifyListMessageChanged) SendHub<kNotifyListMessageChanged>(&record, 0);
    if (c.id == kNotifyListMessageEdited) SendHub<kNotifyListMessageEdited>(&record, 1);
    Pump();
    EXPECT_EQ(ShownText(panel, c.messageId), text);
  }
}

TEST_F(MessageListChangesTest, ChangesForMessagesOrChatsThePageDoesNotShowChangeNothing) {
  CChatMsgPanel* panel = OpenDesign(false);
  ASSERT_NE(panel, nullptr);
  const std::vector<std::u16string> before = AllShownTexts(panel);
  const int items = ListCount(panel);
  ASSERT_FALSE(before.empty());

  struct Case {
    const char* name;
    const WCHAR* session;
    const WCHAR* message;
  };
  const Case cases[] = {
      {"a message the list does not hold", kChangesDesign, u"no-such-message"},
      {"a chat with no page", u"media-lab@groups.sim.local", u"ml-1"},
      {"an empty message id", kChangesDesign, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatMessageInfo record;
    record.sessionId = c.session;
    record.messageId = c.message;
    record.bodyText = u"changed";
    record.threadReply = 1;
    record.threadId = c.message;
    SendHub<kNotifyListMessageEdited>(&record, 1);
    SendHub<kNotifyListMessageChanged>(&record, 0);
    SendHub<kNotifyListMessageUpdated>(&record, 0);
    SendHub<kNotifyListMessageRemoved>(c.session, c.message);
    EXPECT_EQ(panel->OnMessageChanged(c.message), 0);
    Pump();
    EXPECT_EQ(AllShownTexts(panel), before);
    EXPECT_EQ(ListCount(panel), items);
  }
  // No records at all.
  SendHub<kNotifyListMessageEdited>(nullptr, 1);
  SendHub<kNotifyListMessageChanged>(nullptr, 0);
  SendHub<kNotifyListMessageUpdated>(nullptr, 0);
  SendHub<kNotifyListMessageRemoved>(nullptr, nullptr);
  Pump();
  EXPECT_EQ(AllShownTexts(panel), before);
  // The server deletes a message of a chat that has no page, and one it no longer holds.
  Script().DeleteMessage(u"media-lab@groups.sim.local", u"ml-1");
  Script().DeleteMessage(kChangesDesign, u"no-such-message");
  Pump();
  EXPECT_EQ(AllShownTexts(panel), before);
  EXPECT_EQ(ListCount(panel), items);
}

}  // namespace
