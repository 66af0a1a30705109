#include "win32/Utf.h"

#include <gtest/gtest.h>

namespace {

struct UtfRow {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf, RoundTripsIncludingSurrogatePairs) {
  const UtfRow rows[] = {
      {"ascii", "hello", u"hello"},
      {"two-byte", "caf\xC3\xA9", u"caf\u00E9"},
      {"three-byte", "\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
      {"surrogate pair", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pt::Utf8ToUtf16(row.utf8), row.utf16);
    EXPECT_EQ(pt::Utf16ToUtf8(row.utf16), row.utf8);
  }
  EXPECT_EQ(pt::Utf8ToUtf16("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(Utf, MalformedInputBecomesReplacement) {
  EXPECT_EQ(pt::Utf8ToUtf16("a\xFFz"), u"a\uFFFDz");
  EXPECT_EQ(pt::Utf8ToUtf16("\xE4\xB8"), u"\uFFFD\uFFFD");
  EXPECT_EQ(pt::Utf8ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");  // overlong NUL
  EXPECT_EQ(pt::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
