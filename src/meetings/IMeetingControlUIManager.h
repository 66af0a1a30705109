#pragma once
// The meeting-control manager: starting and joining meetings.

#include <string>

#include "win32/WinTypes.h"

class IMeetingControlUIManager {
 public:
  virtual ~IMeetingControlUIManager() = default;
  // Starts that meeting through the conference face (or, on the SIP call path, shows the
  // start-meeting-in-SIP window for it); whether it accepted.
  virtual BOOL StartMeetingByNumber(LONGLONG meetingNumber) = 0;
  // Gets the manager ready, and opens its view in a mode (6: the personal meeting's set-up).
  virtual void Prepare() = 0;
  virtual void Open(int mode) = 0;

  // Meetings started from a chat's "/meet " command: a room system is called into a meeting
  // (mode and two values as the caller passes them), any other contact gets a meeting with
  // the user's video on or off; whether the manager took the request.
  virtual BOOL CallRoomSystem(const WCHAR* jid, int mode, int valueA, int valueB) = 0;
  virtual BOOL StartMeetingWithBuddy(const WCHAR* jid, int flag, int videoOn) = 0;

  // Meetings from a room system's chat page: whether meetings start with the user's video
  // (an empty id asks for the user's own choice), and a meeting with the session's members
  // (flag as the caller passes it, video on or off); whether the manager took the request.
  virtual BOOL GetVideoPreference(const WCHAR* id) = 0;
  virtual BOOL StartMeetingWithSession(const WCHAR* sessionId, int flag, BOOL videoOn) = 0;
  // A meeting with a chat session from its menu: started with the members, or the members
  // invited into the running meeting. `confirmGroup` asks the user first for a group
  // session. 1 when handled, 0 when refused.
  virtual int MeetWithSession(const WCHAR* /*sessionId*/, int /*confirmGroup*/, int /*withVideo*/) {
    return 0;
  }

  // Calls from a chat: a contact by JID with the meeting option value, or a number of a
  // kind (3: a room system's). Whether the manager placed the call; no call is placed until
  // meetings place calls, so both refuse.
  virtual BOOL CallBuddyByJid(const WCHAR* /*jid*/, int /*optionValue*/) { return FALSE; }
  virtual BOOL CallNumber(const WCHAR* /*number*/, int /*kind*/) { return FALSE; }

  // The home page's meetings and the meeting item menu. The answers are 0 (refused) where
  // a manager does not take the request.
  // Opens the meeting's join link on the web domain, "?pwd=" and the passcode when given.
  virtual int LaunchJoinMeetingLink(LONGLONG /*meetingNumber*/, std::u16string /*passcode*/) {
    return 0;
  }
  // Joins through the conference face with the join address (or meeting id) and passcode.
  virtual int JoinMeetingByUrl(const WCHAR* /*address*/, const WCHAR* /*passcode*/) { return 0; }
  // Asks the user whether to delete the meeting; the dialog's answer deletes it.
  virtual int ConfirmDeleteMeeting(LONGLONG /*meetingNumber*/) { return 0; }
  // Remember the number and ask the backend for the meeting's details (for editing) or its
  // invitation; the answer's consumer reads the pending pair below.
  virtual int RequestMeetingForEdit(LONGLONG /*meetingNumber*/) { return 0; }
  virtual int RequestMeetingInfo(LONGLONG /*meetingNumber*/) { return 0; }
  // The action the caller will take once the requested data arrive, and its meeting.
  virtual int SetPendingAction(int code) { return code; }
  virtual int GetPendingAction() { return 0; }
  virtual LONGLONG GetPendingMeetingNumber() { return 0; }
  virtual int ClearPending() { return 0; }
  // Non-zero when the meeting of that number runs now; 0 for number 0.
  virtual BOOL IsMeetingInProgress(LONGLONG /*meetingNumber*/) { return FALSE; }

  // The home page's buttons and its new-meeting menu. The answers are 0 (refused) where a
  // manager does not take the request.
  // Whether a meeting may start now: never while one exists; else when the conference face
  // allows it or a user is signed in.
  virtual bool CanStartMeeting() { return false; }
  // Starts an instant meeting with or without the user's video; a refused start is shown
  // (ShowMeetingError). 1 when started.
  virtual int StartInstantMeeting(bool /*withVideo*/) { return 0; }
  // Shows what a start's result code means (0: nothing).
  virtual void ShowMeetingError(int /*code*/) {}
  // Opens the join dialog in which the user enters a meeting number.
  virtual int ShowJoinMeeting() { return 0; }
  // Copies the personal meeting number, grouped with " ", to the clipboard; whether copied.
  virtual bool CopyPMIToClipboard() { return false; }
  // Copies that meeting's invitation (its join address when it has none); whether copied.
  virtual bool CopyMeetingInvitation(LONGLONG /*meetingNumber*/) { return false; }
  // Remember the personal meeting number and ask for its details (for editing) or its
  // invitation; 0 without a personal meeting number.
  virtual int RequestPMIForEdit() { return 0; }
  virtual int RequestPMIInfo() { return 0; }
  // Whether the profile hides the personal meeting ID from the new-meeting menu.
  virtual bool IsPMIHidden() { return false; }
  // Joins the meeting of a personal link name with its password through the conference
  // face; the face's answer, 0 when refused.
  virtual int JoinByPersonalLink(const WCHAR* /*personalLink*/, const WCHAR* /*password*/) {
    return 0;
  }
  // Non-zero while the user is in the meeting of that number (a reminder then offers no join
  // or start); 0 for number 0.
  virtual int QueryMeetingState(LONGLONG /*meetingNumber*/) { return 0; }
  // Whether a meeting started with the person (an empty id: with nobody in particular)
  // begins with the user's video: 1 or 0. A manager without meeting options of its own
  // answers 1, a new user's choice.
  virtual int IsStartWithVideo(const WCHAR* /*id*/) { return 1; }
};
