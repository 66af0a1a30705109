#include "scheduler/OutlookPluginUIManager.h"

COutlookPluginUIManager::COutlookPluginUIManager() = default;
COutlookPluginUIManager::~COutlookPluginUIManager() = default;
