/*
 * Converts text between UTF-8 and UTF-16. Toward UTF-8, one walk over the code points feeds both
 * the byte count and the writer, so the two agree on every surrogate pair and replacement. Toward
 * UTF-16, each sequence is checked in full before anything is appended. Nothing is kept between
 * calls.
 */
#include "win32/Utf.h"

namespace pt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls put for each code point of the UTF-16 text, a lone surrogate as U+FFFD.
template <class Put>
void ForEachCodePoint(std::u16string_view in, Put put) {
  for (size_t i = 0; i < in.size(); ++i) {
    const char32_t u = in[i];
    // The bound is tested before the next unit is read, so a high surrogate at the very end falls
    // through to the replacement.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 &&
        in[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      put(0x10000 + ((u - 0xD800) << 10) + (in[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      put(kReplacement);
    } else {
      put(u);
    }
  }
}

// Writes one to four bytes with no bound check or terminator and returns the position after them.
char* PutUtf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view in) {
  std::u16string out;
  // Enough for any input: no byte yields more than one unit, and four-byte sequences yield two.
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    if (extra == 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    // A stray continuation byte, an impossible lead or a sequence cut off by the end costs one
    // replacement.
    if (extra < 0 || i + extra >= in.size()) {
      AppendUtf16(out, kReplacement);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest value each length may carry; C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      AppendUtf16(out, kReplacement);
      // Skips only the lead byte, so in E2 41 the "A" survives; C0 80 becomes two replacements.
      ++i;
      continue;
    }
    AppendUtf16(out, cp);
    i += extra + 1;
  }
  return out;
}

size_t Utf8Length(std::u16string_view in) {
  size_t n = 0;
  ForEachCodePoint(in, [&n](char32_t cp) {
    // These limits must match PutUtf8, since the string overload allocates exactly this count.
    n += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  });
  return n;
}

char* Utf16ToUtf8(std::u16string_view in, char* out) {
  ForEachCodePoint(in, [&out](char32_t cp) { out = PutUtf8(out, cp); });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view in) {
  // Measured first and written in place: long texts (a copied list) convert in two tight
  // passes instead of growing a string byte by byte.
  std::string out(Utf8Length(in), '\0');
  Utf16ToUtf8(in, out.data());
  return out;
}

size_t WideLength(const WCHAR* text) {
  if (!text) return 0;
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

}  // namespace pt
