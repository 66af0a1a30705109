// Where an address that starts a text ends.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "skarn/Globals.h"
#include "skarn/UrlTail.h"

namespace {

TEST(UrlTail, TheAddressStopsWhereTheSentenceGoesOn) {
  constexpr size_t kAll = static_cast<size_t>(-1);
  struct Row {
    const char16_t* name;
    const char16_t* text;
    size_t length;
  };
  const Row rows[] = {
      {u"the whole text", u"https://a.example/x?y=1#z", kAll},
      {u"a space", u"http://a.example more", 16},
      {u"a line break", u"http://a.example\rmore", 16},
      {u"a tab", u"http://a.example\tx", 16},
      {u"a non-ASCII character", u"http://a.example/\u4E2D", 17},
      {u"a no-break space", u"http://a.example\u00A0x", 16},
      {u"a comma", u"http://a.example,x", 16},
      {u"semicolons", u"http://x.example;;;", 16},
      {u"a quote", u"http://a.example\"", 16},
      {u"an angle bracket", u"http://a.example>", 16},
      {u"punctuation it keeps", u"http://a.example/f(1).", kAll},
      {u"empty", u"", kAll},
      {u"white space first", u" http://a.example", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)));
    EXPECT_EQ(Skarn::GetTailPosForPotentialURL(row.text), row.length);
  }
  EXPECT_EQ(Skarn::GetTailPosForPotentialURL(nullptr), 0u);
}

TEST(UrlTail, TheWordForEveryoneIsSet) {
  EXPECT_EQ(Skarn::g_strAll, u"all");
  EXPECT_EQ(Skarn::g_strAtAll, u"@all");
}

TEST(UrlTail, TheUntitledTextCanNameAFile) {
  ASSERT_FALSE(Skarn::g_strUntitled.empty());
  for (char16_t c : Skarn::g_strUntitled) {
    EXPECT_TRUE(c >= 32 && c <= 126) << int(c);
    EXPECT_EQ(std::u16string(u"\\/:*?\"<>|").find(c), std::u16string::npos) << int(c);
  }
}

}  // namespace
