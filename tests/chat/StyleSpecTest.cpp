// Style definitions of the code editor's property file, and the colour texts they hold.

#include <gtest/gtest.h>

#include "chat/input/snippet/SnippetText.h"
#include "chat/input/snippet/StyleSpec.h"

// The specified field records which items a definition named, one bit per item, apart from the
// values themselves; a fresh style has its default values and no bits.
TEST(StyleSpec, ItemsSetTheirFieldsAndBitsAndASecondDefinitionOverlays) {
  const StyleSpec fresh;
  EXPECT_EQ(fresh.specified, 0);
  EXPECT_EQ(fresh.fore, "#000000");
  EXPECT_EQ(fresh.back, "#FFFFFF");
  EXPECT_EQ(fresh.weight, 400);
  EXPECT_EQ(fresh.size, 10);
  EXPECT_TRUE(fresh.visible && fresh.changeable);

  const StyleSpec red("fore:#ff0000,bold,size:9.5");
  EXPECT_EQ(red.fore, "#ff0000");
  EXPECT_EQ(red.weight, 700);
  EXPECT_FLOAT_EQ(red.fractionalSize, 9.5f);
  // The fraction is cut off, not rounded: 9.5 is kept in fractionalSize and becomes 9 here.
  EXPECT_EQ(red.size, 9);
  // Written as a number to pin the bit values: 0x02, 0x04 and 0x10 together, for the three items
  // named.
  EXPECT_EQ(red.specified, 0x16);

  // The bits are compared exactly, so an extra one fails too. An item sets its bit even when it
  // restores the default, as notitalics does. Names are case-sensitive and blanks are not trimmed,
  // so "Bold" and " bold" set nothing. A bare "case" counts, unlike a bare "fore" or "size".
  struct Row {
    const char* name;
    const char* definition;
    int specified;
    bool (*holds)(const StyleSpec&);
  } rows[] = {
      {"font with bars for commas", "font:Consolas|Courier New", kStyleSpecFont,
       [](const StyleSpec& s) { return s.font == "Consolas,Courier New"; }},
      {"weight by number", "weight:600", kStyleSpecWeight,
       [](const StyleSpec& s) { return s.weight == 600; }},
      {"italics then not", "italics,notitalics", kStyleSpecItalic,
       [](const StyleSpec& s) { return !s.italic; }},
      {"back, eol filled, underlined", "back:#102030,eolfilled,underlined",
       kStyleSpecBack | kStyleSpecEolFilled | kStyleSpecUnderlined,
       [](const StyleSpec& s) { return s.back == "#102030" && s.eolFilled && s.underlined; }},
      {"upper case", "case:u", kStyleSpecCase, [](const StyleSpec& s) { return s.caseMode == 1; }},
      {"lower case", "case:lower", kStyleSpecCase,
       [](const StyleSpec& s) { return s.caseMode == 2; }},
      {"case without a value is mixed", "case", kStyleSpecCase,
       [](const StyleSpec& s) { return s.caseMode == 0; }},
      {"hidden and fixed", "notvisible,notchangeable", kStyleSpecVisible | kStyleSpecChangeable,
       [](const StyleSpec& s) { return !s.visible && !s.changeable; }},
      {"unknown names and valueless items are ignored", "shiny,fore,size,Bold, bold", 0,
       [](const StyleSpec& s) { return s.fore == "#000000" && s.weight == 400; }},
      {"a negative size truncates toward 0", "size:-2.7", kStyleSpecSize,
       [](const StyleSpec& s) { return s.size == -2; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const StyleSpec spec(row.definition);
    EXPECT_EQ(spec.specified, row.specified);
    EXPECT_TRUE(row.holds(spec));
  }

  StyleSpec overlaid("fore:#111111,italics");
  EXPECT_TRUE(overlaid.Parse("fore:#222222,size:12"));
  EXPECT_EQ(overlaid.fore, "#222222");
  EXPECT_TRUE(overlaid.italic) << "items the second definition does not name stay";
  // Bits add up over both definitions.
  EXPECT_EQ(overlaid.specified, kStyleSpecFore | kStyleSpecItalic | kStyleSpecSize);
  // Null and empty text return false and leave the style as it was, size 12 included.
  EXPECT_FALSE(overlaid.Parse(""));
  EXPECT_FALSE(overlaid.Parse(nullptr));
  EXPECT_EQ(overlaid.size, 12);
}

TEST(ColourFromText, SixDigitsAfterTheFirstCharacterOrTheDefault) {
  // COLORREF keeps red in the low byte and blue in the high one, so the digits 12 34 56 become
  // 0x563412.
  struct Row {
    const char* name;
    const char* text;
    COLORREF colour;
  } rows[] = {
      {"red in the low byte", "#FF0000", 0x0000FF},
      {"blue in the high byte", "#0000ff", 0xFF0000},
      {"any first character", "x123456", 0x563412},
      {"text after the digits is not read", "#FFDADA;", 0xDADAFF},
      {"empty", "", 0xABCDEF},
      {"null", nullptr, 0xABCDEF},
      {"two digits", "#FF", 0xABCDEF},
      {"one digit", "#1", 0xABCDEF},
      {"five digits", "#12345", 0xABCDEF},
      {"a non-digit among them", "#12G456", 0xABCDEF},
      {"a blank among them", "#12 456", 0xABCDEF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The default differs from every colour the valid rows give, so a fallback cannot pass for a
    // parsed value.
    EXPECT_EQ(ColourFromText(row.text, 0xABCDEF), row.colour);
  }
  // Without a second argument the default is 0, black.
  EXPECT_EQ(ColourFromText(""), 0u);
}

// Reads leading blanks, a sign and digits up to the first other character; values out of range
// stop at the nearest int limit. The lowest int is written as -2147483647 - 1 because 2147483648
// itself does not fit an int.
TEST(SnippetText, NumbersReadAsTheRuntimeReadsThemWithoutOverflow) {
  struct Row {
    const char* text;
    int value;
  } rows[] = {{"42", 42},
              {"  -17px", -17},
              {"+8", 8},
              {"x1", 0},
              {"", 0},
              {"2147483647", 2147483647},
              {"2147483648", 2147483647},
              {"-2147483648", -2147483647 - 1},
              {"-99999999999999999999", -2147483647 - 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(TextToInt(row.text), row.value);
  }
  EXPECT_EQ(TextToInt(nullptr), 0);
  EXPECT_EQ(IntToText(-305), "-305");
}
