#pragma once
// The call-invitation manager; stateless, owned by the manager registry.

#include "phone/IPTUICallInvitationManager.h"

class CCallInvitationManager : public IPTUICallInvitationManager {
 public:
  CCallInvitationManager();
  ~CCallInvitationManager() override;

  CCallInvitationManager(const CCallInvitationManager&) = delete;
  CCallInvitationManager& operator=(const CCallInvitationManager&) = delete;
};
