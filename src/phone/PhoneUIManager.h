#pragma once
// The phone manager; stateless, owned by the manager registry.

#include "phone/IPTUIPhoneManager.h"

class CPhoneUIManager : public IPTUIPhoneManager {
 public:
  CPhoneUIManager();
  ~CPhoneUIManager() override;

  CPhoneUIManager(const CPhoneUIManager&) = delete;
  CPhoneUIManager& operator=(const CPhoneUIManager&) = delete;
};
