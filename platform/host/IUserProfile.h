#pragma once
// The signed-in user's profile as the app module keeps it. Texts are owned by the profile,
// never null (empty when unknown) and stay valid until the profile changes.

#include "win32/WinTypes.h"

class IUserProfile {
 public:
  virtual ~IUserProfile() = default;
  virtual const WCHAR* GetUserId() = 0;
  virtual const WCHAR* GetEmail() = 0;
  virtual const WCHAR* GetDisplayName() = 0;
  // The topic the user gave for new meetings; empty when the default topic applies.
  virtual const WCHAR* GetMeetingTopic() = 0;
  // Whether the link notice for outside contacts applies to this account.
  virtual BOOL IsExternalLinkNoticeEnabled() = 0;

  // The main window's avatar and idle sign-out.
  // The local file of the user's picture; empty when there is none.
  virtual const WCHAR* GetPicturePath() { return u""; }
  // The session time limit in minutes; 0 when there is none.
  virtual int GetSessionTimeLimit() { return 0; }
  // Where the session time limit counts from, in milliseconds since 1970.
  virtual LONGLONG GetSessionReferenceTime() { return 0; }
  // The profile's option bits (0x10000000: the contacts page offers its tip).
  virtual ULONGLONG GetProfileOptions() { return 0; }
  // Whether the account lets messages show previews of the links they carry.
  virtual BOOL IsLinkPreviewEnabled() { return FALSE; }
  // The profile's chat option (its meaning is the app module's).
  virtual BOOL GetChatOption() { return FALSE; }
  // The main menu's e-mail line for accounts signed in through another service: the
  // account text of that sign-in (empty when the service gave none).
  virtual const WCHAR* GetSignInAccountText() { return u""; }

  // The home page's meetings and the calendar
  // The account's flag bits (bit 29: the calendar reported an error).
  virtual UINT GetAccountFlags() { return 0; }
  // Two options of the meeting card's host line (role names A and B).
  virtual BOOL HostLineOptionA() { return FALSE; }
  virtual BOOL HostLineOptionB() { return FALSE; }
  // Whether the account offers a calendar integration, and whether one is connected.
  virtual BOOL HasCalendarIntegration() { return FALSE; }
  virtual BOOL IsCalendarConnected() { return FALSE; }
  // An account switch that turns the calendar on whatever the integration says.
  virtual BOOL IsAccountSwitchSet() { return FALSE; }
  // The web page where the user connects a calendar.
  virtual const WCHAR* GetCalendarPortalUrl() { return u""; }

  // Deleting meetings
  // The web page where the user's deleted meetings can be recovered for a while.
  virtual const WCHAR* GetTrashCanLink() { return u""; }
  // The account's meeting option bits (bit value 2: deleting an occurrence of a recurring
  // meeting deletes the whole series).
  virtual UINT GetMeetingOptionFlags() { return 0; }
  // The new-meeting menu
  // Whether the account may not use its personal meeting ID at all.
  virtual BOOL IsPMIDisabled() { return FALSE; }
  // Whether the new-meeting menu hides the personal-meeting-ID rows (PMI-hidden flag).
  virtual BOOL IsPMIHidden() { return FALSE; }
};
