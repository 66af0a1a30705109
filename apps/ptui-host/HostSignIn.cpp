#include "HostSignIn.h"

#include <cstdio>

#include "HostExternalSignIn.h"
#include "HostCaptcha.h"
#include "HostReport.h"
#include "HostSso.h"
#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

// The sample account's password, which only the host knows; the data set holds its salted
// digest. It is typed into the edit and never printed.
constexpr char16_t kDemoPassword[] = u"Quill-demo-2026";
constexpr char16_t kWrongPassword[] = u"not-the-demo-password";

bool ClickNamed(HWND hwnd, const char16_t* name, bool pump = true) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  if (!control || !control->IsVisible()) {
    std::printf("sign-in: %s is not shown\n", pt::Utf16ToUtf8(name).c_str());
    return false;
  }
  ClickControl(hwnd, control);
  if (pump) {
    pt::testing::PumpUntilIdle();
    return true;
  }
  // Only the click itself, so what it started is seen before the backend answers.
  MSG msg;
  while (PeekMessageW(&msg, hwnd, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

bool TypeInto(HWND hwnd, const char16_t* name, std::u16string_view text) {
  if (!ClickNamed(hwnd, name)) return false;
  pt::testing::TypeText(hwnd, text);
  pt::testing::PumpUntilIdle();
  return true;
}

void Picture(const std::string& snapshots, const char* name) {
  if (snapshots.empty()) {
    std::printf("picture %s not written: no --snapshot folder\n", name);
    return;
  }
  WriteDesktopPicture(snapshots, name);
}

void PrintEmailPage(HWND hwnd) {
  DuiLib::CControlUI* error = FindNamed(hwnd, u"lb_login_error");
  DuiLib::CControlUI* button = FindNamed(hwnd, u"btn_emaillogin");
  int red = 0;
  for (const char16_t* name : {u"edit_username", u"edit_password", u"edit_verficode"})
    if (DuiLib::CControlUI* edit = FindNamed(hwnd, name))
      if (edit->GetBorderColor() == 0xFFE02828) ++red;
  std::printf(
      "sign-in page: error \"%s\", %d red borders, button %s\n",
      error && error->IsVisible() ? pt::Utf16ToUtf8(error->GetText().GetData()).c_str() : "", red,
      button && button->IsEnabled() ? "on" : "off");
}

bool ShowsError(HWND hwnd) {
  DuiLib::CControlUI* error = FindNamed(hwnd, u"lb_login_error");
  return error && error->IsVisible() && !error->GetText().IsEmpty();
}

// Lets the thread's loop take its queued messages one at a time until the page shows its
// sign-in error; false when the queue ran dry first.
bool PumpUntilErrorShown(HWND hwnd) {
  MSG msg;
  while (!ShowsError(hwnd) && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return ShowsError(hwnd);
}

// Types the address and a password, submits and lets the backend answer.
bool Submit(HWND hwnd, const std::u16string& email, std::u16string_view password) {
  DuiLib::CControlUI* user = FindNamed(hwnd, u"edit_username");
  DuiLib::CControlUI* secret = FindNamed(hwnd, u"edit_password");
  if (!user || !secret) return false;
  user->SetText(u"");
  secret->SetText(u"");
  if (!TypeInto(hwnd, u"edit_username", email) || !TypeInto(hwnd, u"edit_password", password))
    return false;
  return ClickNamed(hwnd, u"btn_emaillogin", false);
}

}  // namespace

bool SignInThroughTheWindow(sim::SimHost& backend, const std::string& snapshots) {
  pt::testing::PumpUntilIdle();
  HWND hwnd = FindWindowW(u"TKFTEWndClass", nullptr);
  if (!hwnd || !IsWindowVisible(hwnd)) {
    std::printf("sign-in: the sign-in window is not shown\n");
    return false;
  }
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  std::printf("sign-in window: start page %ldx%ld\n", static_cast<long>(rc.right - rc.left),
              static_cast<long>(rc.bottom - rc.top));
  Picture(snapshots, "signin-start");
  JoinFromTheStartPage(backend, hwnd);
  if (!ClickNamed(hwnd, u"btn_startlogin")) return false;
  Picture(snapshots, "signin-email");
  TryTheMethodButtons(backend, hwnd, snapshots);

  const std::u16string email = backend.Data().User().email;
  if (!Submit(hwnd, email, kWrongPassword)) return false;
  // The request is accepted at once; its answer arrives on the next pump. The captcha the
  // wrong password brings comes after it and covers the page: the page is pictured as soon
  // as it shows the error, the captcha in a picture of its own.
  Picture(snapshots, "signin-waiting");
  if (PumpUntilErrorShown(hwnd)) Picture(snapshots, "signin-wrong-password");
  else std::printf("picture signin-wrong-password not written: the page shows no error\n");
  pt::testing::PumpUntilIdle();
  PrintEmailPage(hwnd);
  if (!AnswerCaptcha(backend, snapshots)) return false;

  RequireSingleSignOn(backend);
  if (!Submit(hwnd, email, kDemoPassword)) return false;
  pt::testing::PumpUntilIdle();
  // The backend asks for single sign-on instead; the window moves to its page.
  return SignInBySingleSignOn(backend, hwnd, snapshots);
}

}  // namespace host
