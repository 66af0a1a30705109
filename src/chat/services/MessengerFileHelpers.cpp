#include "chat/services/MessengerFileHelpers.h"

#include "host/IFileRestrictionService.h"
#include "module/YLPTUI.h"

bool IsFileRestrictedWithSecondTest(const WCHAR* path) {
  CYLPTUI* module = GetYLPTUI();
  IFileRestrictionService* policy = module ? module->GetFilePolicyMgr() : nullptr;
  if (!policy || !path) return false;
  return policy->IsRestricted(path) && policy->IsSecondaryRestriction(path);
}
