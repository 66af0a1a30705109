// The about dialog and the crash report prompt of the window container: one object each,
// kept between shows, whose window comes and goes with each show and close.

#include "account/ResourceIds.h"
#include "account/dialogs/AboutDlgEx.h"
#include "account/dialogs/ReportCrashWnd.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowAboutDlg(HWND owner) {
  // A dialog already up is only brought forward; asking again makes nothing new.
  if (HWND open = wnd_pattern::LiveHandle(m_pAboutDlg)) {
    RaiseWindow(open);
    return;
  }
  if (owner && !::IsWindow(owner)) return;
  HWND hwnd = wnd_pattern::Reuse(
      m_pAboutDlg,
      {owner, Skarn::LoadResStringEx(account_res::kStringAboutTitle), kStyleDialog, kExStyleEdge});
  if (!hwnd) return;
  Skarn::CenterWindowFromParent(hwnd, owner);
  ::ShowWindow(hwnd, SW_SHOW);
  RaiseWindow(hwnd);
}

void CYLWndContainer::ShowReportCrashWnd() {
  HWND hwnd = wnd_pattern::Reuse(
      m_pReportCrashWnd, {nullptr, Skarn::LoadResStringEx(account_res::kStringCrashPromptCaption),
                          kStyleDialog, kExStyleEdgeTopmost});
  if (!hwnd) return;
  wnd_pattern::CenterOnOwner(hwnd);
  ::ShowWindow(hwnd, SW_SHOWNORMAL);
}
