#pragma once
// The contacts manager; owned by the manager registry.

#include "contacts/IPTUIContactsManager.h"

class CContactsUIManager : public IPTUIContactsManager {
 public:
  CContactsUIManager();
  ~CContactsUIManager() override;

  CContactsUIManager(const CContactsUIManager&) = delete;
  CContactsUIManager& operator=(const CContactsUIManager&) = delete;
};
