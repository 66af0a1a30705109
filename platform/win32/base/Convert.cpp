// Code-page conversions. Every narrow code page the module uses is UTF-8 here.
#include <cstring>
#include <string>

#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"

namespace {

bool IsUtf8Page(UINT codePage) {
  return codePage == CP_UTF8 || codePage == CP_ACP || codePage == CP_OEMCP;
}

// Windows-1252: Latin-1 but for 0x80-0x9F; the five bytes it leaves undefined map to the
// control characters of the same value, as the platform's own table does.
constexpr char16_t kWestern[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr UINT kWesternPage = 1252;

std::u16string FromWestern(std::string_view input) {
  std::u16string wide;
  wide.reserve(input.size());
  for (char c : input) {
    auto byte = static_cast<unsigned char>(c);
    wide += byte >= 0x80 && byte < 0xA0 ? kWestern[byte - 0x80] : static_cast<char16_t>(byte);
  }
  return wide;
}

}  // namespace

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
  bool western = CodePage == kWesternPage;
  if ((!IsUtf8Page(CodePage) && !western) || !lpMultiByteStr || cbMultiByte == 0 ||
      cbMultiByte < -1 || cchWideChar < 0 || (cchWideChar > 0 && !lpWideCharStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // -1: the text ends at its NUL, which is converted too.
  size_t length =
      cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
  std::string_view input(lpMultiByteStr, length);
  std::u16string wide = western ? FromWestern(input) : pt::Utf8ToUtf16(input);
  if (!western && (dwFlags & MB_ERR_INVALID_CHARS) && pt::Utf16ToUtf8(wide) != input) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (cchWideChar == 0) return static_cast<int>(wide.size());
  if (wide.size() > static_cast<size_t>(cchWideChar)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(lpWideCharStr, wide.data(), wide.size() * sizeof(WCHAR));
  return static_cast<int>(wide.size());
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
  bool utf8 = CodePage == CP_UTF8;
  if (!IsUtf8Page(CodePage) || !lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 ||
      cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr) ||
      (utf8 && (lpDefaultChar || lpUsedDefaultChar))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t length =
      cchWideChar == -1 ? pt::WideLength(lpWideCharStr) + 1 : static_cast<size_t>(cchWideChar);
  std::u16string_view input(lpWideCharStr, length);
  if ((dwFlags & WC_ERR_INVALID_CHARS) && pt::Utf8ToUtf16(pt::Utf16ToUtf8(input)) != input) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (lpUsedDefaultChar) *lpUsedDefaultChar = FALSE;
  // Measured without converting: callers ask the size first, and texts may be long.
  const size_t size = pt::Utf8Length(input);
  if (cbMultiByte == 0) return static_cast<int>(size);
  if (size > static_cast<size_t>(cbMultiByte)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  pt::Utf16ToUtf8(input, lpMultiByteStr);
  return static_cast<int>(size);
}
