/*
 * Destroys the child window with its object and follows its DPI.
 */
#include "account/signin/WebBrowseDlg.h"

#include "win32/Win32.h"

CWebBrowseDlg::~CWebBrowseDlg() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CWebBrowseDlg::OnDpiChanged(int newDpi, int) { SetDpi(newDpi); }
