// The messenger's own notices on a signed-in module: a buddy who accepted the user's request
// and the link notice open the container's link prompt after the callback; the leave notice
// shows its dialog and counts down to a restart and a quit.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/dialogs/SimpleMessageDialog.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/PTUIManager.h"
#include "module/ResourceIds.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NotificationCenterTestApi.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using namespace module_res;

using pt::test::ResString;

// Signs in during SetUp, so a test body starts on a signed-in module. The session service double
// is not installed by default: tests that need it call UseSessions, and the others run with
// whatever the base fixture provides.
class MessengerNoticesTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["user"]["externalLinkNotice"] = linkNotice;
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone. Without this check the
    // sign-in would go on with a host that was not fully set up.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  void TearDown() override {
    // Takes the double out while the module is still up. Resetting an empty optional does nothing,
    // so tests that never installed one pass through here too.
    installedSessions.reset();
    ModuleFixture::TearDown();
  }
  void UseSessions() {
    // emplace destroys an earlier installation before it makes the new one, so a test can go from
    // a null service to the double within one body.
    installedSessions.emplace(&sessions);
    ASSERT_TRUE(installedSessions->installed());
  }

  // Gives null both when the container has no dialog and when the dialog's window is gone, so a
  // comparison with nullptr is enough to test that nothing is shown.
  static HWND Dialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  // A missing control and a hidden one both give nullopt, so comparing the result with a text
  // checks visibility and wording at once. UiText alone would not tell that the control is hidden.
  static std::optional<std::u16string> Visible(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  // The quit is recognised by the hub window being gone from the notification center.
  static bool Quit() {
    return CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()) == nullptr;
  }

  bool linkNotice = true;
  pt::test::SessionServiceDouble sessions;
  // Declared after the double it points to, so it is destroyed first even if TearDown did not
  // reset it.
  std::optional<pt::test::SessionServiceInstall> installedSessions;
};

TEST_F(MessengerNoticesTest, AnAcceptedRequestOpensTheLinkPromptAfterTheCallback) {
  UseSessions();
  sessions.names[u"ann@x"] = u"Ann <b>Lee</b>";
  Host().Script().BuddyNotice(u"ann@x", 12);
  pt::testing::PumpUntilIdle();
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Visible(dialog, u"lb_msg_title"), ResString(13109))
      << "an empty title gives the default";
  // The name is markup-escaped, so the label shows it as written.
  EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_desc"),
            std::u16string(u"{r}Ann <b>Lee</b>{/r} has accepted your contact request."));
}

TEST_F(MessengerNoticesTest, OtherBuddyNoticesAndAMissingSessionServiceShowNothing) {
  // A chat manager without its session service.
  installedSessions.emplace(nullptr);
  ASSERT_TRUE(installedSessions->installed());
  // Confirms that the null installation took effect; otherwise the missing dialog below could have
  // another cause.
  ASSERT_EQ(GetSessionService(), nullptr);
  Host().Script().BuddyNotice(u"ann@x", 12);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(Dialog(), nullptr) << "no chat session service";
  UseSessions();
  // The service is present now, so this half tests the code 11 and not the missing service.
  Host().Script().BuddyNotice(u"ann@x", 11);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(Dialog(), nullptr) << "only code 12 names the buddy";
}

TEST_F(MessengerNoticesTest, StateThreeShowsTheLinkNoticeWhenTheProfileAsksForIt) {
  Host().Script().ChatServiceState(3);
  pt::testing::PumpUntilIdle();
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_desc"), ResString(kStringExternalLinkNotice));
  EXPECT_EQ(Visible(dialog, u"btn_ok"), ResString(12599));
}

class MessengerNoticesWithoutLinkNoticeTest : public MessengerNoticesTest {
 protected:
  // The flag is set in the constructor because that runs before SetUp, where the base fixture
  // prepares the data and the sign-in follows.
  MessengerNoticesWithoutLinkNoticeTest() { linkNotice = false; }
};

TEST_F(MessengerNoticesWithoutLinkNoticeTest, StateThreeShowsNothing) {
  Host().Script().ChatServiceState(3);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(MessengerNoticesTest, TheLeaveNoticeCountsDownToARestartAndAQuit) {
  Host().Script().LeaveNotice(1, 0);
  pt::testing::PumpUntilIdle();
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  std::u16string countdown(ResString(kStringLeaveCountdown));
  // Replaces the two characters of the placeholder with the starting count. If the string had no
  // placeholder, find would give npos and replace would throw, which fails the test.
  countdown.replace(countdown.find(u"%d"), 2, u"20");
  EXPECT_EQ(Visible(dialog, u"lb_msg_title"), ResString(kStringLeaveTitle));
  EXPECT_EQ(Visible(dialog, u"lb_msg_desc"), countdown);
  EXPECT_EQ(Visible(dialog, u"btn_ok"), ResString(kStringLeaveRestartNow));
  EXPECT_EQ(Visible(dialog, u"btn_cancel"), std::nullopt) << "no way to put it off";

  // Stops one second short of the count: 19,000 ms leaves the restart list empty, and the next
  // 1,000 ms reach the 20 seconds shown in the text.
  Advance(19'000);
  EXPECT_TRUE(Host().App().Restarts().empty());
  EXPECT_FALSE(Quit());
  Advance(1'000);
  ASSERT_EQ(Host().App().Restarts().size(), 1u);
  EXPECT_EQ(Host().App().Restarts()[0].first, 0);
  Pump();
  EXPECT_TRUE(Quit()) << "the posted quit ran";
}

TEST_F(MessengerNoticesTest, TheLeaveNoticesButtonRestartsAtOnceAndStopsTheCountdown) {
  Host().Script().LeaveNotice(1, 0);
  pt::testing::PumpUntilIdle();
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  Advance(5'000);
  ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
  Pump();
  EXPECT_EQ(Host().App().Restarts().size(), 1u);
  EXPECT_TRUE(Quit());
  // 5 seconds before the click and 30 after it go well past the 20-second mark, so a count still
  // running would add a second restart.
  Advance(30'000);
  EXPECT_EQ(Host().App().Restarts().size(), 1u) << "the countdown was stopped";
}

TEST_F(MessengerNoticesTest, WithoutACountdownTheNoticeCanWaitAndASecondValueShowsNothing) {
  Host().Script().LeaveNotice(0, 0);
  pt::testing::PumpUntilIdle();
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Visible(dialog, u"lb_msg_desc"), ResString(kStringLeaveDescription));
  EXPECT_EQ(Visible(dialog, u"btn_cancel"), ResString(kStringLeaveLater));
  // Longer than the 20 seconds of the counting notice, so a hidden countdown would have shown
  // itself by now.
  Advance(30'000);
  EXPECT_TRUE(Host().App().Restarts().empty());

  // A notice with a countdown, then one with a value: the second stops the first's count.
  Host().Script().LeaveNotice(1, 0);
  pt::testing::PumpUntilIdle();
  Host().Script().LeaveNotice(1, 7);
  pt::testing::PumpUntilIdle();
  Advance(30'000);
  EXPECT_TRUE(Host().App().Restarts().empty());
  EXPECT_FALSE(Quit());
}

}  // namespace
