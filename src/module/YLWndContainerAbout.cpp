// The about dialog and the crash report prompt of the window container: one object each,
// kept between shows, whose window comes and goes with each show and close.

#include "account/ResourceIds.h"
#include "account/dialogs/AboutDlgEx.h"
#include "account/dialogs/ReportCrashWnd.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kAbcDialogStyle = 0x86C80000;
constexpr DWORD kAbcAboutExStyle = WS_EX_WINDOWEDGE;
constexpr DWORD kAbcCrashExStyle = WS_EX_TOPMOST | WS_EX_WINDOWEDGE;

}  // namespace

void CYLWndContainer::ShowAboutDlg(HWND owner) {
  if (m_pAboutDlg && ::IsWindow(m_pAboutDlg->GetHWND())) {
    RaiseWindow(m_pAboutDlg->GetHWND());
    return;
  }
  if (owner && !::IsWindow(owner)) return;
  if (!m_pAboutDlg) m_pAboutDlg = new CAboutDlgEx;
  HWND hwnd = m_pAboutDlg->Create(owner, Skarn::LoadResStringEx(account_res::kStringAboutTitle),
                                  kAbcDialogStyle, kAbcAboutExStyle);
  if (!hwnd) return;
  Skarn::CenterWindowFromParent(hwnd, owner);
  ::ShowWindow(hwnd, SW_SHOW);
  RaiseWindow(hwnd);
}

void CYLWndContainer::ShowReportCrashWnd() {
  if (!m_pReportCrashWnd) m_pReportCrashWnd = new CReportCrashWnd;
  HWND hwnd = m_pReportCrashWnd->GetHWND();
  if (!hwnd || !::IsWindow(hwnd)) {
    hwnd = m_pReportCrashWnd->Create(nullptr,
                                     Skarn::LoadResStringEx(account_res::kStringCrashPromptCaption),
                                     kAbcDialogStyle, kAbcCrashExStyle);
    if (!hwnd) return;
  }
  Skarn::CenterWindowFromParent(hwnd, nullptr);
  ::ShowWindow(hwnd, SW_SHOWNORMAL);
}
