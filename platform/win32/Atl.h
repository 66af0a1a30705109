#pragma once
// The message-map face of the window templates outside the DirectUI library: an object that
// takes part in a window's message handling answers ProcessWindowMessage, and a window
// chains such objects into its own handling (map id 0 is the default map). CWindow wraps a
// handle; CWindowImplRoot<CWindow> is a native window implemented by an object: the window
// is made of a class registered for such windows, each of its messages goes to the object's
// message map, and what the map leaves to the default procedure.

#include "win32/WinTypes.h"
#include "win32/WinUser.h"

namespace ATL {

class CMessageMap {
 public:
  virtual ~CMessageMap() = default;
  // TRUE when the message was handled; lResult then holds the answer.
  virtual BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                    LRESULT& lResult, DWORD dwMsgMapID) = 0;
};

// A window handle and the calls made on it; it owns nothing.
class CWindow {
 public:
  CWindow(HWND hWnd = nullptr) : m_hWnd(hWnd) {}
  operator HWND() const { return m_hWnd; }

  BOOL IsWindow() const;
  BOOL IsWindowVisible() const;
  BOOL DestroyWindow();
  BOOL ShowWindow(int cmdShow);
  BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
  BOOL SetWindowPos(HWND insertAfter, const RECT* rc, UINT flags);
  BOOL GetWindowRect(RECT* rc) const;
  BOOL GetClientRect(RECT* rc) const;
  HWND GetParent() const;
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

  HWND m_hWnd;
};

// The part of a window implementation that does not depend on its base: which object a
// window's messages go to.
class CWindowImplRootBase : public CMessageMap {
 public:
  // The procedure windows of this implementation are made with.
  virtual WNDPROC GetWindowProc();
  // After the window's last message (WM_NCDESTROY); the object no longer has the window.
  virtual void OnFinalMessage(HWND hWnd);

  // The message being handled (null between messages).
  const MSG* m_pCurrentMsg = nullptr;

 protected:
  // Registers the class (harmless when it exists) with the routing procedure and creates
  // the window of this object; null when it cannot be made or the object has a window.
  HWND CreateImplWindow(LPCWSTR className, HWND parent, const RECT& rc, LPCWSTR text, DWORD style,
                        DWORD exStyle);
  // What the message map leaves to the default: the default window procedure below.
  LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  // Lets go of the window without destroying it: its messages go to DefWindowProcW.
  void Unbind();
  virtual HWND& Handle() = 0;

  WNDPROC m_pfnSuperWindowProc;

  CWindowImplRootBase();
  ~CWindowImplRootBase() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

template <class TBase = CWindow>
class CWindowImplRoot : public TBase, public CWindowImplRootBase {
 public:
  CWindowImplRoot() = default;
  CWindowImplRoot(const CWindowImplRoot&) = delete;
  CWindowImplRoot& operator=(const CWindowImplRoot&) = delete;
  // An object that goes before its window lets go of it first.
  ~CWindowImplRoot() override { Unbind(); }

 protected:
  HWND& Handle() override { return this->m_hWnd; }
};

}  // namespace ATL
