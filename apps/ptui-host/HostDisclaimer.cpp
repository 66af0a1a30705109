#include "HostDisclaimer.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

void PrintDisclaimer() {
  HWND hwnd = FindWindowW(u"kRichMsgBoxClass", nullptr);
  if (!hwnd || !IsWindowVisible(hwnd)) return;
  const std::string body = NamedText(hwnd, u"html_content", "(missing)");
  std::printf(
      "disclaimer kRichMsgBoxClass: title \"%s\", body %s (%zu characters), hint \"%s\", "
      "buttons \"%s\" \"%s\"\n",
      NamedText(hwnd, u"lb_title", "(missing)").c_str(),
      NamedVisible(hwnd, u"html_content") ? "shown" : "hidden", pt::Utf8ToUtf16(body).size(),
      NamedText(hwnd, u"lb_hint", "(missing)").c_str(),
      NamedText(hwnd, u"btn_ok", "(missing)").c_str(),
      NamedText(hwnd, u"btn_cancel", "(missing)").c_str());
}

}  // namespace host
