#include "account/dialogs/ProxySettingWndEx.h"

#include "account/ResourceIds.h"
#include "account/signin/WipingText.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr UINT_PTR kPswStayOnTopTimer = 100;
constexpr UINT kPswStayOnTopMs = 1000;
constexpr UINT kPswTopmostFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
constexpr long kPswMaxPassword = 32767;

}  // namespace

CProxySettingWndEx::CProxySettingWndEx() = default;

CProxySettingWndEx::~CProxySettingWndEx() = default;

LPCTSTR CProxySettingWndEx::GetWindowClassName() const { return u"TKProxySettingWndCls"; }

UINT CProxySettingWndEx::GetSkinRes() { return account_res::kLayoutProxySettingWnd; }

void CProxySettingWndEx::SetProxyInfo(const Vrel::CStringW& host, int port,
                                      const Vrel::CStringW& text) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  m_host = host;
  m_port = port;
  m_info = text;
  if (m_pHostInfo) {
    Vrel::CStringW line = module_res::Formatted(account_res::kStringProxyHostInfo, host);
    if (port != 0) {
      Vrel::CStringW portText;
      portText.Format(u":%d", port);
      line += portText;
    }
    m_pHostInfo->SetText(line);
  }
  if (m_pSettingInfo) m_pSettingInfo->SetText(text);
}

LRESULT CProxySettingWndEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED: {
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      if (button && button == m_pOk) ::PostMessageW(m_hWnd, WM_CLOSE, 1, 0);
      else if (button && button == m_pCancel) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
      return 0;
    }
    case WM_CLOSE: OnClose(wParam); break;
    case WM_TIMER:
      if (wParam == kPswStayOnTopTimer) {
        KeepOnTop();
        return 0;
      }
      break;
    case WM_DESTROY:
      ::KillTimer(m_hWnd, kPswStayOnTopTimer);
      m_pHostInfo = m_pUserLabel = m_pPasswordLabel = m_pSettingInfo = nullptr;
      m_pUser = m_pPassword = nullptr;
      m_pOk = m_pCancel = nullptr;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CProxySettingWndEx::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  ::SetPropW(m_hWnd, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
  const CNamedControlBinder bind(m_pm);
  bind(m_pHostInfo, u"lb_hostinfo", u"Label");
  bind(m_pUserLabel, u"lb_username", u"Label");
  bind(m_pUser, u"edit_username", u"RichEdit");
  bind(m_pPasswordLabel, u"lb_password", u"Label");
  bind(m_pPassword, u"edit_password", u"RichEdit");
  bind(m_pSettingInfo, u"lb_settinginfo", u"Label");
  bind(m_pOk, u"btn_ok", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
  using module_res::Text;
  if (m_pUserLabel) m_pUserLabel->SetText(Text(account_res::kStringProxyUserName));
  if (m_pPasswordLabel) m_pPasswordLabel->SetText(Text(account_res::kStringProxyPassword));
  if (m_pOk) m_pOk->SetText(Text(account_res::kStringProxyOk));
  if (m_pCancel) m_pCancel->SetText(Text(account_res::kStringProxyCancel));
  for (DuiLib::CRichEditUI* edit : {m_pUser, m_pPassword})
    if (edit) edit->SetEventMask(edit->GetEventMask() | ENM_CHANGE);
  UpdateOkState();
  if (m_pUser) m_pUser->SetFocus();
  ::SetTimer(m_hWnd, kPswStayOnTopTimer, kPswStayOnTopMs, nullptr);
}

void CProxySettingWndEx::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_TEXTCHANGED && msg.pSender &&
      (msg.pSender == m_pUser || msg.pSender == m_pPassword))
    UpdateOkState();
}

void CProxySettingWndEx::OnDefaultCancel() { ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CProxySettingWndEx::UpdateOkState() {
  if (!m_pOk) return;
  // Untrimmed on purpose: a password of spaces is still a password.
  const bool filled =
      m_pUser && m_pPassword && m_pUser->GetTextLength() > 0 && m_pPassword->GetTextLength() > 0;
  m_pOk->SetEnabled(filled);
}

void CProxySettingWndEx::OnClose(WPARAM how) {
  m_cancelled = how != 1;
  if (m_hWnd && ::IsWindow(m_hWnd)) Answer();
}

void CProxySettingWndEx::Answer() {
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr;
  if (!app || !m_pUser || !m_pPassword) return;
  const Vrel::CStringW user(m_pUser->GetText().GetData());
  WipingText password;
  ReadEditSecret(m_pPassword, kPswMaxPassword, password);
  app->SetProxyCredentials(m_host, m_port, user, password.c_str(), m_cancelled ? TRUE : FALSE);
  password.Clear();
}

void CProxySettingWndEx::KeepOnTop() {
  RECT rc{};
  if (!::GetWindowRect(m_hWnd, &rc)) return;
  const POINT centre{rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2};
  if (::WindowFromPoint(centre) != m_hWnd)
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kPswTopmostFlags);
}
