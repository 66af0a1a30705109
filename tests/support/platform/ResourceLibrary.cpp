#include "support/platform/ResourceLibrary.h"

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "win32/Path.h"
#include "win32/WinBase.h"
#include "support/platform/BuildPaths.h"

namespace pt::test {

namespace {

// Holds the library for the rest of the process and gives the reference back at exit.
class LoadedLibrary {
 public:
  LoadedLibrary() : module_(LoadLibraryW(pt::FromNativePath(ResourceLibraryPath()).c_str())) {}
  ~LoadedLibrary() {
    if (module_) FreeLibrary(module_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  HMODULE module() const { return module_; }

 private:
  HMODULE module_;
};

}  // namespace

std::string ResourceLibraryPath() { return pt::test::BinDir() + "/kWinRes.dll"; }

HMODULE ResourceLibrary() {
  static LoadedLibrary library;
  return library.module();
}

bool UseResourceLibrary() {
  HMODULE module = ResourceLibrary();
  if (!module || !QuarnStartup(module, 0)) return false;
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  return true;
}

}  // namespace pt::test
