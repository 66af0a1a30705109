/*
 * Drives the captcha window the way a user would, by clicks and typed text, and prints how it
 * goes. AnswerCaptcha goes through sound, code field and submit in turn, and stops with false at
 * the first step that fails; the expected text comes from the simulated app module.
 */
#include "HostCaptcha.h"

#include <cstdio>

#include "HostReport.h"
#include "HostUi.h"
#include "duilib/UIlib.h"
#include "sim/SimAppModule.h"
#include "sim/SimConfModule.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

bool HcaClick(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  if (!control || !control->IsVisible()) {
    std::printf("captcha: %s is not shown\n", pt::Utf16ToUtf8(name).c_str());
    return false;
  }
  ClickControl(hwnd, control);
  // Runs the messages the click queued before the caller looks at the result.
  pt::testing::PumpUntilIdle();
  PassClickGuard();
  return true;
}

}  // namespace

bool AnswerCaptcha(sim::SimHost& backend, const std::string& snapshots) {
  pt::testing::PumpUntilIdle();
  if (!backend.App().IsCaptchaAsked()) return true;
  HWND hwnd = FindWindowW(u"kCaptchaCheckWndClass", nullptr);
  if (!hwnd || !IsWindowVisible(hwnd)) {
    std::printf("captcha: the captcha window is not shown\n");
    return false;
  }
  std::printf("captcha asked after the wrong password\n");
  if (snapshots.empty()) std::printf("picture captcha not written: no --snapshot folder\n");
  else WriteDesktopPicture(snapshots, "captcha");

  // The user looks at the picture first: the sign-in click before is well past.
  PassClickGuard();
  if (!HcaClick(hwnd, u"btn_play_audio")) return false;
  if (backend.Conf().Audio().PlayingCount() > 0) std::printf("captcha sound playing\n");

  // Read after the sound click and just before typing, so it is the answer in force at that time.
  const std::u16string answer = backend.App().CaptchaExpected();
  if (!HcaClick(hwnd, u"edit_captcha_code")) return false;
  pt::testing::TypeText(hwnd, answer);
  pt::testing::PumpUntilIdle();
  if (!HcaClick(hwnd, u"btn_submit")) return false;
  pt::testing::PumpUntilIdle();
  // Success needs both: the module no longer waits for a captcha and the window is destroyed, not
  // merely hidden.
  if (backend.App().IsCaptchaAsked() || IsWindow(hwnd)) {
    std::printf("captcha: the answer was not taken\n");
    return false;
  }
  std::printf("captcha answered\n");
  return true;
}

}  // namespace host
