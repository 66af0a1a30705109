// URL encoding of the common library: the form encoding a "mailto:" address goes through.
#include <gtest/gtest.h>

#include <string>

#include "vadorar/Convert.h"

namespace {

TEST(UrlEncode, KeepsOnlyUnreservedBytes) {
  struct Row {
    const char* name;
    std::string bytes;
    const char* encoded;
  } rows[] = {
      {"Plain", "ada.quill-2_x*", "ada.quill-2_x*"},
      {"Address", "a+b@c.d", "a%2Bb%40c.d"},
      {"SpaceIsPlus", "a b", "a+b"},
      {"ControlCharacters", "a\r\nb\t", "a%0D%0Ab%09"},
      {"Nul", std::string("a\0b", 3), "a%00b"},
      {"PercentAndColon", "100%:/", "100%25%3A%2F"},
      {"MultiByteUtf8", "\xc3\xa9", "%C3%A9"},
      {"HighByte", "\xff", "%FF"},
      {"Empty", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(std::string(Vrel::A2URL(row.bytes).GetString()), row.encoded);
  }
}

// Decoding what was encoded gives the bytes back, a "+" for each space aside.
TEST(UrlEncode, DecodesBackToTheBytes) {
  const std::string bytes("x%+@\r\n\xe2\x82\xac/\0z", 12);
  EXPECT_EQ(vrel_urldec(Vrel::A2URL(bytes).GetString()), bytes);
}

}  // namespace
