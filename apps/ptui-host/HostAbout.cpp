/*
 * Prints a line to stdout for the about dialog and one for the crash prompt, each looked up by
 * window class and skipped when not shown.
 */
#include "HostAbout.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

void PrintAboutAndCrashPrompt() {
  if (HWND about = ShownWindow(u"TKAboutWndCls"))
    std::printf("about dialog TKAboutWndCls: version \"%s\"\n",
                NamedText(about, u"re_version").c_str());
  if (HWND prompt = ShownWindow(u"TKWndReportCrashClass")) {
    DuiLib::CControlUI* box = FindNamed(prompt, u"chk_not_ask_again");
    // A missing box, or one that does not answer to the CheckBox interface, leaves check null and
    // prints as unchecked.
    auto* check = box ? static_cast<DuiLib::CCheckBoxUI*>(box->GetInterface(u"CheckBox")) : nullptr;
    std::printf("crash prompt TKWndReportCrashClass: \"%s\", remaining %s, remember %s\n",
                NamedText(prompt, u"lb_report_title").c_str(),
                NamedText(prompt, u"lb_input_word_tip").c_str(),
                check && check->GetCheck() ? "checked" : "unchecked");
  }
}

}  // namespace host
