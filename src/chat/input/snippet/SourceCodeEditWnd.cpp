#include "chat/input/snippet/SourceCodeEditWnd.h"

#include "chat/input/snippet/SourceCodeEdit.h"
#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

LPCTSTR CSourceCodeEditWnd::GetWindowClassName() const { return u"SourceCodeEditCtrls"; }

LPCTSTR CSourceCodeEditWnd::GetSuperClassName() const { return u"Scintilla"; }

void CSourceCodeEditWnd::OnFinalMessage(HWND) {}

void CSourceCodeEditWnd::Init(DuiLib::CControlUI* owner) {
  m_owner = owner;
  DuiLib::CPaintManagerUI* manager = owner ? owner->GetManager() : nullptr;
  if (manager) manager->AddMessageFilter(this);
  const RECT rc = owner ? owner->GetPos() : RECT{};
  if (!m_hWnd) {
    // The stand-in's window creation takes the rectangle in window pixels, as the control
    // holds it, so no conversion to logical units is made here.
    Create(manager ? manager->GetPaintWindow() : nullptr, u"SourceCodeEdit", WS_CHILD, 0, rc);
  } else {
    SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
  }
  ::ShowWindow(m_hWnd, SW_SHOW);
  m_shown = true;
}

void CSourceCodeEditWnd::ApplyRoundedRegion() {
  RECT rc = {};
  GetWindowRect(m_hWnd, &rc);
  HRGN region = CreateRoundRectRgn(0, 0, rc.right - rc.left + 1, rc.bottom - rc.top + 1,
                                   m_cornerWidth, m_cornerHeight);
  // The window owns the region once it is set; only a refused one is ours to delete.
  if (region && !SetWindowRgn(m_hWnd, region, TRUE)) DeleteObject(region);
}

void CSourceCodeEditWnd::FollowOwner() {
  const RECT& rc = m_owner->GetPos();
  SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CSourceCodeEditWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_DESTROY:
      if (m_owner && m_owner->GetManager()) m_owner->GetManager()->RemoveMessageFilter(this);
      break;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED && (m_cornerWidth != 0 || m_cornerHeight != 0))
        ApplyRoundedRegion();
      break;
    case WM_SETFOCUS:
      ::SendMessageW(GetAncestor(m_hWnd, GA_PARENT), kMsgSourceCodeEditFocused, 0, 0);
      break;
    case WM_CLOSE:
      // Only the owning control ends the editor.
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_TAB && m_owner && m_owner->GetManager()) {
        m_owner->GetManager()->SetNextTabControl((GetKeyState(VK_SHIFT) & 0x8000) == 0);
        return 0;
      }
      break;
    case OCM__BASE + WM_NOTIFY:
      // The host's paint manager hands the component's notifications back to this window.
      if (m_owner) {
        auto* edit = static_cast<CSourceCodeEdit*>(m_owner->GetInterface(u"SourceCodeEdit"));
        if (edit) edit->OnEditorNotify(reinterpret_cast<const SCNotification*>(lParam));
      }
      break;
    default: break;
  }
  return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

LRESULT CSourceCodeEditWnd::MessageHandler(UINT uMsg, WPARAM, LPARAM, bool&) {
  switch (uMsg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_SIZING:
    case WM_MOVING:
      if (m_owner && m_owner->GetManager() && m_hWnd) FollowOwner();
      break;
    default: break;
  }
  return 0;
}
