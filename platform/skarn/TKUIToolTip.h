#pragma once
// The shared tool tip of the client's windows: one text shown for one window at a time.
// Showing it for another window or with another text replaces what it showed.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Skarn {

class CTKUIToolTip {
 public:
  // The one tool tip every caller shares.
  static CTKUIToolTip& Default();

  // Shows text for the window; a null or empty text, or a window that is none, shows
  // nothing and takes down what was shown.
  void SetToolTip(HWND hwnd, LPCWSTR text);
  void DestroyToolTip();

  bool IsShown() const { return m_hwnd != nullptr; }
  HWND GetOwner() const { return m_hwnd; }
  const Vrel::CStringW& GetText() const { return m_text; }

 private:
  CTKUIToolTip() = default;
  HWND m_hwnd = nullptr;
  Vrel::CStringW m_text;
};

}  // namespace Skarn
