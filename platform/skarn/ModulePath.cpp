#include "skarn/ModulePath.h"

#include <mutex>
#include <optional>

#include "testing/ModuleFolder.h"
#include "vadorar/FileName.h"

namespace {

std::mutex g_folderLock;
std::optional<Vrel::CStringW> g_folderOverride;

}  // namespace

namespace pt::testing {

void SetModuleFolder(const std::u16string& folder) {
  std::lock_guard<std::mutex> lock(g_folderLock);
  g_folderOverride = Vrel::CStringW(folder);
}

void ResetModuleFolder() {
  std::lock_guard<std::mutex> lock(g_folderLock);
  g_folderOverride.reset();
}

}  // namespace pt::testing

namespace Skarn {

Vrel::CStringW GetModulePath() {
  Vrel::CStringW path;
  {
    std::lock_guard<std::mutex> lock(g_folderLock);
    if (g_folderOverride) path = *g_folderOverride;
  }
  // The module, its resource library and its companions are built into one folder, the
  // host's own.
  if (path.IsEmpty()) path = Vrel::CFileName::GetModuleFilePath(nullptr);
  Vrel::CFileName::MakeSlash(path);
  return path;
}

}  // namespace Skarn
