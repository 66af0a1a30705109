// The entry and pending-meeting results, the privacy, disclaimer, account and join-option
// windows, the sign-in window's pages, the domain choice and the recording folder.

#include "module/YLPTUI.h"

void CYLPTUI::OnEntryResult(int, const void*) {}
void CYLPTUI::ShowPrivacyNotice(WPARAM, LPARAM) {}
void CYLPTUI::ShowLoginDisclaimer(const void*) {}
void CYLPTUI::ShowSignInPage() {}
void CYLPTUI::OnSignInPageValue(LPARAM) {}
void CYLPTUI::OnSignInRecord(const void*) {}
void CYLPTUI::ShowJoinOption(const WCHAR*, int, const WCHAR*, const WCHAR*) {}
void CYLPTUI::OnAccountPage(LPARAM) {}
void CYLPTUI::OnDomainChoice(const void*) {}
void CYLPTUI::OpenLocalRecordingFolder(const OpenLocalRecordingFolderParam_s&) {}
void CYLPTUI::OnPendingMeetingResult(const void*) {}
void CYLPTUI::ShowAccountDialog() {}
void CYLPTUI::ShowForceUpdate(const void*) {}
