// Percent-decoding of the common library's C face, then the step to wide text.
#include <gtest/gtest.h>

#include <string>

#include "vadorar/Convert.h"

namespace {

TEST(UrlDecode, DecodesOnlyWholeEscapes) {
  struct Row {
    const char* name;
    std::string text;
    std::string decoded;
  } rows[] = {
      {"Plain", "C:\\a\\b.mp4", "C:\\a\\b.mp4"},
      {"Escapes", "C%3A%5Ca%20b", "C:\\a b"},
      {"LowerCaseHex", "%c3%a9", "\xc3\xa9"},
      {"PlusStays", "a+b", "a+b"},
      {"StrayPercent", "100%", "100%"},
      {"OneDigitAtTheEnd", "a%4", "a%4"},
      {"NotHex", "%zz%4g", "%zz%4g"},
      {"NulIsKept", std::string("a%00b"), std::string("a\0b", 3)},
      {"EscapedPercentIsNotDecodedTwice", "%2541", "%41"},
      {"Empty", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(vrel_urldec(row.text), row.decoded);
  }
}

TEST(UrlDecode, WideTextKeepsNulsAndNonAsciiText) {
  const Vrel::CStringW wide = vrel_str_convert(vrel_urldec("R%C3%A9union%00%E4%BC%9A"));
  EXPECT_EQ(wide.View(), std::u16string_view(u"Réunion\0会", 9));
}

}  // namespace
