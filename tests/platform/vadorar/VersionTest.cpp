#include "vadorar/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionTest, ComparesTheNumbersFromTheLeft) {
  struct Row {
    const char* name;
    const char16_t* version;
    const char16_t* than;
    bool newer;
  };
  const Row rows[] = {
      {"anything is newer than nothing", u"0.1", u"", true},
      {"nothing is never newer", u"", u"", false},
      {"nothing is not newer than a version", u"", u"1.0", false},
      {"a later last number", u"5.5.50150.0425", u"5.5.50150.0424", true},
      {"an earlier middle number", u"5.4.99999", u"5.5.1", false},
      {"numbers, not letters: 10 after 9", u"5.10", u"5.9", true},
      {"equal", u"5.5.50150.0424", u"5.5.50150.0424", false},
      {"a missing number counts as 0", u"5.5", u"5.5.0", false},
      {"one more number above 0", u"5.5.1", u"5.5", true},
      {"a part that is no number counts as 0", u"5.x", u"5.0", false},
      {"a huge number saturates", u"99999999999999999999999", u"18446744073709551614", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Vrel::IsNewerVersion(row.version, row.than), row.newer);
  }
  EXPECT_TRUE(Vrel::IsNewerVersion(u"1", nullptr));
  EXPECT_FALSE(Vrel::IsNewerVersion(nullptr, u"1"));
}

}  // namespace
