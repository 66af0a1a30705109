// The presence manager the chat manager hands out: the state a buddy's fields derive, the
// user's own codes, the texts and colours, the user's presence set through the messenger, and
// the do-not-disturb features over the backend's notification settings.

#include <gtest/gtest.h>

#include "host/IKavoMessenger.h"
#include "host/INotificationSettingMgr.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/ShortcutEntry.h"
#include "module/ShortcutMgr.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "notifications/ResourceIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

class PresenceManagerTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
  }
  IPTUIIMPresenceManager* Presence() { return GetIMPresenceUIManager(); }
  // Gives the simulated buddy behind a JID so that a test can write its fields directly. The cast
  // holds because the messenger here is the simulated one.
  sim::SimBuddy* Buddy(const char16_t* jid) {
    return static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(jid, 0, 0));
  }
  INotificationSettingMgr* Settings() { return GetPTAppAPI()->GetNotificationSettingMgr(); }
  // Despite its name, `enabled` is 0 when the quiet hours are on and 1 when they are off, as the
  // do-not-disturb test shows. Hours run from 0 to 23, and the end may lie before the start when
  // the range crosses midnight.
  void SetQuietHours(int enabled, int startHour, int startMinute, int endHour, int endMinute) {
    ASSERT_TRUE(Settings()->SetQuietHours(
        NotifyScheduleRecord{enabled, startHour, startMinute, endHour, endMinute, 1}));
  }
  // A snooze of `minutes` that started `startedAgoUs` ago and ends `endsInUs` from now.
  void SetSnooze(int64_t minutes, int64_t startedAgoUs, int64_t endsInUs) {
    const int64_t now = Vrel::Time::Now();
    NotifySnoozeRecord record;
    record.values[0] = minutes;
    record.values[1] = now - startedAgoUs;
    record.values[2] = now + endsInUs;
    ASSERT_TRUE(Settings()->SetSnooze(record));
  }
  // The requests the notification settings heard since the last call.
  std::vector<std::string> SettingsWrites() {
    std::vector<std::string> writes;
    for (const std::string& line : Host().App().Calls().Lines())
      if (line.rfind("notify.", 0) == 0) writes.push_back(line);
    Host().App().ClearCalls();
    return writes;
  }
  // A running total for the whole test. SettingsWrites does not clear it, so later checks compare
  // with the sum so far.
  int SettingsTextsSent() {
    int sent = 0;
    for (const auto& message : Host().App().ConfMessages()) sent += message.number == 20008;
    return sent;
  }
  static std::string Utf8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }
  static std::string Formatted(UINT id, int value) {
    Vrel::CStringW text;
    text.Format(module_res::Text(id).GetString(), value);
    return Utf8(text);
  }
};

// Vrel::Time counts in microseconds, so a minute is 60 million.
constexpr int64_t kUsPerMinute = INT64_C(60000000);

TEST_F(PresenceManagerTest, TheFirstMatchingRuleDecidesAnotherPersonsState) {
  struct Row {
    const char* name;
    void (*set)(sim::SimBuddy&);
    int state;
  };
  // Rows that set two fields show which rule comes first. Kind 8 gives -1 even when the account
  // status is 1, and a deactivated account gives 11 even when the buddy is blocked. The mobile
  // flag turns available into 6 but leaves a busy buddy at 3.
  const Row rows[] = {
      {"available", [](sim::SimBuddy& b) { b.presence = 3; }, 4},
      {"away", [](sim::SimBuddy& b) { b.presence = 1; }, 1},
      {"busy in a meeting", [](sim::SimBuddy& b) { b.presence = 2, b.busyDetail = 1; }, 2},
      {"busy detail 0 is do not disturb", [](sim::SimBuddy& b) { b.presence = 2; }, 3},
      {"on a phone call", [](sim::SimBuddy& b) { b.presence = 2, b.busyDetail = 3; }, 13},
      {"code 4", [](sim::SimBuddy& b) { b.presence = 4; }, 5},
      {"out of range is offline", [](sim::SimBuddy& b) { b.presence = 9; }, 0},
      {"kind 8 beats a deactivated account",
       [](sim::SimBuddy& b) { b.kindCode = 8, b.accountStatus = 1; }, -1},
      {"deactivated before blocked",
       [](sim::SimBuddy& b) { b.accountStatus = 1, b.blocked = true; }, 11},
      {"disabled", [](sim::SimBuddy& b) { b.accountStatus = 2; }, 12},
      {"blocked", [](sim::SimBuddy& b) { b.blocked = true; }, 10},
      {"no contact actions", [](sim::SimBuddy& b) { b.selectable = false; }, -1},
      {"mobile only", [](sim::SimBuddy& b) { b.presence = 3, b.deviceFlags[0] = true; }, 6},
      {"mobile only but busy", [](sim::SimBuddy& b) { b.presence = 2, b.deviceFlags[0] = true; },
       3},
      {"client kind 4 available", [](sim::SimBuddy& b) { b.presence = 3, b.clientKind = 4; }, 7},
      {"client kind 4 away", [](sim::SimBuddy& b) { b.presence = 1, b.clientKind = 4; }, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimBuddy* bo = Buddy(u"bo@sim.local");
    ASSERT_NE(nullptr, bo);
    // All rows change the same buddy, so it is copied first and put back after the check.
    // Otherwise the fields of one row would decide the next.
    sim::SimBuddy saved = *bo;
    row.set(*bo);
    EXPECT_EQ(row.state, Presence()->GetBuddyPresenceState(bo));
    *bo = saved;
  }
  // Without a buddy the state is 0, the same as offline.
  EXPECT_EQ(0, Presence()->GetBuddyPresenceState(nullptr));
}

TEST_F(PresenceManagerTest, TheUsersOwnBuddyFollowsOnlyItsCodes) {
  ns_kavo_messager::IMessengerBuddy* me = GetKavoMessenger()->GetMyself();
  ASSERT_NE(nullptr, me);
  // The messenger hands out the user as an interface; looking up the same JID gives the simulated
  // object whose fields can be written.
  sim::SimBuddy* self = Buddy(me->GetJid());
  // The rules for other people never apply to the user: blocked, mobile only, kind 4.
  self->blocked = true, self->deviceFlags[0] = true, self->clientKind = 4, self->selectable = false;
  self->presence = 3;
  EXPECT_EQ(4, Presence()->GetBuddyPresenceState(me));
  self->presence = 2, self->busyDetail = 4;
  EXPECT_EQ(14, Presence()->GetBuddyPresenceState(me));
  // The account status still applies to the user: 1 gives 11 here, although the presence code is
  // busy.
  self->accountStatus = 1;
  EXPECT_EQ(11, Presence()->GetBuddyPresenceState(me));
}

TEST_F(PresenceManagerTest, SettingTheUsersPresencePostsItsChange) {
  struct Recorder : INotifcationHandler {
    int changes = 0;
    void OnNotify(UINT, WPARAM, LPARAM) override { ++changes; }
  } recorder;
  // The recorder lives on the stack, so it has to be removed from the hub before the test returns.
  CNotificationCenter::GetInstance()->AddHandler(kNotifyMyPresenceChanged, &recorder);
  ns_kavo_messager::IMessengerBuddy* me = GetKavoMessenger()->GetMyself();
  // A result other than 0 means the messenger took the presence. The new state can be read at
  // once, while the hub hears of it only when the messages are pumped.
  EXPECT_NE(0, Presence()->SetMyPresence(1));
  EXPECT_EQ(1, Presence()->GetBuddyPresenceState(me));
  EXPECT_EQ(0, recorder.changes);  // posted, not sent
  Pump();
  EXPECT_EQ(1, recorder.changes);
  EXPECT_NE(0, Presence()->SetMyPresence(3));
  EXPECT_EQ(4, Presence()->GetBuddyPresenceState(me));
  EXPECT_EQ(0, Presence()->SetMyPresence(7));  // refused by the messenger: nothing posted
  Pump();
  // Two accepted changes were posted and the refused 7 added none.
  EXPECT_EQ(2, recorder.changes);
  CNotificationCenter::GetInstance()->RemoveHandler(&recorder);
}

TEST_F(PresenceManagerTest, CodesMapAndUnknownStatesKeepTheCallersText) {
  // Each triple is presence, busy detail and the resulting state. The detail decides only for
  // presence 2, so 2 with 3 gives 13. Codes outside the known range, such as 5 and -1, give 0.
  const int map[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 3, 13}, {2, 4, 14},
                        {2, 0, 3}, {3, 0, 4}, {4, 0, 5}, {5, 0, 0},  {-1, 0, 0}};
  for (const auto& m : map) EXPECT_EQ(m[2], Presence()->MapPresenceCodes(m[0], m[1])) << m[0];
  Vrel::CStringW text = u"kept";
  // State 9 has no text of its own. The caller's string is left as it was and the result is true,
  // while an unknown state with an empty string gives false.
  EXPECT_TRUE(Presence()->GetPresenceText(9, text));
  EXPECT_EQ(Vrel::CStringW(u"kept"), text);
  text.Empty();
  EXPECT_FALSE(Presence()->GetPresenceText(15, text));
  EXPECT_TRUE(Presence()->GetPresenceText(0, text));
  EXPECT_EQ(Vrel::CStringW(u"Offline"), text);
  Vrel::CStringW tip;
  Presence()->GetPresenceTipText(4, tip);
  Presence()->GetPresenceText(4, text);
  EXPECT_NE(tip, text);  // the tip of state 4 has its own words
}

TEST_F(PresenceManagerTest, EachStateFamilyHasItsColour) {
  // The busy, do-not-disturb and blocked states share one colour and the two account states 11 and
  // 12 another. All other numbers listed, even 15 and -1, share the colour of offline.
  const std::pair<int, DWORD> colours[] = {
      {2, 0xFFE02828},  {3, 0xFFE02828},  {5, 0xFFE02828},  {10, 0xFFE02828}, {13, 0xFFE02828},
      {14, 0xFFE02828}, {11, 0xFF877474}, {12, 0xFF877474}, {-1, 0xFF747487}, {0, 0xFF747487},
      {1, 0xFF747487},  {4, 0xFF747487},  {6, 0xFF747487},  {9, 0xFF747487},  {15, 0xFF747487},
  };
  for (const auto& [state, colour] : colours)
    EXPECT_EQ(colour, Presence()->GetPresenceTextColor(state)) << state;
}

TEST_F(PresenceManagerTest, QuietHoursReadOnATwelveHourClock) {
  const std::string am = Utf8(module_res::Text(notifications_res::kStringTimeAm));
  const std::string pm = Utf8(module_res::Text(notifications_res::kStringTimePm));
  struct Row {
    int startHour, startMinute, endHour, endMinute;
    std::string text;
  } rows[] = {
      {22, 0, 7, 30, "10:00 " + pm + " - 07:30 " + am},
      {0, 5, 12, 0, "12:05 " + am + " - 12:00 " + pm},
      {11, 59, 23, 1, "11:59 " + am + " - 11:01 " + pm},
  };
  for (const Row& row : rows) {
    SetQuietHours(0, row.startHour, row.startMinute, row.endHour, row.endMinute);
    EXPECT_EQ(row.text, Utf8(Presence()->GetDoNotDisturbScheduleText()));
  }
}

TEST_F(PresenceManagerTest, TheSnoozeLeftCountsTheStartedMinute) {
  using namespace notifications_res;
  // The text counts the whole minutes left plus the one that has begun. 59 minutes and 30 seconds
  // make 60, shown as one hour; 58 and 30 seconds make 59; 74 minutes and a microsecond make 75,
  // shown as an hour and a quarter.
  struct Row {
    const char* name;
    int64_t endsInUs;
    std::string text;
  } rows[] = {
      {"59 whole minutes and some seconds make an hour", 59 * kUsPerMinute + 30'000'000,
       Formatted(kStringSnoozeHours, 1)},
      {"58 whole minutes", 58 * kUsPerMinute + 30'000'000, Formatted(kStringSnoozeMinutes, 59)},
      {"an hour and a quarter", 74 * kUsPerMinute + 1, ""},
  };
  Vrel::CStringW both;
  both.Format(module_res::Text(kStringSnoozeHoursMinutes).GetString(), 1, 15);
  // Filled in here because this text takes two numbers and Formatted handles just one.
  rows[2].text = Utf8(both);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetSnooze(120, kUsPerMinute, row.endsInUs);
    EXPECT_EQ(row.text, Utf8(Presence()->GetSnoozeRemainingText()));
  }
}

TEST_F(PresenceManagerTest, ASnoozeOutsideItsWindowHasNoTextAndNoHours) {
  struct Row {
    const char* name;
    int64_t minutes, startedAgoUs, endsInUs;
    int hours;
    bool text;
  } rows[] = {
      {"in force: whole hours, rounded down", 179, kUsPerMinute, 178 * kUsPerMinute, 2, true},
      {"under an hour", 59, kUsPerMinute, 58 * kUsPerMinute, 0, true},
      {"ended a second ago", 60, 61 * kUsPerMinute, -1'000'000, -1, false},
      {"starts later", 60, -kUsPerMinute, 61 * kUsPerMinute, -1, true},
      {"length 0", 0, kUsPerMinute, 58 * kUsPerMinute, -1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetSnooze(row.minutes, row.startedAgoUs, row.endsInUs);
    EXPECT_EQ(row.hours, Presence()->GetSnoozeHours());
    EXPECT_EQ(row.text, !Presence()->GetSnoozeRemainingText().IsEmpty());
  }
}

TEST_F(PresenceManagerTest, ASnoozeEndsOnTheClockFaceMinutesLater) {
  // The start is read once before the rows, and every expected end is worked out from it.
  Vrel::Time::LocalFields start;
  ASSERT_TRUE(Vrel::Time::ToLocalFields(Vrel::Time::Now(), start));
  struct Row {
    int minutes;
    // The expected shift is split into days, hours and minutes: 2000 minutes are 1 day (1440) plus
    // 560, which is 9 hours and 20 minutes.
    int days, hours, minutesOn;  // what the clock face moves by
  } rows[] = {{20, 0, 0, 20}, {75, 0, 1, 15}, {1440, 1, 0, 0}, {2000, 1, 9, 20}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.minutes);
    // Drops the writes logged so far, so that the check at the end of the row sees only this
    // snooze.
    SettingsWrites();
    ASSERT_NE(0, Presence()->SnoozeNotifications(row.minutes));
    NotifySnoozeState snooze;
    ASSERT_TRUE(Settings()->GetSnooze(snooze));
    EXPECT_EQ(row.minutes, snooze.active);
    Vrel::Time::LocalFields end;
    ASSERT_TRUE(Vrel::Time::ToLocalFields(snooze.end, end));
    // Minutes since the start day's midnight, without the row's whole days. From 23:50 with 20
    // minutes the total is 1450: minute 10, hour 24 % 24 = 0, and 1450 / 1440 = 1 day carried
    // over.
    const int total = start.minute + row.minutesOn + 60 * (start.hour + row.hours);
    EXPECT_EQ(total % 60, end.minute);
    EXPECT_EQ((total / 60) % 24, end.hour);
    EXPECT_EQ(start.second, end.second);
    // The day moves by the days of the row plus what the hours carried past midnight.
    Vrel::Time::LocalFields startDay = start, endDay = end;
    // Both times are cut back to local midnight, so that only the change of date is left.
    startDay.hour = startDay.minute = startDay.second = startDay.millisecond = 0;
    endDay.hour = endDay.minute = endDay.second = endDay.millisecond = 0;
    const int64_t dayUs = Vrel::Time::kOneDay;
    // Half a day is added to round the quotient. A local day can last 23 or 25 hours when the
    // clocks change, and plain division would turn 23 hours into 0 days.
    const int64_t days =
        (Vrel::Time::FromLocalFields(endDay) - Vrel::Time::FromLocalFields(startDay) + dayUs / 2) /
        dayUs;
    EXPECT_EQ(row.days + total / (60 * 24), days);
    // Written once with the flag 1; the hours follow from it.
    const std::vector<std::string> writes = SettingsWrites();
    ASSERT_EQ(1u, writes.size());
    EXPECT_NE(std::string::npos, writes[0].find(",1,0,0,0,0)")) << writes[0];
    EXPECT_EQ(row.minutes / 60, Presence()->GetSnoozeHours());
  }
}

TEST_F(PresenceManagerTest, TurningDoNotDisturbOffSendsTheSettingsOnlyWhenTheQuietHoursEnded) {
  Vrel::Time::LocalFields now;
  ASSERT_TRUE(Vrel::Time::ToLocalFields(Vrel::Time::Now(), now));
  // The hours before and after the current one, wrapped at midnight: at hour 0 they are 23 and 1.
  // Adding 23 instead of subtracting 1 keeps the value from going negative.
  const int before = (now.hour + 23) % 24, after = (now.hour + 1) % 24;

  // Neither in force: nothing written, nothing sent.
  SetQuietHours(0, after, 0, (after + 1) % 24, 0);
  SettingsWrites();
  EXPECT_EQ(0, Presence()->TurnOffDoNotDisturb(1));
  EXPECT_TRUE(SettingsWrites().empty());
  EXPECT_EQ(0, SettingsTextsSent());

  // A snooze in force alone: it ends with the caller's flag, and that is no success.
  SetSnooze(60, kUsPerMinute, 59 * kUsPerMinute);
  SettingsWrites();
  EXPECT_EQ(0, Presence()->TurnOffDoNotDisturb(0));
  // The caller's flag is the fourth value of the record, here 0 and in the next case 1. All other
  // values are cleared.
  EXPECT_EQ(std::vector<std::string>{"notify.SetSnooze(0,0,0,0,0,0,0,0)"}, SettingsWrites());
  EXPECT_EQ(0, SettingsTextsSent());

  // Quiet hours in force now (around midnight too): switched off, and the conference
  // process hears the new settings once.
  SetQuietHours(0, before, 0, after, 59);
  SetSnooze(60, kUsPerMinute, 59 * kUsPerMinute);
  SettingsWrites();
  EXPECT_EQ(1, Presence()->TurnOffDoNotDisturb(1));
  // The snooze is ended first, then the quiet hours. In the second write the leading 1 means off,
  // and the times are cleared to zero.
  EXPECT_EQ((std::vector<std::string>{"notify.SetSnooze(0,0,0,1,0,0,0,0)",
                                      "notify.SetQuietHours(1,0,0,0,0,1)"}),
            SettingsWrites());
  EXPECT_EQ(1, SettingsTextsSent());

  // A refused write: no success and nothing sent.
  SetQuietHours(0, before, 0, after, 59);
  Host().App().NotificationSettings().FailNextWrite();
  EXPECT_EQ(0, Presence()->TurnOffDoNotDisturb(1));
  // Still the one text from the step before.
  EXPECT_EQ(1, SettingsTextsSent());
}

TEST_F(PresenceManagerTest, ShortcutTextsComeFromTheShortcutManager) {
  int shown = 0;
  for (const ShortcutEntry& row : kShortcutDefaults) {
    // Each text is compared with the shortcut manager's own answer for the same id, so changed
    // defaults need no change here.
    const Vrel::CStringW text = Presence()->GetShortcutText(row.id);
    EXPECT_EQ(Utf8(CShortcutMgr::GetInstance()->GetShortcutText(row.id)), Utf8(text)) << row.id;
    shown += !text.IsEmpty();
  }
  // Guards the loop above, which would also pass if both sides returned empty texts for every row.
  EXPECT_GT(shown, 0);
  EXPECT_TRUE(Presence()->GetShortcutText(0).IsEmpty());
  EXPECT_TRUE(Presence()->GetShortcutText(-1).IsEmpty());
  // An id whose lower 16 bits equal a known one. It must not be found, so the id may not be cut to
  // 16 bits on the way.
  EXPECT_TRUE(Presence()->GetShortcutText(0x10000 + kShortcutDefaults[0].id).IsEmpty());
}

}  // namespace
