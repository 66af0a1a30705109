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
};
