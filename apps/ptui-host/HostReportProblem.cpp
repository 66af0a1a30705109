#include "HostReportProblem.h"

#include <cstdio>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

namespace host {

void PrintReportProblemForm() {
  HWND form = FindWindowW(u"TKWndReportProblemClass", nullptr);
  if (!form || !IsWindowVisible(form)) return;
  DuiLib::CControlUI* send = FindNamed(form, u"btn_send");
  std::printf("report form TKWndReportProblemClass: send %s\n",
              send && send->IsEnabled() ? "enabled" : "disabled");
}

}  // namespace host
