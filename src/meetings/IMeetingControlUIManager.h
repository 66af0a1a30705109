#pragma once
// The meeting-control manager: starting and joining meetings.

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

  // Calls from a chat: a contact by JID with the meeting option value, or a number of a
  // kind (3: a room system's). Whether the manager placed the call; no call is placed until
  // meetings place calls, so both refuse.
  virtual BOOL CallBuddyByJid(const WCHAR* /*jid*/, int /*optionValue*/) { return FALSE; }
  virtual BOOL CallNumber(const WCHAR* /*number*/, int /*kind*/) { return FALSE; }
};
