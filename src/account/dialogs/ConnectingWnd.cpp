#include "account/dialogs/ConnectingWnd.h"

#include "account/ResourceIds.h"
#include "host/DirectShareParam.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/ModuleAccessors.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// The direct-share states in which no share runs.
constexpr int kShareStateNone = 0;
constexpr int kShareStateEnded = 50;

}  // namespace

CConnectingWnd::CConnectingWnd() = default;
CConnectingWnd::~CConnectingWnd() = default;

LPCTSTR CConnectingWnd::GetWindowClassName() const { return u"kConnectingWndClass"; }

UINT CConnectingWnd::GetSkinRes() { return account_res::kLayoutConnectingWnd; }

void CConnectingWnd::InitWindow() {
  ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE,
                      ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
  ::SetLayeredWindowAttributes(m_hWnd, 0, 255, LWA_ALPHA);
  ::SetPropW(m_hWnd, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
  m_pInfo = m_pm.FindControl(u"lb_waitinginfo");
  if (m_pInfo) m_pInfo->SetText(Skarn::LoadResStringEx(account_res::kStringConnecting, -1));
  ::SetWindowTextW(m_hWnd, Skarn::LoadResStringEx(account_res::kStringConnectingWindowName, -1));
}

void CConnectingWnd::StopRunningShare() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
  if (!meeting) return;
  int state = meeting->GetMeetingSubState();
  if (state == kShareStateNone || state == kShareStateEnded) return;
  DirectShareParam stop(DirectShareParam::kStop);
  meeting->SendDirectShareCommand(stop);
}

LRESULT CConnectingWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_CLOSE: StopRunningShare(); break;  // the close goes on
    case WM_DESTROY: m_pInfo = nullptr; break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
