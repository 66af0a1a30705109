#include "ResourceLibrary.h"

#include <dlfcn.h>

namespace pt::test {

const char* ResourceLibraryPath() { return PTUI_BIN_DIR "/kWinRes.dll"; }

// Loaded directly until the stand-in's library loader is merged.
HMODULE ResourceLibrary() {
  static HMODULE module = reinterpret_cast<HMODULE>(dlopen(ResourceLibraryPath(), RTLD_NOW | RTLD_LOCAL));
  return module;
}

}  // namespace pt::test
