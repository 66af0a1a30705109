#include "meetings/dialogs/WaitingPromoteWndEx.h"

#include <string_view>

#include "meetings/ResourceIds.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kPromoteWindowProperty[] = u"KAVOIMWND";
constexpr int kSpinFrames = 60;
constexpr UINT kSpinPeriodMs = 20;

}  // namespace

CWaitingPromoteWndEx::CWaitingPromoteWndEx() = default;
CWaitingPromoteWndEx::~CWaitingPromoteWndEx() = default;

LPCTSTR CWaitingPromoteWndEx::GetWindowClassName() const { return u"kWaitPromoteWndClass"; }

UINT CWaitingPromoteWndEx::GetSkinRes() { return meetings_res::kLayoutWaitingPromoteWnd; }

DuiLib::CControlUI* CWaitingPromoteWndEx::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == u"AnimateButton")
    return new Skarn::AnimateButtonUI();
  return nullptr;
}

void CWaitingPromoteWndEx::InitWindow() {
  SetPropW(m_hWnd, kPromoteWindowProperty, reinterpret_cast<HANDLE>(1));
  InitControls();
}

void CWaitingPromoteWndEx::InitControls() {
  auto* control = m_pm.FindControl(u"btn_join");
  m_pJoinButton =
      control ? static_cast<Skarn::AnimateButtonUI*>(control->GetInterface(u"AnimateButton"))
              : nullptr;
  if (!m_pJoinButton) {
    OutputDebugStringW(u"CWaitingPromoteWndEx::InitControls - no btn_join\n");
    return;
  }
  m_pJoinButton->SetText(Skarn::LoadResStringEx(meetings_res::kStringWaitingJoin, -1));
  m_pJoinButton->SetAnimationImage(meetings_res::kImageRejoiningSpinning, kSpinFrames,
                                   RECT{0, 0, 0, 0}, kSpinPeriodMs, 0);
  m_pJoinButton->StartAnimation();
}

// Left of the caption's left inset and from its right inset on is client area; between
// them the caption band drags the window.
LRESULT CWaitingPromoteWndEx::HitTest(LPARAM lParam) {
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(m_hWnd, &pt);
  RECT client = {};
  GetClientRect(m_hWnd, &client);
  RECT caption = m_pm.GetCaptionRect();
  if (pt.x < client.left + caption.left || pt.x >= client.right - caption.right) return HTCLIENT;
  if (pt.y >= caption.top && pt.y < caption.bottom) return HTCAPTION;
  return HTCLIENT;
}

LRESULT CWaitingPromoteWndEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT: return 0;
    case WM_NCACTIVATE:
      if (IsIconic(m_hWnd)) break;
      return wParam ? FALSE : TRUE;
    case WM_NCHITTEST: return HitTest(lParam);
    case WM_DESTROY: m_pJoinButton = nullptr; break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
