#include "TestResources.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"

namespace skarn_test {

bool UseResourceLibrary() {
  // Loaded directly until the stand-in's library loader is merged.
  static void* module = dlopen(PTUI_BIN_DIR "/kWinRes.dll", RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    ADD_FAILURE() << dlerror();
    return false;
  }
  if (!QuarnStartup(reinterpret_cast<HMODULE>(module), 0)) {
    ADD_FAILURE() << "resource runtime did not start";
    return false;
  }
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  return true;
}

}  // namespace skarn_test
