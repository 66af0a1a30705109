// The library's version gate answers the version the system reports.

#include <gtest/gtest.h>

#include "duilib/SystemVersion.h"
#include "testing/Process.h"

TEST(SystemVersion, IsWindows10OrGreaterComparesMajorThenMinor) {
  struct Row {
    const char* name;
    DWORD major, minor;
    bool expected;
  };
  const Row rows[] = {
      {"Windows 7", 6, 1, false},
      {"Windows 8.1", 6, 3, false},
      {"a minor above 10 with an older major", 6, 10, false},
      {"Windows 10", 10, 0, true},
      {"a later minor", 10, 1, true},
      {"a later major", 11, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.major, row.minor);
    EXPECT_EQ(DuiLib::IsWindows10OrGreater(), row.expected);
  }
  // The last row's version stays set until this reset.
  pt::testing::ResetProcessHooks();
  EXPECT_TRUE(DuiLib::IsWindows10OrGreater()) << "the default system is Windows 10";
}
