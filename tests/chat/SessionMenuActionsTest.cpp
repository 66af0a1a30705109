// The session menus' helpers on the chat services: the availability alert's toggle with its
// tip, a session marked unread from a message, and a meeting with a chat session.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/SessionMenuActions.h"
#include "chat/SessionServiceDataSet.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "meetings/IMeetingControlUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"

namespace {

// Runs the session menu helpers against the simulated messenger with the main frame open, and
// checks both the messenger's state and what the user is shown. The fixture reads tips from the
// shared tip manager and buddies from the simulated host. Time moves only when a test advances it,
// so a tip's lifetime can be checked exactly. SetUp opens the frame after the base fixture is
// ready, and TearDown removes tips before the base fixture stops.
class SessionMenuActionsTest : public pt::test::SessionServiceFixture {
 protected:
  void SetUp() override {
    SessionServiceFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so it has to be asked about
    // here before the frame is opened.
    if (HasFatalFailure()) return;
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
  }
  void TearDown() override {
    // The tip manager is a shared instance, so a tip left showing could turn up in the next test's
    // TipTexts.
    tips->DestroyAll();
    SessionServiceFixture::TearDown();
  }
  std::vector<std::u16string> TipTexts() const {
    std::vector<std::u16string> out;
    for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips())
      out.emplace_back(tip->GetTipText().GetString());
    return out;
  }
  bool AlertOn(const WCHAR* jid) {
    ns_kavo_messager::IMessengerBuddy* buddy = messenger().GetBuddyWithJid(jid, 0, 0);
    // An unknown buddy reads as alert off, so the test of the toggle also asserts true after the
    // first flip.
    return buddy && buddy->IsAlertOn();
  }
  ns_kavo_messager::IKavoMessenger& messenger() { return Host().Messenger(); }

  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
};

TEST_F(SessionMenuActionsTest, TheAlertFlipsEachTimeAndSaysSoFor3000Ms) {
  ASSERT_FALSE(AlertOn(u"alex@sim.local"));
  ToggleAvailabilityAlert(u"alex@sim.local");
  EXPECT_TRUE(AlertOn(u"alex@sim.local"));
  ns_kavo_messager::IdSet watched;
  messenger().GetAlertWatchList(watched);
  EXPECT_EQ(watched.count(u"alex@sim.local"), 1u);
  // The whole list is compared, so a second tip would fail as well as a wrong text.
  EXPECT_EQ(TipTexts(),
            std::vector<std::u16string>{
                module_res::Formatted(chat_res::kStringBuddyAlertOn, u"Alex Rivera").GetString()});
  // The first tip must be gone before the second toggle, whose expected list holds the "off" text
  // alone.
  Advance(3000);
  EXPECT_TRUE(TipTexts().empty());

  ToggleAvailabilityAlert(u"alex@sim.local");
  EXPECT_FALSE(AlertOn(u"alex@sim.local"));
  EXPECT_EQ(TipTexts(),
            std::vector<std::u16string>{
                module_res::Formatted(chat_res::kStringBuddyAlertOff, u"Alex Rivera").GetString()});
}

TEST_F(SessionMenuActionsTest, AnUnknownBuddyGetsNoAlertAndNoTip) {
  ToggleAvailabilityAlert(u"nobody@sim.local");
  ToggleAvailabilityAlert(u"");
  EXPECT_TRUE(TipTexts().empty());
}

TEST_F(SessionMenuActionsTest, ASessionMarkedUnreadFromItsLastMessageCountsOne) {
  // Two messages tell the cases apart: marking from the last one must give 1, where counting the
  // whole session would give 2.
  ASSERT_FALSE(Host().Script().DeliverMessage(u"alex@sim.local", u"first").empty());
  ASSERT_FALSE(Host().Script().DeliverMessage(u"alex@sim.local", u"second").empty());
  Pump();
  ns_kavo_messager::IMessengerSession* session = messenger().FindSession(u"alex@sim.local");
  ASSERT_NE(session, nullptr);
  session->MarkAllRead();
  ASSERT_EQ(session->GetUnreadCount(), 0);
  ns_kavo_messager::IMessengerMessage* last = session->GetLastMessage();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(session->MarkUnreadFromMessage(last->GetMessageId()));
  EXPECT_EQ(session->GetUnreadCount(), 1);
  // A refused id must also leave the count of 1 from the accepted mark as it was.
  EXPECT_FALSE(session->MarkUnreadFromMessage(u"no-such-message"));
  EXPECT_EQ(session->GetUnreadCount(), 1);
}

TEST_F(SessionMenuActionsTest, AMeetingWithASessionNeedsItsSessionAndNoGroupConfirmation) {
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  ASSERT_NE(meetings, nullptr);
  EXPECT_EQ(meetings->MeetWithSession(u"", 1, 1), 0);
  EXPECT_EQ(meetings->MeetWithSession(u"nobody@sim.local", 1, 1), 0);
  // A group's confirmation is asked before anything starts.
  EXPECT_EQ(meetings->MeetWithSession(u"design-team@groups.sim.local", 1, 1), 0);
  // The same two flags as in the refused calls, so the different answer comes from the session id
  // alone.
  EXPECT_EQ(meetings->MeetWithSession(u"alex@sim.local", 1, 1), 1);
}

}  // namespace

namespace {

TEST_F(SessionMenuActionsTest, TheSessionActionOpensAnOfferedSessionOnly) {
  // Opening the main frame may already have logged calls, and the empty id is checked against a
  // completely empty log.
  Host().Messenger().ClearCalls();
  RunSessionAction(u"");
  EXPECT_TRUE(Host().Messenger().Calls().Lines().empty());
  RunSessionAction(u"alex@sim.local");
  bool listed = false;
  // Opening a session may make other calls too, so the log is searched for this one line instead
  // of being compared whole.
  for (const std::string& line : Host().Messenger().Calls().Lines())
    listed = listed || line == "SetInChatList(alex@sim.local,1)";
  EXPECT_TRUE(listed);
  EXPECT_EQ(GetPTUIChatManager()->GetCurrentSessionId(), Vrel::CStringW(u"alex@sim.local"));
}

}  // namespace
