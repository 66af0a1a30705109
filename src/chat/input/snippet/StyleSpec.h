#pragma once
// One style of the code editor as a property file defines it: comma-separated items such as
// "fore:#FF0000", "bold" or "size:9.5". Each recognised item sets its field and its bit in
// `specified`; a record with nothing specified counts as no definition. A second definition
// parsed over the first overrides only the items it names.

#include <string>

enum StyleSpecBit : int {
  kStyleSpecFont = 0x1,
  kStyleSpecSize = 0x2,
  kStyleSpecFore = 0x4,
  kStyleSpecBack = 0x8,
  kStyleSpecWeight = 0x10,
  kStyleSpecItalic = 0x20,
  kStyleSpecEolFilled = 0x40,
  kStyleSpecUnderlined = 0x80,
  kStyleSpecCase = 0x100,
  kStyleSpecVisible = 0x200,
  kStyleSpecChangeable = 0x400,
};

struct StyleSpec {
  StyleSpec() = default;
  explicit StyleSpec(const char* definition) { Parse(definition); }

  // False for a null or empty definition (nothing changes), else true. Unknown items, and
  // items that need a value but have none, are ignored.
  bool Parse(const char* definition);

  std::string font;
  float fractionalSize = 10.0f;  // points
  int size = 10;                 // points, the fractional size truncated toward 0
  std::string fore = "#000000";
  std::string back = "#FFFFFF";
  int weight = 400;
  bool italic = false;
  bool eolFilled = false;
  bool underlined = false;
  int caseMode = 0;  // 0 mixed, 1 upper, 2 lower
  bool visible = true;
  bool changeable = true;
  int specified = 0;
};
