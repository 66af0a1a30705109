// The user's clock setting: 12 hours unless a test switches it, and back to 12 hours with a
// fresh desktop or fresh process hooks.

#include <gtest/gtest.h>

#include "skarn/TimeFormat.h"
#include "testing/Desktop.h"
#include "testing/Process.h"

namespace {

TEST(TimeFormatTest, TheSwitchHoldsUntilReset) {
  struct Row {
    const char* name;
    void (*reset)();
  };
  const Row rows[] = {{"ResetDesktop", pt::testing::ResetDesktop},
                      {"ResetProcessHooks", pt::testing::ResetProcessHooks}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.reset();
    EXPECT_FALSE(Skarn::Is24TimeFormat()) << "12 hours, as the default US locale";
    pt::testing::SetClock24Hour(true);
    EXPECT_TRUE(Skarn::Is24TimeFormat());
    row.reset();
    EXPECT_FALSE(Skarn::Is24TimeFormat());
    pt::testing::SetClock24Hour(true);
    pt::testing::SetClock24Hour(false);
    EXPECT_FALSE(Skarn::Is24TimeFormat());
  }
}

}  // namespace
