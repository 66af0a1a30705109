#include "account/signin/LoginFBDlg.h"

#include "duilib/HighDpi.h"
#include "host/IWebLoginHelper.h"
#include "host/IYLPTAppAPI.h"
#include "module/YLPTUI.h"
#include "win32/Win32.h"

CLoginFBDlg::~CLoginFBDlg() {
  // The window goes with its object (and with it the child and the backend's browser).
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

IWebLoginHelper* CLoginFBDlg::Helper() {
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr;
  return app ? app->GetWebLoginHelper() : nullptr;
}

HWND CLoginFBDlg::BrowserWindow(IWebLoginHelper* helper) {
  HWND browser = helper ? helper->GetBrowserWindow() : nullptr;
  return browser && ::IsWindow(browser) ? browser : nullptr;
}

HWND CLoginFBDlg::GetChildWindow() const {
  return m_pChild && m_pChild->IsWindow() ? m_pChild->m_hWnd : nullptr;
}

HWND CLoginFBDlg::Create(HWND parent, const RECT& rc) {
  // A child window has its top-level window's DPI; without a parent, the rectangle's.
  int dpi = parent && ::IsWindow(parent) ? static_cast<int>(::GetDpiForWindow(parent))
                                         : DuiLib::CHighDpi::GetDpiFromRect(rc);
  SetDpi(dpi);
  RECT place = rc;
  if (GetScaleFactor() != 100) place = DuiLib::CHighDpi::ToPixel(rc, GetDpi());
  return DuiLib::CWindowImplBase::Create(parent, place, nullptr, kHostStyle);
}

LRESULT CLoginFBDlg::OnCreate(UINT, WPARAM, LPARAM, BOOL& bHandled) {
  bHandled = FALSE;
  if (!m_pChild) m_pChild = std::make_unique<CWebBrowseDlg>();
  if (!m_pChild->IsWindow()) {
    m_pChild->SetDpi(GetDpi());
    m_pChild->Create(m_hWnd, RECT{}, kChildTitle, kHostStyle);
  }
  if (m_pChild->IsWindow()) {
    m_pChild->ShowWindow(SW_SHOW);
    ::SetParent(m_pChild->m_hWnd, m_hWnd);
    // The child follows the host's DPI.
    m_pChild->SetDpiParentWnd(this);
  }
  return 0;
}

LRESULT CLoginFBDlg::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) {
  bHandled = FALSE;
  if (IWebLoginHelper* helper = Helper()) helper->CloseBrowser();
  if (m_pChild && m_pChild->IsWindow()) m_pChild->DestroyWindow();
  m_pChild.reset();
  return 0;
}

LRESULT CLoginFBDlg::OnClose(UINT, WPARAM, LPARAM, BOOL& bHandled) {
  // Default processing goes on and destroys the window after it is hidden.
  bHandled = FALSE;
  ::ShowWindow(m_hWnd, SW_HIDE);
  return 0;
}

LRESULT CLoginFBDlg::OnSize(UINT, WPARAM, LPARAM, BOOL& bHandled) {
  bHandled = FALSE;
  FitBrowser();
  return 0;
}

void CLoginFBDlg::OnDpiChanged(int newDpi, int) {
  SetDpi(newDpi);
  FitBrowser();
}

bool CLoginFBDlg::PrepareBrowser() {
  HWND child = GetChildWindow();
  IWebLoginHelper* helper = Helper();
  if (!child || !helper) return false;
  if (!BrowserWindow(helper)) helper->CreateBrowser(child);
  return BrowserWindow(helper) && helper->IsBrowserReady() != 0;
}

void CLoginFBDlg::ActivateBrowser() {
  IWebLoginHelper* helper = Helper();
  if (BrowserWindow(helper)) helper->ActivateBrowser(1);
}

void CLoginFBDlg::FitBrowser() {
  IWebLoginHelper* helper = Helper();
  HWND child = GetChildWindow();
  if (!BrowserWindow(helper) || !m_hWnd || !::IsWindow(m_hWnd) || !child) return;
  // The client rectangle is in pixels at the host's own scale already, which is what the
  // child's place takes.
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  SetChildPos(client.left, client.top, client.right - client.left, client.bottom - client.top,
              SWP_NOZORDER);
  helper->AttachBrowser(child);
}

void CLoginFBDlg::ReattachBrowser() {
  IWebLoginHelper* helper = Helper();
  HWND child = GetChildWindow();
  if (!BrowserWindow(helper) || !child) return;
  SetChildPos(0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  helper->AttachBrowser(child);
}

void CLoginFBDlg::RefreshChild() {
  if (!GetChildWindow()) return;
  SetChildPos(0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
}

BOOL CLoginFBDlg::SetChildPos(int x, int y, int cx, int cy, UINT flags) {
  HWND child = GetChildWindow();
  if (!child) return FALSE;
  DuiLib::CHighDpi::SetPositionFlag(TRUE);
  BOOL moved = ::SetWindowPos(child, nullptr, x, y, cx, cy, flags);
  DuiLib::CHighDpi::RestorePositionFlag();
  return moved;
}
