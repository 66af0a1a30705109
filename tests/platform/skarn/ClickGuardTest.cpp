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

}  // namespace
