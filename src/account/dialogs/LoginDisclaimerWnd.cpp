#include "account/dialogs/LoginDisclaimerWnd.h"

#include <map>

#include "host/ILoginFlowService.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

namespace {

constexpr int kLdwDeclinedEvent = 60;
constexpr int kLdwAcceptedEvent = 63;

void LdwReport(bool accepted) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  if (ILoginFlowService* flow = app->GetLoginFlowService()) {
    if (accepted) flow->AcceptDisclaimer();
    else flow->DeclineDisclaimer();
  }
  SendWebServiceRequest(0, 4, 40, accepted ? kLdwAcceptedEvent : kLdwDeclinedEvent, {});
}

}  // namespace

CLoginDisclaimerWnd::CLoginDisclaimerWnd() : CShadowImpl<CLoginDisclaimerWnd>(true) {}

CLoginDisclaimerWnd::~CLoginDisclaimerWnd() = default;

LRESULT CLoginDisclaimerWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  ProcessShadowMessage(m_hWnd, uMsg, wParam, lParam);
  return RichMsgBox::HandleMessage(uMsg, wParam, lParam);
}

void CLoginDisclaimerWnd::OnCancelAction() {
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  LdwReport(false);
}

void CLoginDisclaimerWnd::OnOkAction() {
  ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  LdwReport(true);
}
