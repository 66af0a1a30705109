#pragma once
// The signed-in user's profile, from the data set.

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

 private:
  SimUser user_;
};

}  // namespace sim
