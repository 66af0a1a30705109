#pragma once
// A minimal native window implementation for windows that are not DirectUI windows (the
// tray window, a browser host): class registration, creation, a message map, and the
// final message after WM_NCDESTROY.

#include "win32/WinTypes.h"

namespace DuiLib {

class CWindowImplBase {
 public:
  CWindowImplBase() = default;
  virtual ~CWindowImplBase();
  CWindowImplBase(const CWindowImplBase&) = delete;
  CWindowImplBase& operator=(const CWindowImplBase&) = delete;

  HWND Create(HWND hWndParent, const RECT& rc, LPCTSTR szWindowName = nullptr, DWORD dwStyle = 0,
              DWORD dwExStyle = 0, HMENU hMenu = nullptr, LPVOID lpCreateParam = nullptr);
  bool DestroyWindow();
  bool IsWindow() const;
  bool ShowWindow(int nCmdShow);
  LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
  bool PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT DefWindowProc(UINT uMsg, WPARAM wParam, LPARAM lParam);
  operator HWND() const { return m_hWnd; }

  // The message map; true when the message was handled (lResult holds the answer).
  virtual BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                    LRESULT& lResult, DWORD dwMsgMapID = 0);
  virtual LPCTSTR GetWndClassName() const = 0;
  virtual void OnFinalMessage(HWND hWnd);

  HWND m_hWnd = nullptr;

 protected:
  // Where every message goes first; the DPI template puts its handling in front.
  virtual LRESULT RouteMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

template <class T, class TBase = CWindowImplBase>
class CWindowImpl : public TBase {
 public:
  LPCTSTR GetWndClassName() const override { return T::GetWndClassNameStatic(); }
};

}  // namespace DuiLib

// Message maps in the platform's usual form.
#define DECLARE_WND_CLASS(name) \
  static LPCTSTR GetWndClassNameStatic() { return name; }
#define BEGIN_MSG_MAP(theClass)                                                                   \
 public:                                                                                          \
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult, \
                            DWORD dwMsgMapID = 0) override {                                      \
    (void)hWnd;                                                                                   \
    (void)dwMsgMapID;                                                                             \
    BOOL bHandled = TRUE;                                                                         \
    (void)bHandled;
#define MESSAGE_HANDLER(msg, func)                  \
  if (uMsg == (msg)) {                              \
    bHandled = TRUE;                                \
    lResult = func(uMsg, wParam, lParam, bHandled); \
    if (bHandled) return TRUE;                      \
  }
#define MESSAGE_RANGE_HANDLER(msgFirst, msgLast, func) \
  if (uMsg >= (msgFirst) && uMsg <= (msgLast)) {       \
    bHandled = TRUE;                                   \
    lResult = func(uMsg, wParam, lParam, bHandled);    \
    if (bHandled) return TRUE;                         \
  }
#define CHAIN_MSG_MAP(theChainClass) \
  if (theChainClass::ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult)) return TRUE;
#define END_MSG_MAP() \
  return FALSE;       \
  }
