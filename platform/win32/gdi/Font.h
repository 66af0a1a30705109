#pragma once
// What a text engine needs to know of a font: the face the caller asked for, the em size in
// pixels and the style. Built from a LOGFONTW by the engine in use, because a positive
// LOGFONTW height is a cell height and only the engine knows its font's cell-to-em ratio.

#include <string>
#include <string_view>
#include <vector>

#include "win32/WinGdi.h"

namespace pt {

struct FontSpec {
  std::u16string face = u"Segoe UI";
  double pixelSize = 12;  // em size in device pixels
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool operator==(const FontSpec&) const = default;
};

// The font a new DC starts with and DEFAULT_GUI_FONT: "Segoe UI", 12 px (9 pt at 96 DPI).
LOGFONTW DefaultGuiLogFont();

// Whether the platform has a family of that name (case-insensitive): the families it maps
// onto its own fonts, those fonts' own names and the generic names.
bool IsKnownFontFamily(std::u16string_view family);
// Those families by name, each once, in the order the configuration lists them.
std::vector<std::u16string> KnownFontFamilies();

// A LOGFONTW with the given face, em height in pixels and weight.
LOGFONTW MakeLogFont(std::u16string_view face, int pixelHeight, int weight = FW_NORMAL);

}  // namespace pt
