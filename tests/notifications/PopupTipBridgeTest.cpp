// The popup transfer as the signed-in module uses it: the tip manager's sink, availability
// alert tips that count the minutes away and come back to "available", tips hidden and shown
// with the main window, and alerts closed elsewhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/SessionServiceDataSet.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "notifications/ResourceIds.h"
#include "notifications/presence/PTMsgPopupWndTransfer.h"
#include "sim/SimScript.h"
#include "support/module/HubRecorder.h"
#include "support/module/PTMsgPopupWndTransferTestApi.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "support/controls/NewTipXWndMgrTestApi.h"

namespace {

constexpr char16_t kBridgeJid[] = u"pat@sim.local";
constexpr int kBridgeAway = 1;
// One minute in the unit of the simulated clock, which counts milliseconds.
constexpr int kBridgeMinuteMs = 60000;

class PopupTipBridgeTest : public pt::test::SessionServiceFixture {
 protected:
  void SetUp() override {
    SessionServiceFixture::SetUp();
    if (HasFatalFailure()) return;
    // The main window has to be open before any tip is shown, because ShowTipOnMainFrame places
    // the tips on it.
    container->OpenMainFrame();
    Pump();
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(container->GetMainFrameHwnd(), nullptr);
    ASSERT_EQ(tips->GetManagerSink(), transfer) << "signing in made the transfer the sink";
  }
  void TearDown() override {
    // The tip manager is a single shared instance, so tips left open would use up places in the
    // next test.
    tips->DestroyAll();
    SessionServiceFixture::TearDown();
  }

  // Gives the name as the tip should print it: the display name, or the JID when there is none,
  // escaped because the tip text is markup.
  std::u16string Name(const WCHAR* jid) const {
    Vrel::CStringW name;
    if (!service->GetSessionDisplayName(jid, name, 0) || name.IsEmpty()) name = jid;
    return module_res::MarkupEscaped(name).GetString();
  }
  // Uses the chat manager's own formatter, so the expected text follows the resources. These tests
  // check the count put into it, not the wording.
  std::u16string AwayText(const WCHAR* jid, int minutes) const {
    Vrel::CStringW since;
    CChatUIManager::FormatMinutesText(since, minutes);
    return Name(jid) + u" " + since.GetString();
  }
  std::u16string AvailableText(const WCHAR* jid) const {
    return Name(jid) + u" " +
           module_res::Text(notifications_res::kStringAlertAvailable).GetString();
  }
  // Finds a shown tip by its key without regard to letter case. A tip still waiting for a place is
  // not in this list and gives null.
  CAutoCloseTooltipWithXWnd* TipOf(const WCHAR* jid) const {
    for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips())
      if (tip->GetKey().CompareNoCase(jid) == 0) return tip;
    return nullptr;
  }
  std::u16string TextOf(const WCHAR* jid) const {
    CAutoCloseTooltipWithXWnd* tip = TipOf(jid);
    // The marker text turns a missing tip into a readable comparison failure instead of a null
    // access.
    return tip ? std::u16string(tip->GetTipText().GetString()) : u"<no tip>";
  }
  // Shows a tip that has a key but is no availability alert. The tests use it to fill places and
  // to show what the alert handling leaves alone.
  void ShowPlainTip(const std::u16string& key) {
    container->ShowTipOnMainFrame(Vrel::CString(u"note"), 0, 0, Vrel::CString(), 0, nullptr,
                                  Vrel::CString(key.c_str()), false, 0, false);
  }
  // The alert tip of an available contact, as the chat manager raises it.
  void RaiseAlert(const WCHAR* jid) {
    // A failed ASSERT leaves only this helper, so callers check that the tip exists before they
    // use it.
    ASSERT_TRUE(Host().Script().BuddyAvailable(jid));
    // The new presence must be processed before the alert is raised, so that the tip starts as
    // available.
    Pump();
    chat->ShowBuddyAlertTip(jid);
    Pump();
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  CPTMsgPopupWndTransfer* transfer = CPTMsgPopupWndTransfer::GetInstance();
  // Null until SetUp has signed in and asked for it, unlike the instances above, which are fetched
  // when the fixture is built.
  CChatUIManager* chat = nullptr;
};

TEST_F(PopupTipBridgeTest, AnAlertTipCountsTheMinutesAwayFrozenAtADayAndComesBack) {
  RaiseAlert(kBridgeJid);
  ASSERT_NE(TipOf(kBridgeJid), nullptr);
  EXPECT_EQ(TextOf(kBridgeJid), AvailableText(kBridgeJid));
  // The same tip object is updated through the whole test, and its pointer is the key in the
  // transfer's minutes map.
  CAutoCloseTooltipWithXWnd* tip = TipOf(kBridgeJid);

  // Away, told with another letter case: one minute at once, then one more each minute.
  ASSERT_TRUE(Host().Script().SetPresence(kBridgeJid, kBridgeAway));
  Pump();
  SendHub<kNotifyBuddyPresenceChanged>(u"PAT@Sim.Local", 0);
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 1)) << "a count of 0 reads as 1 minute";
  EXPECT_EQ(tip->GetActionKind(), 2);
  EXPECT_TRUE(tip->IsLinkVisible());
  // The stored count goes from 0 to 1, yet the text stays at one minute because a count of 0
  // already read that way. Only the second step changes the words.
  pt::testing::AdvanceClock(kBridgeMinuteMs);
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 1));
  pt::testing::AdvanceClock(kBridgeMinuteMs);
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 2));
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).at(tip), 2u);
  // 2 minutes so far plus 1438 make 1440, a full day of 24 times 60. Five more minutes leave count
  // and text as they are.
  pt::testing::AdvanceClock(1438LL * kBridgeMinuteMs);
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).at(tip), 1440u);
  pt::testing::AdvanceClock(5LL * kBridgeMinuteMs);
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).at(tip), 1440u)
      << "frozen at a day";
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 1440));

  // An unchanged presence leaves the tip; available again, the count goes.
  SendHub<kNotifyBuddyPresenceChanged>(kBridgeJid, 0);
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 1440));
  ASSERT_TRUE(Host().Script().BuddyAvailable(kBridgeJid));
  Pump();
  EXPECT_EQ(TextOf(kBridgeJid), AvailableText(kBridgeJid));
  // The entry stays in the map with the count 0 while the tip is available. It is removed only
  // when the tip goes.
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).at(tip), 0u);
  EXPECT_EQ(tip->GetActionKind(), 0);
  pt::testing::AdvanceClock(3LL * kBridgeMinuteMs);
  EXPECT_EQ(TextOf(kBridgeJid), AvailableText(kBridgeJid)) << "no timer while available";
}

// The clock runs 4 minutes, then a presence notice arrives, then 3 more pass. The tip must open at
// 3, not at 7, and go on to 4 a minute later.
TEST_F(PopupTipBridgeTest, AQueuedAlertCountsFromTheLastPresenceChangeAndIsSetAtOnce) {
  ASSERT_TRUE(Host().Script().SetPresence(kBridgeJid, kBridgeAway));
  Pump();
  // Takes every place with tips of different keys, so that the alert raised next has to wait in
  // the queue.
  for (int i = 0; i < CNewTipXWndMgr::kLimit; ++i)
    ShowPlainTip(u"plain-" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
  chat->ShowBuddyAlertTip(kBridgeJid);
  ASSERT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*tips).size(), 1u);
  pt::testing::AdvanceClock(4LL * kBridgeMinuteMs);
  SendHub<kNotifyBuddyPresenceChanged>(kBridgeJid, 0);  // touches the queued request
  pt::testing::AdvanceClock(3LL * kBridgeMinuteMs);
  EXPECT_EQ(TipOf(kBridgeJid), nullptr);

  tips->CloseTip(Vrel::CString(u"plain-0"));
  // The waiting tip is not shown inside CloseTip but a moment later on the clock.
  pt::testing::AdvanceClock(200);
  ASSERT_NE(TipOf(kBridgeJid), nullptr) << "shown when a place came free";
  EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*tips).empty());
  CAutoCloseTooltipWithXWnd* tip = TipOf(kBridgeJid);
  EXPECT_EQ(tip->GetSinkKind(), CPTMsgPopupWndTransfer::kAvailabilitySinkKind);
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).at(tip), 3u)
      << "from the presence change, not the request";
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 3));
  pt::testing::AdvanceClock(kBridgeMinuteMs);
  EXPECT_EQ(TextOf(kBridgeJid), AwayText(kBridgeJid, 4));
}

TEST_F(PopupTipBridgeTest, AnAlertClosedElsewhereClosesItsTipOnceAndTheTipSaysSoOnce) {
  RaiseAlert(kBridgeJid);
  CAutoCloseTooltipWithXWnd* tip = TipOf(kBridgeJid);
  ASSERT_NE(tip, nullptr);
  // The window handle is kept because the tip is closed below, and IsWindow can be asked about a
  // handle after its window is gone.
  const HWND hwnd = tip->GetHWND();
  pt::test::HubRecorder closed({kNotifyAvailableAlertClosed});

  // The tip's own close tells the others, and what it hears back from itself closes nothing.
  SendHub<kNotifyAvailableAlertClosed>(kBridgeJid, tip);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd)) << "the sender is the tip itself";

  // Only the address of this variable matters: it is a sender that is not the tip.
  const int toastSender = 0;
  SendHub<kNotifyAvailableAlertClosed>(u"Pat@Sim.Local", &toastSender);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  // The recorder hears every notice, including those sent by the test. One came from line one of
  // this exchange with the tip as sender, and closing the tip may add just one more.
  int fromTip = 0;
  for (const pt::test::HubEvent& event : closed.Events())
    if (event.value2 == reinterpret_cast<LPARAM>(tip)) ++fromTip;
  EXPECT_EQ(fromTip, 2) << "the test's own send, then one from the tip's closing";
  // The tip has been closed, so its pointer serves only as a key here and must not be followed.
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).count(tip), 0u);
  EXPECT_EQ(CPTMsgPopupWndTransferTestApi::GetAvailabilityMap(*transfer).count(tip), 0u);

  // A plain tip of the same key is no alert: 209 leaves it.
  ShowPlainTip(kBridgeJid);
  ASSERT_NE(TipOf(kBridgeJid), nullptr);
  const HWND plain = TipOf(kBridgeJid)->GetHWND();
  SendHub<kNotifyAvailableAlertClosed>(kBridgeJid, &toastSender);
  Pump();
  EXPECT_TRUE(IsWindow(plain));
}

TEST_F(PopupTipBridgeTest, TheTrayHidesEveryTipAndRestoringShowsThemWithoutActivation) {
  ShowPlainTip(u"one");
  ShowPlainTip(u"two");
  Pump();
  ASSERT_EQ(tips->GetShownTips().size(), 2u);
  for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips())
    ASSERT_TRUE(IsWindowVisible(tip->GetHWND()));
  // The active window is noted first, because bringing the tips back must not take activation from
  // it.
  const HWND active = GetActiveWindow();

  // Hiding and showing happen inside the send, so no pump is needed before the windows are
  // checked.
  SendHub<kNotifyTrayClientState>();
  for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips())
    EXPECT_FALSE(IsWindowVisible(tip->GetHWND()));
  SendHub<kNotifyMainFrameShown>();
  for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips()) {
    EXPECT_TRUE(IsWindowVisible(tip->GetHWND()));
    EXPECT_NE(GetActiveWindow(), tip->GetHWND());
  }
  EXPECT_EQ(GetActiveWindow(), active);
}

TEST_F(PopupTipBridgeTest, SigningOutLeavesTheTipManagerWithoutASink) {
  RaiseAlert(kBridgeJid);
  // The map must hold an entry before signing out; otherwise finding it empty afterwards would
  // prove nothing.
  ASSERT_FALSE(CPTMsgPopupWndTransferTestApi::GetAvailabilityMap(*transfer).empty());
  Host().Script().SignOut();
  Pump();
  EXPECT_EQ(tips->GetManagerSink(), nullptr);
  EXPECT_TRUE(CPTMsgPopupWndTransferTestApi::GetAvailabilityMap(*transfer).empty());
  EXPECT_TRUE(CPTMsgPopupWndTransferTestApi::GetMinutesMap(*transfer).empty());
}

}  // namespace
