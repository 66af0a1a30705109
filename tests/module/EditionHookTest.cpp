#include "module/EditionHook.h"

#include <gtest/gtest.h>

#include "account/signin/FTEWindowExQel.h"
#include "duilib/UIlib.h"

namespace {

TEST(EditionHook, SsoAddressIsTrimmedLowerCasedAndOnTheSecureScheme) {
  struct Row {
    const char* name;
    std::u16string given;
    std::u16string expected;
  };
  const Row rows[] = {
      {"spaces and capitals", u"  Example.COM ", u"https://example.com"},
      {"already secure", u" HTTPS://Example.com", u"https://example.com"},
      {"plain scheme moves to the secure one", u"http://example.com", u"https://example.com"},
      {"secure scheme later in the text does not count", u"x?https://example.com",
       u"https://x?https://example.com"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CDuiString text = row.given.c_str();
    InvokeEditionHook(2, 50, 2, static_cast<void*>(nullptr), &text);
    EXPECT_EQ(std::u16string(text.GetData(), text.GetLength()), row.expected);
  }
}

TEST(EditionHook, OutArgumentsAndCounts) {
  bool flag = true;
  InvokeEditionHook(0, 8, 1, &flag);  // no app module yet: the caller's value stays
  EXPECT_TRUE(flag);
  InvokeEditionHook(1, 38, 1, &flag);
  EXPECT_FALSE(flag);
  flag = false;
  InvokeEditionHook(1, 183, 2, 253, &flag);
  EXPECT_FALSE(flag);
  int number = 7;
  InvokeEditionHook(1, 21, 2, 1, &number);
  EXPECT_EQ(number, 0);
  number = 7;
  InvokeEditionHook(1, 21, 1, 1, &number);  // wrong count: nothing
  EXPECT_EQ(number, 7);
  InvokeEditionHook(20, 168, 1, &number);  // no edition settings: nothing
  EXPECT_EQ(number, 7);
  InvokeEditionHook(99, 1, 0);  // an unknown category changes nothing
}

TEST(EditionHook, TheEditionCreatesItsSignInWindow) {
  InvokeEditionHook(11, 118, 1, static_cast<CFTEWindowEx**>(nullptr));  // nothing to fill
  CFTEWindowEx* window = nullptr;
  InvokeEditionHook(11, 118, 2, &window, 0);  // wrong count
  EXPECT_EQ(window, nullptr);
  InvokeEditionHook(11, 118, 1, &window);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<CFTEWindowExQel*>(window), nullptr);
  delete window;
}

}  // namespace
