#pragma once
// Small readers of the byte texts that configure the code editor: numbers as the runtime
// library's atoi reads them (without its overflow), colours written as "#RRGGBB", and the
// decimal text of a number. Property files are data from outside the module, so every
// reader here answers a value for any text.

#include <string>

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
