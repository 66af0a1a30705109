/*
 * Keeps one native window and swaps its content by page number. InitWindow binds the layout's
 * named controls, centres the window and opens page 0; ShowPage then looks a page up in a table,
 * hands its panel to ShowPanel and applies its size. The bound pointers are the state these steps
 * share: they are null before binding and again after WM_DESTROY, so they are tested before use.
 * OnFinalMessage ends the object's life.
 */
#include "account/FTEWindowEx.h"

#include <string>

#include "account/ResourceIds.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/EditionHook.h"
#include "module/ShortcutMgr.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kWindowProperty[] = u"KAVOIMWND";

// Must stay in the order of the Panel enumeration, because InitControls stores the control of name
// i in m_pPanels[i]; index 2 is both kPanelSso and "panel_sso".
constexpr const WCHAR* kPanelNames[CFTEWindowEx::kPanelCount] = {
    u"panel_loginstart", u"panel_loginbk",          u"panel_sso",
    u"panel_waiting",    u"panel_age_verification", u"panel_mfa_authen_app",
};

// Panel and size (logical pixels; 0: the window keeps its size) of each page. The web
// sign-in pages 1 to 3 cover the window with the embedded host and show no panel; page 1
// takes its size from the stored window size, which arrives with that host.
struct PageRow {
  int panel;
  int width;
  int height;
};
// The index is the page number, so rows can't be reordered. Page 7 gives the single-sign-on panel
// at 600 by 400; page 12 gives the multi-factor panel and leaves the size alone.
constexpr PageRow kPages[CFTEWindowEx::kLastPage + 1] = {
    {CFTEWindowEx::kPanelStart, 600, 400},   {CFTEWindowEx::kPanelCount, 0, 0},
    {CFTEWindowEx::kPanelCount, 650, 650},   {CFTEWindowEx::kPanelCount, 700, 450},
    {CFTEWindowEx::kPanelSignIn, 600, 400},  {CFTEWindowEx::kPanelWaiting, 600, 400},
    {CFTEWindowEx::kPanelWaiting, 600, 400}, {CFTEWindowEx::kPanelSso, 600, 400},
    {CFTEWindowEx::kPanelSignIn, 0, 0},      {CFTEWindowEx::kPanelAge, 0, 0},
    {CFTEWindowEx::kPanelMfa, 0, 0},         {CFTEWindowEx::kPanelMfa, 0, 0},
    {CFTEWindowEx::kPanelMfa, 0, 0},         {CFTEWindowEx::kPanelMfa, 0, 0},
};

IYLPTAppAPI* AppModule() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetAppAPI() : nullptr;
}

}  // namespace

CFTEWindowEx::CFTEWindowEx() { ResetControlPointers(); }

// Leaving the hub is the handler base's own work; the window is gone by now.
CFTEWindowEx::~CFTEWindowEx() = default;

LPCTSTR CFTEWindowEx::GetWindowClassName() const { return u"TKFTEWndClass"; }

UINT CFTEWindowEx::GetSkinRes() { return account_res::kLayoutSignInWindow; }

LRESULT CFTEWindowEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    // Breaks out instead of returning, so the base class still handles the destruction.
    case WM_DESTROY: ResetControlPointers(); break;
    case WM_HOTKEY: CShortcutMgr::GetInstance()->OnHotKey(uMsg, wParam, lParam); return 0;
    case kMsgRefreshPage:
      ++m_nRefreshRequests;
      // Going through the signed INT_PTR keeps a negative page negative: a wParam made from -1 is
      // stored as -1.
      m_nLastRefreshPage = static_cast<int>(static_cast<INT_PTR>(wParam));
      return 0;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CFTEWindowEx::OnFinalMessage(HWND hWnd) {
  // The base runs first, while the object is whole; after the delete below no member may be
  // touched, and the object must have come from new.
  CKUIWindowBaseImpl::OnFinalMessage(hWnd);
  // The container holds a plain pointer to this object; it must not outlive the object.
  CYLWndContainer::GetInstance()->OnSignInWindowDestroyed(this);
  delete this;
}

void CFTEWindowEx::OnNotify(DuiLib::TNotifyUI& msg) { CKUIWindowBaseImpl::OnNotify(msg); }

DuiLib::CControlUI* CFTEWindowEx::CreateControl(LPCTSTR pstrClass) {
  return CreateCommonControl(pstrClass);
}

void CFTEWindowEx::InitWindow() {
  ::SetPropW(m_hWnd, kWindowProperty, reinterpret_cast<HANDLE>(1));
  // Has to precede ShowPage, since ShowPanel can only switch panels that are already bound.
  InitControls();
  RestoreAndCenterWindow();
  ShowPage(0, 0);
}

bool CFTEWindowEx::HasPaintManager() const {
  return m_hWnd && m_pm.GetPaintWindow() == m_hWnd && m_pm.GetRoot();
}

template <class T>
T* CFTEWindowEx::Bind(LPCTSTR name) {
  // The cast also gives null for a control of another class, so the "missing" line can mean a
  // wrong type as well as a wrong name.
  T* control = dynamic_cast<T*>(m_pm.FindControl(name));
  if (!control) {
    std::u16string line =
        u"Sign-in window: control \"" + std::u16string(name) + u"\" missing from the layout\n";
    ::OutputDebugStringW(line.c_str());
  }
  return control;
}

void CFTEWindowEx::InitControls() {
  if (!HasPaintManager()) return;
  for (int i = 0; i < kPanelCount; ++i) m_pPanels[i] = Bind<DuiLib::CControlUI>(kPanelNames[i]);
  m_pEditSso = Bind<DuiLib::CEditUI>(u"edit_sso");
  m_pLbGetCompanyDomain = Bind<DuiLib::CLabelUI>(u"lb_getcopmanydomain");
  m_pSsoComboDomains = Bind<DuiLib::CControlUI>(u"sso_combo_domains");
  m_pCtrlPrivacyDiv = Bind<DuiLib::CControlUI>(u"ctrl_privacy_div");
  m_pLbPhoneMessageLogin = Bind<DuiLib::CLabelUI>(u"lb_phonemessage_login");
  m_pLbInactiveLogout = Bind<DuiLib::CLabelUI>(u"lb_inactive_logout");
  if (m_pLbInactiveLogout) m_pLbInactiveLogout->SetVisible(false);
}

void CFTEWindowEx::ResetControlPointers() {
  for (DuiLib::CControlUI*& panel : m_pPanels) panel = nullptr;
  m_pEditSso = nullptr;
  m_pLbGetCompanyDomain = nullptr;
  m_pSsoComboDomains = nullptr;
  m_pCtrlPrivacyDiv = nullptr;
  m_pLbPhoneMessageLogin = nullptr;
  m_pLbInactiveLogout = nullptr;
}

DuiLib::CControlUI* CFTEWindowEx::GetPanel(int panel) const {
  return panel >= 0 && panel < kPanelCount ? m_pPanels[panel] : nullptr;
}

void CFTEWindowEx::ShowWindow(int nCmdShow) {
  if (!::IsWindow(m_hWnd)) return;
  IYLPTAppAPI* app = AppModule();
  // The requested command is dropped, not remembered; a caller must ask again once the interface
  // may show.
  if (app && app->IsUIHidden()) {
    ::ShowWindow(m_hWnd, SW_HIDE);
    return;
  }
  ::ShowWindow(m_hWnd, nCmdShow);
}

void CFTEWindowEx::RestoreAndCenterWindow() {
  if (!::IsWindow(m_hWnd)) return;
  if (::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd)) ::ShowWindow(m_hWnd, SW_RESTORE);
  Skarn::CenterWindowFromParent(m_hWnd, nullptr);
}

void CFTEWindowEx::ShowPage(int page, int flag) {
  bool handled = false;
  // When the hook sets handled, the page is not recorded here and neither panel nor size changes.
  InvokeEditionHook(2, 47, 3, this, page, &handled);
  if (handled) return;
  // Recorded before the range test: after ShowPage(14, 0) GetCurrentPage answers 14 while the
  // former panel stays on screen.
  m_nCurPage = page;
  if (page < 0 || page > kLastPage) return;
  // The flag picks the focused input of the multi-factor pages, which arrive later.
  (void)flag;
  const PageRow& row = kPages[page];
  ShowPanel(row.panel);
  if (row.width > 0 && ::IsWindow(m_hWnd)) {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(row.width), m_pm.ToPixel(row.height),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CFTEWindowEx::ShowPanel(int panel) {
  for (int i = 0; i < kPanelCount; ++i)
    if (m_pPanels[i]) m_pPanels[i]->SetVisible(i == panel);
}

void CFTEWindowEx::SetNoticeText(const WCHAR* text) { m_strInactiveLogoutMsg = text ? text : u""; }

void CFTEWindowEx::ShowNotice(BOOL show) {
  // Asking to show with no stored message changes nothing, so a notice already visible stays. A
  // message that finds no label is still dropped below.
  if (show && !m_strInactiveLogoutMsg.IsEmpty()) {
    if (m_pLbInactiveLogout) {
      m_pLbInactiveLogout->SetText(m_strInactiveLogoutMsg);
      m_pLbInactiveLogout->SetVisible(true);
    }
  } else if (!show && m_pLbInactiveLogout) {
    m_pLbInactiveLogout->SetText(u"");
    m_pLbInactiveLogout->SetVisible(false);
  }
  // Shown at most once per message.
  m_strInactiveLogoutMsg.Empty();
}

// This overload serves the notification interface; the TNotifyUI overload above passes control
// events to the base.
void CFTEWindowEx::OnNotify(UINT, WPARAM, LPARAM) {}
void CFTEWindowEx::OnTimer(Vrel::CTimerID*) {}
void CFTEWindowEx::OnUIEvent(int, WPARAM, LPARAM, LRESULT*) {}
LRESULT CFTEWindowEx::OnUIEventEx(int, WPARAM, LPARAM, LPARAM) { return 0; }
