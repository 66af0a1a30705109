#pragma once
// A native window driven by a C++ object: the object registers its window class, creates
// the window, receives every message in HandleMessage and hears OnFinalMessage after
// WM_NCDESTROY, when the handle is gone (a window that deletes itself does it there).

#include "duilib/WindowScalable.h"
#include "win32/WinTypes.h"
#include "win32/WinUser.h"

namespace DuiLib {

class CWindowWnd : public CWindowScalable {
 public:
  CWindowWnd();
  ~CWindowWnd() override;

  bool GetSimpleRepositionFlag() const { return m_bSimpleReposition; }
  void SetSimpleRepositionFlag(bool flag) { m_bSimpleReposition = flag; }
  virtual HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle,
                      int x = CW_USEDEFAULT, int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT,
                      int cy = CW_USEDEFAULT, HMENU hMenu = nullptr);
  virtual HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle,
                      const RECT rc, HMENU hMenu = nullptr);
  // Create with a scale factor to start from (0: the DPI parent's, else 100) and the
  // window whose DPI changes this one follows.
  virtual HWND CreateDuiWindow(HWND hwndParent, LPCTSTR pstrWindowName, DWORD dwStyle = 0,
                               DWORD dwExStyle = 0, int scaleFactor = 0,
                               HWND hwndDpiParent = nullptr, DWORD flag = 0);

  HWND GetHWND() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  void ShowWindow(bool bShow = true, bool bTakeFocus = true);
  // Posts WM_CLOSE with the code as wParam; the window closes on its own turn.
  void Close(UINT nRet = 1);
  // Shows the window and runs a nested message loop until the window is destroyed, with its
  // owner disabled meanwhile. The owner is enabled again when the window receives WM_CLOSE
  // or WM_DESTROY, before the window goes, so the activation can return to it (and disabled
  // again when the window refuses to close); an owner that was already disabled stays so.
  // Answers the wParam of the last WM_CLOSE (the code given to Close), 0 when the window went
  // without one. A WM_QUIT ends the loop and is posted again for the loop outside. The object
  // may be deleted while the loop runs (with its window): nothing of it is touched after.
  // Under the manual clock of the test hooks the loop lasts only while messages wait: then
  // the call answers 0 and the run stays in effect, the owner disabled, until the window goes.
  UINT ShowModal();
  LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
  void ResizeClient(int cx = -1, int cy = -1);

 protected:
  virtual LPCTSTR GetWindowClassName() const = 0;
  virtual LPCTSTR GetSuperClassName() const { return nullptr; }
  virtual UINT GetClassStyle() const { return CS_DBLCLKS; }
  virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
  virtual void OnFinalMessage(HWND hWnd);

  bool RegisterWindowClass();
  // A window whose GetSuperClassName names a registered class gets a class of its own
  // built from that one (its extra bytes kept), and the default handling of its messages
  // is that class's procedure.
  bool RegisterSuperclass();
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = nullptr;
  WNDPROC m_OldWndProc = DefWindowProcW;
  bool m_bSimpleReposition = false;
};

}  // namespace DuiLib
