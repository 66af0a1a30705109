// The app module's general events and data events.

#include "module/YLPTUI.h"

void CYLPTUI::OnAppEvent(int, LPARAM) {}
void CYLPTUI::OnAppDataEvent(int, int, void*) {}
void CYLPTUI::OnIncomingRequest(void*) {}
void CYLPTUI::CloseInvitation() {}
