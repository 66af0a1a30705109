// The crash reporter component: found only once loaded, and keeping each property it gets.
#include <gtest/gtest.h>

#include "testing/CrashReport.h"
#include "win32/Win32.h"

namespace {

// Follows one module from absent to loaded, calls its export through a looked-up pointer, then
// reads back what was stored. The accepted calls come first and the refused ones last, and the
// stored list is compared with both.
TEST(CrashReportTest, KeepsEveryPropertyItGetsWhileLoaded) {
  EXPECT_EQ(GetModuleHandleW(u"kCrashReport.dll"), nullptr);
  HMODULE library = LoadLibraryW(u"kCrashReport.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(GetModuleHandleW(u"kCrashReport.dll"), library);
  using AddFn = int (*)(const WCHAR*, const WCHAR*, int);
  auto add = reinterpret_cast<AddFn>(GetProcAddress(library, "crAddPropertyW"));
  ASSERT_NE(add, nullptr);

  EXPECT_EQ(add(u"PT End Time", u"20220424_093005", 1), 0);
  EXPECT_EQ(add(u"Sign-in", u"sso", 0), 0);
  EXPECT_EQ(add(u"PT End Time", u"20220424_093006", 1), 0);  // kept again, not replaced
  EXPECT_NE(add(nullptr, u"x", 1), 0);
  EXPECT_NE(add(u"", u"x", 1), 0);
  EXPECT_NE(add(u"name", nullptr, 1), 0);

  const auto properties = pt::testing::CrashReportProperties();
  // Six calls were made and three refused, so a size of three shows that a refusal stores nothing
  // and that the repeated name got its own entry, at index 2.
  ASSERT_EQ(properties.size(), 3u);
  EXPECT_EQ(properties[0].value, u"20220424_093005");
  EXPECT_EQ(properties[1].name, u"Sign-in");
  EXPECT_EQ(properties[1].flags, 0);
  EXPECT_EQ(properties[2].value, u"20220424_093006");
  FreeLibrary(library);
}

}  // namespace
