#pragma once
// The call-invitation manager.

class IPTUICallInvitationManager {
 public:
  virtual ~IPTUICallInvitationManager() = default;
};
