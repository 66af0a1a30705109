// Font families as the platform lists them, over the families the stand-in's font
// configuration knows, and the screen's information context.

#include <algorithm>

#include "win32/CaseMap.h"
#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/gdi/Font.h"

HDC CreateICW(LPCWSTR driver, LPCWSTR, LPCWSTR, const void*) {
  if (!driver || pt::CompareNoCase(driver, u"DISPLAY") != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The desktop's DC: it measures and answers capabilities for the primary screen.
  return GetDC(nullptr);
}

int EnumFontFamiliesExW(HDC hdc, LPLOGFONTW font, FONTENUMPROCW proc, LPARAM param, DWORD) {
  if (!hdc || !font || !proc) return 0;
  const std::u16string_view wanted(font->lfFaceName);
  int answer = 1;
  for (const std::u16string& family : pt::KnownFontFamilies()) {
    if (!wanted.empty() && pt::CompareNoCase(family, wanted) != 0) continue;
    ENUMLOGFONTEXW record = {};
    record.elfLogFont = pt::MakeLogFont(family, 16);
    record.elfLogFont.lfCharSet = DEFAULT_CHARSET;
    const size_t n = std::min<size_t>(family.size(), LF_FULLFACESIZE - 1);
    std::copy_n(family.begin(), n, record.elfFullName);
    const std::u16string_view style = u"Regular";
    std::copy(style.begin(), style.end(), record.elfStyle);
    TEXTMETRICW metrics = {};
    answer = proc(&record.elfLogFont, &metrics, TRUETYPE_FONTTYPE, param);
    if (answer == 0) break;
  }
  return answer;
}
