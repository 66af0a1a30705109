/*
 * Looks up the report form by its window class and prints the state of its send button and of
 * whichever date or time picker is open. It reads controls and changes nothing, so it can be
 * called at any moment, with the form closed as well.
 */
#include "HostReportProblem.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/CalendarWnd.h"
#include "duilib/TimeWnd.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

void PrintReportProblemForm() {
  HWND form = FindWindowW(u"TKWndReportProblemClass", nullptr);
  if (!form || !IsWindowVisible(form)) return;
  DuiLib::CControlUI* send = FindNamed(form, u"btn_send");
  // A button that cannot be found is printed as disabled too.
  std::printf("report form TKWndReportProblemClass: send %s\n",
              send && send->IsEnabled() ? "enabled" : "disabled");
  auto* calendar = dynamic_cast<DuiLib::CCalendarUI*>(FindNamed(form, u"calendar_start_date"));
  // The drop window exists just while the month view is open, so both the control and its window
  // are tested before the title is read.
  if (calendar && calendar->GetDropWindow())
    std::printf("report form month view: %s\n",
                pt::Utf16ToUtf8(calendar->GetDropWindow()->GetTitle()->GetText().View()).c_str());
  auto* time = dynamic_cast<DuiLib::CTimeUI*>(FindNamed(form, u"startTime"));
  if (time && time->GetDropWindow()) {
    DuiLib::CListUI* list = time->GetDropWindow()->GetList();
    const int count = list->GetCount();
    // An empty list has no first or last item: GetItemAt(0) and GetItemAt(-1) must not be
    // dereferenced.
    if (count > 0)
      std::printf("report form time list: %d times from %s to %s\n", count,
                  pt::Utf16ToUtf8(list->GetItemAt(0)->GetText().View()).c_str(),
                  pt::Utf16ToUtf8(list->GetItemAt(count - 1)->GetText().View()).c_str());
  }
}

}  // namespace host
