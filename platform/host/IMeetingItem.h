#pragma once
// One scheduled meeting of the app module's meeting item manager. The item belongs to the
// manager; callers keep no pointer past the current call. Values without a known meaning
// carry role names.

#include "win32/WinTypes.h"

class IMeetingItem {
 public:
  virtual const WCHAR* GetTopic() = 0;
  virtual LONGLONG GetMeetingNumber() = 0;
  // The number the meeting is joined under (an occurrence of a recurring meeting); 0 when
  // it is the meeting number itself.
  virtual LONGLONG GetTargetMeetingNumber() = 0;
  // Start in seconds since 1970-01-01 00:00 UTC, and length in minutes.
  virtual LONGLONG GetStartTime() = 0;
  virtual int GetDurationMinutes() = 0;
  virtual int GetMeetingTypeCode() = 0;
  // The user's personal meeting.
  virtual BOOL IsPMI() = 0;
  // Whether the meeting shows in the lists at all.
  virtual BOOL IsListed() = 0;
  // A recurring meeting without a fixed time.
  virtual BOOL HasNoFixedTime() = 0;
  virtual const WCHAR* GetHostId() = 0;
  virtual const WCHAR* GetHostName() = 0;
  virtual const WCHAR* GetPasswordText() = 0;
  // The meeting-id line reads "personal link" rather than "meeting id" (id-label flag).
  virtual BOOL GetIdLabelFlag() = 0;
  // A meeting joined in the web browser through its web address.
  virtual BOOL IsWebMeeting() = 0;
  // Whether cards may show the meeting-id line.
  virtual BOOL GetIdLineFlag() = 0;
  virtual const WCHAR* GetWebMeetingDetails() = 0;
  // Two flags the meeting item menu reads (role names F1 and F2).
  virtual BOOL GetFlagF1() = 0;
  virtual BOOL GetFlagF2() = 0;
  virtual const WCHAR* GetJoinUrl() = 0;

  // The new-meeting menu and its personal meeting
  // Whether the meeting starts with the host's video off.
  virtual BOOL IsHostVideoOff() { return FALSE; }
  // The meeting's invitation text; empty until the backend has sent it.
  virtual const WCHAR* GetInvitationText() { return u""; }

 protected:
  ~IMeetingItem() = default;
};
