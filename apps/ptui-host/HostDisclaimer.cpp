#include "HostDisclaimer.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

std::string TextOf(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control ? pt::Utf16ToUtf8(control->GetText().View()) : std::string("(missing)");
}

bool ShownControl(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control && control->IsVisible();
}

}  // namespace

void PrintDisclaimer() {
  HWND hwnd = FindWindowW(u"kRichMsgBoxClass", nullptr);
  if (!hwnd || !IsWindowVisible(hwnd)) return;
  const std::string body = TextOf(hwnd, u"html_content");
  std::printf(
      "disclaimer kRichMsgBoxClass: title \"%s\", body %s (%zu characters), hint \"%s\", "
      "buttons \"%s\" \"%s\"\n",
      TextOf(hwnd, u"lb_title").c_str(), ShownControl(hwnd, u"html_content") ? "shown" : "hidden",
      pt::Utf8ToUtf16(body).size(), TextOf(hwnd, u"lb_hint").c_str(),
      TextOf(hwnd, u"btn_ok").c_str(), TextOf(hwnd, u"btn_cancel").c_str());
}

}  // namespace host
