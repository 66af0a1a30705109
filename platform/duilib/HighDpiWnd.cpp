/*
 * Keeps a window's DPI current and passes changes down a tree of windows linked by plain,
 * non-owning pointers. A change arrives as a window message or from the DPI parent, and both ways
 * end in ApplyDpi, which updates the window and then its children. An unchanged DPI stops the
 * descent.
 */
#include "duilib/HighDpiWnd.h"

#include <algorithm>

#include "duilib/Win32Deps.h"

namespace DuiLib {

CHighDpiWnd::CHighDpiWnd() = default;

CHighDpiWnd::~CHighDpiWnd() {
  // Both directions are unlinked, so neither the parent nor the children keep a pointer to this
  // object.
  if (m_pDpiParent) m_pDpiParent->RemoveDpiChildWnd(this);
  for (CHighDpiWnd* child : std::vector<CHighDpiWnd*>(m_aDpiChildren))
    child->m_pDpiParent = nullptr;
}

void CHighDpiWnd::SetDpiParentWnd(CHighDpiWnd* parent) {
  if (parent == this || parent == m_pDpiParent) return;
  if (m_pDpiParent) m_pDpiParent->RemoveDpiChildWnd(this);
  m_pDpiParent = parent;
  if (parent) parent->AddDpiChildWnd(this);
}

void CHighDpiWnd::ChangeDpiParent(CHighDpiWnd* parent) {
  SetDpiParentWnd(parent);
  // SetDpiParentWnd only links; the new parent's DPI is taken over here.
  if (parent && parent->m_nWindowDpi != m_nWindowDpi)
    OnParentDpiChanged(parent->m_nWindowDpi, m_nWindowDpi);
}

void CHighDpiWnd::AddDpiChildWnd(CHighDpiWnd* child) {
  if (child &&
      std::find(m_aDpiChildren.begin(), m_aDpiChildren.end(), child) == m_aDpiChildren.end())
    m_aDpiChildren.push_back(child);
}

void CHighDpiWnd::RemoveDpiChildWnd(CHighDpiWnd* child) {
  m_aDpiChildren.erase(std::remove(m_aDpiChildren.begin(), m_aDpiChildren.end(), child),
                       m_aDpiChildren.end());
}

void CHighDpiWnd::OnParentDpiChanged(int newDpi, int oldDpi) {
  if (newDpi <= 0 || newDpi == m_nWindowDpi) return;
  (void)oldDpi;
  ApplyDpi(newDpi);
}

void CHighDpiWnd::OnDpiChanged(int, int) {}

void CHighDpiWnd::ApplyDpi(int newDpi) {
  int old = m_nWindowDpi;
  // Stored before the handler runs, so OnDpiChanged and whatever it calls already read the new
  // DPI.
  m_nWindowDpi = newDpi;
  OnDpiChanged(newDpi, old);
  // Iterates over a copy, because a child's handler may change the list.
  for (CHighDpiWnd* child : std::vector<CHighDpiWnd*>(m_aDpiChildren))
    child->OnParentDpiChanged(newDpi, old);
}

bool CHighDpiWnd::ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                       LRESULT& lResult) {
  // Binds to the first handle seen, and again on WM_NCCREATE, when the object serves a new window.
  if (!m_hWndHdpi || uMsg == WM_NCCREATE) {
    m_hWndHdpi = hWnd;
    UINT dpi = GetDpiForWindow(hWnd);
    if (dpi > 0) m_nWindowDpi = static_cast<int>(dpi);
  }
  if (uMsg == WM_NCDESTROY) {
    m_hWndHdpi = nullptr;
    return false;
  }
  if (uMsg == WM_DPICHANGED_AFTERPARENT) {
    // A child window takes its top-level window's new DPI; its parent places it, so its
    // rectangle is left alone. The message goes on to the window.
    int dpi = static_cast<int>(GetDpiForWindow(hWnd));
    // A window already reached through its DPI parent has this DPI by now and is not rescaled
    // twice.
    if (dpi > 0 && dpi != m_nWindowDpi) ApplyDpi(dpi);
    return false;
  }
  if (uMsg != WM_DPICHANGED) return false;
  int newDpi = HIWORD(wParam);
  if (const RECT* suggested = reinterpret_cast<const RECT*>(lParam)) {
    SetWindowPos(hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (newDpi > 0 && newDpi != m_nWindowDpi) ApplyDpi(newDpi);
  lResult = 0;
  return true;
}

}  // namespace DuiLib
