#pragma once
// What the second-factor method menu keeps to itself, for tests: the menu it made.

#include "account/signin/MFAAuthMethodMenuHelper.h"
#include "skarn/DrawMenu.h"

class CMFAAuthMethodMenuHelperTestApi {
 public:
  static Skarn::CSafeDrawMenu* GetMenu(const CMFAAuthMethodMenuHelper& helper) {
    return helper.GetMenu();
  }
};
