// The system version checks: 6.1 with service pack 0 or later is Windows 7 or later, each
// part compared as greater or equal.

#include <gtest/gtest.h>

#include "module/OsVersion.h"
#include "testing/Process.h"

namespace {

TEST(OsVersionTest, Windows7OrLater) {
  struct Row {
    const char* name;
    DWORD major;
    DWORD minor;
    WORD servicePack;
    bool seven;
    bool ten;
  };
  const Row rows[] = {
      {"XP", 5, 1, 3, false, false},
      {"Vista SP2", 6, 0, 2, false, false},
      {"7", 6, 1, 0, true, false},
      {"7 SP1", 6, 1, 1, true, false},
      {"8.1", 6, 3, 0, true, false},
      {"10", 10, 0, 0, true, true},
      {"a later major", 11, 0, 0, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetOsVersion(row.major, row.minor, row.servicePack);
    EXPECT_EQ(IsWindows7OrLater(), row.seven);
    EXPECT_EQ(IsWindows10OrLater(), row.ten);
    EXPECT_EQ(IsWindowsVersionOrLater(6, 1), row.seven);
  }
  pt::testing::SetOsVersion(10, 0);
}

}  // namespace
