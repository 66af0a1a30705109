#pragma once
// Texts as UTF-8, for the lines tests record and compare. A null text reads "(null)", so a
// line tells a missing text from an empty one.

#include <string>

#include "vadorar/StringT.h"
#include "win32/Utf.h"
#include "win32/WinTypes.h"

namespace pt::test {

inline std::string U8(const std::u16string& text) { return pt::Utf16ToUtf8(text); }
inline std::string U8(const WCHAR* text) { return text ? pt::Utf16ToUtf8(text) : "(null)"; }
inline std::string U8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

}  // namespace pt::test
