#include "vadorar/Convert.h"

#include "win32/Utf.h"

namespace Vrel {

CStringW A2W_UTF8(std::string_view utf8) { return CStringW(pt::Utf8ToUtf16(utf8)); }
CStringW A2W_UTF8(const char* utf8) { return A2W_UTF8(std::string_view(utf8 ? utf8 : "")); }
CStringW A2W_UTF8(const CStringA& utf8) { return A2W_UTF8(utf8.View()); }
CStringW A2W_UTF8(const std::string& utf8) { return A2W_UTF8(std::string_view(utf8)); }

CStringA W2A_UTF8(std::u16string_view wide) { return CStringA(pt::Utf16ToUtf8(wide)); }
CStringA W2A_UTF8(const WCHAR* wide) { return W2A_UTF8(pt::WideView(wide)); }
CStringA W2A_UTF8(const CStringW& wide) { return W2A_UTF8(wide.View()); }
CStringA W2A_UTF8(const std::u16string& wide) { return W2A_UTF8(std::u16string_view(wide)); }

}  // namespace Vrel
