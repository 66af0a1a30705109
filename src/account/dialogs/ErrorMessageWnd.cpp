#include "account/dialogs/ErrorMessageWnd.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kEmwShadowImage[] = u"Menu_bk_default.png";
constexpr int kEmwShadowMetric = 13;

}  // namespace

CErrorMessageWnd::CErrorMessageWnd() : CShadowImpl<CErrorMessageWnd>(true) {}

CErrorMessageWnd::~CErrorMessageWnd() = default;

LPCTSTR CErrorMessageWnd::GetWindowClassName() const { return u"TKErrorMessageWndClass"; }

UINT CErrorMessageWnd::GetSkinRes() { return account_res::kLayoutErrorMessageWnd; }

LPCWSTR CErrorMessageWnd::GetShadowImage(RECT* corners, RECT* margins) {
  *corners = RECT{kEmwShadowMetric, kEmwShadowMetric, kEmwShadowMetric, kEmwShadowMetric};
  *margins = *corners;
  return kEmwShadowImage;
}

void CErrorMessageWnd::SetTexts(const Vrel::CStringW& typeText, const Vrel::CStringW& description) {
  if (!m_pType || !m_pDescription) return;
  m_pType->SetText(typeText);
  m_pDescription->SetText(description);
}

LRESULT CErrorMessageWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  ProcessShadowMessage(m_hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pType = m_pDescription = nullptr;
      m_pConfirm = nullptr;
      m_bDragging = false;
      break;
    case WM_KEYDOWN:
      if ((wParam == VK_RETURN || wParam == VK_ESCAPE) && ::IsWindow(m_hWnd) &&
          ::IsWindowVisible(m_hWnd)) {
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
      // Not consumed: the button under the pointer still hears its press.
      OnLeftButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      break;
    case WM_MOUSEMOVE:
      if (m_bDragging) OnMouseMove(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      break;
    case WM_LBUTTONUP: m_bDragging = false; break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CErrorMessageWnd::OnLeftButtonDown(POINT pt) {
  m_dragStart = pt;
  const bool onButton = m_pConfirm && ::PtInRect(&m_pConfirm->GetPos(), pt);
  m_bDragging = !onButton;
}

void CErrorMessageWnd::OnMouseMove(POINT pt) {
  const int dx = pt.x - m_dragStart.x;
  const int dy = pt.y - m_dragStart.y;
  if (dx == 0 && dy == 0) return;
  RECT rc{};
  ::GetWindowRect(m_hWnd, &rc);
  ::OffsetRect(&rc, dx, dy);
  // The pointer keeps its place in the window, so the recorded point stays valid.
  ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

void CErrorMessageWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_pConfirm && m_pConfirm)
    ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CErrorMessageWnd::InitWindow() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pType, u"lb_error_type", u"Label");
  bind(m_pDescription, u"lb_error_description", u"Label");
  bind(m_pConfirm, u"btn_confirm", u"Button");
  if (m_pConfirm) m_pConfirm->SetText(module_res::Text(account_res::kStringErrorConfirm));
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
}
