#include "meetings/DirectShareUIManager.h"

#include "module/ModuleAccessors.h"
#include "vadorar/Policy.h"

CDirectShareUIManager::CDirectShareUIManager() = default;
CDirectShareUIManager::~CDirectShareUIManager() = default;

// Sharing to a room needs its windows, which are not built yet: neither step acts.
void CDirectShareUIManager::PrepareDirectShare() {}
void CDirectShareUIManager::StartDirectShare(int) {}

bool CDirectShareUIManager::IsDirectShareDisabled() {
  if (!GetPTAppAPI()) return false;
  bool disabled = false;
  Vrel::QueryBooleanPolicyValueFromMemory(kPolicyDirectShareDisabled, disabled);
  return disabled;
}
