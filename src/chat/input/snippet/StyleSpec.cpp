#include "chat/input/snippet/StyleSpec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "chat/input/snippet/SnippetText.h"

namespace {

// The truncated points of a size; sizes no editor could show end at the 32-bit range.
int StyleSizeToInt(float points) {
  if (std::isnan(points)) return 0;
  if (points >= 2147483520.0f) return 2147483520;
  if (points <= -2147483520.0f) return -2147483520;
  return static_cast<int>(points);
}

}  // namespace

bool StyleSpec::Parse(const char* definition) {
  if (!definition || !*definition) return false;
  const std::string text(definition);
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t comma = text.find(',', begin);
    if (comma == std::string::npos) comma = text.size();
    const std::string_view item(text.data() + begin, comma - begin);
    begin = comma + 1;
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
      std::replace(font.begin(), font.end(), '|', ',');
      specified |= kStyleSpecFont;
    } else if ((name == "fore" || name == "back") && hasValue) {
      (name == "fore" ? fore : back) = value;
      specified |= name == "fore" ? kStyleSpecFore : kStyleSpecBack;
    } else if (name == "size" && hasValue) {
      fractionalSize = static_cast<float>(std::atof(value.c_str()));
      size = StyleSizeToInt(fractionalSize);
      specified |= kStyleSpecSize;
    } else if (name == "eolfilled" || name == "noteolfilled") {
      eolFilled = name == "eolfilled";
      specified |= kStyleSpecEolFilled;
    } else if (name == "underlined" || name == "notunderlined") {
      underlined = name == "underlined";
      specified |= kStyleSpecUnderlined;
    } else if (name == "case") {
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
