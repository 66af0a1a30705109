// The new-messages separator of an open chat and the jump buttons over its list: which
// message it stands above for a last-read time (the user's own messages and notices do not
// count, a thread of the user's that others answered does), the header of the message after
// it, the shown state a refresh keeps, where a session lands after a load, and which jump
// button shows.
#include <gtest/gtest.h>

#include <string>

#include "chat/MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/NewMessageHintItem.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "controls/ListUIEx.h"
#include "duilib/LabelUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "host/INotificationSettingMgr.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/HubRecorder.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr WCHAR kSepAlex[] = u"alex@sim.local";
constexpr WCHAR kSepRui[] = u"rui@sim.local";
constexpr WCHAR kSepDesign[] = u"design-team@groups.sim.local";
// Rui's chat as these tests write it, in server time (ms): the first message at kSepBase.
constexpr int64_t kSepBase = 1767596400000;  // 2026-01-05 08:00 in the desktop's zone

class MessagePanelSeparatorTest : public pt::test::MessagePanelFixture {
 protected:
  // Rui's chat holds only these messages: Rui's, the user's own, the user's own thread that
  // Rui answered, and two of Rui's in a row (the second continues the first's header).
  bool EditDataSet(Json::Value& root) override {
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& m : root["messages"])
      if (m["session"].asString() != "rui@sim.local") kept.append(m);
    auto add = [&kept](const char* id, const char* sender, int seconds, const char* body,
                       const char* thread) {
      Json::Value m;
      m["session"] = "rui@sim.local";
      m["id"] = id;
      m["sender"] = sender;
      m["body"] = body;
      m["time"] = Json::Int64((kSepBase + seconds * 1000) * 1000);
      if (thread) m["thread"] = thread;
      kept.append(m);
    };
    add("sep-peer-1", "rui@sim.local", 0, "first", nullptr);
    add("sep-own", "ada.quill@sim.local", 60, "mine", nullptr);
    add("sep-own-thread", "ada.quill@sim.local", 120, "my thread", nullptr);
    add("sep-comment", "rui@sim.local", 130, "an answer", "sep-own-thread");
    add("sep-peer-2", "rui@sim.local", 180, "second", nullptr);
    add("sep-peer-3", "rui@sim.local", 200, "third", nullptr);
    root["messages"] = kept;
    // The sample's unread marks name messages that are gone with them.
    for (Json::Value& session : root["sessions"]) session.removeMember("markedUnread");
    return true;
  }
  static CListUIEx* List(CChatMsgPanel* panel) {
    return dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list"));
  }
  static std::u16string Below(CChatMsgPanel* panel) {
    return panel->GetMessageBelowNewMessageHint();
  }
  static int SeparatorCount(CChatMsgPanel* panel) {
    int count = 0;
    CListUIEx* list = List(panel);
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (dynamic_cast<CNewMessageHintItem*>(list->GetItemAt(i))) ++count;
    return count;
  }
  static void SetViewPosition(int position) {
    GetYLPTUI()->GetNotificationSettingMgr()->SetChannelStartPosition(position);
  }
  // The design team's chat opened at the view position, its arrow buttons other than the
  // jump buttons hidden.
  CChatMsgPanel* OpenDesignAt(int viewPosition) {
    SetViewPosition(viewPosition);
    CChatMsgPanel* panel = Open(kSepDesign);
    for (const WCHAR* name :
         {u"btn_jump_to_recent_msgs", u"btn_unread_msg_up", u"btn_unread_msg_down"})
      if (DuiLib::CControlUI* button = panel ? Find(panel, name) : nullptr)
        button->SetVisible(false);
    return panel;
  }
  // Puts the separator for a last-read time, as the controller does after a load.
  static void RefreshAt(CChatMsgPanel* panel, int64_t lastRead, bool keepShown = false) {
    panel->SetLastReadTime(lastRead);
    panel->RefreshNewMessageHint(keepShown);
  }
};

// Through the real road: the sample reads alex's chat up to "m-2", so opening it puts the
// separator above "m-3", scrolls there at the list's update and marks the session read, which
// moves the backend's read position to the newest message.
TEST_F(MessagePanelSeparatorTest, OpeningAChatLandsOnTheSeparatorAboveTheFirstUnread) {
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
  CChatMsgPanel* panel = Open(kSepAlex);
  ASSERT_NE(panel, nullptr);
  Pump();
  EXPECT_EQ(Below(panel), u"m-3");
  EXPECT_EQ(SeparatorCount(panel), 1);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollToHintPending(*panel));
  int first = -1, last = -1;
  List(panel)->GetVisibleItemRange(first, last);
  int hint = -1;
  for (int i = 0; i < List(panel)->GetCount(); ++i)
    if (dynamic_cast<CNewMessageHintItem*>(List(panel)->GetItemAt(i))) hint = i;
  EXPECT_GE(hint, first);
  EXPECT_LE(hint, last);
  // Its label is laid out wide enough for its whole text inside the text padding.
  auto* item = dynamic_cast<CNewMessageHintItem*>(List(panel)->GetItemAt(hint));
  ASSERT_NE(item, nullptr);
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(item->FindSubControl(u"lb_new_message"));
  ASSERT_NE(label, nullptr);
  const RECT pos = label->GetPos();
  const RECT padding = label->GetTextPadding(true);
  EXPECT_GE(pos.right - pos.left - padding.left - padding.right,
            label->CalculateControlSize({9999, 9999}).cx);
  EXPECT_GE(hub.Count(kNotifyUnreadCountsChanged), 1);
  ns_kavo_messager::IMessengerSession* session = Host().Messenger().GetSessionById(kSepAlex);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->GetLastReadTime(), session->GetLastMessage()->GetServerTime() / 1000);

  // A refresh after the read finds nothing unread any more: the separator goes.
  panel->LoadLastReadTime();
  panel->RefreshNewMessageHint(false);
  EXPECT_EQ(SeparatorCount(panel), 0);
  EXPECT_FALSE(panel->HasNewMessageHint());
}

// Which message the separator stands above for each last-read time: none for 0 or less,
// the user's own message passed over, the user's thread with an answer counted, and never
// two separators.
TEST_F(MessagePanelSeparatorTest, TheSeparatorGoesAboveTheFirstMessageOthersWrote) {
  CChatMsgPanel* panel = Open(kSepRui);
  ASSERT_NE(panel, nullptr);
  struct Row {
    const char* name;
    int64_t lastRead;
    std::u16string below;
  };
  const Row rows[] = {
      {"nothing read yet", 0, u""},
      {"a negative time", -5, u""},
      {"just before Rui's first", kSepBase - 1, u"sep-peer-1"},
      {"the user's own message is passed over, the answered thread is not", kSepBase,
       u"sep-own-thread"},
      {"read up to the thread", kSepBase + 120000, u"sep-peer-2"},
      {"read up to the newest", kSepBase + 200000, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RefreshAt(panel, row.lastRead);
    EXPECT_EQ(Below(panel), row.below);
    EXPECT_EQ(SeparatorCount(panel), row.below.empty() ? 0 : 1);
    EXPECT_EQ(panel->HasNewMessageHint(), !row.below.empty());
    EXPECT_EQ(panel->FindFirstUnreadIndex() >= 0, !row.below.empty());
  }
  RefreshAt(panel, kSepBase - 1);
  EXPECT_EQ(ChatMsgPanelTestApi::GetHintTime(*panel), kSepBase - 1)
      << "the first unread message's time less 1";
}

// A notice newer than the last-read time is no unread message.
TEST_F(MessagePanelSeparatorTest, ANoticeGetsNoSeparator) {
  CChatMsgPanel* panel = Open(kSepRui);
  ASSERT_NE(panel, nullptr);
  ChatMessageInfo notice;
  notice.sessionId = kSepRui;
  notice.messageId = u"sep-notice";
  notice.bodyText = u"Rui changed the topic";
  notice.isSpecialKind = 1;
  notice.noticeKind = 88;
  notice.sendTime = (kSepBase + 300000) / 1000;
  notice.serverTime = kSepBase + 300000;
  ASSERT_NE(panel->AddMessageToList(notice), nullptr);
  RefreshAt(panel, kSepBase + 200000);
  EXPECT_EQ(SeparatorCount(panel), 0);
  EXPECT_EQ(Below(panel), u"");
}

// The separator breaks a run of one sender's messages: the message after it shows its
// header again.
TEST_F(MessagePanelSeparatorTest, TheMessageAfterTheSeparatorShowsItsHeader) {
  CChatMsgPanel* panel = Open(kSepRui);
  ASSERT_NE(panel, nullptr);
  CMessageItemBase* third = panel->FindMessageItem(u"sep-peer-3");
  ASSERT_NE(third, nullptr);
  ASSERT_TRUE(third->IsMergedWithPrevious()) << "Rui's third continues the second";
  RefreshAt(panel, kSepBase + 180000);
  EXPECT_EQ(Below(panel), u"sep-peer-3");
  EXPECT_FALSE(third->IsMergedWithPrevious());
}

// A refresh that keeps the shown state gives it back although the separator went out and
// came in again; one that does not keep it shows the new separator.
TEST_F(MessagePanelSeparatorTest, KeepShownKeepsTheShownStateAcrossTheRefresh) {
  CChatMsgPanel* panel = Open(kSepRui);
  ASSERT_NE(panel, nullptr);
  panel->ScrollToLatest();
  RefreshAt(panel, kSepBase - 1);
  ASSERT_TRUE(ChatMsgPanelTestApi::IsHintShown(*panel));
  // At the bottom of a one-to-one chat the jump to the latest message is not needed: the
  // separator no longer counts as shown.
  ASSERT_TRUE(panel->IsAtBottom());
  panel->UpdateJumpButtons();
  ASSERT_FALSE(ChatMsgPanelTestApi::IsHintShown(*panel));

  RefreshAt(panel, kSepBase - 1, true);
  EXPECT_EQ(SeparatorCount(panel), 1);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsHintShown(*panel));
  RefreshAt(panel, kSepBase - 1, false);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsHintShown(*panel));
  // Kept while the separator goes for good, too.
  RefreshAt(panel, 0, true);
  EXPECT_EQ(SeparatorCount(panel), 0);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsHintShown(*panel));
}

// After a load a one-to-one chat lands on the separator; a group does only while the
// messenger's view position is 1, else it goes to the latest message.
TEST_F(MessagePanelSeparatorTest, WhereASessionLandsAfterALoad) {
  struct Row {
    const WCHAR* session;
    int viewPosition;
    int64_t lastRead;
    bool landsOnSeparator;
  };
  const Row rows[] = {
      {kSepRui, 2, kSepBase - 1, true},
      {kSepDesign, 2, 1700000240000, false},
      {kSepDesign, 1, 1700000240000, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.session) + " at view position " +
                 std::to_string(row.viewPosition));
    SetViewPosition(row.viewPosition);
    CChatMsgPanel* panel = Open(row.session);
    ASSERT_NE(panel, nullptr);
    RefreshAt(panel, row.lastRead);
    ASSERT_TRUE(panel->HasNewMessageHint());
    panel->AfterMessagesLoaded(true);
    EXPECT_EQ(ChatMsgPanelTestApi::IsScrollToHintPending(*panel), row.landsOnSeparator);
    Pump();
    EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollToHintPending(*panel))
        << "the list's update ran the scroll";
    if (!row.landsOnSeparator) {
      EXPECT_TRUE(panel->IsAtBottom());
    }
  }
}

// The jump to the latest message shows while a chat is scrolled up and no other arrow
// button is shown; the recent-messages button hides both jump buttons wherever the list is.
TEST_F(MessagePanelSeparatorTest, TheJumpButtonsGiveWayToTheOtherArrowButtons) {
  CChatMsgPanel* panel = OpenDesignAt(1);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* latest = Find(panel, u"btn_jump_to_latest");
  DuiLib::CControlUI* firstUnread = Find(panel, u"btn_jump_to_first_unread");
  DuiLib::CControlUI* recent = Find(panel, u"btn_jump_to_recent_msgs");
  DuiLib::CControlUI* unreadUp = Find(panel, u"btn_unread_msg_up");
  ASSERT_TRUE(latest && firstUnread && recent && unreadUp);
  CListUIEx* list = List(panel);
  list->SetScrollPos(SIZE{0, 0});
  ASSERT_FALSE(panel->IsAtBottom()) << "the design team's chat is longer than its list";
  struct Row {
    const char* name;
    bool recentShown;
    bool unreadUpShown;
    bool latestShown;
  };
  const Row rows[] = {
      {"scrolled up, nothing else shown", false, false, true},
      {"another arrow button", false, true, false},
      {"the recent-messages button", true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    recent->SetVisible(row.recentShown);
    unreadUp->SetVisible(row.unreadUpShown);
    latest->SetVisible(!row.latestShown);
    firstUnread->SetVisible(true);
    panel->UpdateJumpButtons();
    EXPECT_EQ(latest->IsVisible(), row.latestShown);
    if (row.recentShown) {
      EXPECT_FALSE(firstUnread->IsVisible());
    }
  }
  // At the bottom with the recent-messages button, too.
  recent->SetVisible(true);
  latest->SetVisible(true);
  panel->ScrollToLatest();
  panel->UpdateJumpButtons();
  EXPECT_FALSE(latest->IsVisible());
  EXPECT_FALSE(firstUnread->IsVisible());
}

// In a group at view position 2 the jump to the first unread message shows while the
// separator lies above the visible rows, and goes once it does not.
TEST_F(MessagePanelSeparatorTest, AGroupOffersTheFirstUnreadWhileTheSeparatorIsAbove) {
  CChatMsgPanel* panel = OpenDesignAt(2);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* firstUnread = Find(panel, u"btn_jump_to_first_unread");
  ASSERT_NE(firstUnread, nullptr);
  // The oldest loaded message is other people's: everything after it is unread.
  CListUIEx* list = List(panel);
  RefreshAt(panel, 1);
  ASSERT_TRUE(panel->HasNewMessageHint());
  panel->ScrollToLatest();
  Pump();
  panel->UpdateHintAbove();
  ASSERT_TRUE(ChatMsgPanelTestApi::IsHintAbove(*panel));
  panel->UpdateJumpButtons();
  EXPECT_TRUE(firstUnread->IsVisible());
  EXPECT_TRUE(ChatMsgPanelTestApi::IsHintShown(*panel));

  list->SetScrollPos(SIZE{0, 0});
  Pump();
  panel->UpdateHintAbove();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsHintAbove(*panel));
  panel->UpdateJumpButtons();
  EXPECT_FALSE(firstUnread->IsVisible());
  EXPECT_FALSE(ChatMsgPanelTestApi::IsHintShown(*panel));
}

// Putting the separator again refreshes the tips over the list: the jump button follows a
// little later without being asked.
TEST_F(MessagePanelSeparatorTest, PuttingTheSeparatorAgainRefreshesTheJumpButtons) {
  CChatMsgPanel* panel = OpenDesignAt(2);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* firstUnread = Find(panel, u"btn_jump_to_first_unread");
  ASSERT_NE(firstUnread, nullptr);
  RefreshAt(panel, 1);
  ASSERT_TRUE(panel->HasNewMessageHint());
  panel->ScrollToLatest();
  Pump();
  panel->UpdateHintAbove();
  ASSERT_TRUE(ChatMsgPanelTestApi::IsHintAbove(*panel));
  // The list's own refreshes settle first.
  Advance(5 * CChatMsgPanel::kJumpButtonsDelayMs);
  firstUnread->SetVisible(false);
  panel->RefreshNewMessageHint(true);
  Advance(CChatMsgPanel::kJumpButtonsDelayMs);
  EXPECT_TRUE(firstUnread->IsVisible());
}

// A click on the jump to the first unread message brings the separator back into view.
TEST_F(MessagePanelSeparatorTest, TheFirstUnreadButtonScrollsToTheSeparator) {
  CChatMsgPanel* panel = OpenDesignAt(2);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* firstUnread = Find(panel, u"btn_jump_to_first_unread");
  ASSERT_NE(firstUnread, nullptr);
  RefreshAt(panel, 1);
  ASSERT_TRUE(panel->HasNewMessageHint());
  panel->ScrollToLatest();
  Pump();
  panel->UpdateHintAbove();
  panel->UpdateJumpButtons();
  ASSERT_TRUE(firstUnread->IsVisible());
  ASSERT_TRUE(firstUnread->IsEnabled());

  firstUnread->Activate();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsHintShown(*panel));
  EXPECT_TRUE(ChatMsgPanelTestApi::IsScrollToHintPending(*panel));
  Pump();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollToHintPending(*panel));
  Pump();
  int first = -1, last = -1;
  List(panel)->GetVisibleItemRange(first, last);
  int hint = -1;
  for (int i = 0; i < List(panel)->GetCount(); ++i)
    if (dynamic_cast<CNewMessageHintItem*>(List(panel)->GetItemAt(i))) hint = i;
  EXPECT_GE(hint, first);
  EXPECT_LE(hint, last);
}

// The messenger can turn the jump buttons off: the update then leaves them as they are.
class MessagePanelSeparatorNoJumpTest : public MessagePanelSeparatorTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    MessagePanelSeparatorTest::EditDataSet(root);
    root["messenger"]["values"]["JumpButtonsHidden"] = 1;
    return true;
  }
};

TEST_F(MessagePanelSeparatorNoJumpTest, TheMessengerCanTurnTheJumpButtonsOff) {
  CChatMsgPanel* panel = OpenDesignAt(1);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(GetChatDataManager(), nullptr);
  EXPECT_FALSE(GetChatDataManager()->IsJumpButtonEnabled());
  DuiLib::CControlUI* latest = Find(panel, u"btn_jump_to_latest");
  ASSERT_NE(latest, nullptr);
  latest->SetVisible(false);
  List(panel)->SetScrollPos(SIZE{0, 0});
  ASSERT_FALSE(panel->IsAtBottom());
  panel->UpdateJumpButtons();
  EXPECT_FALSE(latest->IsVisible()) << "scrolled up, yet the messenger keeps it off";
}

}  // namespace
