// CSystemTime::SetToday: the local date and time of the one clock, in a zone with daylight
// saving, across midnight and into summer time.

#include <gtest/gtest.h>

#include "duilib/SystemTime.h"
#include "platform/CentralEuropeanZone.h"
#include "testing/Desktop.h"

namespace {

class SystemTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { pt::testing::UseManualClock(); }
  void TearDown() override { pt::testing::UseRealClock(); }

 private:
  pt::test::CentralEuropeanZone zone_;
};

TEST_F(SystemTimeTest, TodayIsTheLocalDateAndTimeOfTheClock) {
  DuiLib::CSystemTime empty;
  EXPECT_EQ(empty.wYear, 0);
  EXPECT_EQ(empty.wDay, 0);

  constexpr unsigned long long kHour = 3600ull * 1000;
  struct Row {
    const char* name;
    unsigned long long advance;  // from the row before
    WORD year, month, day, weekday, hour, minute, second, ms;
  };
  // The manual clock starts at 2026-01-05 09:00:00 UTC, 10:00 in the zone, a Monday.
  const Row rows[] = {
      {.name = "the start",
       .advance = 0,
       .year = 2026,
       .month = 1,
       .day = 5,
       .weekday = 1,
       .hour = 10,
       .minute = 0,
       .second = 0,
       .ms = 0},
      {.name = "a second past midnight",
       .advance = 14 * kHour + 1234,
       .year = 2026,
       .month = 1,
       .day = 6,
       .weekday = 2,
       .hour = 0,
       .minute = 0,
       .second = 1,
       .ms = 234},
      // 2026-03-29 01:00 UTC is 03:00 of summer time.
      {.name = "into summer time",
       .advance = (82 * 24 + 2) * kHour - 1234,
       .year = 2026,
       .month = 3,
       .day = 29,
       .weekday = 0,
       .hour = 3,
       .minute = 0,
       .second = 0,
       .ms = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::AdvanceClock(row.advance);
    DuiLib::CSystemTime today;
    today.SetToday();
    EXPECT_EQ(today.wYear, row.year);
    EXPECT_EQ(today.wMonth, row.month);
    EXPECT_EQ(today.wDay, row.day);
    EXPECT_EQ(today.wDayOfWeek, row.weekday);
    EXPECT_EQ(today.wHour, row.hour);
    EXPECT_EQ(today.wMinute, row.minute);
    EXPECT_EQ(today.wSecond, row.second);
    EXPECT_EQ(today.wMilliseconds, row.ms);
  }
}

}  // namespace
