#pragma once
// High contrast: whether the library draws for the system's high-contrast mode, and the
// palette it draws with then. The mode is the system's (SPI_GETHIGHCONTRAST); a change
// reaches each window as WM_SYSCOLORCHANGE, which the paint manager turns into
// CControlUI::OnSysColorChanged for every control and a "high_contrast_mode_changed"
// notification when the mode itself changed.

#include "win32/WinTypes.h"

namespace DuiLib {

// Indices of the high-contrast palette (HighContrastGetColor).
enum HighContrastColorIndex {
  kHcText = 0,          // enabled text and glyphs
  kHcDisabledText = 1,  // disabled text, borders and glyphs
  kHcBackground = 2,    // window and control backgrounds
  kHcBorder = 3,        // borders and frames of enabled controls
  kHcSelectedText = 5,  // text on a selected or hot background
  kHcSelected = 6,      // selected or hot backgrounds and frames, the focus frame
  kHcLink = 7,          // links
  kHcEditText = 8,      // text of edit fields
};

// The library draws for high contrast only when it supports it (on unless turned off) and
// the system's mode is on.
bool HighContrastSupportAndModeON();
void HighContrastSetSupport(bool support);
// The palette's colour at an index, as ARGB for the render engine; an index outside the
// palette answers the text colour.
DWORD HighContrastGetColor(int index);
// The high-contrast colour of an item's text in its state, 0xAABBGGRR (the theme's order):
// disabled text for a disabled item, selected text on a selected or hot one, else text.
DWORD GetHighContrastTextColor(bool enabled, bool selected);

// A control that draws otherwise while the library draws for high contrast; it answers
// which look it is drawing now.
class CHighContrastStateProvider {
 public:
  virtual ~CHighContrastStateProvider() = default;
  virtual bool IsHighContrastState() const { return HighContrastSupportAndModeON(); }
};

class CHighContrast {
 public:
  // The system's mode, whatever the library's support.
  static bool IsModeOn();
  // The palette colour at an index in the theme's own order, 0xAABBGGRR.
  static DWORD GetThemeColor(int index);
  // A 0xAABBGGRR colour as a COLORREF (0x00BBGGRR): the alpha goes.
  static COLORREF RgbFromAbgr(DWORD abgr) { return abgr & 0x00FFFFFF; }
  // A 0xAABBGGRR colour as ARGB.
  static DWORD ArgbFromAbgr(DWORD abgr) {
    return (abgr & 0xFF00FF00) | ((abgr & 0xFF) << 16) | ((abgr >> 16) & 0xFF);
  }
};

}  // namespace DuiLib
