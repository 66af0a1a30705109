#include "duilib/HighContrast.h"

#include <atomic>
#include <iterator>

#include "duilib/Win32Deps.h"

namespace DuiLib {
namespace {

std::atomic<bool> g_support{true};

// White text on black, with yellow links and cyan selection, as ARGB.
constexpr DWORD kPalette[] = {
    0xFFFFFFFF,  // 0 text
    0xFF3FF23F,  // 1 disabled
    0xFF000000,  // 2 background
    0xFFFFFFFF,  // 3 border
    0xFFFFFFFF,  // 4 (unused: text)
    0xFF000000,  // 5 selected text
    0xFF1AEBFF,  // 6 selected
    0xFFFFFF00,  // 7 link
    0xFFFFFFFF,  // 8 edit text
};

}  // namespace

bool CHighContrast::IsModeOn() {
  HIGHCONTRASTW hc = {};
  hc.cbSize = sizeof(hc);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0) &&
         (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

DWORD CHighContrast::GetThemeColor(int index) {
  DWORD argb = HighContrastGetColor(index);
  // ARGB and ABGR differ only in where red and blue sit, so the same swap turns either way.
  return ArgbFromAbgr(argb);
}

bool HighContrastSupportAndModeON() { return g_support.load() && CHighContrast::IsModeOn(); }

void HighContrastSetSupport(bool support) { g_support.store(support); }

DWORD HighContrastGetColor(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kPalette))) return kPalette[kHcText];
  return kPalette[index];
}

}  // namespace DuiLib

namespace DuiLib {

DWORD GetHighContrastTextColor(bool enabled, bool selected) {
  return CHighContrast::GetThemeColor(!enabled   ? kHcDisabledText
                                      : selected ? kHcSelectedText
                                                 : kHcText);
}

}  // namespace DuiLib
