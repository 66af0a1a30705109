#include "skarn/TKUIToolTip.h"

#include "win32/Win32.h"

namespace Skarn {

CTKUIToolTip& CTKUIToolTip::Default() {
  static CTKUIToolTip tip;
  return tip;
}

void CTKUIToolTip::SetToolTip(HWND hwnd, LPCWSTR text) {
  if (!hwnd || !IsWindow(hwnd) || !text || !*text) {
    DestroyToolTip();
    return;
  }
  m_hwnd = hwnd;
  m_text = text;
}

void CTKUIToolTip::DestroyToolTip() {
  m_hwnd = nullptr;
  m_text.Empty();
}

}  // namespace Skarn
