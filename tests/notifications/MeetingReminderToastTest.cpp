// Meeting reminders as the backend hands them over after sign-in: the toast each record
// builds (lines, buttons, launch texts), its withdrawal, and the gate that holds reminders
// back until the first connection has settled.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/AppEventRecords.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/MeetingReminderToast.h"
#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToasterMgr.h"
#include "sim/SimConfModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ReminderTestData.h"
#include "support/module/ToasterTestApi.h"

namespace {

using namespace notifications_res;

// The delay after sign-in before reminders may show.
constexpr unsigned kReminderGateDelayMs = 15000;

using reminder_test::CountdownText;

// Turns the string into a standard one, so that expected lines can be joined with + and compared
// with literals.
std::u16string ReminderStr(const Vrel::CStringW& text) { return text.GetString(); }

// Reminders travel the real way here: the script plays the backend, the module passes the record
// to the toaster manager, and the manager hands the finished toast to a recording notifier, where
// the tests read it.
class MeetingReminderToastTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    // The sign-in's progress started the delay; once it ran out reminders show.
    Advance(kReminderGateDelayMs);
    Pump();
    // The in-app type is the default for these tests. A test that needs the other type calls
    // Install again.
    Install(kNotifierInApp);
  }
  void Install(NotifierType type) {
    auto notifier = std::make_unique<RecordingToastNotifier>(type);
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // manager then owns the notifier, and a second call points m_notifier at the new one.
    m_notifier = notifier.get();
    CToasterTestApi::InstallNotifier(std::move(notifier));
  }
  CToasterMgr* Toaster() { return CToasterMgr::GetInstance(); }
  // The record the reminder arriving from the backend showed; empty when none.
  tagToastData Deliver(const tagNoticeToastRecord& reminder) {
    // Cleared first, so that whatever is found below belongs to this reminder and not to an
    // earlier one.
    m_notifier->shown.clear();
    Host().Script().MeetingReminder(reminder);
    Pump();
    EXPECT_LE(m_notifier->shown.size(), 1u);
    // An empty record stands for "nothing was shown". Its id is empty, which is why tests check
    // for an id length of 0.
    return m_notifier->shown.empty() ? tagToastData() : m_notifier->shown.back();
  }
  // Not owned. It is valid until the notifier is replaced, so it must be read through this member
  // and not from a copy kept across Install.
  RecordingToastNotifier* m_notifier = nullptr;
};

TEST_F(MeetingReminderToastTest, EachReminderBuildsItsLinesAndButtons) {
  // The label that stands before the meeting number, link or mask in the second line.
  const std::u16string id = reminder_test::ResText(kStringReminderMeetingId);
  // The input reminder with what its toast must show. The action of the second button is listed
  // too, because its caption alone would not show what a click does.
  struct Row {
    const char* name;
    tagNoticeToastRecord reminder;
    std::u16string firstLine;
    std::u16string secondLine;
    std::u16string button1;
    std::u16string button2;
    std::u16string button2Action;
  };
  tagNoticeToastRecord passwordOnly = reminder_test::SampleReminder(3);
  // Without a number or link only the password is left to identify the meeting. That is not enough
  // for a join button, as the row below expects snooze and dismiss.
  passwordOnly.meetingNumber.Empty();
  passwordOnly.password = u"s3cret-pass";
  tagNoticeToastRecord personal = reminder_test::SampleReminder(3);
  personal.meetingNumber.Empty();
  personal.personalLink = u"ada.park";
  tagNoticeToastRecord direct = reminder_test::SampleReminder(5);
  direct.directJoinAddress = u"https://events.sim.local/j/1";
  tagNoticeToastRecord bare = reminder_test::SampleReminder(2);
  bare.meetingNumber.Empty();
  bare.text.Empty();
  // Copied after the number and the text were emptied, so the two records differ only in the
  // minutes and the changed buttons can come from nothing else.
  tagNoticeToastRecord barePassed = bare;
  barePassed.minutesLeft = -5;
  // The minutes choose the first line: one text each for 1 and 0, a countdown above that, none
  // below zero. With something to join, the buttons are join and snooze, and at 0 dismiss takes
  // the place of snooze. With nothing to join they are snooze and dismiss, and once the start has
  // passed dismiss alone is left. The password mask has nine stars for a password of eleven
  // characters, so it does not give the length away.
  const Row rows[] = {
      {.name = "5 minutes",
       .reminder = reminder_test::SampleReminder(5),
       .firstLine = CountdownText(5),
       .secondLine = u"Today 10:00 " + id + u"812 3456 7890",
       .button1 = reminder_test::ResText(kStringReminderJoin),
       .button2 = reminder_test::ResText(kStringReminderSnooze),
       .button2Action = u"SnoozeMeeting"},
      {.name = "1 minute",
       .reminder = reminder_test::SampleReminder(1),
       .firstLine = reminder_test::ResText(kStringReminderOneMinute),
       .secondLine = u"Today 10:00 " + id + u"812 3456 7890",
       .button1 = reminder_test::ResText(kStringReminderJoin),
       .button2 = reminder_test::ResText(kStringReminderSnooze),
       .button2Action = u"SnoozeMeeting"},
      {.name = "now",
       .reminder = reminder_test::SampleReminder(0),
       .firstLine = reminder_test::ResText(kStringReminderNow),
       .secondLine = u"Today 10:00 " + id + u"812 3456 7890",
       .button1 = reminder_test::ResText(kStringReminderJoin),
       .button2 = reminder_test::ResText(kStringReminderDismiss),
       .button2Action = u"DismissMeeting"},
      {.name = "a password only is never shown",
       .reminder = passwordOnly,
       .firstLine = CountdownText(3),
       .secondLine = u"Today 10:00 " + id + u"*********",
       .button1 = reminder_test::ResText(kStringReminderSnooze),
       .button2 = reminder_test::ResText(kStringReminderDismiss),
       .button2Action = u"DismissMeeting"},
      {.name = "a personal link",
       .reminder = personal,
       .firstLine = CountdownText(3),
       .secondLine = u"Today 10:00 " + id + u"ada.park",
       .button1 = reminder_test::ResText(kStringReminderJoin),
       .button2 = reminder_test::ResText(kStringReminderSnooze),
       .button2Action = u"SnoozeMeeting"},
      {.name = "a direct join address has no second line",
       .reminder = direct,
       .firstLine = CountdownText(5),
       .secondLine = u"",
       .button1 = reminder_test::ResText(kStringReminderJoin),
       .button2 = reminder_test::ResText(kStringReminderSnooze),
       .button2Action = u"SnoozeMeeting"},
      {.name = "nothing to join",
       .reminder = bare,
       .firstLine = CountdownText(2),
       .secondLine = u"",
       .button1 = reminder_test::ResText(kStringReminderSnooze),
       .button2 = reminder_test::ResText(kStringReminderDismiss),
       .button2Action = u"DismissMeeting"},
      {.name = "nothing to join, started",
       .reminder = barePassed,
       .firstLine = u"",
       .secondLine = u"",
       .button1 = u"",
       .button2 = reminder_test::ResText(kStringReminderDismiss),
       .button2Action = u"DismissMeeting"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row uses the same reminder id, so each delivery after the first also shows that a
    // repeated id is built afresh from its new data.
    const tagToastData toast = Deliver(row.reminder);
    EXPECT_EQ(ReminderStr(toast.id), u"rem-1");
    EXPECT_EQ(ReminderStr(toast.group), u"UpcomingMeetingReminder");
    EXPECT_EQ(ReminderStr(toast.title), u"Design review");
    EXPECT_EQ(toast.scenario, kToastScenarioReminder);
    EXPECT_EQ(ReminderStr(toast.firstLine), row.firstLine);
    EXPECT_EQ(ReminderStr(toast.secondLine), row.secondLine);
    EXPECT_EQ(ReminderStr(toast.button1Text), row.button1);
    EXPECT_EQ(ReminderStr(toast.button2Text), row.button2);
    // Only the action is taken out of the launch text here. The complete texts are compared in the
    // next test.
    EXPECT_EQ(ReminderStr(LaunchParamValue(ParseLaunchParams(toast.button2Param), u"Action")),
              row.button2Action);
    // The commas stay when a line is empty. The started meeting with nothing to join reads "Design
    // review,,," followed by the closing text.
    EXPECT_EQ(ReminderStr(toast.accText), ReminderStr(toast.title) + u"," +
                                              ReminderStr(toast.firstLine) + u"," +
                                              ReminderStr(toast.secondLine) + u"," +
                                              reminder_test::ResText(kStringReminderAcc));
    // The password travels only in a button's parameter, never in what is shown.
    for (const Vrel::CStringW* shown : {&toast.title, &toast.firstLine, &toast.secondLine,
                                        &toast.accText, &toast.button1Text, &toast.button2Text})
      EXPECT_EQ(shown->Find(u"s3cret"), -1);
  }
}

TEST_F(MeetingReminderToastTest, JoiningAndStartingCarryTheirParameters) {
  const tagToastData join = Deliver(reminder_test::SampleReminder(5));
  // The keys stand in alphabetical order, and a key without a value is still written, as in
  // "Password=". Comparing the whole text fixes both rules.
  EXPECT_EQ(ReminderStr(join.button1Param),
            u"Action=StartOrJionMeeting;IsStart=false;MeetingNo=81234567890;"
            u"MeetingReminderID=rem-1;Password=;PersonalLink=");
  EXPECT_EQ(ReminderStr(join.launchParam),
            u"Action=MeetingJump;EventId=rem-1;MeetingNo=81234567890;MeetingReminderID=rem-1;"
            u"OriginMeetingNo=");
  EXPECT_EQ(ReminderStr(join.button2Param), u"Action=SnoozeMeeting;MeetingReminderID=rem-1");

  tagNoticeToastRecord start = reminder_test::SampleReminder(5);
  // A zero flag turns the join into a start: the caption changes and IsStart becomes true, while
  // the action name stays the same.
  start.joinFlag = 0;
  const tagToastData started = Deliver(start);
  EXPECT_EQ(ReminderStr(started.button1Text), reminder_test::ResText(kStringReminderStart));
  EXPECT_EQ(ReminderStr(LaunchParamValue(ParseLaunchParams(started.button1Param), u"IsStart")),
            u"true");
  // The origin is the reminder's id only while it differs from the number.
  EXPECT_EQ(ReminderStr(started.launchParam),
            u"Action=MeetingJump;EventId=;MeetingNo=81234567890;MeetingReminderID=rem-1;"
            u"OriginMeetingNo=rem-1");
  // Now the id equals the meeting number, 81234567890, so the origin is left empty where it was
  // "rem-1" before.
  start.id = u"81234567890";
  EXPECT_EQ(ReminderStr(LaunchParamValue(ParseLaunchParams(Deliver(start).launchParam),
                                         u"OriginMeetingNo")),
            u"");

  tagNoticeToastRecord direct = reminder_test::SampleReminder(5);
  // A direct address selects another action with the address as its own key. IsStart and
  // MeetingReminderID are not part of this form.
  direct.directJoinAddress = u"https://events.sim.local/j/1";
  direct.password = u"pw";
  EXPECT_EQ(ReminderStr(Deliver(direct).button1Param),
            u"Action=JoinEventDirectMeeting;JoinEventDirectMeetingUrl=https://events.sim.local/j/1;"
            u"MeetingNo=81234567890;Password=pw;PersonalLink=");
}

TEST_F(MeetingReminderToastTest, TheRunningMeetingsReminderOffersNoJoin) {
  // The number is that of the sample reminder, which is how the reminder is recognised as
  // belonging to the running meeting. The conference takes it as a number, the reminder as text.
  Host().Conf().ScriptSetMeeting(2, u"sim-meeting", 81234567890);
  const tagToastData toast = Deliver(reminder_test::SampleReminder(5));
  EXPECT_EQ(ReminderStr(toast.secondLine), reminder_test::ResText(kStringReminderInProgress))
      << "and no line prefix";
  EXPECT_EQ(ReminderStr(toast.button1Text), reminder_test::ResText(kStringReminderSnooze));
  EXPECT_EQ(ReminderStr(toast.button2Text), reminder_test::ResText(kStringReminderDismiss));
  // The dismiss action carries no reminder id, unlike snooze, which has to name the reminder that
  // is to come back.
  EXPECT_EQ(ReminderStr(toast.button2Param), u"Action=DismissMeeting");
  // Another meeting running leaves the reminder's join as it was.
  Host().Conf().ScriptSetMeeting(2, u"sim-meeting", 99999999999);
  // The running meeting is looked at for each reminder anew, so once the numbers differ the same
  // reminder offers the join again.
  EXPECT_EQ(ReminderStr(Deliver(reminder_test::SampleReminder(5)).button1Text),
            reminder_test::ResText(kStringReminderJoin));
}

TEST_F(MeetingReminderToastTest, OnlyTheSystemNotifierAddsTheAlarmClock) {
  EXPECT_EQ(ReminderStr(Deliver(reminder_test::SampleReminder(5)).firstLine), CountdownText(5));
  // Replaces the in-app notifier. The manager has to ask the installed one for its type while
  // building the text, since the reminder itself is the same as before.
  Install(kNotifierSystemToast);
  EXPECT_EQ(ReminderStr(Deliver(reminder_test::SampleReminder(5)).firstLine),
            CountdownText(5) + u"\u23F0");
  // Before the start there is no countdown, only the clock.
  EXPECT_EQ(ReminderStr(Deliver(reminder_test::SampleReminder(-1)).firstLine), u"\u23F0");
}

TEST_F(MeetingReminderToastTest, ActionOneWithdrawsAndTheGateHoldsRemindersBack) {
  tagNoticeToastRecord withdraw = reminder_test::SampleReminder(5);
  // State 1 makes the record a withdrawal, although all its other fields still describe a complete
  // reminder.
  withdraw.state = 1;
  EXPECT_EQ(Deliver(withdraw).id.GetLength(), 0);
  // Asserted because back() on an empty vector is undefined.
  ASSERT_FALSE(m_notifier->removed.empty());
  // The recorder writes a single withdrawal as "toast", the id and the group.
  EXPECT_EQ(m_notifier->removed.back(), u"toast rem-1 UpcomingMeetingReminder");

  // Emptied so that the next comparison covers the complete list: one removal of the group, and no
  // removals of single toasts beside it.
  m_notifier->removed.clear();
  Toaster()->RemoveAllMeetingReminders(0, 0);
  EXPECT_EQ(m_notifier->removed, std::vector<std::u16string>{u"group UpcomingMeetingReminder"});

  // With the gate clear, a reminder is refused both when the manager is called directly and when
  // it comes from the backend. Setting the gate and repeating the same call shows that the gate
  // was the only reason.
  Toaster()->ClearReminderGate();
  EXPECT_FALSE(Toaster()->ShowMeetingReminder(reminder_test::SampleReminder(5)));
  EXPECT_EQ(Deliver(reminder_test::SampleReminder(5)).id.GetLength(), 0);
  Toaster()->SetReminderGate();
  EXPECT_TRUE(Toaster()->ShowMeetingReminder(reminder_test::SampleReminder(5)));
  // A reminder without an id could never be withdrawn: it is not shown.
  tagNoticeToastRecord noId = reminder_test::SampleReminder(5);
  noId.id.Empty();
  EXPECT_FALSE(Toaster()->ShowMeetingReminder(noId));
}

TEST_F(MeetingReminderToastTest, RemindersWaitForTheDelayAfterSignIn) {
  // SetUp has already waited out the delay once, so this sign-in proves that signing out and in
  // again starts it anew.
  Host().Script().SignOut();
  Pump();
  Host().Script().SignIn(0);
  Pump();
  EXPECT_EQ(Deliver(reminder_test::SampleReminder(5)).id.GetLength(), 0)
      << "the gate is clear right after sign-in";
  Advance(kReminderGateDelayMs);
  Pump();
  // Deliver empties the record first, so this id belongs to the reminder delivered after the delay
  // and not to the one refused before it.
  EXPECT_EQ(ReminderStr(Deliver(reminder_test::SampleReminder(5)).id), u"rem-1");
}

TEST_F(MeetingReminderToastTest, OutlandishMinutesShowNoFalseCountdown) {
  const tagToastData passed = Deliver(reminder_test::SampleReminder(-5));
  // A start that lies in the past gives an empty line and not a negative countdown, and the second
  // button offers dismiss because snoozing no longer helps.
  EXPECT_EQ(ReminderStr(passed.firstLine), u"");
  EXPECT_EQ(ReminderStr(passed.button2Text), reminder_test::ResText(kStringReminderDismiss));
  // Near the top of a 32-bit int, which ends at 2147483647. Converted to seconds the value would
  // be 120000000000 and overflow such an int, so the countdown has to show the minutes as they
  // came.
  const tagToastData far = Deliver(reminder_test::SampleReminder(2000000000));
  EXPECT_EQ(ReminderStr(far.firstLine), CountdownText(2000000000));
  EXPECT_EQ(ReminderStr(far.button2Text), reminder_test::ResText(kStringReminderSnooze));
}

}  // namespace
