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
      {.name = "XP", .major = 5, .minor = 1, .servicePack = 3, .seven = false, .ten = false},
      {.name = "Vista SP2", .major = 6, .minor = 0, .servicePack = 2, .seven = false, .ten = false},
      {.name = "7", .major = 6, .minor = 1, .servicePack = 0, .seven = true, .ten = false},
      {.name = "7 SP1", .major = 6, .minor = 1, .servicePack = 1, .seven = true, .ten = false},
      {.name = "8.1", .major = 6, .minor = 3, .servicePack = 0, .seven = true, .ten = false},
      {.name = "10", .major = 10, .minor = 0, .servicePack = 0, .seven = true, .ten = true},
      {.name = "a later major",
       .major = 11,
       .minor = 0,
       .servicePack = 0,
       .seven = true,
       .ten = true},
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
