#include "support/platform/BuildPaths.h"

#include <cstdlib>

namespace pt::test {

const std::string& SourceDir() {
  static const std::string dir = [] {
    const char* env = std::getenv("PTUI_SOURCE_DIR");
    return std::string(env && *env ? env : PTUI_SOURCE_DIR);
  }();
  return dir;
}

const std::string& BinDir() {
  static const std::string dir = PTUI_BIN_DIR;
  return dir;
}

}  // namespace pt::test
