// Where the unread arrows, their keys, the mark-as-unread button and the jump to the latest
// message take the user, and how the messages in view are reported read, on the signed-in sim
// with a chat open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelUnreadFixture.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "duilib/UIDefine.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/module/MessagePanelTimersTestApi.h"

namespace {

using pt::test::kUnrFew;
using pt::test::kUnrMany;
using pt::test::kUnrMent;

class MessagePanelUnreadNavigationTest : public pt::test::MessagePanelUnreadFixture {
 protected:
  // The ids of the pending jump targets, earliest first.
  static std::vector<std::u16string> Targets(CChatMsgPanel* panel) {
    std::vector<std::u16string> ids;
    for (const JumpTarget& target : ChatMsgPanelTestApi::GetPendingJumpTargets(*panel))
      ids.emplace_back(target.messageId.GetString());
    return ids;
  }
  // The button shown, then clicked as the user does.
  static void Click(CChatMsgPanel* panel, const WCHAR* name) {
    DuiLib::CControlUI* button = Find(panel, name);
    ASSERT_NE(button, nullptr);
    button->SetVisible(true);
    ASSERT_TRUE(button->Activate());
  }
  // A key pressed on the button; whether the event went on to the button.
  static bool Key(CChatMsgPanel* panel, const WCHAR* name, WCHAR key) {
    DuiLib::CControlUI* button = Find(panel, name);
    EXPECT_NE(button, nullptr);
    if (!button) return false;
    button->SetVisible(true);
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_KEYDOWN;
    event.pSender = button;
    event.chKey = key;
    return button->OnEvent(&event);
  }
};

// ---- the arrows ----

TEST_F(MessagePanelUnreadNavigationTest, BothArrowsTakeTheEarliestTargetWhicheverWayTheyPoint) {
  CChatMsgController* page = OpenLaidOut(kUnrMent);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_EQ(Targets(panel), (std::vector<std::u16string>{u"t-2", u"t-4", u"t-6"}));
  Click(panel, u"btn_unread_msg_down");
  EXPECT_EQ(Targets(panel), (std::vector<std::u16string>{u"t-4", u"t-6"}));
  EXPECT_EQ(ChatMsgControllerTestApi::JumpFlag(*page), 3);
  Click(panel, u"btn_unread_msg_up");
  EXPECT_EQ(Targets(panel), (std::vector<std::u16string>{u"t-6"}));
}

TEST_F(MessagePanelUnreadNavigationTest, TheDownArrowWithNothingBelowGoesToTheNewestAndReads) {
  CChatMsgController* page = OpenLaidOut(kUnrMany);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ScrollTo(panel, true);
  ASSERT_FALSE(panel->IsAtBottom());
  ASSERT_TRUE(Host().Script().SetUnreadCounts(kUnrMany, 3, 3, 0));
  Pump();
  Click(panel, u"btn_unread_msg_down");
  LayOut(panel);
  const std::u16string newest =
      u"y-" + pt::Utf8ToUtf16(std::to_string(pt::test::kUnrLongCount - 1));
  EXPECT_TRUE(panel->IsMessageVisible(newest.c_str()));
  EXPECT_EQ(Session(kUnrMany)->GetUnreadCount(), 0);
}

// ---- the keys of the arrows and jump buttons ----

TEST_F(MessagePanelUnreadNavigationTest, OnlySpaceAndReturnActAndTheyJumpWithTheKeyboardReason) {
  CChatMsgController* page = OpenLaidOut(kUnrMent);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  struct Row {
    const char* name;
    WCHAR key;
    size_t taken;
    bool passesOn;
  };
  // The down arrow keeps the key, so the button's own click does not take another target.
  const Row rows[] = {
      {"another key", u'a', 0, true},
      {"Escape", VK_ESCAPE, 0, true},
      {"Space", VK_SPACE, 1, false},
      {"Return", VK_RETURN, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size();
    EXPECT_EQ(Key(panel, u"btn_unread_msg_down", row.key), row.passesOn);
    EXPECT_EQ(before - ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size(), row.taken);
    if (row.taken) {
      EXPECT_EQ(ChatMsgControllerTestApi::JumpFlag(*page), 2);
    }
  }
  // Return on the jump to the latest message: the list goes to its end.
  ScrollTo(panel, true);
  EXPECT_TRUE(Key(panel, u"btn_jump_to_latest", VK_RETURN));
  LayOut(panel);
  EXPECT_TRUE(panel->IsAtBottom());
  EXPECT_FALSE(ChatMsgPanelTestApi::IsJumpByKeyboard(*panel))
      << "the selection after the jump ends it";
}

// ---- the mark-as-unread button ----

TEST_F(MessagePanelUnreadNavigationTest, TheButtonShowsTheEarliestMarkedMessageTheSessionHolds) {
  CChatMsgController* page = OpenLaidOut(kUnrMany);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  sim::SimSession* session = Session(kUnrMany);
  // Three loaded messages above the view, oldest first.
  std::vector<std::u16string> loaded;
  for (int i = 0; i < list->GetCount() && loaded.size() < 3; ++i)
    if (auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i)))
      if (!item->GetMessageId().IsEmpty()) loaded.emplace_back(item->GetMessageId().GetString());
  ASSERT_EQ(loaded.size(), 3u);
  struct Row {
    const char* name;
    const std::u16string* deleted;  // null: none
    const std::u16string* shown;
  };
  const Row rows[] = {
      {"the earliest of three", nullptr, &loaded[0]},
      {"the earliest deleted since its mark", &loaded[0], &loaded[1]},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
      session->MarkMessageUnread((u"k" + *it).c_str());
    if (row.deleted) {
      Host().Script().DeleteMessage(kUnrMany, *row.deleted);
      Pump();
    }
    ScrollTo(panel, false);
    ASSERT_FALSE(panel->IsMessageVisible(row.shown->c_str()));
    Find(panel, u"btn_unread_msg_up")->SetVisible(true);
    Click(panel, u"btn_mark_as_unread");
    // The found row is brought into view with its highlight, a moment after the jump.
    Advance(CChatMsgPanel::kHighlightDelayMs);
    Pump();
    LayOut(panel);
    EXPECT_EQ(ChatMsgControllerTestApi::JumpFlag(*page), 5);
    EXPECT_TRUE(panel->IsMessageVisible(row.shown->c_str()));
    EXPECT_FALSE(Find(panel, u"btn_unread_msg_up")->IsVisible());
    EXPECT_FALSE(Find(panel, u"btn_unread_msg_down")->IsVisible());
  }
}

TEST_F(MessagePanelUnreadNavigationTest, ActivationTakesInOnlyTheMentionsTheSessionStillHolds) {
  // The sim answers its jump ids from what it holds; the panel finds their records itself,
  // so an id the session drops between the two is left out.
  CChatMsgController* page = OpenLaidOut(kUnrMent);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_EQ(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size(), 3u);
  // Read since: the session offers none of them again.
  panel->LoadPendingJumpTargets();
  EXPECT_EQ(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size(), 3u)
      << "a target is in the set once";
  ns_kavo_messager::IdList ids;
  EXPECT_FALSE(Session(kUnrMent)->GetJumpMessageIds(ids)) << "the first load read them";
}

// ---- reporting what is seen ----

TEST_F(MessagePanelUnreadNavigationTest, MessagesInViewAreReadAndTheBadgesHearOfItLater) {
  CChatMsgController* page = OpenLaidOut(kUnrFew);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  sim::SimSession* session = Session(kUnrFew);
  struct Row {
    const char* name;
    bool onScreen;
    bool reply;  // f-0 is a reply in a thread
    int threadData;
    bool read;
  };
  const Row rows[] = {
      {.name = "the window hidden",
       .onScreen = false,
       .reply = false,
       .threadData = 1,
       .read = false},
      {.name = "on screen", .onScreen = true, .reply = false, .threadData = 1, .read = true},
      {.name = "a reply, the thread data ready",
       .onScreen = true,
       .reply = true,
       .threadData = 1,
       .read = false},
      {.name = "a reply, no thread data",
       .onScreen = true,
       .reply = true,
       .threadData = 0,
       .read = true},
  };
  HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  auto* reply = static_cast<sim::SimMessage*>(session->GetMessageById(u"f-0"));
  ASSERT_NE(reply, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChatMsgPanelTestApi::ClearSeenPending(*panel);
    reply->SetUnread(true);
    reply->Edit().threadReply = row.reply;
    Messenger().Threads().SetThreadDataState(row.threadData);
    if (!row.onScreen) ::ShowWindow(main, SW_HIDE);
    const size_t reads = CallsNamed("SetRead(few@sim.local,f-0)");
    panel->MarkVisibleMessagesSeen(panel->GetMessageList());
    EXPECT_EQ(CallsNamed("SetRead(few@sim.local,f-0)") - reads, row.read ? 1u : 0u);
    EXPECT_EQ(reply->HasUnreadState(), !row.read);
    EXPECT_EQ(MessagePanelTimersTestApi::IsSeenPending(*panel), row.read)
        << "the seen timer tells the badges";
    reply->SetUnread(false);
    ::ShowWindow(main, SW_SHOW);
    Pump();
  }
}

}  // namespace
