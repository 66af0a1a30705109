#include "HostExternalSignIn.h"

#include <cstdio>

#include "HostReport.h"
#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

bool XsClick(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  if (!control || !control->IsVisible()) {
    std::printf("sign-in: %s is not shown\n", pt::Utf16ToUtf8(name).c_str());
    return false;
  }
  ClickControl(hwnd, control);
  pt::testing::PumpUntilIdle();
  return true;
}

}  // namespace

void JoinFromTheStartPage(sim::SimHost& backend, HWND signIn) {
  if (!XsClick(signIn, u"btn_joinmeeting")) return;
  std::printf("join: the app module %s its join flow; Join %s\n",
              backend.Conf().IsJoinFlowOpen() ? "opened" : "did not open",
              NamedEnabled(signIn, u"btn_joinmeeting"));
  backend.Conf().CloseJoinFlow();
  pt::testing::PumpUntilIdle();
  std::printf("join flow closed; Join %s\n", NamedEnabled(signIn, u"btn_joinmeeting"));
}

void TryTheMethodButtons(sim::SimHost& backend, HWND signIn, const std::string& snapshots) {
  std::string line;
  for (const char16_t* name :
       {u"btn_loginwithSSO", u"btn_loginwithgoogle", u"btn_loginwithfacebook"}) {
    DuiLib::CControlUI* button = FindNamed(signIn, name);
    if (!button || !button->IsVisible()) continue;
    line += line.empty() ? "" : ", ";
    line += pt::Utf16ToUtf8(button->GetText().GetData()) + " (kind " +
            std::to_string(button->GetTag()) + ")";
  }
  std::printf("method buttons: %s\n", line.c_str());
  const size_t pages = backend.App().OpenedPages().size();
  if (!XsClick(signIn, u"btn_loginwithgoogle")) return;
  const auto& opened = backend.App().OpenedPages();
  if (opened.size() > pages)
    std::printf("browser opened: %s\n", pt::Utf16ToUtf8(opened.back().second).c_str());
  DuiLib::CControlUI* error = FindNamed(signIn, u"lb_errorinfo");
  std::printf("google sign-in: %s, \"%s\"\n",
              error && error->IsVisible() ? "error page" : "no error page",
              error ? pt::Utf16ToUtf8(error->GetText().GetData()).c_str() : "");
  if (snapshots.empty())
    std::printf("picture signin-google-refused not written: no --snapshot folder\n");
  else WriteDesktopPicture(snapshots, "signin-google-refused");
  XsClick(signIn, u"btn_waitingback");
}

}  // namespace host
