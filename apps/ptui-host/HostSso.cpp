#include "HostSso.h"

#include <cstdio>
#include <string>

#include "HostReport.h"
#include "HostSecondFactor.h"
#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

namespace host {

namespace {

constexpr char16_t kDemoCompany[] = u"acme";

void SsoPicture(const std::string& snapshots, const char* name) {
  if (snapshots.empty()) {
    std::printf("picture %s not written: no --snapshot folder\n", name);
    return;
  }
  WriteDesktopPicture(snapshots, name);
}

void PrintSuffixes(HWND hwnd) {
  std::string line;
  auto* combo = dynamic_cast<DuiLib::CContainerUI*>(FindNamed(hwnd, u"sso_combo_domains"));
  for (int i = 0; combo && i < combo->GetCount(); ++i) {
    DuiLib::CControlUI* item = combo->GetItemAt(i);
    if (!line.empty()) line += ", ";
    line +=
        pt::Utf16ToUtf8(item->GetText().GetData()) + " (" + std::to_string(item->GetTag()) + ")";
  }
  std::printf("single sign-on page: suffixes %s\n", line.c_str());
}

}  // namespace

void RequireSingleSignOn(sim::SimHost& backend) {
  backend.Script().SetLoginOptions(0, 1, 1, 0);
  backend.Script().RefuseNextLogin(6005);
}

bool SignInBySingleSignOn(sim::SimHost& backend, HWND hwnd, const std::string& snapshots) {
  DuiLib::CControlUI* edit = FindNamed(hwnd, u"edit_sso");
  DuiLib::CControlUI* button = FindNamed(hwnd, u"btn_continue");
  if (!edit || !edit->IsVisible() || !button) {
    std::printf("sign-in: the single sign-on page is not shown\n");
    return false;
  }
  PrintSuffixes(hwnd);
  SsoPicture(snapshots, "signin-sso");
  // The browser signs in at once; it is held so the waiting window can be seen.
  backend.Script().HoldSsoBrowser(1);
  edit->SetText(u"");
  ClickControl(hwnd, edit);
  pt::testing::TypeText(hwnd, kDemoCompany);
  pt::testing::PumpUntilIdle();
  const size_t before = backend.App().OpenedPages().size();
  ClickControl(hwnd, button);
  pt::testing::PumpUntilIdle();
  const auto& pages = backend.App().OpenedPages();
  if (pages.size() == before) {
    std::printf("sign-in: no browser opened\n");
    return false;
  }
  std::printf("browser opened: %s\n", pt::Utf16ToUtf8(pages.back().second).c_str());
  SsoPicture(snapshots, "signin-sso-waiting");
  backend.Script().SsoBrowserHandOff();
  pt::testing::PumpUntilIdle();
  // The company may ask a second factor before the sign-in completes.
  if (!GiveSecondFactor(backend, hwnd, snapshots)) return false;
  const int type = backend.App().GetSignInState();
  if (type != 101) {
    std::printf("sign-in: single sign-on did not complete (login type %d)\n", type);
    return false;
  }
  std::printf("signed in as %s by single sign-on (login type %d); sign-in window %s\n",
              pt::Utf16ToUtf8(backend.Data().User().email).c_str(), type,
              IsWindowVisible(hwnd) ? "shown" : "hidden");
  return true;
}

}  // namespace host
