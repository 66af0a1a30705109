#include "win32/trust/TrustFiles.h"

#include <fstream>
#include <sstream>

#include "win32/WinCore.h"

namespace pt::trust {

std::optional<std::string> ReadWholeFile(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

std::string TrustedRootsFolder() { return pt::DataRoot() + "/trust/roots"; }

}  // namespace pt::trust
