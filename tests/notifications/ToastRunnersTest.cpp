// Toasts that change while shown, on the module's own toaster after sign-in and on the
// manual clock: the availability alert that tells when a contact became available and then
// how long ago it went away, and the meeting reminder that counts down to the start.

#include <gtest/gtest.h>

#include <string>

#include "chat/ChatUIManager.h"
#include "host/AppEventRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/ToastRunnerMgr.h"
#include "notifications/toasts/ToasterMgr.h"
#include "support/module/ToasterTestApi.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ReminderTestData.h"
#include "support/module/AvailableAlertRunnerTestApi.h"
#include "support/module/MeetingReminderDataRunnerTestApi.h"

namespace {

using namespace notifications_res;

constexpr unsigned kRunnerMinuteMs = 60000;
constexpr const char16_t* kRunnerKim = u"kim@sim.local";
constexpr const char16_t* kAlertGroup = u"AvailableAlert";
constexpr const char16_t* kReminderGroup = u"UpcomingMeetingReminder";

// The expected line comes from CChatUIManager's own formatter, so the tests pin the number of
// minutes and hold no copy of the wording.
std::u16string MinutesAwayText(int minutes) {
  Vrel::CStringW text;
  CChatUIManager::FormatMinutesText(text, minutes);
  return text.GetString();
}

// Each test begins signed in, with the in-app notifier and a runner manager in place. The helpers
// that change something end with Pump, so a test can read a toast's line right after calling them.
class ToastRunnersTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would use a host that may not be ready.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    Advance(15000);
    Pump();
    ASSERT_EQ(Toaster()->GetNotifierType(), kNotifierInApp);
    ASSERT_NE(Runners(), nullptr);
  }
  CToasterMgr* Toaster() { return CToasterMgr::GetInstance(); }
  // Null while the toaster has no notifier, as after ReleaseNotifier. Init brings a new manager,
  // so ask again rather than keep the pointer across the two calls.
  ToastRunnerMgr* Runners() { return CToasterTestApi::GetRunnerMgr(*Toaster()); }
  sim::SimBuddy* Kim() {
    return static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(kRunnerKim, 0, 0));
  }
  // Kim's JID goes in both as id and as session, because the availability alert takes its toast id
  // from the session, and AlertLine looks the toast up by that id.
  void ShowKimsAlert() {
    Toaster()->ShowToast(kRunnerKim, u"Kim Okafor", u"",
                         reminder_test::ResText(kStringAlertAvailable).c_str(), kRunnerKim, u"",
                         toast_kind::kAvailableAlert);
    Pump();
  }
  // Kim's presence as the server reports it, and the hub notice that follows.
  void SetKim(int presence, bool desktop, const char16_t* reported = kRunnerKim) {
    // The buddy changes before the notice goes out: the notice carries a JID and no presence, so
    // the new state must already be there to be read. A test may spell the reported JID
    // differently, but it is Kim's record that changes.
    Kim()->presence = presence;
    Kim()->deviceFlags[1] = desktop;
    CNotificationCenter::GetInstance()->SendNotification(kNotifyBuddyPresenceChanged,
                                                         reinterpret_cast<WPARAM>(reported), 0);
    Pump();
  }
  // A missing toast reads "(gone)" and not an empty text, since a toast that is shown can have an
  // empty first line, as the reminder with -5 minutes does.
  std::u16string Line(const char16_t* id, const char16_t* group) {
    const tagToastData* toast = Toaster()->QueryNotifier(id, group);
    return toast ? std::u16string(toast->firstLine.GetString()) : u"(gone)";
  }
  std::u16string AlertLine() { return Line(kRunnerKim, kAlertGroup); }
  void AdvanceMinutes(int minutes) {
    // The clock moves a minute at a time and not in one jump, so that a repeating minute timer
    // meets each of its due times.
    for (int i = 0; i < minutes; ++i) Advance(kRunnerMinuteMs);
    Pump();
  }
};

TEST_F(ToastRunnersTest, TwoAlertsOfOneToastMakeOneRunnerThatGoesWithIt) {
  ShowKimsAlert();
  ShowKimsAlert();
  // Both alerts have the same id and group, hence the same key, so the second finds the runner of
  // the first.
  EXPECT_EQ(CToasterTestApi::AvailableAlertRunnerCount(*Runners()), 1u);
  Toaster()->RemoveToastGroupOfKind(toast_kind::kAvailableAlert, {});
  Pump();
  EXPECT_EQ(CToasterTestApi::AvailableAlertRunnerCount(*Runners()), 0u);
  // The runners live exactly as long as the module's own toaster.
  Toaster()->ReleaseNotifier();
  EXPECT_EQ(Runners(), nullptr);
  Toaster()->Init(kNotifierInApp);
  EXPECT_NE(Runners(), nullptr);
}

TEST_F(ToastRunnersTest, AnAlertCountsTheMinutesAwayUpToADay) {
  ShowKimsAlert();
  SetKim(3, true);
  EXPECT_EQ(AlertLine(), reminder_test::ResText(kStringAlertAvailable));
  SetKim(2, true);
  // The line never shows less than one minute. The count is 0 on leaving and 1 a minute later, and
  // both read as 1, so only the second tick changes the text.
  EXPECT_EQ(AlertLine(), MinutesAwayText(1)) << "at once";
  AdvanceMinutes(1);
  EXPECT_EQ(AlertLine(), MinutesAwayText(1)) << "the counter is 1";
  AdvanceMinutes(1);
  EXPECT_EQ(AlertLine(), MinutesAwayText(2));
  AdvanceMinutes(1);
  EXPECT_EQ(AlertLine(), MinutesAwayText(3));
  // Three minutes have passed already, so 1437 more bring the count to 1440, a full day, where it
  // stops.
  AdvanceMinutes(1440 - 3);
  EXPECT_EQ(AlertLine(), MinutesAwayText(1440));
  AvailableAlertRunner* runner = CToasterTestApi::FindAvailableAlertRunner(
      *Runners(), ToastRunnerMgr::KeyOf(kRunnerKim, kAlertGroup));
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(AvailableAlertRunnerTestApi::GetMinutes(*runner), 1440u);
  EXPECT_FALSE(AvailableAlertRunnerTestApi::IsCounting(*runner));
  AdvanceMinutes(5);
  EXPECT_EQ(AlertLine(), MinutesAwayText(1440)) << "frozen";
  // Back at the desk: the count starts over once the contact leaves again.
  SetKim(3, true);
  EXPECT_EQ(AlertLine(), reminder_test::ResText(kStringAlertAvailable));
  // The pointer taken earlier still holds, because the toast was never removed and its runner
  // lives as long as the toast.
  EXPECT_EQ(AvailableAlertRunnerTestApi::GetMinutes(*runner), 0u);
}

TEST_F(ToastRunnersTest, OnlyTheContactAtADeskCountsAndItsJidIgnoresCase) {
  ShowKimsAlert();
  const std::u16string before = AlertLine();
  // Another contact, and Kim on her phone only: nothing changes.
  Kim()->presence = 3;
  CNotificationCenter::GetInstance()->SendNotification(
      kNotifyBuddyPresenceChanged, reinterpret_cast<WPARAM>(u"bo@sim.local"), 0);
  SetKim(3, false);
  EXPECT_EQ(AlertLine(), before);
  SetKim(2, false, u"KIM@Sim.Local");
  SetKim(3, true, u"KIM@Sim.Local");
  EXPECT_EQ(AlertLine(), reminder_test::ResText(kStringAlertAvailable));
  // With the desktop flag set, presence 2 starts the count although the notice spells the JID with
  // a capital K.
  SetKim(2, true, u"Kim@sim.local");
  EXPECT_EQ(AlertLine(), MinutesAwayText(1));
  // Null and empty JIDs are no one's.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyBuddyPresenceChanged, 0, 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyBuddyPresenceChanged,
                                                       reinterpret_cast<WPARAM>(u""), 0);
  EXPECT_EQ(AlertLine(), MinutesAwayText(1));
}

TEST_F(ToastRunnersTest, AReminderCountsDownToTheStartAndStops) {
  Host().Script().MeetingReminder(reminder_test::SampleReminder(5));
  Pump();
  ASSERT_EQ(CToasterTestApi::MeetingReminderRunnerCount(*Runners()), 1u);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), reminder_test::CountdownText(5));
  // Five ticks take the reminder from 5 to 0, and the line is compared after each one, so a
  // skipped or doubled tick shows at the minute it happens.
  for (int minutes = 4; minutes >= 0; --minutes) {
    SCOPED_TRACE(minutes);
    AdvanceMinutes(1);
    EXPECT_EQ(Line(u"rem-1", kReminderGroup), reminder_test::CountdownText(minutes));
  }
  MeetingReminderDataRunner* runner = CToasterTestApi::FindMeetingReminderRunner(
      *Runners(), ToastRunnerMgr::KeyOf(u"rem-1", kReminderGroup));
  ASSERT_NE(runner, nullptr);
  EXPECT_FALSE(MeetingReminderDataRunnerTestApi::IsCounting(*runner));
  const tagToastData* due = Toaster()->QueryNotifier(u"rem-1", kReminderGroup);
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(std::u16string(due->button2Text.GetString()),
            reminder_test::ResText(kStringReminderDismiss));
  // Two further minutes would turn the line to -2 if the runner went on counting past the start.
  AdvanceMinutes(2);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), reminder_test::CountdownText(0));

  // A newer record of the reminder starts the countdown again, in the same runner.
  Host().Script().MeetingReminder(reminder_test::SampleReminder(3));
  Pump();
  EXPECT_EQ(CToasterTestApi::MeetingReminderRunnerCount(*Runners()), 1u);
  // This reads the pointer fetched before the newer record came. It can do so because the key is
  // the same and the runner is kept, not replaced.
  EXPECT_TRUE(MeetingReminderDataRunnerTestApi::IsCounting(*runner));
  AdvanceMinutes(1);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), reminder_test::CountdownText(2));
}

TEST_F(ToastRunnersTest, AWithdrawnReminderTakesItsRunnerAlong) {
  Host().Script().MeetingReminder(reminder_test::SampleReminder(5));
  Pump();
  ASSERT_EQ(CToasterTestApi::MeetingReminderRunnerCount(*Runners()), 1u);
  // The record has the same id as the one shown, and state 1 turns it from an update into a
  // withdrawal.
  tagNoticeToastRecord withdraw = reminder_test::SampleReminder(5);
  withdraw.state = 1;
  Host().Script().MeetingReminder(withdraw);
  Pump();
  EXPECT_EQ(CToasterTestApi::MeetingReminderRunnerCount(*Runners()), 0u);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), u"(gone)");
  // A minute has to pass here, since a timer left behind would show the toast again only at its
  // next tick.
  AdvanceMinutes(1);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), u"(gone)") << "no runner showed it again";

  // The toaster's switch away from its own windows takes a counting runner with its toast.
  Host().Script().MeetingReminder(reminder_test::SampleReminder(5));
  Pump();
  ASSERT_EQ(CToasterTestApi::MeetingReminderRunnerCount(*Runners()), 1u);
  Toaster()->ReleaseNotifier();
  // Time runs on without a notifier, so a runner that outlived its toast would get its ticks now.
  AdvanceMinutes(2);
  EXPECT_EQ(Toaster()->QueryNotifier(u"rem-1", kReminderGroup), nullptr);
  Toaster()->Init(kNotifierInApp);
  ASSERT_NE(Runners(), nullptr);
  EXPECT_EQ(CToasterTestApi::MeetingReminderRunnerCount(*Runners()), 0u);
}

TEST_F(ToastRunnersTest, OutlandishMinutesNeverCountBelowTheStart) {
  Host().Script().MeetingReminder(reminder_test::SampleReminder(-5));
  Pump();
  MeetingReminderDataRunner* runner = CToasterTestApi::FindMeetingReminderRunner(
      *Runners(), ToastRunnerMgr::KeyOf(u"rem-1", kReminderGroup));
  ASSERT_NE(runner, nullptr);
  AdvanceMinutes(1);
  EXPECT_FALSE(MeetingReminderDataRunnerTestApi::IsCounting(*runner));
  // A start already past is not counted at all: -5 is still -5 after a minute, and its line is
  // empty. The stop therefore has to cover values below zero and not just zero itself.
  EXPECT_EQ(MeetingReminderDataRunnerTestApi::GetMinutesLeft(*runner), -5);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), u"");

  // The second record goes to the same runner, so the pointer stays good. The value fits a signed
  // 32-bit int, whose largest is 2147483647, and one tick takes it to 1999999999.
  Host().Script().MeetingReminder(reminder_test::SampleReminder(2000000000));
  Pump();
  AdvanceMinutes(1);
  EXPECT_EQ(MeetingReminderDataRunnerTestApi::GetMinutesLeft(*runner), 1999999999);
  EXPECT_EQ(Line(u"rem-1", kReminderGroup), reminder_test::CountdownText(1999999999));
}

}  // namespace
