// The app module's request for the report-a-problem form.

#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"

void CYLPTUI::ShowReportProblem(int kind, const WCHAR* text) {
  // The text is the app module's for the call only.
  CYLWndContainer::GetInstance()->ShowReportProblemWnd(kind, Vrel::CStringW(text ? text : u""));
}
