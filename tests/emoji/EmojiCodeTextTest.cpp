// Hexadecimal code point texts of the catalogue files and of the built-in lines: read as
// their UTF-16 texts and unit lists, and nothing (never a wrapped value) for outside text
// out of range.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/services/HexCodePointsToText.h"
#include "emoji/EmojiCatalogueRecord.h"
#include "support/platform/StringPrinters.h"

namespace {

TEST(HexCodePointsToTextTest, ReadsCodePointsAndRefusesWhatWouldWrap) {
  struct Row {
    const char16_t* code;
    std::u16string text;
  } rows[] = {
      {u"1f642", u"\U0001F642"},
      {u"1F44D-1f3fb", u"\U0001F44D\U0001F3FB"},
      {u"23-fe0f-20e3", u"#\uFE0F\u20E3"},
      {u"1f468_1f469", u"\U0001F468\U0001F469"},  // any one character separates
      {u"10ffff", u"\U0010FFFF"},
      {u"ffff", u"\uFFFF"},
      {u"1f642-", u"\U0001F642"},
      {u"", u""},
      {u"1f6421f6421f642", u""},  // more than six digits
      {u"0001f642", u""},
      {u"110000", u""},
      {u"d800", u""},
      {u"1f642-dfff", u""},
      {u"1f642--1f642", u""},  // a part without digits
      {u"xyz", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.code));
    EXPECT_EQ(HexCodePointsToText(row.code).View(), row.text);
  }
}

TEST(ParseHexListTest, CutsAtEachSeparatorAndRefusesWhatWouldWrap) {
  struct Row {
    const char16_t* text;
    const char16_t* separator;
    std::vector<uint32_t> values;
  } rows[] = {
      {u"dbc0 dc00", u" ", {0xDBC0, 0xDC00}},
      {u"dbc0", u" ", {0xDBC0}},
      {u"1f44d, 1f3fb", u", ", {0x1F44D, 0x1F3FB}},
      {u"dbc0 dc00 ", u" ", {0xDBC0, 0xDC00}},
      {u"", u" ", {}},
      {u"dbc0 dc00", u"", {}},
      {u"dbc0  dc00", u" ", {}},
      {u"1f6421f6421f642", u" ", {}},
      {u"dbc0 110000", u" ", {}},
      {u"dbc0 -1", u" ", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.text));
    EXPECT_EQ(ParseHexList(row.text, row.separator), row.values);
  }
}

}  // namespace
