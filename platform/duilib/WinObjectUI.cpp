#include "duilib/WinObjectUI.h"

#include "duilib/Win32Deps.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace DuiLib {

CWinObjectUI::CWinObjectUI() = default;

LPCTSTR CWinObjectUI::GetClass() const { return u"WinObjectUI"; }

LPVOID CWinObjectUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"WinObject") == 0) return static_cast<CWinObjectUI*>(this);
  return CControlUI::GetInterface(name);
}

void CWinObjectUI::SetWinObject(HWND hwnd) {
  m_hWinObject = hwnd;
  PlaceWinObject();
  ShowWinObject();
}

void CWinObjectUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  PlaceWinObject();
}

void CWinObjectUI::SetVisible(bool visible) {
  CControlUI::SetVisible(visible);
  ShowWinObject();
}

void CWinObjectUI::SetInternVisible(bool visible) {
  CControlUI::SetInternVisible(visible);
  ShowWinObject();
}

void CWinObjectUI::PlaceWinObject() {
  if (!m_hWinObject || !::IsWindow(m_hWinObject)) return;
  const RECT& rc = GetPos();
  ::MoveWindow(m_hWinObject, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

void CWinObjectUI::ShowWinObject() {
  if (!m_hWinObject || !::IsWindow(m_hWinObject)) return;
  ::ShowWindow(m_hWinObject, IsVisible() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

}  // namespace DuiLib
