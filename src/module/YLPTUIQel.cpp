#include "module/YLPTUIQel.h"

#include "module/NotificationIds.h"
#include "win32/Utf.h"

// Code 0 is handled as the shared class handles it, into the module class's one invitation
// record; requests of codes 0 and 11 without their record go no further.
void CYLPTUIQel::OnAppRequest(int code, LPARAM param, void* data) {
  if ((code == 0 || code == 11) && !data) return;
  CYLPTUI::OnAppRequest(code, param, data);
}

void CYLPTUIQel::OnEditionNotice(WPARAM a, LPARAM b) { SendHub<kNotifyEditionNotice1>(a, b); }

void CYLPTUIQel::OnEditionNoticeA(LPARAM a) { SendHub<kNotifyEditionNotice2>(0, a); }

void CYLPTUIQel::OnEditionNoticeB(LPARAM a) { SendHub<kNotifyEditionNotice3>(0, a); }
