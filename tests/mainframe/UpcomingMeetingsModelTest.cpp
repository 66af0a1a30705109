// The home page's upcoming meetings, on the sample data set after a sign-in (the manual
// clock starts at 2026-01-05 09:00 UTC): the user's meetings and the calendar's events
// merged by start, the first start and every running meeting kept, the header picture's
// path, and the list manager's status of a time slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CalendarMeetingItem.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/home/UpcomingMeetingHeaderFolder.h"
#include "meetings/IKavoCalendarSinkInterface.h"
#include "meetings/IMeetingListUIManager.h"
#include "meetings/MeetingListUIManager.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "support/module/ModuleFixture.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "vadorar/Time.h"

namespace {

// 2026-01-05 09:00:00 UTC, the manual clock's start.
constexpr LONGLONG kNine = 1767603600;

CalendarMeetingItem Event(const char16_t* id, const char16_t* topic, const char16_t* start,
                          const char16_t* end, LONGLONG number = 0,
                          const char16_t* joinText = u"") {
  CalendarMeetingItem e;
  e.eventId = id;
  e.topic = topic;
  e.startTime = start;
  e.endTime = end;
  e.meetingNumber = number;
  e.joinText = joinText;
  return e;
}

class UpcomingMeetingsModelTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
  }
  IPTHomeUpcomingMeetingDataModel* Model() { return GetHomeUpcomingMeetingDataModel(); }
  // Delivers calendar events as the calendar client does (the model reloads first, from
  // the previous cache; then the cache takes the list).
  void Deliver(const CalendarMeetingList& events) {
    auto* sink = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
    ASSERT_NE(sink, nullptr);
    sink->OnCalendarEventsResult(0, events);
  }
  std::vector<std::u16string> Topics() {
    std::vector<std::u16string> out;
    for (const auto& m : Model()->GetMeetings()) out.emplace_back(m->topic.View());
    return out;
  }
};

TEST_F(UpcomingMeetingsModelTest, TheFirstStartIsKeptAndLaterMeetingsCountButStayOut) {
  ASSERT_NE(Model(), nullptr);
  Model()->Reload();
  // "Weekly sync" at 09:25; "Design review" at 11:00 is counted but not kept.
  EXPECT_EQ(Topics(), std::vector<std::u16string>{u"Weekly sync"});
  EXPECT_EQ(Model()->GetTotalCount(), 2);
  const tagHomeUpcomingMeeting& m = *Model()->GetMeetings()[0];
  EXPECT_EQ(m.kind, 0);
  EXPECT_EQ(m.mineFlag, 1);
  EXPECT_EQ(m.start, kNine + 25 * 60);
  EXPECT_EQ(m.end, kNine + 55 * 60);
  EXPECT_EQ(std::u16string(m.key.View()), u"_81234567890_0");
  EXPECT_EQ(std::u16string(m.host.View()), u"Ada Quill");
  // The clock's format in the zone of the machine: "9:25 AM - 9:55 AM" in UTC.
  const std::u16string expected =
      std::u16string(Vrel::CTime(kNine + 25 * 60).Format(u"%#I:%M %p").View()) + u" - " +
      std::u16string(Vrel::CTime(kNine + 55 * 60).Format(u"%#I:%M %p").View());
  EXPECT_EQ(std::u16string(m.timeText.View()), expected);
  EXPECT_EQ(Model()->FindMeeting(u"_81234567890_0"), &m);
  // Signing out empties the list and the count.
  Host().Script().SignOut();
  Pump();
  EXPECT_TRUE(Model()->GetMeetings().empty());
  EXPECT_EQ(Model()->GetTotalCount(), 0);
}

TEST_F(UpcomingMeetingsModelTest, ARunningMeetingStaysBesideTheNext) {
  Host().Script().SetCalendarState(1, 1, 0);
  // Two events start first at 08:30 (both kept, one still running); the app's meetings at
  // 09:25 and 11:00 and an event at 10:00 start later and do not run yet.
  Deliver({Event(u"ev-run", u"Standup", u"2026-01-05T08:30:00Z", u"2026-01-05T09:30:00Z"),
           Event(u"ev-same", u"Same second", u"2026-01-05T08:30:00Z", u"2026-01-05T08:45:00Z"),
           Event(u"ev-late", u"Later", u"2026-01-05T10:00:00Z", u"2026-01-05T10:30:00Z")});
  Model()->Reload();
  EXPECT_EQ(Topics(), (std::vector<std::u16string>{u"Same second", u"Standup"}));
  EXPECT_EQ(Model()->GetTotalCount(), 5);
  // A running event that starts first is kept alone.
  Deliver({Event(u"ev-run", u"Standup", u"2026-01-05T08:30:00Z", u"2026-01-05T09:30:00Z")});
  Model()->Reload();
  EXPECT_EQ(Topics(), (std::vector<std::u16string>{u"Standup"}));
}

TEST_F(UpcomingMeetingsModelTest, AnAppMeetingAndAnEventAtOneStartGoByTopic) {
  Host().Script().SetCalendarState(1, 1, 0);
  struct Row {
    const char16_t* eventTopic;
    std::vector<std::u16string> order;
  };
  const Row rows[] = {
      {u"", {u"", u"Weekly sync"}},                  // the empty topic first
      {u"Aardvark", {u"Aardvark", u"Weekly sync"}},  // the smaller topic first
      {u"Zebra", {u"Weekly sync", u"Zebra"}},
      {u"Weekly sync", {u"Weekly sync", u"Weekly sync"}},  // equal: the app meeting first
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(row.eventTopic)));
    Deliver({Event(u"ev", row.eventTopic, u"2026-01-05T09:25:00Z", u"2026-01-05T09:50:00Z")});
    Model()->Reload();
    ASSERT_EQ(Topics(), row.order);
    const auto& list = Model()->GetMeetings();
    // The event of an equal topic comes second: its event id tells them apart.
    if (row.order[0] == row.order[1]) {
      EXPECT_TRUE(list[0]->eventId.IsEmpty());
    }
  }
}

TEST_F(UpcomingMeetingsModelTest, EventKindsLinksAndAnUnreadableStart) {
  Host().Script().SetCalendarState(0, 0, 1);  // the account switch alone turns it on
  CalendarMeetingItem plain =
      Event(u"ev_0", u"Lunch", u"2026-01-05T09:10:00Z", u"2026-01-05T09:40:00Z");
  plain.blockBText4 = u"Cafeteria";
  plain.contactAddress = u"kim@example.com";
  CalendarMeetingItem linked = Event(u"ev_0", u"Partner call", u"2026-01-05T09:10:00Z",
                                     u"2026-01-05T09:40:00Z", 0, u"https://example.org/j/1");
  linked.contactName = u"Kim Lee";
  linked.contactAddress = u"kim@example.com";
  // An event whose start does not parse would sort first and take the card.
  const CalendarMeetingItem broken =
      Event(u"ev-bad", u"Broken", u"2026-01-05T25:99:00+00:00", u"2026-01-05T10:00:00Z");
  Deliver({broken, plain, linked});
  Model()->Reload();
  EXPECT_EQ(Model()->GetTotalCount(), 5);
  ASSERT_EQ(Topics(), (std::vector<std::u16string>{u"Lunch", u"Partner call"}));
  const tagHomeUpcomingMeeting& a = *Model()->GetMeetings()[0];
  EXPECT_EQ(a.kind, 2);
  EXPECT_EQ(a.linkFlag, 0);
  EXPECT_EQ(a.mineFlag, 0);
  EXPECT_EQ(std::u16string(a.eventText.View()), u"Cafeteria");
  EXPECT_EQ(std::u16string(a.host.View()), u"kim@example.com");
  const tagHomeUpcomingMeeting& b = *Model()->GetMeetings()[1];
  EXPECT_EQ(b.kind, 1);
  EXPECT_EQ(b.linkFlag, 1);
  EXPECT_EQ(b.meetingNumber, 0);
  EXPECT_EQ(std::u16string(b.key.View()), u"ev_0_0_0");
  EXPECT_EQ(std::u16string(b.host.View()), u"Kim Lee");
  EXPECT_EQ(std::u16string(b.joinLink.View()), u"https://example.org/j/1");
  // Keys are found without regard to case.
  EXPECT_EQ(Model()->FindMeeting(u"EV_0_0_0"), &a);
}

TEST_F(UpcomingMeetingsModelTest, TheStatusOfATimeSlot) {
  IMeetingListUIManager* list = GetMeetingListUIManager();
  ASSERT_NE(list, nullptr);
  struct Row {
    LONGLONG startMinutes;  // from now
    LONGLONG endMinutes;
    int count;
    int status;
    int flag;
    const char16_t* text;
  };
  const Row rows[] = {
      {.startMinutes = 31,
       .endMinutes = 60,
       .count = 1,
       .status = 0,
       .flag = 0,
       .text = u"untouched"},
      {.startMinutes = 31,
       .endMinutes = 60,
       .count = 3,
       .status = 0,
       .flag = 0,
       .text = u"3 meetings"},
      {.startMinutes = 30,
       .endMinutes = 60,
       .count = 1,
       .status = 1,
       .flag = 1,
       .text = u"Starts in 30 minutes"},
      {.startMinutes = 1,
       .endMinutes = 60,
       .count = 1,
       .status = 1,
       .flag = 1,
       .text = u"Starts in 1 minute"},
      {.startMinutes = 1,
       .endMinutes = 60,
       .count = 2,
       .status = 1,
       .flag = 1,
       .text = u"2 meetings start in 1 minute"},
      {.startMinutes = 25,
       .endMinutes = 60,
       .count = 4,
       .status = 1,
       .flag = 1,
       .text = u"4 meetings start in 25 minutes"},
      {.startMinutes = 0,
       .endMinutes = 30,
       .count = 1,
       .status = 2,
       .flag = 1,
       .text = u"In progress"},
      {.startMinutes = -10,
       .endMinutes = 0,
       .count = 2,
       .status = 2,
       .flag = 1,
       .text = u"2 meetings In progress"},
      {.startMinutes = -60,
       .endMinutes = -1,
       .count = 1,
       .status = 3,
       .flag = 0,
       .text = u"untouched"},
      {.startMinutes = -60,
       .endMinutes = -1,
       .count = 2,
       .status = 3,
       .flag = 0,
       .text = u"2 meetings"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.startMinutes << " " << row.count);
    Vrel::CStringW text(u"untouched");
    int flag = 7;
    EXPECT_EQ(list->GetStartStatusText(kNine + 60 * row.startMinutes, kNine + 60 * row.endMinutes,
                                       row.count, text, flag),
              row.status);
    EXPECT_EQ(flag, row.flag);
    EXPECT_EQ(std::u16string(text.View()), row.text);
  }
}

TEST_F(UpcomingMeetingsModelTest, TheHeaderPathIsStoredAndOnlyOurOwnPictureIsDeleted) {
  Vrel::CStringW path;
  EXPECT_FALSE(Model()->GetHeaderImagePath(path));
  // A hand-edited path outside the picture folder is forgotten, never deleted.
  const WCHAR* outside = u"C:\\Windows\\win.ini";
  CreateDirectoryW(u"C:\\Windows", nullptr);
  HANDLE h = CreateFileW(outside, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  Model()->SetHeaderImagePath(outside);
  Model()->SetHeaderImagePath(outside);  // the same text: nothing happens
  Model()->SetHeaderImagePath(u"C:\\pictures\\new.png");
  EXPECT_NE(GetFileAttributesW(outside), INVALID_FILE_ATTRIBUTES);
  ASSERT_TRUE(Model()->GetHeaderImagePath(path));
  EXPECT_EQ(std::u16string(path.View()), u"C:\\pictures\\new.png");

  // A picture of the user's own folder goes when the next one is chosen.
  Vrel::CStringW folder;
  GetUpcomingMeetingHeaderFolder(folder);
  ASSERT_FALSE(folder.IsEmpty());
  CreateDirectoryW(folder.Left(folder.GetLength() - 1), nullptr);
  const Vrel::CStringW ours = folder + u"first";
  h = CreateFileW(ours, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  Model()->SetHeaderImagePath(ours);
  Model()->SetHeaderImagePath(ours);  // the same path again keeps the file
  EXPECT_NE(GetFileAttributesW(ours), INVALID_FILE_ATTRIBUTES);
  Model()->SetHeaderImagePath(folder + u"second");
  EXPECT_EQ(GetFileAttributesW(ours), INVALID_FILE_ATTRIBUTES);
  // The path is the user's setting: read back after the next sign-in.
  Vrel::CStringW stored;
  ASSERT_TRUE(ReadClientConfigString(u"upcoming_meeting_header_image", stored));
  EXPECT_EQ(std::u16string(stored.View()), std::u16string((folder + u"second").View()));
}

}  // namespace
