// The pin area and the reply count of a header row on the running module: who pinned the
// message (cut at 32 characters without splitting one, "you" for the user, never markup),
// the history link only while hovered, the jump handed to the chat's page, and the reply
// count's texts.

#include <gtest/gtest.h>

#include <string>

#include "chat/ChatRecordsFixture.h"
#include "chat/ChatTestText.h"
#include "chat/ChatUIManager.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/list/ChatPageController.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/SessionHostDouble.h"
#include "win32/WinRes.h"
#include "win32/WinUser.h"
#include "support/chat/MessageItemHeaderTestApi.h"

namespace {

using pt::test::Res;

// 40 units; the emoji name has a pair at units 32 and 33 (counting from 1).
constexpr const char* kPinAreaLongName = "Maximiliana Theodora Castellanos-Whitby2";
constexpr const char* kPinAreaEmojiName = "Theodora Castellanos-Whitby Max\xF0\x9F\x98\x80 here";

// The row's strips as the header row's layout names them.
constexpr const char16_t* kPinAreaRowLayout =
    u"<VerticalLayout name=\"win_main\">"
    u"<HorizontalLayout name=\"pin_and_comment_area\">"
    u"<HorizontalLayout name=\"msg_pin_area\">"
    u"<Label name=\"lb_pin_owner\"/><Label name=\"lb_viewpinhistory\" visible=\"false\"/>"
    u"<HorizontalLayout name=\"layout_jump_to_msg\"/>"
    u"</HorizontalLayout></HorizontalLayout></VerticalLayout>";

class MessageItemPinAreaTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    AddMessage(root, "alex@sim.local", "pa-pinned", "alex@sim.local", "pin me");
    AddMessage(root, "alex@sim.local", "pa-other", "alex@sim.local", "not pinned");
    AddMessage(root, "alex@sim.local", "pa-count", "alex@sim.local", "count my replies");
    Json::Value& reply = AddMessage(root, "alex@sim.local", "pa-reply", "alex@sim.local", "a reply",
                                    1700001000000001);
    reply["threadReply"] = true;
    reply["thread"] = "pa-other";
    for (auto [jid, name] : {std::pair{"long@sim.local", kPinAreaLongName},
                             std::pair{"emoji@sim.local", kPinAreaEmojiName},
                             std::pair{"curly@sim.local", "{a x}y"}}) {
      Json::Value buddy;
      buddy["jid"] = jid;
      buddy["name"] = name;
      root["buddies"].append(buddy);
    }
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    session = dynamic_cast<sim::SimSession*>(Service()->GetSession(kAlex, 0));
    ASSERT_NE(session, nullptr);
    session->pinned = u"pa-pinned";
    list = new CListUIEx;
    pm.AttachDialog(list);
  }

  CTextMsgItemUI* Row(const char16_t* id) {
    auto* row = new CTextMsgItemUI(&pm, nullptr, nullptr);
    EXPECT_TRUE(list->Add(row));
    DuiLib::CDialogBuilder builder;
    EXPECT_NE(builder.Create(DuiLib::STRINGorID(kPinAreaRowLayout), nullptr, nullptr, &pm, row),
              nullptr);
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record));
    row->SetSessionId(kAlex);
    row->SetMessageRecord(record);
    return row;
  }
  static std::u16string TextOf(DuiLib::CContainerUI* row, LPCTSTR name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control ? std::u16string(control->GetText().GetData()) : u"<none>";
  }
  static bool Shown(DuiLib::CContainerUI* row, LPCTSTR name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control && control->IsVisible();
  }
  static std::u16string PinnedBy(const std::u16string& name) {
    std::u16string text = Res(14263);
    return text.replace(text.find(u"%s"), 2, name);
  }

  sim::SimSession* session = nullptr;
  DuiLib::CPaintManagerUI pm;
  CListUIEx* list = nullptr;  // owned by pm
};

TEST_F(MessageItemPinAreaTest, ThePinAreaNamesWhoPinnedTheMessage) {
  const std::u16string longName = pt::Utf8ToUtf16(kPinAreaLongName);
  const std::u16string emojiName = pt::Utf8ToUtf16(kPinAreaEmojiName);
  ASSERT_EQ(longName.size(), 40u);
  ASSERT_EQ(emojiName.substr(31, 2), u"\U0001F600");
  struct Case {
    const char* name;
    const char16_t* pinner;
    std::u16string shown;
  };
  const Case cases[] = {
      {"a name of 40 characters", u"long@sim.local", longName.substr(0, 32) + u"..."},
      {"an emoji across the cut", u"emoji@sim.local", emojiName.substr(0, 31) + u"..."},
      {"markup in the name", u"curly@sim.local", u"{a x}y"},
      {"the user", kMyJid, Res(14065)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session->pinner = c.pinner;
    CTextMsgItemUI* row = Row(u"pa-pinned");
    row->UpdatePinArea();
    EXPECT_TRUE(row->IsPinned());
    EXPECT_TRUE(Shown(row, u"msg_pin_area"));
    EXPECT_TRUE(Shown(row, u"pin_and_comment_area"));
    EXPECT_EQ(TextOf(row, u"lb_pin_owner"), PinnedBy(c.shown));
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(row->FindSubControl(u"lb_pin_owner"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->IsShowHtml());
    list->Remove(row);
  }

  CTextMsgItemUI* other = Row(u"pa-other");
  other->UpdatePinArea();
  EXPECT_FALSE(other->IsPinned());
  EXPECT_FALSE(Shown(other, u"msg_pin_area"));
  EXPECT_FALSE(Shown(other, u"pin_and_comment_area"));
}

TEST_F(MessageItemPinAreaTest, TheHistoryLinkShowsOnlyWhileHovered) {
  session->pinner = u"long@sim.local";
  CTextMsgItemUI* row = Row(u"pa-pinned");
  row->UpdatePinArea();
  EXPECT_FALSE(Shown(row, u"lb_viewpinhistory"));
  row->HoverItem(true);
  EXPECT_TRUE(Shown(row, u"lb_viewpinhistory"));
  row->HoverItem(false);
  EXPECT_FALSE(Shown(row, u"lb_viewpinhistory"));

  row->UseSidePanelLayout(true);
  row->HoverItem(true);
  EXPECT_FALSE(Shown(row, u"lb_viewpinhistory")) << "the side panel has its own";
}

TEST_F(MessageItemPinAreaTest, TheJumpHandsTheRecordAndModeToTheChatsPage) {
  pt::test::SessionHostDouble page;
  ChatPageControllerTestApi::AddPage(*GetChatPageController(), kAlex, &page);
  session->pinner = u"long@sim.local";
  CTextMsgItemUI* row = Row(u"pa-pinned");
  row->UpdatePinArea();
  MessageItemHeaderTestApi::SetJumpMode(*row, 3);
  DuiLib::CControlUI* jump = row->FindSubControl(u"layout_jump_to_msg");
  ASSERT_NE(jump, nullptr);

  DuiLib::TEventUI event{};
  event.pSender = jump;
  event.Type = DuiLib::UIEVENT_SETCURSOR;
  ::SetCursor(nullptr);
  EXPECT_FALSE(jump->OnEvent(&event)) << "the cursor event stays with the strip";
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  ::SetCursor(nullptr);
  event.Type = DuiLib::UIEVENT_BUTTONUP;
  EXPECT_TRUE(jump->OnEvent(&event));
  EXPECT_EQ(page.calls, (std::vector<std::string>{"SetJumpTarget(pa-pinned,3)"}));
  ChatPageControllerTestApi::CloseAll(*GetChatPageController());
}

TEST_F(MessageItemPinAreaTest, TheReplyCountSaysHowManyReplies) {
  struct Case {
    const char* name;
    const char16_t* id;
    int repliesAdded;
    std::u16string text;  // empty: no label
  };
  std::u16string five = Res(13380);
  five.replace(five.find(u"%d"), 2, u"5");
  const Case cases[] = {
      {"no replies", u"pa-count", 0, u""},
      {"one reply", u"pa-count", 1, Res(13381)},
      {"five replies", u"pa-count", 4, five},
      {"a thread reply", u"pa-reply", 0, Res(13382)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTextMsgItemUI* row = Row(c.id);
    auto* main = dynamic_cast<DuiLib::CContainerUI*>(row->FindSubControl(u"win_main"));
    ASSERT_NE(main, nullptr);
    const int before = main->GetCount();
    // The backend counts the thread's replies; each case adds to the ones before.
    for (int i = 0; i < c.repliesAdded; ++i) session->Find(c.id)->CountReply(1700002000000000 + i);
    row->UpdateReplyCountLabel();
    if (c.text.empty()) {
      EXPECT_EQ(main->GetCount(), before);
    } else {
      ASSERT_EQ(main->GetCount(), before + 1);
      EXPECT_EQ(std::u16string(main->GetItemAt(before)->GetText().GetData()), c.text);
    }
    list->Remove(row);
  }
}

}  // namespace
