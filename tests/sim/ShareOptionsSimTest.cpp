// The conference face's two share options on the simulated host: their values and locks as
// the script sets them, and stores that a lock refuses (logged either way).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimHostFixture.h"
#include "sim/SimConfModule.h"

namespace {

class ShareOptionsSimTest : public SimHostTest {};

TEST_F(ShareOptionsSimTest, ScriptRowsSetTheValuesAndLocks) {
  sim::SimConfModule& conf = host_->Conf();
  BOOL locked = TRUE;
  EXPECT_EQ(conf.GetShareOptionA(&locked), FALSE);
  EXPECT_EQ(locked, FALSE);
  EXPECT_EQ(conf.GetShareOptionB(nullptr), FALSE);
  RunScript("conf.SetShareOptions 1 0\nconf.SetShareOptionLocks 0 1\n");
  EXPECT_EQ(conf.GetShareOptionA(&locked), TRUE);
  EXPECT_EQ(locked, FALSE);
  EXPECT_EQ(conf.GetShareOptionB(&locked), FALSE);
  EXPECT_EQ(locked, TRUE);
}

TEST_F(ShareOptionsSimTest, ALockedOptionRefusesAStore) {
  sim::SimConfModule& conf = host_->Conf();
  conf.ScriptSetShareOptionLocks(true, false);
  EXPECT_EQ(conf.SetShareOptionA(TRUE), FALSE);
  EXPECT_EQ(conf.GetShareOptionA(nullptr), FALSE);
  EXPECT_EQ(conf.SetShareOptionB(TRUE), TRUE);
  EXPECT_EQ(conf.GetShareOptionB(nullptr), TRUE);
  conf.ScriptSetShareOptionLocks(false, false);
  EXPECT_EQ(conf.SetShareOptionA(TRUE), TRUE);
  EXPECT_EQ(conf.GetShareOptionA(nullptr), TRUE);
  const std::vector<std::string> expected = {"SetShareOptionA(1)", "SetShareOptionB(1)",
                                             "SetShareOptionA(1)"};
  EXPECT_EQ(conf.MeetingCalls().Lines(), expected);
}

}  // namespace
