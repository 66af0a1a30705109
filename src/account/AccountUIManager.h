#pragma once
// The account manager; owned by the manager registry.

#include "account/IPTUIAccountManager.h"

class CAccountUIManager : public IPTUIAccountManager {
 public:
  CAccountUIManager();
  ~CAccountUIManager() override;

  IDeviceListManager* GetDeviceListManager() override;

  CAccountUIManager(const CAccountUIManager&) = delete;
  CAccountUIManager& operator=(const CAccountUIManager&) = delete;
};
