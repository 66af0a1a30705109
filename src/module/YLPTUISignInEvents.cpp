// The sign-in window's events, the conference's numbered messages, the update state, the
// download result and the relays to the phone and presence managers.

#include "module/YLPTUI.h"

void CYLPTUI::OnConfMessage(int, const void*, int) {}
void CYLPTUI::OnPhoneValue(LPARAM) {}
void CYLPTUI::OnUpdateState(int, const char*, int) {}
void CYLPTUI::OnSignInNotice(const WCHAR*, LPARAM, const WCHAR*) {}
int CYLPTUI::ShowMeetingPrompt(const void*) { return 0; }
void CYLPTUI::OnDirectShareState(int) {}
void CYLPTUI::OnSignInState(LPARAM) {}
void CYLPTUI::OnSignInAccount(const WCHAR*, const WCHAR*, LPARAM, const WCHAR*) {}
void CYLPTUI::OnSignInString(const WCHAR*, LPARAM, const WCHAR*) {}
void CYLPTUI::OnSignInProgressRecord(const WCHAR*, LPARAM, LPARAM, const WCHAR*) {}
void CYLPTUI::OnSignInResultRecord(const void*) {}
void CYLPTUI::OnSignInId(const WCHAR*) {}
void CYLPTUI::OnSignInIds(const WCHAR*, const WCHAR*, const WCHAR*) {}
LRESULT CYLPTUI::RelaySipcallPair(WPARAM, LPARAM) { return 0; }
void CYLPTUI::OnSignInPair(WPARAM, LPARAM) {}
LRESULT CYLPTUI::RelaySipcallFive(WPARAM, WPARAM, WPARAM, LPARAM, LPARAM) { return 0; }
LRESULT CYLPTUI::RelaySipcallTriple(WPARAM, WPARAM, LPARAM) { return 0; }
int CYLPTUI::OnDownloadFinished(LPARAM, const WCHAR*, LPARAM, const WCHAR*, int) { return 0; }
void CYLPTUI::OnMainFrameEvent(LPARAM) {}
void CYLPTUI::OnDeviceChange(WPARAM, LPARAM) {}
int CYLPTUI::QuerySipCallAvailable() { return 0; }
const WCHAR* CYLPTUI::GetPresenceText(const WCHAR*, LPARAM) { return nullptr; }
int CYLPTUI::GetMeetingState() { return 0; }
int CYLPTUI::CanUseSipCall() { return 0; }
void CYLPTUI::FormatMeetingErrorText(Vrel::CStringW&, int) const {}
