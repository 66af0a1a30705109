// Meeting entry, the pending meeting and the direct share: the module class's services the
// dialog commands and the app-module sink call.

#include "module/DialogRecords.h"
#include "module/YLPTUI.h"

void CYLPTUI::SendEntryState(int) {}
void CYLPTUI::StoreEntryRecord(const tagEntryResultRecord&) {}
void CYLPTUI::StorePendingMeeting(const tagPendingMeetingRecord&) {}
void CYLPTUI::LoadPendingMeeting(tagPendingMeetingRecord&) const {}
void CYLPTUI::CheckPendingMeeting() {}
void CYLPTUI::ApplyDataChoice(int) {}
void CYLPTUI::LeaveMeetingState() {}
void CYLPTUI::StartDirectShare() {}
void CYLPTUI::LeaveMeetingAndShare() {}
void CYLPTUI::ContinueSignIn(tagSignInChoiceRecord* choice) { delete choice; }
void CYLPTUI::ResetAccountSignIn() {}
