// The session service over the chat notification settings on a signed-in module: quiet hours
// and snooze against the manual clock, the kind lists, the exceptions and the global kind as
// the notification-settings service holds them, the order of the writes a mute makes, and
// the hub notifications that follow each accepted write, sent (delivered before the call
// returns) or posted (delivered on the next pump).

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatSessionService.h"
#include "host/INotificationSettingMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionHostDouble.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

constexpr WCHAR kAlex[] = u"alex@sim.local";
constexpr WCHAR kDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kLaunch[] = u"launch@groups.sim.local";
constexpr WCHAR kBookClub[] = u"book-club@groups.sim.local";
constexpr WCHAR kOpenStudio[] = u"open-studio@groups.sim.local";
constexpr WCHAR kStudioNotes[] = u"studio-notes@groups.sim.local";

// The simulated notification-settings service comes with its script hook; the tests that
// need the service skip while the sim has neither.
template <class Script>
constexpr bool kSimHasNotificationSettings = requires(Script& script) {
  // Because Script is a template parameter, a missing hook makes this expression false instead of
  // breaking the build.
  script.FailNextNotificationWrite();
};

// Has to be a template: if constexpr drops the call for a script without the hook only when the
// call depends on a template parameter. For such a script the function does nothing.
template <class Script>
void FailNextNotificationWrite(Script& script) {
  if constexpr (kSimHasNotificationSettings<Script>) script.FailNextNotificationWrite();
}

// A notification as the views see it: a session id travels as text (read while a sent
// notification runs), the integers as they are.
struct Hub {
  // The two integers default to 0, so an expected value names just what it cares about, and any
  // unexpected nonzero parameter in a recorded notification still makes the comparison fail.
  UINT id;
  std::u16string session;
  INT_PTR value = 0;
  INT_PTR second = 0;
  bool operator==(const Hub&) const = default;
};

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of Hub.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Hub& hub, std::ostream* os) {
  *os << "{" << hub.id << ", \"" << pt::Utf16ToUtf8(hub.session) << "\", " << hub.value << ", "
      << hub.second << "}";
}

Hub Updated(const WCHAR* session) { return {kNotifySessionUpdated, session}; }
Hub MuteChanged(const WCHAR* session) { return {kNotifySessionMuteChanged, session}; }
// Shares its id with the plain notification about setting A. The session text is what tells the
// two apart: it is filled in here and empty there.
Hub SessionValueChanged(int value, const WCHAR* session) {
  return {kNotifyUnreadBadgeSettingChanged, session, value};
}
Hub PlainHub(UINT id, INT_PTR value = 0) { return {id, u"", value}; }

// Keeps the notifications in the order they arrive, decoded into comparable values. Tests look at
// hubs once before Pump to see what was sent, and again afterwards to see what was posted.
class SessionHubRecorder : public pt::test::HubRecorder {
 public:
  SessionHubRecorder()
      : HubRecorder({kNotifySessionUpdated, kNotifyGroupNotifySettingsChanged,
                     kNotifyNotifyKindsChanged, kNotifyUnreadOnTopChanged,
                     kNotifyUnreadBadgeSettingChanged, kNotifySessionMuteChanged}) {}

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    HubRecorder::OnNotify(id, value1, value2);
    Hub hub{id, u""};
    // These two ids carry the session id as a pointer in the first parameter. The second is kept
    // as it came, so a nonzero one would show up as a difference.
    if (id == kNotifySessionUpdated || id == kNotifySessionMuteChanged) {
      hub.session = Text(value1);
      hub.second = value2;
    } else if (id == kNotifyUnreadBadgeSettingChanged && value2) {
      hub.value = static_cast<INT_PTR>(value1);
      hub.session = Text(static_cast<WPARAM>(value2));
    } else {
      hub.value = static_cast<INT_PTR>(value1);
      hub.second = value2;
    }
    hubs.push_back(hub);
  }

  std::vector<Hub> hubs;

 private:
  // Copies the characters at once, because the pointer need not stay valid after the notification
  // returns. A null pointer becomes a visible marker, which keeps it distinct from an empty id.
  static std::u16string Text(WPARAM value) {
    const WCHAR* text = reinterpret_cast<const WCHAR*>(value);
    return text ? std::u16string(text) : u"(null)";
  }
};

// Takes the first list by value, so the caller's list of sent notifications stays as it was and
// can be used again.
std::vector<Hub> Concat(std::vector<Hub> first, const std::vector<Hub>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Moves the manual clock on to the next local time of day given (now itself when it is that
// time already), whatever the zone.
void WalkClockTo(int hour, int minute, int second = 0, int millisecond = 0) {
  const int64_t now = Vrel::Time::Now();
  Vrel::Time::LocalFields fields;
  // An ASSERT in a helper returns from the helper and not from the test, which is why callers wrap
  // this function in ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(Vrel::Time::ToLocalFields(now, fields));
  fields.hour = hour;
  fields.minute = minute;
  fields.second = second;
  fields.millisecond = millisecond;
  int64_t target = Vrel::Time::FromLocalFields(fields);
  // The clock can only go forward, so a time of day already past is looked for on the next day: at
  // 12:00 a request for 06:00 moves 18 hours on. On the last day of a month the raised day number
  // lies past the month's end, and the conversion is relied on to carry it over.
  if (target < now) {
    ++fields.day;
    target = Vrel::Time::FromLocalFields(fields);
  }
  ASSERT_GE(target, now);
  // Times are in microseconds and ElapseBusy takes milliseconds, hence the division. A current
  // time with a fraction of a millisecond would lose that fraction here and fail the exact check
  // that follows.
  pt::testing::ElapseBusy(static_cast<ULONGLONG>((target - now) / 1000));
  ASSERT_EQ(Vrel::Time::Now(), target);
}

// Signs in on a module whose data set carries the notification settings a test wants. Derived
// fixtures fill settings in their constructors, which gtest runs before SetUp, and may override
// EditSessions to change the session records as well.
class NotificationSettingsTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // The settings are copied into the data set at this moment, so whatever is put into the member
    // later does not reach the service.
    root["notificationSettings"] = settings;
    EditSessions(root["sessions"]);
    return true;
  }
  virtual void EditSessions(Json::Value& /*sessions*/) {}

  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    // Skipping in SetUp keeps the test body from running, so the bodies can use service and mgr
    // without checking them for null.
    if (!kSimHasNotificationSettings<sim::SimScript>)
      GTEST_SKIP() << "waits for the simulated notification-settings service";
    Host().Script().SignIn(0);
    // Lets the sign-in run its course before the services are fetched and the first notifications
    // are recorded.
    Pump();
    service = GetChatSessionService();
    ASSERT_NE(service, nullptr);
    mgr = Host().App().GetNotificationSettingMgr();
    ASSERT_NE(mgr, nullptr);
    // What the session service raises itself, without the service's later notices to the
    // settings helper (their own tests follow the helper's answers).
    mgr->SetUICallback(nullptr);
  }

  // The service's writes, oldest first, as the sim logs them ("notify.SetSessionMuted(...)").
  std::vector<std::string> Writes() {
    // Goes through the application's log and then the messenger's, keeping the order inside each.
    // The list is built anew on each call, so a size taken earlier can serve as a mark for what
    // came later.
    std::vector<std::string> writes;
    for (const sim::CallLog* log : {&Host().App().Calls(), &Host().Messenger().Calls()}) {
      for (const std::string& line : log->Lines()) {
        for (const char* prefix : {"notify.Set", "notify.Add", "notify.Remove", "notify.Apply"}) {
          // Searching backwards from position 0 can match only at the start of the line, so this
          // is a prefix test that does not scan the rest. The break keeps a line from being added
          // twice.
          if (line.rfind(prefix, 0) == 0) {
            writes.push_back(line);
            break;
          }
        }
      }
    }
    return writes;
  }
  // The operation names of the writes after the first `from`.
  std::vector<std::string> WriteOpsSince(size_t from) {
    // from is the size of Writes() before the action under test. Cutting at the parenthesis turns
    // "notify.SetSessionMuted(...)" into "notify.SetSessionMuted", so tests can compare the order
    // of operations without their arguments.
    std::vector<std::string> ops;
    std::vector<std::string> writes = Writes();
    for (size_t i = from; i < writes.size(); ++i)
      ops.push_back(writes[i].substr(0, writes[i].find('(')));
    return ops;
  }

  Json::Value settings{Json::objectValue};
  CChatSessionService* service = nullptr;
  INotificationSettingMgr* mgr = nullptr;
};

// Keeps the order given, which matters where a test expects the sessions to be handled in the
// order of the list.
Json::Value JsonIds(std::initializer_list<const WCHAR*> ids) {
  Json::Value list(Json::arrayValue);
  for (const WCHAR* id : ids) list.append(pt::Utf16ToUtf8(id));
  return list;
}

// ---- quiet hours ----

struct QuietHoursRow {
  const char* name;
  // In order: the enabled code, start hour, start minute, end hour, end minute and a last number.
  // The enabled code is inverted from what one may expect: 0 means on and 1 means off.
  int schedule[6];
  int hour, minute, second, millisecond;
  bool inPeriod;
};

// Both ends belong to the window, to the millisecond: 17:00:00.000 is still inside 9:00 to 17:00
// and 17:00:00.001 is not. A start later than the end wraps over midnight, so 22:00 to 7:00 covers
// both 23:30 and 6:00 but not 12:00. The disabled rows repeat times that would otherwise lie
// inside.
const QuietHoursRow kQuietHoursRows[] = {
    {.name = "OvernightLateEvening",
     .schedule = {0, 22, 0, 7, 0, 1},
     .hour = 23,
     .minute = 30,
     .second = 0,
     .millisecond = 0,
     .inPeriod = true},
    {.name = "OvernightEarlyMorning",
     .schedule = {0, 22, 0, 7, 0, 1},
     .hour = 6,
     .minute = 0,
     .second = 0,
     .millisecond = 0,
     .inPeriod = true},
    {.name = "OvernightMidday",
     .schedule = {0, 22, 0, 7, 0, 1},
     .hour = 12,
     .minute = 0,
     .second = 0,
     .millisecond = 0,
     .inPeriod = false},
    {.name = "OvernightJustAfterItsEnd",
     .schedule = {0, 22, 0, 7, 0, 1},
     .hour = 7,
     .minute = 0,
     .second = 0,
     .millisecond = 1,
     .inPeriod = false},
    {.name = "DayAtItsStart",
     .schedule = {0, 9, 0, 17, 0, 1},
     .hour = 9,
     .minute = 0,
     .second = 0,
     .millisecond = 0,
     .inPeriod = true},
    {.name = "DayAtItsEnd",
     .schedule = {0, 9, 0, 17, 0, 1},
     .hour = 17,
     .minute = 0,
     .second = 0,
     .millisecond = 0,
     .inPeriod = true},
    {.name = "DayJustAfterItsEnd",
     .schedule = {0, 9, 0, 17, 0, 1},
     .hour = 17,
     .minute = 0,
     .second = 0,
     .millisecond = 1,
     .inPeriod = false},
    {.name = "DayInTheEvening",
     .schedule = {0, 9, 0, 17, 0, 1},
     .hour = 23,
     .minute = 30,
     .second = 0,
     .millisecond = 0,
     .inPeriod = false},
    {.name = "MinutesCount",
     .schedule = {0, 9, 45, 10, 15, 1},
     .hour = 9,
     .minute = 44,
     .second = 59,
     .millisecond = 999,
     .inPeriod = false},
    {.name = "DisabledLateEvening",
     .schedule = {1, 22, 0, 7, 0, 1},
     .hour = 23,
     .minute = 30,
     .second = 0,
     .millisecond = 0,
     .inPeriod = false},
    {.name = "DisabledEarlyMorning",
     .schedule = {1, 22, 0, 7, 0, 1},
     .hour = 6,
     .minute = 0,
     .second = 0,
     .millisecond = 0,
     .inPeriod = false},
    {.name = "DisabledMidday",
     .schedule = {1, 9, 0, 17, 0, 1},
     .hour = 12,
     .minute = 0,
     .second = 0,
     .millisecond = 0,
     .inPeriod = false},
};

class QuietHoursTest : public NotificationSettingsTest,
                       public ::testing::WithParamInterface<QuietHoursRow> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so the schedule can go into the
  // settings here, in time for the data set.
  QuietHoursTest() {
    Json::Value record(Json::arrayValue);
    for (int value : GetParam().schedule) record.append(value);
    settings["quietHours"] = record;
  }
};

TEST_P(QuietHoursTest, AnswersWhetherNowLiesInTheWindow) {
  const QuietHoursRow& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(WalkClockTo(row.hour, row.minute, row.second, row.millisecond));
  EXPECT_EQ(service->IsInDoNotDisturbPeriod(), row.inPeriod);
  // Whether the schedule is on does not depend on the clock: an enabled schedule answers true
  // outside its hours too.
  EXPECT_EQ(service->IsDoNotDisturbScheduleOn(), row.schedule[0] == 0)
      << "only the enabled code 0 turns the schedule on";
}

// The row name becomes part of the test name, where gtest accepts only letters, digits and
// underscores, and it must be unique. That is why these rows have no spaces in their names.
INSTANTIATE_TEST_SUITE_P(Rows, QuietHoursTest, ::testing::ValuesIn(kQuietHoursRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationSettingsTest, QuietHoursNeverSetAreOff) {
  // 23:30 lies inside the overnight window the other tests use, so a schedule assumed by default
  // would be likely to show here.
  ASSERT_NO_FATAL_FAILURE(WalkClockTo(23, 30));
  EXPECT_FALSE(service->IsInDoNotDisturbPeriod());
  EXPECT_FALSE(service->IsDoNotDisturbScheduleOn());
}

TEST_F(NotificationSettingsTest, AWrittenScheduleIsTheOneTested) {
  ASSERT_TRUE(service->SetDoNotDisturbSchedule(0, 22, 0, 7, 0, 1));
  // Reading the record back field by field pins which argument lands where, since six integers in
  // a row are easy to swap without the compiler noticing.
  NotifyScheduleRecord record;
  ASSERT_TRUE(mgr->GetQuietHours(record));
  EXPECT_EQ((std::vector<int>{record.enabled, record.startHour, record.startMinute, record.endHour,
                              record.endMinute, record.last}),
            (std::vector<int>{0, 22, 0, 7, 0, 1}));
  ASSERT_NO_FATAL_FAILURE(WalkClockTo(23, 30));
  EXPECT_TRUE(service->IsInDoNotDisturbPeriod());
}

// ---- snooze ----

struct SnoozeRow {
  const char* name;
  // Only a positive number is seen to count as active: 1 snoozes, while 0 and -1 do not, even with
  // the current time inside the window.
  int64_t active;
  int64_t startMs, endMs;  // from the fixture's start
  ULONGLONG walkMs;
  bool snoozed;
};

// Both ends count as snoozed. The window of AtItsEnd closes 60000 ms after the start, and walking
// exactly that far is still inside; one millisecond more, as in the next row, is outside.
const SnoozeRow kSnoozeRows[] = {
    {.name = "InsideTheWindow",
     .active = 1,
     .startMs = -60000,
     .endMs = 60000,
     .walkMs = 0,
     .snoozed = true},
    {.name = "AtItsStart", .active = 1, .startMs = 0, .endMs = 60000, .walkMs = 0, .snoozed = true},
    {.name = "AtItsEnd",
     .active = 1,
     .startMs = -60000,
     .endMs = 60000,
     .walkMs = 60000,
     .snoozed = true},
    {.name = "JustAfterItsEnd",
     .active = 1,
     .startMs = -60000,
     .endMs = 60000,
     .walkMs = 60001,
     .snoozed = false},
    {.name = "BeforeItsStart",
     .active = 1,
     .startMs = 60000,
     .endMs = 120000,
     .walkMs = 0,
     .snoozed = false},
    {.name = "Inactive",
     .active = 0,
     .startMs = -60000,
     .endMs = 60000,
     .walkMs = 0,
     .snoozed = false},
    {.name = "NegativeActive",
     .active = -1,
     .startMs = -60000,
     .endMs = 60000,
     .walkMs = 0,
     .snoozed = false},
};

class SnoozeTest : public NotificationSettingsTest,
                   public ::testing::WithParamInterface<SnoozeRow> {
 protected:
  bool EditDataSet(Json::Value& root) override {
    // The manual clock is installed before the data set is read: this is the start time.
    const int64_t now = Vrel::Time::Now();
    const SnoozeRow& row = GetParam();
    Json::Value record(Json::arrayValue);
    record.append(Json::Int64(row.active));
    // Rows are in milliseconds and the record is in microseconds: a start of -60000 becomes now -
    // 60,000,000, one minute ago.
    record.append(Json::Int64(now + row.startMs * 1000));
    record.append(Json::Int64(now + row.endMs * 1000));
    settings["snooze"] = record;
    // The base copies settings into the data set, so it has to be called after the snooze record
    // is filled in.
    return NotificationSettingsTest::EditDataSet(root);
  }
};

TEST_P(SnoozeTest, AnswersWhetherAnActiveSnoozeCoversNow) {
  pt::testing::ElapseBusy(GetParam().walkMs);
  EXPECT_EQ(service->IsNotifySnoozed(), GetParam().snoozed);
}

INSTANTIATE_TEST_SUITE_P(Rows, SnoozeTest, ::testing::ValuesIn(kSnoozeRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationSettingsTest, NoSnoozeSetIsNoSnooze) {
  EXPECT_FALSE(service->IsNotifySnoozed());
}

// ---- the global kind ----

TEST_F(NotificationSettingsTest, TheGlobalKindIsWrittenAsItsRecordAndReadBack) {
  struct Row {
    int kind;
    NotifyGlobalKindRecord record;
    int readBack;
  };
  // Kinds 2, 1 and 0 have records of their own. Other numbers, such as 7 and -1, are not refused:
  // they are written as three zeros, and these read back as 0.
  const Row rows[] = {
      {2, {1, 1, 1}, 2}, {1, {1, 4, 1}, 1},  {0, {2, 1, 1}, 0},
      {7, {0, 0, 0}, 0}, {-1, {0, 0, 0}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // A new recorder for each row starts empty, so one row's posted notification cannot be counted
    // for the next.
    SessionHubRecorder hubs;
    ASSERT_TRUE(service->SetGlobalNotifyKind(row.kind));
    NotifyGlobalKindRecord written;
    ASSERT_TRUE(mgr->GetGlobalKind(written));
    EXPECT_EQ((std::vector<int>{written.first, written.second, written.third}),
              (std::vector<int>{row.record.first, row.record.second, row.record.third}));
    EXPECT_EQ(service->GetGlobalNotifyKind(), row.readBack);
    EXPECT_TRUE(hubs.hubs.empty()) << "233 is posted, not sent";
    Pump();
    EXPECT_EQ(hubs.hubs, std::vector<Hub>{PlainHub(kNotifyNotifyKindsChanged, 1)});
  }
}

TEST_F(NotificationSettingsTest, TheGlobalKindIsReadFromTheRecordsFirstTwoNumbers) {
  struct Row {
    NotifyGlobalKindRecord record;
    int kind;
  };
  // The first number decides first: anything but 1 gives kind 0, so {2, 4, 1} is 0. With a 1
  // there, a second number of 4 gives kind 1 and the others tried give 2. The third number changes
  // nothing, as {1, 4, 0} and {1, 4, 9} show.
  const Row rows[] = {
      {{1, 4, 0}, 1}, {{1, 4, 9}, 1}, {{1, 1, 1}, 2}, {{1, 0, 0}, 2},
      {{1, 5, 1}, 2}, {{2, 4, 1}, 0}, {{0, 4, 1}, 0}, {{3, 1, 1}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << row.record.first << "," << row.record.second << "," << row.record.third);
    ASSERT_TRUE(mgr->SetGlobalKind(row.record));
    EXPECT_EQ(service->GetGlobalNotifyKind(), row.kind);
  }
}

TEST_F(NotificationSettingsTest, AnUnreadableGlobalKindReadsAsTwo) {
  // The data set holds no global kind here, and the answer is 2. This differs from the 0 given
  // when there is no service at all.
  EXPECT_EQ(service->GetGlobalNotifyKind(), 2);
}

// ---- the kind lists ----

TEST_F(NotificationSettingsTest, AddingToAKindListRedrawsTheSessionThenPostsTheKindChange) {
  struct Row {
    const char* name;
    const WCHAR* session;
    // A pointer to member lets the three operations share one loop body and one set of checks.
    bool (CChatSessionService::*add)(const WCHAR*);
    int kind;
    // Only the kinds that make a session heard clear its mute switch.
    std::vector<std::string> writes;
  };
  const Row rows[] = {
      {"all",
       kAlex,
       &CChatSessionService::AddSessionNotifyAll,
       2,
       {"notify.ApplyGroupLevels", "notify.SetSessionMuted"}},
      {"mentions",
       kDesign,
       &CChatSessionService::AddSessionNotifyMentions,
       1,
       {"notify.ApplyGroupLevels", "notify.SetSessionMuted"}},
      {"none", kLaunch, &CChatSessionService::AddSessionNotifyNone, 3, {"notify.ApplyGroupLevels"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SessionHubRecorder hubs;
    const size_t mark = Writes().size();
    // The inner parentheses are required, because a call binds tighter than the ->* operator.
    ASSERT_TRUE((service->*row.add)(row.session));
    EXPECT_EQ(WriteOpsSince(mark), row.writes);
    // The mute notification comes before the session update, and both have arrived by the time the
    // call returns. The kind change is missing until Pump delivers it.
    const std::vector<Hub> sent = {MuteChanged(row.session), Updated(row.session)};
    EXPECT_EQ(hubs.hubs, sent);
    Pump();
    EXPECT_EQ(hubs.hubs, Concat(sent, {PlainHub(kNotifyNotifyKindsChanged)}));

    NotifySessionList entries;
    // Asks the service's own list instead of the session service, so a wrong kind number written
    // and read back in the same wrong way would still be noticed.
    ASSERT_TRUE(mgr->GetSessionEntries(row.kind, entries));
    bool listed = false;
    for (const NotifySessionEntry& entry : entries)
      listed = listed || (entry.sessionId == row.session && entry.kind == row.kind);
    EXPECT_TRUE(listed);
    // Together these three show that a session added to one list does not answer for the other
    // two.
    EXPECT_EQ(service->IsSessionNotifyAll(row.session), row.kind == 2);
    EXPECT_EQ(service->IsSessionNotifyMentions(row.session), row.kind == 1);
    EXPECT_EQ(service->IsSessionNotifyNone(row.session), row.kind == 3);
  }
  EXPECT_FALSE(service->IsSessionNotifyAll(u"ALEX@sim.local")) << "ids are compared exactly";
  // This id is one character short, so a comparison that accepted a prefix would be caught.
  EXPECT_FALSE(service->IsSessionNotifyAll(u"alex@sim.loca"));
}

// ---- refused writes ----

class RefusedWriteTest : public NotificationSettingsTest {
 protected:
  // Resetting with no exceptions succeeds without writing anything, so there must be some here for
  // that row to have a write that can be refused. The muted sessions show whether the reset went
  // on to unmute them.
  RefusedWriteTest() {
    settings["exceptions"] = JsonIds({kAlex, kDesign});
    settings["muted"] = JsonIds({kAlex, kDesign});
  }
};

TEST_F(RefusedWriteTest, ARefusedWriteRaisesNothing) {
  struct Row {
    const char* name;
    std::function<bool(CChatSessionService&)> call;
  };
  const Row rows[] = {
      {"AddSessionNotifyAll", [](auto& s) { return s.AddSessionNotifyAll(kLaunch); }},
      {"AddSessionNotifyNone", [](auto& s) { return s.AddSessionNotifyNone(kLaunch); }},
      {"AddSessionNotifyMentions", [](auto& s) { return s.AddSessionNotifyMentions(kLaunch); }},
      {"SetGlobalNotifyKind", [](auto& s) { return s.SetGlobalNotifyKind(1); }},
      {"ApplyNotifySettingValue", [](auto& s) { return s.ApplyNotifySettingValue(1); }},
      {"SetNotifySettingA", [](auto& s) { return s.SetNotifySettingA(1); }},
      {"SetSessionNotifySetting", [](auto& s) { return s.SetSessionNotifySetting(kLaunch, 3); }},
      {"ResetSessionExceptions", [](auto& s) { return s.ResetSessionExceptions(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SessionHubRecorder hubs;
    const size_t mark = Writes().size();
    // The hook covers a single write, so it is armed again for each row, just before the call.
    FailNextNotificationWrite(Host().Script());
    EXPECT_FALSE(row.call(*service));
    Pump();
    EXPECT_TRUE(hubs.hubs.empty());
    // The limit is one and not zero because the refused attempt may itself appear in the log. A
    // second entry would mean that the operation carried on after the refusal.
    EXPECT_LE(WriteOpsSince(mark).size(), 1u) << "nothing is written after the refusal";
  }
  // The stored state is checked after the whole loop: launch was refused three times and must be
  // on none of the lists.
  EXPECT_FALSE(service->IsSessionNotifyAll(kLaunch));
  EXPECT_FALSE(service->IsSessionNotifyNone(kLaunch));
  EXPECT_FALSE(service->IsSessionNotifyMentions(kLaunch));
  EXPECT_TRUE(service->IsSessionInNotifyExceptions(kAlex));
  EXPECT_TRUE(service->IsSessionMuted(kAlex)) << "a refused reset unmutes nobody";
}

TEST_F(RefusedWriteTest, ARefusedMuteWriteStillRedrawsTheSession) {
  SessionHubRecorder hubs;
  FailNextNotificationWrite(Host().Script());
  EXPECT_FALSE(service->SetSessionMuted(kAlex, false));
  // Muting differs from the other writes: its notification goes out even when the service refuses,
  // so that views draw the state that still holds.
  EXPECT_EQ(hubs.hubs, std::vector<Hub>{MuteChanged(kAlex)});
  EXPECT_TRUE(service->IsSessionMuted(kAlex));
}

// ---- muting ----

class MuteTest : public NotificationSettingsTest {
 protected:
  // The design team starts with a value of its own, unmuted and on no kind list. Alex starts
  // muted, with a value and on the list of kind 1. One is there to be muted, the other to be
  // unmuted.
  MuteTest() {
    settings["sessionSettings"][pt::Utf16ToUtf8(kDesign)] = 5;
    settings["sessionSettings"][pt::Utf16ToUtf8(kAlex)] = 5;
    settings["lists"]["1"] = JsonIds({kAlex});
    settings["muted"] = JsonIds({kAlex});
  }
};

TEST_F(MuteTest, MutingClearsTheValueAndTheKindBeforeTheSwitchThenRedraws) {
  SessionHubRecorder hubs;
  const size_t mark = Writes().size();
  ASSERT_TRUE(service->SetSessionMuted(kDesign, true));
  // The order matters: adding a session to the kind none leaves the switch alone, and the switch
  // is written last, so neither of the first two writes can undo it.
  EXPECT_EQ(WriteOpsSince(mark),
            (std::vector<std::string>{"notify.SetSessionSetting", "notify.ApplyGroupLevels",
                                      "notify.SetSessionMuted"}));
  // The operation names alone do not say whom they concern, so each write is also checked for the
  // design team's id.
  for (size_t i = mark; i < Writes().size(); ++i)
    EXPECT_NE(Writes()[i].find(pt::Utf16ToUtf8(kDesign)), std::string::npos) << Writes()[i];
  // The value's 272, the kind none's redraw and 143, and last the switch's own redraw.
  const std::vector<Hub> sent = {SessionValueChanged(0, kDesign), MuteChanged(kDesign),
                                 Updated(kDesign), MuteChanged(kDesign)};
  EXPECT_EQ(hubs.hubs, sent);
  Pump();
  EXPECT_EQ(hubs.hubs, Concat(sent, {PlainHub(kNotifyNotifyKindsChanged)}));

  // A cleared value reads as 0, the same as one never set.
  EXPECT_EQ(service->GetSessionNotifySetting(kDesign), 0);
  EXPECT_TRUE(service->IsSessionNotifyNone(kDesign));
  EXPECT_TRUE(service->IsSessionMuted(kDesign));
}

TEST_F(MuteTest, UnmutingTouchesNeitherTheValueNorTheKind) {
  ASSERT_TRUE(service->IsSessionMuted(kAlex));
  SessionHubRecorder hubs;
  const size_t mark = Writes().size();
  ASSERT_TRUE(service->SetSessionMuted(kAlex, false));
  // A single write means that unmuting leaves the value 5 and the kind in place; muting, by
  // contrast, clears both.
  EXPECT_EQ(WriteOpsSince(mark), std::vector<std::string>{"notify.SetSessionMuted"});
  EXPECT_EQ(hubs.hubs, std::vector<Hub>{MuteChanged(kAlex)});
  Pump();
  EXPECT_EQ(hubs.hubs, std::vector<Hub>{MuteChanged(kAlex)}) << "nothing is posted";
  EXPECT_FALSE(service->IsSessionMuted(kAlex));
  EXPECT_EQ(service->GetSessionNotifySetting(kAlex), 5);
  EXPECT_TRUE(service->IsSessionNotifyMentions(kAlex));
}

TEST_F(MuteTest, ASessionsOwnValueUnmutesItBeforeTheValueIsAnnounced) {
  SessionHubRecorder hubs;
  ASSERT_TRUE(service->SetSessionNotifySetting(kAlex, 4));
  // The unmute is announced first, so a view that reacts to the new value already finds the
  // session unmuted.
  EXPECT_EQ(hubs.hubs, (std::vector<Hub>{MuteChanged(kAlex), SessionValueChanged(4, kAlex)}));
  Pump();
  EXPECT_EQ(hubs.hubs.size(), 2u) << "nothing is posted";
  EXPECT_EQ(service->GetSessionNotifySetting(kAlex), 4);
  EXPECT_FALSE(service->IsSessionMuted(kAlex));
}

// The session's row and page redraw the mute mark before the views hear 275, whatever the
// service answered.
TEST_F(MuteTest, EveryMuteWriteRedrawsTheSessionsPageBeforeTheViewsHearIt) {
  struct Row {
    const char* name;
    const WCHAR* session;
    bool mute;
    bool refused;
  };
  // The rows build on each other: the second leaves Alex unmuted, and the third repeats the same
  // request. The write is still attempted, which gives the refusal something to act on.
  const Row rows[] = {{"muting", kDesign, true, false},
                      {"unmuting", kAlex, false, false},
                      {"a refused write", kAlex, false, true}};
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::test::SessionHostDouble page;
    ChatPageControllerTestApi::AddPage(*pages, row.session, &page);
    // What the page had heard when 275 went out.
    struct AtMuteHub : INotifcationHandler {
      explicit AtMuteHub(pt::test::SessionHostDouble& page) : page(page) {
        CNotificationCenter::GetInstance()->AddHandler(kNotifySessionMuteChanged, this);
      }
      ~AtMuteHub() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
      void OnNotify(UINT, WPARAM, LPARAM) override { heard = page.calls; }
      pt::test::SessionHostDouble& page;
      std::vector<std::string> heard;
    } atHub(page);
    // Armed last, after the page and the handler are in place, so that none of the preparation can
    // use up the refusal.
    if (row.refused) FailNextNotificationWrite(Host().Script());
    EXPECT_EQ(service->SetSessionMuted(row.session, row.mute), !row.refused);
    Pump();
    EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "OnSessionChanged(15)"), 1);
    // The total alone would not show the order. Finding the call in the copy as well proves that
    // the page was told first; had the notification gone out earlier, the count here would be 0.
    EXPECT_EQ(std::count(atHub.heard.begin(), atHub.heard.end(), "OnSessionChanged(15)"), 1);
    // The controller was given a pointer to the local page, so its pages are closed before that
    // object goes out of scope.
    ChatPageControllerTestApi::CloseAll(*pages);
  }
}

// Each reason to be heard on its own, the kind none, both at once, and neither.
class MuteRulesTest : public NotificationSettingsTest {
 protected:
  // All six sessions start muted. The design team has a value, Alex has kind 2 and launch has kind
  // 1, so each is heard for one reason. The book club has just the kind none, open studio has a
  // value and the kind none, and studio notes has neither.
  MuteRulesTest() {
    settings["sessionSettings"][pt::Utf16ToUtf8(kDesign)] = 5;
    settings["sessionSettings"][pt::Utf16ToUtf8(kOpenStudio)] = 5;
    settings["lists"]["1"] = JsonIds({kLaunch});
    settings["lists"]["2"] = JsonIds({kAlex});
    settings["lists"]["3"] = JsonIds({kBookClub, kOpenStudio});
    settings["muted"] = JsonIds({kDesign, kAlex, kLaunch, kBookClub, kOpenStudio, kStudioNotes});
  }
};

TEST_F(MuteRulesTest, HeardSessionsAreUnmutedAndSilencedOnesRedrawn) {
  SessionHubRecorder hubs;
  const size_t mark = Writes().size();
  CNotificationSettingsHelper::GetInstance()->ApplySessionMuteRules(
      {kDesign, kAlex, kLaunch, kBookClub, kOpenStudio, kStudioNotes});
  // The four writes are the unmutes of the design team, Alex, launch and open studio. Six
  // notifications follow from them: one for each unmute, and one for each of the two sessions with
  // the kind none.
  EXPECT_EQ(WriteOpsSince(mark), std::vector<std::string>(4, "notify.SetSessionMuted"));
  // A session with a value of its own and the kind none is redrawn twice: once for its
  // unmute, once as silenced.
  EXPECT_EQ(hubs.hubs, (std::vector<Hub>{MuteChanged(kDesign), MuteChanged(kAlex),
                                         MuteChanged(kLaunch), MuteChanged(kBookClub),
                                         MuteChanged(kOpenStudio), MuteChanged(kOpenStudio)}));
  Pump();
  EXPECT_EQ(hubs.hubs.size(), 6u) << "nothing is posted";
  for (const WCHAR* id : {kDesign, kAlex, kLaunch, kOpenStudio})
    EXPECT_FALSE(service->IsSessionMuted(id)) << pt::Utf16ToUtf8(id);
  EXPECT_TRUE(service->IsSessionMuted(kBookClub)) << "a silenced session keeps its switch";
  // With no reason to be heard and no kind none, this session is neither written nor redrawn, so
  // its switch stays as it was.
  EXPECT_TRUE(service->IsSessionMuted(kStudioNotes));
}

TEST_F(MuteRulesTest, OneSessionAloneIsCorrectedTheSameWay) {
  SessionHubRecorder hubs;
  CNotificationSettingsHelper::GetInstance()->ReapplySessionMutes(kAlex);
  CNotificationSettingsHelper::GetInstance()->ReapplySessionMutes(kBookClub);
  // Alex is unmuted and thereby redrawn, while the book club is redrawn without a change to its
  // switch. These are the results the same sessions had in the list.
  EXPECT_EQ(hubs.hubs, (std::vector<Hub>{MuteChanged(kAlex), MuteChanged(kBookClub)}));
  EXPECT_FALSE(service->IsSessionMuted(kAlex));
  EXPECT_TRUE(service->IsSessionMuted(kBookClub));
}

// ---- exceptions ----

class ExceptionsTest : public NotificationSettingsTest {
 protected:
  // The design team is listed first on purpose: the test of the reset expects the unmutes in this
  // order.
  ExceptionsTest() {
    settings["exceptions"] = JsonIds({kDesign, kAlex});
    settings["muted"] = JsonIds({kDesign, kAlex});
  }
};

TEST_F(ExceptionsTest, TheExceptionsAreFoundByTheirExactIds) {
  EXPECT_TRUE(service->IsSessionInNotifyExceptions(kAlex));
  EXPECT_TRUE(service->IsSessionInNotifyExceptions(kDesign));
  EXPECT_FALSE(service->IsSessionInNotifyExceptions(kLaunch));
  EXPECT_FALSE(service->IsSessionInNotifyExceptions(u"Alex@sim.local"));
}

TEST_F(ExceptionsTest, ResettingRemovesThemPostsTheChangeAndUnmutesEachInOrder) {
  SessionHubRecorder hubs;
  const size_t mark = Writes().size();
  EXPECT_TRUE(service->ResetSessionExceptions());
  // The exceptions are taken away in one write for both sessions, and the unmutes follow one by
  // one.
  EXPECT_EQ(WriteOpsSince(mark),
            (std::vector<std::string>{"notify.ApplyGroupLevels", "notify.SetSessionMuted",
                                      "notify.SetSessionMuted"}));
  const std::vector<std::string> writes = Writes();
  // Must be an ASSERT, because the lines below index up to mark + 2.
  ASSERT_EQ(writes.size(), mark + 3);
  EXPECT_NE(writes[mark + 1].find(pt::Utf16ToUtf8(kDesign)), std::string::npos) << writes[mark + 1];
  EXPECT_NE(writes[mark + 2].find(pt::Utf16ToUtf8(kAlex)), std::string::npos) << writes[mark + 2];
  const std::vector<Hub> sent = {MuteChanged(kDesign), MuteChanged(kAlex)};
  EXPECT_EQ(hubs.hubs, sent);
  Pump();
  // The change of the group settings is posted, so it reaches the views after both unmutes, when
  // the stored state is already complete.
  EXPECT_EQ(hubs.hubs, Concat(sent, {PlainHub(kNotifyGroupNotifySettingsChanged)}));

  EXPECT_FALSE(service->IsSessionInNotifyExceptions(kAlex));
  EXPECT_FALSE(service->IsSessionInNotifyExceptions(kDesign));
  EXPECT_FALSE(service->IsSessionMuted(kAlex));
  EXPECT_FALSE(service->IsSessionMuted(kDesign));
}

TEST_F(NotificationSettingsTest, ResettingNoExceptionsDoesNothing) {
  SessionHubRecorder hubs;
  const size_t mark = Writes().size();
  EXPECT_TRUE(service->ResetSessionExceptions()) << "nothing to take away is no failure";
  Pump();
  EXPECT_TRUE(WriteOpsSince(mark).empty());
  EXPECT_TRUE(hubs.hubs.empty());
}

// ---- settings A and B ----

class SettingValuesTest : public NotificationSettingsTest {
 protected:
  // Both sessions are muted and have kind 2, so the mute rules would unmute either one. What
  // separates them is being on the chat list, which is what the test of setting A looks at.
  SettingValuesTest() {
    settings["settingA"] = 6;
    settings["settingB"] = 9;
    settings["lists"]["2"] = JsonIds({kAlex, kDesign});
    settings["muted"] = JsonIds({kAlex, kDesign});
  }
  // alex is on the chat list; the design team is not. No session but alex carries the
  // chat-list mark, none has unread messages (the chat list takes those in) and the
  // messenger lists none of its own, whatever the sample marks.
  void EditSessions(Json::Value& sessions) override {
    for (Json::Value& session : sessions) {
      session["chatList"] = session["id"].asString() == pt::Utf16ToUtf8(kAlex);
      session.removeMember("secondUnread");
    }
  }
  bool EditDataSet(Json::Value& root) override {
    // The base call puts in the settings and runs EditSessions. The messages and the messenger's
    // own list are then changed on top of that.
    NotificationSettingsTest::EditDataSet(root);
    // An unread message would bring its session onto the chat list, the design team's included, so
    // the messages are marked as read.
    for (Json::Value& message : root["messages"]) message["read"] = true;
    // removeMember may be called only on an object or a null value, hence the check first.
    if (root["messenger"].isObject()) root["messenger"].removeMember("chatList");
    return true;
  }
};

TEST_F(SettingValuesTest, TheValuesPassThrough) {
  EXPECT_EQ(service->GetNotifySettingA(), 6);
  EXPECT_EQ(service->GetNotifySettingB(), 9);
}

TEST_F(SettingValuesTest, ApplyingAValuePostsItAfterTheCall) {
  SessionHubRecorder hubs;
  const size_t mark = Writes().size();
  ASSERT_TRUE(service->ApplyNotifySettingValue(3));
  EXPECT_EQ(WriteOpsSince(mark), std::vector<std::string>{"notify.ApplySettingValue"});
  // Nothing has arrived when the call returns, although the write is already logged. Views
  // therefore hear of the value once it is stored.
  EXPECT_TRUE(hubs.hubs.empty());
  Pump();
  EXPECT_EQ(hubs.hubs, std::vector<Hub>{PlainHub(kNotifyUnreadOnTopChanged, 3)});
}

TEST_F(SettingValuesTest, SettingAReappliesTheMutesOfTheChatListThenPostsTheValue) {
  SessionHubRecorder hubs;
  ASSERT_TRUE(service->SetNotifySettingA(1));
  EXPECT_EQ(service->GetNotifySettingA(), 1);
  // The mutes are corrected within the call and the value is announced on the next pump, so views
  // that react to the new value find the switches already settled.
  EXPECT_EQ(hubs.hubs, std::vector<Hub>{MuteChanged(kAlex)});
  Pump();
  EXPECT_EQ(hubs.hubs,
            (std::vector<Hub>{MuteChanged(kAlex), PlainHub(kNotifyUnreadBadgeSettingChanged, 1)}));
  EXPECT_FALSE(service->IsSessionMuted(kAlex));
  EXPECT_TRUE(service->IsSessionMuted(kDesign)) << "a session off the chat list is left alone";
}

// ---- options and text lists ----

TEST_F(NotificationSettingsTest, OptionsAreWrittenAndReadBack) {
  EXPECT_FALSE(service->IsNotifyOptionAOn()) << "never set";
  EXPECT_EQ(service->GetNotifyOptionC(), 0) << "never set";
  struct Row {
    int value;
    bool on;
  };
  // Once written, 2 is the one value tried that means off; 0 counts as on. An option never set is
  // off as well, so it does not behave like a stored 0.
  for (const Row& row : {Row{0, true}, Row{1, true}, Row{2, false}, Row{3, true}}) {
    SCOPED_TRACE(row.value);
    ASSERT_TRUE(service->SetNotifyOptionA(row.value));
    EXPECT_EQ(service->IsNotifyOptionAOn(), row.on);
  }
  ASSERT_TRUE(service->SetNotifyOptionC(5));
  EXPECT_EQ(service->GetNotifyOptionC(), 5);
  // Option B is checked through the log alone, by its one write.
  const size_t mark = Writes().size();
  ASSERT_TRUE(service->SetNotifyOptionB(4));
  EXPECT_EQ(WriteOpsSince(mark), std::vector<std::string>{"notify.SetOptionB"});
}

TEST_F(NotificationSettingsTest, ListAIsTheContactExceptionsAndListBTheKeywords) {
  const ns_kavo_messager::IdList listA = {u"alpha", u"beta"};
  const ns_kavo_messager::IdList listB = {u"gamma"};
  ASSERT_TRUE(service->AddNotifyLists(listA, listB));
  EXPECT_TRUE(service->IsInNotifyListA(u"alpha"));
  EXPECT_TRUE(service->IsInNotifyListA(u"beta"));
  EXPECT_FALSE(service->IsInNotifyListA(u"gamma")) << "each list answers for itself";
  EXPECT_TRUE(service->IsInNotifyListB(u"gamma"));
  EXPECT_FALSE(service->IsInNotifyListB(u"alpha"));
  // Only alpha is taken from list A, so beta has to survive, while list B is emptied by naming its
  // single entry.
  ASSERT_TRUE(service->RemoveNotifyLists({u"alpha"}, listB));
  EXPECT_FALSE(service->IsInNotifyListA(u"alpha"));
  EXPECT_TRUE(service->IsInNotifyListA(u"beta"));
  EXPECT_FALSE(service->IsInNotifyListB(u"gamma"));
  ns_kavo_messager::IdList jids;
  // The service's contact exceptions hold exactly what is left of list A, which shows that the two
  // are the same list.
  ASSERT_TRUE(mgr->GetContactExceptions(jids));
  EXPECT_EQ(jids, ns_kavo_messager::IdList{u"beta"});
  // The first list in the braces is added and the second removed, so delta comes in and beta goes
  // out in one call.
  ASSERT_TRUE(service->ApplyContactExceptionChanges({{u"delta"}, {u"beta"}}));
  EXPECT_TRUE(service->IsInNotifyListA(u"delta"));
  EXPECT_FALSE(service->IsInNotifyListA(u"beta"));
}

// ---- the session's own value ----

class PreparedSessionTest : public NotificationSettingsTest {
 protected:
  void EditSessions(Json::Value& sessions) override {
    for (Json::Value& session : sessions) {
      if (session["id"].asString() == pt::Utf16ToUtf8(kAlex)) session["prepared"] = true;
    }
  }
  // Each comparison adds 1 or 0, so this counts the matching lines. Tests compare with a count
  // taken beforehand, since sign-in may have logged calls of its own.
  int SessionValueCalls() {
    int n = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      n += line.find("SetSessionValue(") != std::string::npos;
    return n;
  }
};

TEST_F(PreparedSessionTest, TheValueReachesASessionOnlyTheChatListFinds) {
  const int before = SessionValueCalls();
  service->SetSessionValue(kAlex, 7);
  ASSERT_EQ(SessionValueCalls(), before + 1);
  std::string last;
  for (const std::string& line : Host().Messenger().Calls().Lines())
    if (line.find("SetSessionValue(") != std::string::npos) last = line;
  // The closing parenthesis ties the 7 to the end of the argument list, so a 7 elsewhere in the
  // line does not count.
  EXPECT_NE(last.find("7)"), std::string::npos) << last;
  service->SetSessionValue(u"nobody@sim.local", 7);
  EXPECT_EQ(SessionValueCalls(), before + 1) << "an unknown session is skipped";
}

// ---- today's local time ----

using LocalTimeTest = pt::test::ModuleFixture;

TEST_F(LocalTimeTest, TodaysLocalTimeIsTheDayOfNowWhateverItsSeconds) {
  // Now before 22:30 and then after it, on one day, with seconds and milliseconds set.
  struct Case {
    int hour, minute, second, millisecond;
  };
  // 0 stands for no time made yet and marks the first pass through the loop.
  int64_t first = 0;
  // The earlier time has to come first: the clock moves only forward, so going from 23:59 to 10:17
  // would land on the next day and the two results could not be equal.
  for (const Case& now : {Case{10, 17, 43, 250}, Case{23, 59, 59, 999}}) {
    SCOPED_TRACE(now.hour);
    ASSERT_NO_FATAL_FAILURE(WalkClockTo(now.hour, now.minute, now.second, now.millisecond));

    const int64_t made = MakeTodayLocalTime(22, 30);
    Vrel::Time::LocalFields today;
    Vrel::Time::LocalFields fields;
    ASSERT_TRUE(Vrel::Time::ToLocalFields(Vrel::Time::Now(), today));
    ASSERT_TRUE(Vrel::Time::ToLocalFields(made, fields));
    EXPECT_EQ((std::vector<int>{fields.year, fields.month, fields.day}),
              (std::vector<int>{today.year, today.month, today.day}));
    EXPECT_EQ((std::vector<int>{fields.hour, fields.minute, fields.second, fields.millisecond}),
              (std::vector<int>{22, 30, 0, 0}));
    // Times are in microseconds, so the remainder of a division by 1,000,000 is the part below a
    // whole second. The fields stop at milliseconds and could not show a smaller leftover.
    EXPECT_EQ(made % 1000000, 0) << "no microseconds either";
    if (first == 0) {
      first = made;
      // On the first pass it is 10:17, so 22:30 lies ahead. On the second, at 23:59, it lies
      // behind, and the function still answers with today's time and does not move on to tomorrow.
      EXPECT_GT(made, Vrel::Time::Now());
    } else {
      EXPECT_EQ(made, first) << "the same day gives the same time";
      EXPECT_LT(made, Vrel::Time::Now());
    }
  }
}

// ---- without the module ----

TEST(NotificationSettingsWithoutServiceTest, EveryOperationAnswersItsFailureValueAndRaisesNothing) {
  // Built directly and without the module fixture, so there is no settings service behind it.
  CChatSessionService service;
  SessionHubRecorder hubs;
  EXPECT_FALSE(service.AddSessionNotifyAll(kAlex));
  EXPECT_FALSE(service.AddSessionNotifyNone(kAlex));
  EXPECT_FALSE(service.AddSessionNotifyMentions(kAlex));
  EXPECT_FALSE(service.IsSessionNotifyAll(kAlex));
  EXPECT_FALSE(service.SetGlobalNotifyKind(1));
  EXPECT_EQ(service.GetGlobalNotifyKind(), 0) << "no service is no unreadable record";
  EXPECT_FALSE(service.SetDoNotDisturbSchedule(0, 22, 0, 7, 0, 1));
  EXPECT_FALSE(service.IsInDoNotDisturbPeriod());
  EXPECT_FALSE(service.IsNotifySnoozed());
  EXPECT_FALSE(service.ApplyNotifySettingValue(1));
  EXPECT_FALSE(service.SetNotifySettingA(1));
  EXPECT_FALSE(service.SetSessionNotifySetting(kAlex, 1));
  EXPECT_EQ(service.GetSessionNotifySetting(kAlex), 0);
  EXPECT_FALSE(service.SetSessionMuted(kAlex, true));
  EXPECT_FALSE(service.IsSessionMuted(kAlex));
  // Here the reset fails, while with a service and no exceptions it succeeds: having nothing to
  // remove is kept apart from being unable to look.
  EXPECT_FALSE(service.ResetSessionExceptions());
  // These two return nothing, so what can be checked is that they come back and that the recorder
  // stays empty.
  CNotificationSettingsHelper::GetInstance()->ApplySessionMuteRules({kAlex});
  CNotificationSettingsHelper::GetInstance()->ReapplySessionMutes(kAlex);
  EXPECT_TRUE(hubs.hubs.empty());
}

}  // namespace
