/*
 * Turns configuration text into numbers and colours and back, with a defined answer for malformed
 * input. The colour functions share SnippetHexDigit, whose -1 marks a character that is no
 * hexadecimal digit.
 */
#include "chat/input/snippet/SnippetText.h"

#include <climits>
#include <cstdio>

namespace {

int SnippetHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int TextToInt(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || (*text >= 9 && *text <= 13)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  long long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    // Past the range the answer is fixed; stop adding so the sum cannot overflow.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  // The loop lets the value reach INT_MAX + 1, so "-2147483648" is read exactly, while the same
  // digits without the sign are held to INT_MAX below.
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string IntToText(int value) {
  // The longest result, "-2147483648", takes 12 bytes with its terminating zero.
  char text[16];
  std::snprintf(text, sizeof(text), "%0d", value);
  return text;
}

COLORREF ColourFromText(const char* text, COLORREF fallback) {
  if (!text || !*text) return fallback;
  int digits[6];
  for (int i = 0; i < 6; ++i) {
    // The walk stops at the terminating zero, which is no digit: nothing past the text is read.
    digits[i] = SnippetHexDigit(text[i + 1]);
    if (digits[i] < 0) return fallback;
  }
  const COLORREF red = COLORREF(digits[0] * 16 + digits[1]);
  const COLORREF green = COLORREF(digits[2] * 16 + digits[3]);
  const COLORREF blue = COLORREF(digits[4] * 16 + digits[5]);
  // "#FF8000" gives 0x000080FF: red is in the lowest byte, the reverse of the order in the text.
  return red | green << 8 | blue << 16;
}

int HexByte(const char* text) {
  if (!text) return 0;
  const int high = SnippetHexDigit(text[0]);
  // The second character is read only when the first is not the terminating zero. "F" alone gives
  // 15 * 16 = 240.
  const int low = text[0] ? SnippetHexDigit(text[1]) : -1;
  return (high < 0 ? 0 : high) * 16 + (low < 0 ? 0 : low);
}

bool IsHexColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (SnippetHexDigit(text[i]) < 0) return false;
  return true;
}

std::string HexColourOr(const std::string& colour, const std::string& fallback) {
  return IsHexColour(colour) ? colour : fallback;
}
