#include "account/dialogs/CommonConnectingWnd.h"

#include <string_view>

#include "account/ResourceIds.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kConnectingSpinnerImage[] =
    u"res='g_waiting.svg|x1.33|r%d' restype='tkimgres' highcontrast_coloradaptive='true'";

}  // namespace

CCommonConnectingWnd::CCommonConnectingWnd() = default;
CCommonConnectingWnd::~CCommonConnectingWnd() = default;

LPCTSTR CCommonConnectingWnd::GetWindowClassName() const { return u"kCommonConnectingWndClass"; }

UINT CCommonConnectingWnd::GetSkinRes() { return account_res::kLayoutCommonConnectingWnd; }

DuiLib::CControlUI* CCommonConnectingWnd::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == u"AnimateWaitingImg")
    return new Skarn::CAnimateWaitingImg();
  return nullptr;
}

void CCommonConnectingWnd::InitWindow() {
  DuiLib::CControlUI* waiting = m_pm.FindControl(u"gif_waiting");
  m_pWaiting =
      waiting ? static_cast<Skarn::CAnimateWaitingImg*>(waiting->GetInterface(u"AnimateWaitingImg"))
              : nullptr;
  if (m_pWaiting) {
    m_pWaiting->SetCustomBkImage(kConnectingSpinnerImage);
    m_pWaiting->Start();
  }
  m_pConnecting = m_pm.FindControl(u"lb_connecting");
  if (m_pConnecting)
    m_pConnecting->SetText(Skarn::LoadResStringEx(account_res::kStringConnecting, -1));
}

// Escape reaches the window as its default cancel too; it closes nothing here.
void CCommonConnectingWnd::OnDefaultCancel() {}

LRESULT CCommonConnectingWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CLOSE: return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) return 0;
      break;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4) return 0;
      break;
    case WM_DESTROY:
      m_pWaiting = nullptr;
      m_pConnecting = nullptr;
      break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
