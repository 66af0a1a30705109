#pragma once
// Small readers of the byte texts that configure the code editor: numbers as the runtime
// library's atoi reads them (without its overflow), colours written as "#RRGGBB", and the
// decimal text of a number. Property files are data from outside the module, so every
// reader here answers a value for any text.

#include <string>
#include <string_view>

#include "win32/WinTypes.h"

// The leading decimal number of the text after blanks and control characters 9-13, with
// an optional sign; 0 without digits. A number beyond the 32-bit range answers the nearest
// 32-bit value.
int TextToInt(const char* text);
// "%0d" of the value.
std::string IntToText(int value);
// A Windows colour value (red in bits 0-7, green 8-15, blue 16-23) of a leading character
// followed by six hexadecimal digits (two each for red, green and blue; what follows them
// is not read). `fallback` for a null or empty text, a shorter one, or one with a
// non-digit among the six.
COLORREF ColourFromText(const char* text, COLORREF fallback = 0);

// The value of the two hexadecimal digits at the start of the text (0-9, A-F, a-f); any
// other character counts 0, and the text's terminating zero is never passed, so a short
// text counts 0 for what it lacks.
int HexByte(const char* text);
// True for "#" followed by exactly six hexadecimal digits: the only colour form the
// exporters write.
bool IsHexColour(std::string_view text);
// The colour when it is of that form, else the fallback.
std::string HexColourOr(const std::string& colour, const std::string& fallback);
