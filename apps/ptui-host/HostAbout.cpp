#include "HostAbout.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

std::string AbtText(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  return control ? pt::Utf16ToUtf8(std::u16string(control->GetText().GetData())) : "";
}

HWND AbtShown(const char16_t* windowClass) {
  HWND hwnd = FindWindowW(windowClass, nullptr);
  return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

}  // namespace

void PrintAboutAndCrashPrompt() {
  if (HWND about = AbtShown(u"TKAboutWndCls"))
    std::printf("about dialog TKAboutWndCls: version \"%s\"\n",
                AbtText(about, u"re_version").c_str());
  if (HWND prompt = AbtShown(u"TKWndReportCrashClass")) {
    DuiLib::CControlUI* box = FindNamed(prompt, u"chk_not_ask_again");
    auto* check = box ? static_cast<DuiLib::CCheckBoxUI*>(box->GetInterface(u"CheckBox")) : nullptr;
    std::printf("crash prompt TKWndReportCrashClass: \"%s\", remaining %s, remember %s\n",
                AbtText(prompt, u"lb_report_title").c_str(),
                AbtText(prompt, u"lb_input_word_tip").c_str(),
                check && check->GetCheck() ? "checked" : "unchecked");
  }
}

}  // namespace host
