// The conference process's keyed messages.

#include "module/YLPTUI.h"

void CYLPTUI::OnConferenceMessage(const void*) {}
void CYLPTUI::ApplySipPhoneSettings(const Vrel::CStringW&) {}
