// The app module's request for the crash report prompt.

#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"

void CYLPTUI::ShowReportCrash() { CYLWndContainer::GetInstance()->ShowReportCrashWnd(); }
