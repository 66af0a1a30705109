#include "meetings/MeetingControlUIManager.h"

CMeetingControlUIManager::CMeetingControlUIManager() = default;
CMeetingControlUIManager::~CMeetingControlUIManager() = default;

BOOL CMeetingControlUIManager::StartMeetingByNumber(LONGLONG) { return FALSE; }
void CMeetingControlUIManager::Prepare() {}
void CMeetingControlUIManager::Open(int) {}
BOOL CMeetingControlUIManager::CallRoomSystem(const WCHAR*, int, int, int) { return FALSE; }
BOOL CMeetingControlUIManager::StartMeetingWithBuddy(const WCHAR*, int, int) { return FALSE; }
BOOL CMeetingControlUIManager::GetVideoPreference(const WCHAR*) { return FALSE; }
BOOL CMeetingControlUIManager::StartMeetingWithSession(const WCHAR*, int, BOOL) { return FALSE; }
int CMeetingControlUIManager::LaunchJoinMeetingLink(LONGLONG, std::u16string) { return 0; }
int CMeetingControlUIManager::JoinMeetingByUrl(const WCHAR*, const WCHAR*) { return 0; }
int CMeetingControlUIManager::ConfirmDeleteMeeting(LONGLONG) { return 0; }
int CMeetingControlUIManager::RequestMeetingForEdit(LONGLONG) { return 0; }
int CMeetingControlUIManager::RequestMeetingInfo(LONGLONG) { return 0; }
int CMeetingControlUIManager::SetPendingAction(int code) {
  m_pendingAction = code;
  return code;
}
int CMeetingControlUIManager::GetPendingAction() { return m_pendingAction; }
LONGLONG CMeetingControlUIManager::GetPendingMeetingNumber() { return m_pendingMeetingNumber; }
int CMeetingControlUIManager::ClearPending() {
  m_pendingAction = 0;
  m_pendingMeetingNumber = 0;
  return 0;
}
BOOL CMeetingControlUIManager::IsMeetingInProgress(LONGLONG) { return FALSE; }
