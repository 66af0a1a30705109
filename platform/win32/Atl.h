#pragma once
// The message-map face of the window templates outside the DirectUI library: an object that
// takes part in a window's message handling answers ProcessWindowMessage, and a window
// chains such objects into its own handling (map id 0 is the default map). CWindow wraps a
// handle; CWindowImplRoot<CWindow> is a native window implemented by an object: the window
// is made of a class registered for such windows, each of its messages goes to the object's
// message map, and what the map leaves to the default procedure.

#include <cstdint>
#include <string>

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

// Styles that a window of an implementation gets when Create is given none (0).
template <DWORD t_dwStyle = 0, DWORD t_dwExStyle = 0>
class CWinTraits {
 public:
  static DWORD GetWndStyle(DWORD dwStyle) { return dwStyle == 0 ? t_dwStyle : dwStyle; }
  static DWORD GetWndExStyle(DWORD dwExStyle) { return dwExStyle == 0 ? t_dwExStyle : dwExStyle; }
};
using CControlWinTraits = CWinTraits<WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0>;
using CNullTraits = CWinTraits<0, 0>;

// A native window implemented by T: Create registers T's class with the routing procedure
// (a second registration of the name is harmless) and makes T's window, whose messages go
// to T's message map (ProcessWindowMessage) first. T names its class with a static
// GetWndClassNameStatic(); without one the class gets a name of its own, "ATL:" and hex
// digits, one per implementation.
template <class T, class TBase = CWindow, class TWinTraits = CControlWinTraits>
class CWindowImpl : public CWindowImplRoot<TBase> {
 public:
  static LPCWSTR GetWndClassNameStatic() { return nullptr; }

  // Null when the window cannot be made or the object has one already. Without a rectangle
  // the window starts at the origin with no size, for its owner to place it. A style or
  // extended style of 0 takes the traits' one.
  HWND Create(HWND hWndParent, const RECT& rect, LPCWSTR szWindowName = nullptr, DWORD dwStyle = 0,
              DWORD dwExStyle = 0) {
    return this->CreateImplWindow(ClassName(), hWndParent, rect, szWindowName,
                                  TWinTraits::GetWndStyle(dwStyle),
                                  TWinTraits::GetWndExStyle(dwExStyle));
  }
  HWND Create(HWND hWndParent, const RECT* rect = nullptr, LPCWSTR szWindowName = nullptr,
              DWORD dwStyle = 0, DWORD dwExStyle = 0) {
    return Create(hWndParent, rect ? *rect : RECT{0, 0, 0, 0}, szWindowName, dwStyle, dwExStyle);
  }

 private:
  static LPCWSTR ClassName() {
    if (LPCWSTR named = T::GetWndClassNameStatic()) return named;
    // One static per instantiation: its address tells the implementations apart.
    static const char tag = 0;
    static const std::u16string generated = [] {
      static const char16_t digits[] = u"0123456789ABCDEF";
      std::u16string name = u"ATL:";
      const auto value = reinterpret_cast<std::uintptr_t>(&tag);
      for (int shift = static_cast<int>(sizeof(value)) * 8 - 4; shift >= 0; shift -= 4)
        name += digits[(value >> shift) & 0xF];
      return name;
    }();
    return generated.c_str();
  }
};

}  // namespace ATL
