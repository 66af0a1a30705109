#include "win32/trust/TrustFiles.h"

#include <fstream>
#include <sstream>

#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace pt::trust {

std::string NativePathOf(std::u16string_view path) {
  std::string p = pt::Utf16ToUtf8(path);
  // Drive C: is the Linux root; separators become slashes.
  if (p.size() >= 2 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':') p.erase(0, 2);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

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
