#pragma once
// A started module on the simulated host, with what the account tests read of it: the
// account manager, the window container and the two windows it swaps.

#include "account/IPTUIAccountManager.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "win32/Win32.h"

namespace pt::test {

class AccountFixture : public ModuleFixture {
 protected:
  void SetUp() override {
    CYLWndContainerTestApi::ResetMode();
    ModuleFixture::SetUp();
  }

  IPTUIAccountManager* Account() { return GetPTUIAccountManager(); }
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  HWND SignInHwnd() { return Container()->GetWindowHandleByKind(2); }
  bool SignInVisible() { return IsWindowVisible(SignInHwnd()) != FALSE; }
  bool MainVisible() { return Container()->IsWindowOfKindVisible(1) != FALSE; }
};

}  // namespace pt::test
