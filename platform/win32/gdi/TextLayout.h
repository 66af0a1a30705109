#pragma once
// Lays out text the way DrawTextW does, on the current text engine: prefix marks, single or
// several lines, word breaks, end ellipses, horizontal and vertical alignment. DirectUI's
// render engine reaches the same rules through DrawTextW.

#include <string_view>
#include <vector>

#include "win32/gdi/DisplayList.h"
#include "win32/gdi/TextEngine.h"

namespace pt {

struct TextBlock {
  std::vector<TextLine> lines;
  RECT bounds{};  // union of the line boxes
  int lineHeight = 0;
  int height = 0;       // all lines
  int returnValue = 0;  // what DrawTextW answers
};

TextBlock LayoutText(TextEngine& engine, const FontSpec& font, std::u16string_view text,
                     const RECT& rect, UINT format);

// "&&" becomes "&"; any other "&" marks the next character as a mnemonic and is dropped.
std::u16string StripPrefixes(std::u16string_view text);

}  // namespace pt
