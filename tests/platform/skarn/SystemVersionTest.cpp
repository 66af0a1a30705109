// The UI base library's release gate answers the version the system reports.

#include <gtest/gtest.h>

#include "skarn/SystemVersion.h"
#include "testing/Process.h"

TEST(SkarnSystemVersion, IsWin8OrAboveFromWindows8On) {
  struct Row {
    const char* name;
    DWORD major, minor;
    bool expected;
  };
  const Row rows[] = {
      {"Windows 7", 6, 1, false},  {"Windows 8", 6, 2, true},
      {"Windows 8.1", 6, 3, true}, {"Windows 10", 10, 0, true},
      {"Vista", 6, 0, false},      {"a later minor of an older major", 5, 9, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.major, row.minor);
    EXPECT_EQ(Skarn::IsWin8OrAbove(), row.expected);
  }
  pt::testing::ResetProcessHooks();
  EXPECT_TRUE(Skarn::IsWin8OrAbove());
}
