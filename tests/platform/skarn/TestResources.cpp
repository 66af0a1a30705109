#include "TestResources.h"

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"

namespace skarn_test {

bool UseResourceLibrary() {
  HMODULE module = pt::test::ResourceLibrary();
  if (!module) {
    ADD_FAILURE() << "could not load " << pt::test::ResourceLibraryPath();
    return false;
  }
  if (!QuarnStartup(module, 0)) {
    ADD_FAILURE() << "resource runtime did not start";
    return false;
  }
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  return true;
}

}  // namespace skarn_test
