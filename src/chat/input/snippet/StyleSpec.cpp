/*
 * Turns a style definition into StyleSpec fields in one pass over its comma-separated items. A
 * recognised item writes its field and sets its bit in `specified`, so parsing a second text lays
 * it over the first, and a later item wins over an earlier one for the same field. Sizes go
 * through the two helpers, which keep extreme numbers within range.
 */
#include "chat/input/snippet/StyleSpec.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "chat/input/snippet/SnippetText.h"

namespace {

// A size as the runtime library reads it, kept within the 32-bit range so that neither the
// fractional size nor its whole points overflow; a text that is no number reads 0.
float StyleSizeFromText(const char* text) {
  const double points = std::atof(text);
  // std::clamp would let a NaN through, and turning that into an int is undefined.
  if (std::isnan(points)) return 0.0f;
  return static_cast<float>(std::clamp(points, double(INT_MIN), double(INT_MAX)));
}

// The whole points of a fractional size, truncated toward 0; INT_MAX as a float is 2^31,
// just past the range, and answers INT_MAX.
int StyleSizeToInt(float points) {
  if (points >= 2147483648.0f) return INT_MAX;
  if (points <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(points);
}

}  // namespace

bool StyleSpec::Parse(const char* definition) {
  if (!definition || !*definition) return false;
  const std::string text(definition);
  size_t begin = 0;
  // For "bold,size:9.5" (13 characters) the items start at 0 and 5; no comma follows the second,
  // so begin becomes 14 and the loop ends.
  while (begin <= text.size()) {
    size_t comma = text.find(',', begin);
    if (comma == std::string::npos) comma = text.size();
    const std::string_view item(text.data() + begin, comma - begin);
    begin = comma + 1;
    // Just the first colon splits, so a value may hold more of them. Names must match exactly:
    // spaces are not trimmed and case counts.
    const size_t colon = item.find(':');
    const std::string_view name = item.substr(0, colon);
    const bool hasValue = colon != std::string_view::npos;
    const std::string value(hasValue ? item.substr(colon + 1) : std::string_view());
    if (name == "italics" || name == "notitalics") {
      italic = name == "italics";
      specified |= kStyleSpecItalic;
    } else if (name == "bold" || name == "notbold") {
      weight = name == "bold" ? 700 : 400;
      specified |= kStyleSpecWeight;
    } else if (name == "weight" && hasValue) {
      weight = TextToInt(value.c_str());
      specified |= kStyleSpecWeight;
    } else if (name == "font" && hasValue) {
      font = value;
      // A comma would end the item, so a font list is written with '|': "A|B" becomes "A,B".
      std::replace(font.begin(), font.end(), '|', ',');
      specified |= kStyleSpecFont;
    } else if ((name == "fore" || name == "back") && hasValue) {
      (name == "fore" ? fore : back) = value;
      specified |= name == "fore" ? kStyleSpecFore : kStyleSpecBack;
    } else if (name == "size" && hasValue) {
      fractionalSize = StyleSizeFromText(value.c_str());
      size = StyleSizeToInt(fractionalSize);
      specified |= kStyleSpecSize;
    } else if (name == "eolfilled" || name == "noteolfilled") {
      eolFilled = name == "eolfilled";
      specified |= kStyleSpecEolFilled;
    } else if (name == "underlined" || name == "notunderlined") {
      underlined = name == "underlined";
      specified |= kStyleSpecUnderlined;
    } else if (name == "case") {
      // The first letter decides; a bare "case" or any other value gives 0 and still sets the bit.
      caseMode = value.starts_with('u') ? 1 : value.starts_with('l') ? 2 : 0;
      specified |= kStyleSpecCase;
    } else if (name == "visible" || name == "notvisible") {
      visible = name == "visible";
      specified |= kStyleSpecVisible;
    } else if (name == "changeable" || name == "notchangeable") {
      changeable = name == "changeable";
      specified |= kStyleSpecChangeable;
    }
  }
  return true;
}
