#pragma once
// The shadow a frameless window T casts: a CShadowFrame that the window's own messages
// create, place, show, hide and destroy. T hands each message to ProcessShadowMessage
// before its own handling; nothing is consumed, so T still sees every message.

#include <memory>

#include "mainframe/ResourceIds.h"
#include "mainframe/ShadowFrame.h"
#include "win32/WinUser.h"

template <class T>
class CShadowImpl {
 public:
  explicit CShadowImpl(bool bEnableShadow = true) : m_bEnableShadow(bEnableShadow) {}
  virtual ~CShadowImpl() = default;
  CShadowImpl(const CShadowImpl&) = delete;
  CShadowImpl& operator=(const CShadowImpl&) = delete;

  // The shadow picture, its corners in the picture and how far it reaches outside the
  // window (left, top, right, bottom); a window with a shadow of its own answers its own.
  virtual LPCWSTR GetShadowImage(RECT* corners, RECT* margins) {
    *corners = RECT{11, 14, 12, 14};
    *margins = *corners;
    return mainframe_res::kImageDefaultShadow;
  }

  // Always FALSE: the window goes on with the message.
  BOOL ProcessShadowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
      case WM_CREATE: CreateShadow(hWnd); break;
      case WM_DESTROY: DestroyShadow(); break;
      case WM_WINDOWPOSCHANGED:
        if (m_pShadow) {
          m_pShadow->UpdatePosition(TRUE);
          // A window shown or hidden by SetWindowPos hears no WM_SHOWWINDOW.
          const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
          if (pos && (pos->flags & SWP_SHOWWINDOW)) ShowShadow(true);
          if (pos && (pos->flags & SWP_HIDEWINDOW)) ShowShadow(false);
        }
        break;
      case WM_SHOWWINDOW: ShowShadow(wParam != 0); break;
      default: break;
    }
    return FALSE;
  }
  // For a window that knows its own handle (T::GetHWND).
  BOOL ProcessShadowMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return ProcessShadowMessage(static_cast<T*>(this)->GetHWND(), uMsg, wParam, lParam);
  }

  bool IsShadowEnabled() const { return m_bEnableShadow; }

 private:
  friend class CShadowImplTestApi;
  // The frame made at WM_CREATE, which only tests reach.
  CShadowFrame* GetShadowFrame() const { return m_pShadow.get(); }

  void CreateShadow(HWND owner) {
    if (!m_bEnableShadow || m_pShadow) return;
    RECT corners{}, margins{};
    LPCWSTR image = GetShadowImage(&corners, &margins);
    auto shadow = std::make_unique<CShadowFrame>();
    shadow->Init(image, corners, margins);
    shadow->SetOwner(owner);
    RECT rc{};
    shadow->GetShadowRect(&rc);
    if (!shadow->Create(owner, rc, CShadowFrame::kWindowName, CShadowFrame::kWindowStyle,
                        CShadowFrame::kWindowExStyle))
      return;
    m_pShadow = std::move(shadow);
  }
  void DestroyShadow() {
    // The frame's window may have gone already, with the owner's other owned windows.
    m_pShadow.reset();
  }
  void ShowShadow(bool show) {
    if (m_pShadow && m_pShadow->IsWindow())
      m_pShadow->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
  }

  std::unique_ptr<CShadowFrame> m_pShadow;
  bool m_bEnableShadow;
};
