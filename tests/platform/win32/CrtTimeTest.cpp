// _mktime64 in a zone with daylight saving: the daylight flag's three readings, fields out
// of range carried over and the record rewritten, and times it cannot give.

#include <gtest/gtest.h>

#include <ctime>

#include "platform/CentralEuropeanZone.h"
#include "win32/WideCrt.h"

namespace {

// The test framework builds a new fixture for each test, so the zone is in place before the body
// runs and goes with the fixture afterwards.
class CrtTimeTest : public ::testing::Test {
 private:
  pt::test::CentralEuropeanZone zone_;
};

// Takes the full year but the month from 0. Values out of range pass through unchanged, which the
// day 0 and month 12 rows need. A daylight flag of 0 means standard time, and -1 leaves the choice
// to the zone.
struct tm CrtTimeFields(int year, int month0, int day, int hour, int isdst) {
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month0;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_isdst = isdst;
  return t;
}

TEST_F(CrtTimeTest, Mktime64ReadsTheDaylightFlagAndNormalises) {
  struct Row {
    const char* name;
    struct tm in;
    __time64_t seconds;
    int year, month0, day, hour, wday;
  };
  // Midnight on 1 July 2025 shows the flag at work: read as standard time (UTC+1) it is 23:00 UTC
  // the day before, 1751324400, and read by the zone (UTC+2) it is 3600 seconds earlier,
  // 1751320800.
  const Row rows[] = {
      {.name = "a winter midnight as standard time",
       .in = CrtTimeFields(2026, 0, 5, 0, 0),
       .seconds = 1767567600,
       .year = 2026,
       .month0 = 0,
       .day = 5,
       .hour = 0,
       .wday = 1},
      {.name = "a summer midnight read as standard time is 01:00 on the wall",
       .in = CrtTimeFields(2025, 6, 1, 0, 0),
       .seconds = 1751324400,
       .year = 2025,
       .month0 = 6,
       .day = 1,
       .hour = 1,
       .wday = 2},
      {.name = "the same midnight, the zone deciding",
       .in = CrtTimeFields(2025, 6, 1, 0, -1),
       .seconds = 1751320800,
       .year = 2025,
       .month0 = 6,
       .day = 1,
       .hour = 0,
       .wday = 2},
      {.name = "day 0 is the last day of the month before",
       .in = CrtTimeFields(2026, 0, 0, 0, 0),
       .seconds = 1767135600,
       .year = 2025,
       .month0 = 11,
       .day = 31,
       .hour = 0,
       .wday = 3},
      {.name = "month 12 is January of the next year",
       .in = CrtTimeFields(2026, 12, 1, 0, 0),
       .seconds = 1798758000,
       .year = 2027,
       .month0 = 0,
       .day = 1,
       .hour = 0,
       .wday = 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The call rewrites its argument, so it gets a copy of the constant row.
    struct tm t = row.in;
    EXPECT_EQ(_mktime64(&t), row.seconds);
    EXPECT_EQ(t.tm_year + 1900, row.year);
    EXPECT_EQ(t.tm_mon, row.month0);
    EXPECT_EQ(t.tm_mday, row.day);
    EXPECT_EQ(t.tm_hour, row.hour);
    // The input weekday was left at 0, so a match shows that the call worked it out.
    EXPECT_EQ(t.tm_wday, row.wday);
  }
}

TEST_F(CrtTimeTest, Mktime64RefusesTimesBefore1970) {
  // Midnight in UTC+1 here is -90000 seconds, well below 0.
  struct tm before = CrtTimeFields(1969, 11, 31, 0, 0);
  EXPECT_EQ(_mktime64(&before), -1);
  EXPECT_EQ(before.tm_mday, 31) << "a refused record is left as it was";
  EXPECT_EQ(_mktime64(nullptr), -1);
}

}  // namespace
