// The UI base library's repeat guard on the manual clock, and the grouped meeting numbers.
#include "skarn/ClickGuard.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/Desktop.h"

namespace {

class ClickGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::UseManualClock();
    // Whatever an earlier test left: one interval later the next click is a fresh one.
    pt::testing::AdvanceClock(Skarn::kButtonRepeatIntervalMs);
  }
  void TearDown() override { pt::testing::UseRealClock(); }
};

TEST_F(ClickGuardTest, ASecondClickWithinTheIntervalIsARepeat) {
  EXPECT_FALSE(Skarn::ButtonJustClicked()) << "the first click is taken";
  EXPECT_TRUE(Skarn::ButtonJustClicked()) << "at once: a repeat";
  pt::testing::AdvanceClock(Skarn::kButtonRepeatIntervalMs - 1);
  EXPECT_TRUE(Skarn::ButtonJustClicked()) << "one millisecond early";
  pt::testing::AdvanceClock(1);
  EXPECT_FALSE(Skarn::ButtonJustClicked()) << "a whole interval after the taken click";
  // A repeat does not move the mark: the interval counts from the click that was taken.
  pt::testing::AdvanceClock(Skarn::kButtonRepeatIntervalMs / 2);
  EXPECT_TRUE(Skarn::ButtonJustClicked());
  pt::testing::AdvanceClock(Skarn::kButtonRepeatIntervalMs / 2);
  EXPECT_FALSE(Skarn::ButtonJustClicked());
}

TEST(ConfNumberToString, GroupsTheDigitsWithoutShortGroups) {
  struct Row {
    const char* name;
    LONGLONG number;
    std::u16string expected;
  };
  const Row rows[] = {
      {"zero", 0, u"0"},
      {"negative: plain", -1234567, u"-1234567"},
      {"five digits stay whole", 12345, u"12345"},
      {"six", 123456, u"123 456"},
      {"seven: the last group takes four", 1234567, u"123 4567"},
      {"eight: the last two take four", 12345678, u"1234 5678"},
      {"nine", 123456789, u"123 456 789"},
      {"ten", 1234567890, u"123 456 7890"},
      {"eleven", 12345678901, u"123 4567 8901"},
      {"the largest", 9223372036854775807LL, u"922 337 203 685 477 5807"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(std::u16string(Skarn::ConfNumberToString(row.number, u" ").GetString()),
              row.expected);
  }
  EXPECT_EQ(std::u16string(Skarn::ConfNumberToString(123456789, u"-").GetString()), u"123-456-789");
}

}  // namespace
