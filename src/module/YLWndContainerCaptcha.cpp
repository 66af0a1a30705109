// The captcha window of the window container: one object, refilled for every captcha the
// app module asks during a sign-in; its window is made again after each close.

#include "account/ResourceIds.h"
#include "account/dialogs/CaptchaCheckWnd.h"
#include "host/CaptchaRecord.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowCaptchaWnd(int /*unused*/, const tagCaptchaRecord* record) {
  bool created = false;
  HWND hwnd =
      wnd_pattern::Reuse(m_pCaptchaWnd,
                         {nullptr, Skarn::LoadResStringEx(account_res::kStringCaptchaWindowText),
                          kStyleDialog, kExStyleEdgeTopmost},
                         &created);
  if (!hwnd) return;
  if (record) m_pCaptchaWnd->SetCaptcha(*record);
  // A window the user already moved stays where it is for the next captcha.
  if (created) Skarn::CenterWindowFromParent(hwnd, GetActiveMainHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
}
