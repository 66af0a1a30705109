// The app module's requests and notices.

#include "module/YLPTUI.h"

void CYLPTUI::OnAppRequest(int, LPARAM, void*) {}
void CYLPTUI::OnAppNotify(int, LPARAM, void*) {}
