#pragma once
// A fresh data root and desktop with the manual clock, and the built resource library
// started and set as DirectUI's resource library, for tests that build windows from its
// layouts without the module.

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"

namespace pt::test {

class ResourceWindowFixture : public FreshDataRoot {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    ASSERT_NE(ResourceLibrary(), nullptr);
    ASSERT_TRUE(QuarnStartup(ResourceLibrary(), 0));
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(ResourceLibrary()));
  }
  void TearDown() override {
    DuiLib::CPaintManagerUI::SetResourceDll(nullptr);
    QuarnShutdown();
    pt::testing::ResetDesktop();
  }
};

}  // namespace pt::test
