#pragma once
// What an SVG document may hold before it is rendered. Rendering decodes every picture the
// document embeds and renders every SVG it embeds at that SVG's own size, so the budget
// must cover them: each embedded picture's claimed size is read from its header alone and
// checked, with the pictures together held to the budget as well.

#include <cstdint>
#include <span>

#include "win32/gdi/Image.h"

namespace pt {

// ImageError::None when the document may be rendered. Refused: a document that does not
// parse (Malformed); one that declares entities, names a style sheet to load, refers to
// anything but its own elements (and, through href, data: URLs), or embeds a kind of
// picture other than PNG, JPEG, GIF, BMP or SVG (Unsupported); one whose embedded pictures,
// alone or together, claim more than the pixel budget (OverBudget).
ImageError CheckSvgDocument(std::span<const uint8_t> bytes);

// The intrinsic size of an SVG document in pixels, possibly fractional, huge or infinite as
// the document states it; false when it states none.
bool SvgIntrinsicSize(std::span<const uint8_t> bytes, double* width, double* height);

// A stated size rounded up to whole pixels: Malformed when a side is not positive,
// OverBudget when one is not a number an int holds (1e30, infinity). The budget itself is
// the caller's to check.
ImageError WholeSvgSize(double width, double height, int* wholeWidth, int* wholeHeight);

}  // namespace pt
