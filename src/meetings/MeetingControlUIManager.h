#pragma once
// The meeting-control manager: starting, joining, deleting and asking for meetings; owned
// by the meeting manager.

#include "meetings/IMeetingControlUIManager.h"

class CMeetingControlUIManager : public IMeetingControlUIManager {
 public:
  CMeetingControlUIManager();
  ~CMeetingControlUIManager() override;

  BOOL StartMeetingByNumber(LONGLONG meetingNumber) override;
  void Prepare() override;
  void Open(int mode) override;
  BOOL CallRoomSystem(const WCHAR* jid, int mode, int valueA, int valueB) override;
  BOOL StartMeetingWithBuddy(const WCHAR* jid, int flag, int videoOn) override;
  BOOL GetVideoPreference(const WCHAR* id) override;
  BOOL StartMeetingWithSession(const WCHAR* sessionId, int flag, BOOL videoOn) override;
  int MeetWithSession(const WCHAR* sessionId, int confirmGroup, int withVideo) override;

  int LaunchJoinMeetingLink(LONGLONG meetingNumber, std::u16string passcode) override;
  int JoinMeetingByUrl(const WCHAR* address, const WCHAR* passcode) override;
  // The personal link's address on the web domain ("/my/" and the name), joined as an
  // address.
  int JoinByPersonalLink(const WCHAR* personalLink, const WCHAR* password) override;
  int ConfirmDeleteMeeting(LONGLONG meetingNumber) override;
  int RequestMeetingForEdit(LONGLONG meetingNumber) override;
  int RequestMeetingInfo(LONGLONG meetingNumber) override;
  int SetPendingAction(int code) override;
  int GetPendingAction() override;
  LONGLONG GetPendingMeetingNumber() override;
  int ClearPending() override;
  BOOL IsMeetingInProgress(LONGLONG meetingNumber) override;

  bool CanStartMeeting() override;
  int StartInstantMeeting(bool withVideo) override;
  void ShowMeetingError(int code) override;
  int ShowJoinMeeting() override;
  bool CopyPMIToClipboard() override;
  bool CopyMeetingInvitation(LONGLONG meetingNumber) override;
  int RequestPMIForEdit() override;
  int RequestPMIInfo() override;
  bool IsPMIHidden() override;
  // The app module's current meeting is the one of the number.
  int QueryMeetingState(LONGLONG meetingNumber) override;
  // A special contact's meetings always start with video; anyone else's (and a meeting with
  // nobody in particular) as the meeting options say, 1 without them.
  int IsStartWithVideo(const WCHAR* id) override;

  CMeetingControlUIManager(const CMeetingControlUIManager&) = delete;
  CMeetingControlUIManager& operator=(const CMeetingControlUIManager&) = delete;

 private:
  int m_pendingAction = 0;
  LONGLONG m_pendingMeetingNumber = 0;
};
