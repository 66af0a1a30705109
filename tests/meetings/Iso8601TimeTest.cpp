// Calendar time texts: offsets, a date alone, a fraction, and texts that must not parse
// (which leave the caller's value alone).

#include <gtest/gtest.h>

#include "meetings/Iso8601Time.h"

namespace {

// 2021-05-01 00:00:00 UTC.
constexpr LONGLONG kMay1 = 1619827200;

struct IsoRow {
  const char16_t* text;
  bool parses;
  LONGLONG seconds;  // when it parses
};

TEST(Iso8601TimeTest, TextsAndTheirInstants) {
  const IsoRow rows[] = {
      {u"2021-05-01T10:00:00+08:00", true, kMay1 + 2 * 3600},
      {u"2021-05-01T10:00:00-05:30", true, kMay1 + 15 * 3600 + 30 * 60},
      {u"2021-05-01T10:00:00Z", true, kMay1 + 10 * 3600},
      {u"2021-05-01", true, kMay1},
      {u"2021-05-01 10:00:00", true, kMay1},  // the blank ends the scan after the date
      {u"2021-05-01T10:00:00.000Z", true, kMay1 + 10 * 3600},
      {u"2021-02-31T00:00:00Z", true, kMay1 - 59 * 86400},  // runs on to March 3
      {u"2021-05-01T23:59:59+14:00", true, kMay1 + 9 * 3600 + 59 * 60 + 59},
      {u"1969-12-31T23:00:00Z", false, 0},
      {u"2021-13-01T00:00:00Z", false, 0},
      {u"2021-00-10T00:00:00Z", false, 0},
      {u"2021-05-32T00:00:00Z", false, 0},
      {u"", false, 0},
      {u"soon", false, 0},
      // Out-of-range times and offsets would move the instant by hours or days.
      {u"2026-01-05T25:99:00+00:00", false, 0},
      {u"2026-01-05T24:00:00Z", false, 0},
      {u"2026-01-05T10:60:00Z", false, 0},
      {u"2026-01-05T10:00:60Z", false, 0},
      {u"2026-01-05T10:00:00+14:01", false, 0},
      {u"2026-01-05T10:00:00-15:00", false, 0},
      {u"2026-01-05T10:00:00+05:60", false, 0},
      {u"2026-01-05T-1:00:00Z", false, 0},
  };
  for (const IsoRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(row.text)));
    LONGLONG out = -7;
    EXPECT_EQ(ParseIso8601Time(row.text, out), row.parses);
    EXPECT_EQ(out, row.parses ? row.seconds : -7);
  }
}

TEST(Iso8601TimeTest, ANullTextFailsAndANonAsciiOneCannotMatch) {
  LONGLONG out = 5;
  EXPECT_FALSE(ParseIso8601Time(nullptr, out));
  EXPECT_FALSE(ParseIso8601Time(u"２０２１-05-01", out));
  EXPECT_EQ(out, 5);
}

}  // namespace
