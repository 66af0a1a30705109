#pragma once
// The signed-in user's profile, from the data set; scripts change its picture, session time
// limit and option bits (SimScript).

#include "host/IUserProfile.h"
#include "sim/DataSet.h"

namespace sim {

class SimUserProfile : public IUserProfile {
 public:
  explicit SimUserProfile(const SimUser& user) : user_(user) {}

  const WCHAR* GetUserId() override { return user_.id.c_str(); }
  const WCHAR* GetEmail() override { return user_.email.c_str(); }
  const WCHAR* GetDisplayName() override { return user_.displayName.c_str(); }
  const WCHAR* GetMeetingTopic() override { return user_.meetingTopic.c_str(); }
  BOOL IsExternalLinkNoticeEnabled() override { return user_.externalLinkNotice; }
  const WCHAR* GetPicturePath() override { return user_.picturePath.c_str(); }
  int GetSessionTimeLimit() override { return user_.sessionTimeLimit; }
  LONGLONG GetSessionReferenceTime() override { return user_.sessionReferenceTime; }
  ULONGLONG GetProfileOptions() override { return user_.profileOptions; }
  BOOL IsLinkPreviewEnabled() override { return user_.linkPreview ? TRUE : FALSE; }
  // Off until the script sets it ("app.SetProfileChatOption").
  BOOL GetChatOption() override { return chatOption_ ? TRUE : FALSE; }
  // The data set's "user.signInAccountText" until the script changes it
  // ("app.SetSignInAccountText").
  const WCHAR* GetSignInAccountText() override { return user_.signInAccountText.c_str(); }
  // The calendar and the card's host line, off until the script sets them
  // ("app.SetCalendarState", "app.SetHostLineOptions").
  BOOL HasCalendarIntegration() override { return calendarIntegration_; }
  BOOL IsCalendarConnected() override { return calendarConnected_; }
  BOOL IsAccountSwitchSet() override { return accountSwitch_; }
  const WCHAR* GetCalendarPortalUrl() override { return u"https://sim.local/calendar"; }
  BOOL HostLineOptionA() override { return hostLineA_; }
  BOOL HostLineOptionB() override { return hostLineB_; }
  const WCHAR* GetTrashCanLink() override { return u"https://sim.local/meetings/trash"; }
  // The script sets them ("app.SetMeetingOptionFlags").
  UINT GetMeetingOptionFlags() override { return meetingOptionFlags_; }
  // The personal meeting ID: usable and shown until the script says otherwise
  // ("app.SetPMIDisabled", "app.SetPMIHidden").
  BOOL IsPMIDisabled() override { return pmiDisabled_; }
  BOOL IsPMIHidden() override { return pmiHidden_; }

 private:
  friend class SimScript;

  SimUser user_;
  bool chatOption_ = false;
  bool calendarIntegration_ = false;
  bool calendarConnected_ = false;
  bool accountSwitch_ = false;
  bool hostLineA_ = false;
  bool hostLineB_ = false;
  UINT meetingOptionFlags_ = 0;
  bool pmiDisabled_ = false;
  bool pmiHidden_ = false;
};

}  // namespace sim
