#pragma once
// The calendar bridge; stateless, owned by the manager registry.

#include "scheduler/IOutlookPluginUIManager.h"

class COutlookPluginUIManager : public IOutlookPluginUIManager {
 public:
  COutlookPluginUIManager();
  ~COutlookPluginUIManager() override;

  COutlookPluginUIManager(const COutlookPluginUIManager&) = delete;
  COutlookPluginUIManager& operator=(const COutlookPluginUIManager&) = delete;
};
