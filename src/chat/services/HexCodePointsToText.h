#pragma once
// Hexadecimal code point text ("1f468-1f469-1f466") to its UTF-16 text.

#include <string_view>

#include "vadorar/StringT.h"

// Reads hexadecimal numbers, each followed by exactly one separator character, to the end:
// a code point from U+10000 to U+10FFFF becomes a surrogate pair, one up to U+FFFF one unit.
// The text is outside input, so nothing wraps: a number of more than six digits, a value of
// 0x110000 or more, a lone surrogate (D800 to DFFF) or a part without digits makes the
// whole text nothing (an empty string).
Vrel::CStringW HexCodePointsToText(std::u16string_view code);
