// The captcha window of the window container: one object, refilled for every captcha the
// app module asks during a sign-in; its window is made again after each close.

#include "account/ResourceIds.h"
#include "account/dialogs/CaptchaCheckWnd.h"
#include "host/CaptchaRecord.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// A dialog with an edge, top-most, without an owner.
constexpr DWORD kCcnStyle = 0x86C80000;
constexpr DWORD kCcnExStyle = 0x108;

}  // namespace

void CYLWndContainer::ShowCaptchaWnd(int /*unused*/, const tagCaptchaRecord* record) {
  if (!m_pCaptchaWnd) m_pCaptchaWnd = new CCaptchaCheckWnd;
  CCaptchaCheckWnd* window = m_pCaptchaWnd;
  HWND hwnd = window->GetHWND();
  bool created = false;
  if (!hwnd || !::IsWindow(hwnd)) {
    hwnd = window->Create(nullptr, Skarn::LoadResStringEx(account_res::kStringCaptchaWindowText),
                          kCcnStyle, kCcnExStyle);
    if (!hwnd || !::IsWindow(hwnd)) return;
    created = true;
  }
  if (record) window->SetCaptcha(*record);
  // A window the user already moved stays where it is for the next captcha.
  if (created) Skarn::CenterWindowFromParent(hwnd, GetActiveMainHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
}
