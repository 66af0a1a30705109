/*
 * Drives the sign-in window through the second factor as a user would, with clicks and typed
 * digits, and checks the simulated backend after the steps that matter. The steps depend on their
 * order: the send page must show, an SMS must arrive in the outbox, and then its digits go into
 * the boxes and are verified. Messages are pumped after clicks and typing so that the window has
 * caught up before the next look. A step that fails prints its reason and ends the run with false.
 */
#include "HostSecondFactor.h"

#include <cstdio>
#include <string>

#include "HostReport.h"
#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

namespace host {

namespace {

// Hidden, disabled and missing controls are refused alike, with the same message. After the click
// the pump lets the window react, and PassClickGuard then clears the way for the next click.
bool HsfClick(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  if (!control || !control->IsVisible() || !control->IsEnabled()) {
    std::printf("second factor: %s is not shown\n", pt::Utf16ToUtf8(name).c_str());
    return false;
  }
  ClickControl(hwnd, control);
  pt::testing::PumpUntilIdle();
  PassClickGuard();
  return true;
}

// A picture is optional here: its failure does not stop the sign-in.
void HsfPicture(const std::string& snapshots, const char* name) {
  if (snapshots.empty()) {
    std::printf("picture %s not written: no --snapshot folder\n", name);
    return;
  }
  WriteDesktopPicture(snapshots, name);
}

}  // namespace

bool GiveSecondFactor(sim::SimHost& backend, HWND hwnd, const std::string& snapshots) {
  pt::testing::PumpUntilIdle();
  // Pumping first lets a request still under way become pending; otherwise it could be missed and
  // taken for none.
  if (!backend.App().SecondFactor().IsPending()) return true;
  if (!NamedVisible(hwnd, u"vl_mfa_sub_panel_presms")) {
    std::printf("second factor: the send page is not shown\n");
    return false;
  }
  std::string methods;
  if (NamedVisible(hwnd, u"btn_mfa_send_sms")) methods = "SMS";
  if (NamedVisible(hwnd, u"btn_mfa_send_phonecall"))
    methods += methods.empty() ? "phone call" : ", phone call";
  std::printf("second factor: page 11 (%s)\n", methods.c_str());
  HsfPicture(snapshots, "signin-mfa-send");

  // The user reads the page first: the hand-off's clicks are well past.
  PassClickGuard();
  // Counted before the click, so that a code left from an earlier attempt is not taken for a new
  // one: with 2 in the outbox, exactly 3 are expected afterwards.
  const size_t sent = backend.App().SecondFactor().Outbox().size();
  if (!HsfClick(hwnd, u"btn_mfa_send_sms")) return false;
  if (backend.App().SecondFactor().Outbox().size() != sent + 1 ||
      !NamedVisible(hwnd, u"text_mfa_sms_phone_link")) {
    std::printf("second factor: no code was sent\n");
    return false;
  }
  // The code page before anything is typed: no code appears in a picture.
  std::printf("second factor: page 12, \"%s\", \"%s\"\n",
              NamedText(hwnd, u"text_mfa_input_desc").c_str(),
              NamedText(hwnd, u"text_mfa_sms_phone_link").c_str());
  HsfPicture(snapshots, "signin-mfa-code");

  // The code the simulated phone received, one digit in each box.
  const std::u16string code = backend.App().SecondFactor().Outbox().back();
  // The boxes are numbered from 1: index 0 gives "edit_mfa_auth_code_1" and index 5 gives
  // "edit_mfa_auth_code_6". One character is added to the name, so this works for up to nine
  // digits.
  for (size_t i = 0; i < code.size(); ++i) {
    const std::u16string edit =
        u"edit_mfa_auth_code_" + std::u16string(1, static_cast<char16_t>(u'1' + i));
    if (!HsfClick(hwnd, edit.c_str())) return false;
    // The click before this puts the focus in the box; typing goes to the window, so the digit
    // lands wherever the focus is.
    pt::testing::TypeText(hwnd, code.substr(i, 1));
    pt::testing::PumpUntilIdle();
  }
  if (!HsfClick(hwnd, u"btn_mfa_auth_app_verify")) return false;
  pt::testing::PumpUntilIdle();
  if (backend.App().SecondFactor().IsPending()) {
    std::printf("second factor: the code was not taken\n");
    return false;
  }
  std::printf("second factor: the code from the phone verified\n");
  return true;
}

}  // namespace host
