#include "support/platform/DevRoot.h"

#include <filesystem>

namespace pt::test {

std::string DevSigningDir() { return PTUI_SIGNING_DIR; }

bool InstallDevRoot(const std::string& dataRoot) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(dataRoot) / "trust" / "roots";
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  std::filesystem::copy_file(std::filesystem::path(DevSigningDir()) / "root-ca.pem",
                             folder / "ptui-development-root.pem",
                             std::filesystem::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace pt::test
