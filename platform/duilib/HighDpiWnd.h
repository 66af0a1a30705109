#pragma once
// The DPI face of a window: it sees every message first (ProcessWindowMessage) and takes
// WM_DPICHANGED: the window moves to the suggested rectangle, takes the new DPI and tells
// the windows that follow its DPI. A child window takes the new DPI of its top-level window
// from WM_DPICHANGED_AFTERPARENT. Windows form a tree of DPI parents and children.

#include <vector>

#include "win32/WinTypes.h"

namespace DuiLib {

class CHighDpiWnd {
 public:
  CHighDpiWnd();
  virtual ~CHighDpiWnd();
  virtual void OnParentDpiChanged(int newDpi, int oldDpi);
  virtual void SetDpiParentWnd(CHighDpiWnd* parent);
  virtual void ChangeDpiParent(CHighDpiWnd* parent);
  virtual void AddDpiChildWnd(CHighDpiWnd* child);
  virtual void RemoveDpiChildWnd(CHighDpiWnd* child);
  virtual HWND GetHwnd() const { return m_hWndHdpi; }

  // True when the message was taken (lResult holds the answer).
  bool ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  int GetWindowDpi() const { return m_nWindowDpi; }
  CHighDpiWnd* GetDpiParentWnd() const { return m_pDpiParent; }

 protected:
  // The window's own reaction to a new DPI (rescale, re-layout); called after the move.
  virtual void OnDpiChanged(int newDpi, int oldDpi);

  HWND m_hWndHdpi = nullptr;
  int m_nWindowDpi = 96;

 private:
  void ApplyDpi(int newDpi);
  CHighDpiWnd* m_pDpiParent = nullptr;
  std::vector<CHighDpiWnd*> m_aDpiChildren;
};

}  // namespace DuiLib
