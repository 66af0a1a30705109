#include "support/platform/DataRootFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "support/platform/DevRoot.h"
#include "testing/Process.h"

namespace pt::test {
namespace {

std::vector<std::function<void(const std::string&)>>& Installers() {
  static std::vector<std::function<void(const std::string&)>> installers;
  return installers;
}

// Every fresh root trusts the development root, so the files the build signed verify there as
// they do for a user. Registered here rather than beside InstallDevRoot: a static library
// keeps only the objects a test refers to, and every test with a data root refers to this one.
[[maybe_unused]] const bool g_devRootRegistered = [] {
  OnFreshDataRoot([](const std::string& root) {
    EXPECT_TRUE(InstallDevRoot(root)) << "could not trust the development root in " << root;
  });
  return true;
}();

}  // namespace

void OnFreshDataRoot(std::function<void(const std::string& root)> install) {
  Installers().push_back(std::move(install));
}

DataRootScope::DataRootScope() {
  if (const char* old = getenv("PTUI_HOME")) {
    hadOld_ = true;
    old_ = old;
  }
  std::error_code error;
  std::string base = std::filesystem::temp_directory_path(error).string();
  if (base.empty()) base = "/tmp";
  std::string pattern = base + "/ptui-root-XXXXXX";
  if (mkdtemp(pattern.data())) root_ = pattern;
  EXPECT_FALSE(root_.empty()) << "could not make a data root under " << base;
  setenv("PTUI_HOME", root_.c_str(), 1);
  pt::testing::ResetProcessHooks();
  for (auto& install : Installers()) install(root_);
}

DataRootScope::~DataRootScope() {
  pt::testing::ResetProcessHooks();
  if (hadOld_) setenv("PTUI_HOME", old_.c_str(), 1);
  else unsetenv("PTUI_HOME");
  if (!root_.empty()) {
    std::error_code error;
    // Read-only files and folders a test left behind must not stop the clean-up.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(root_, error);
  }
}

}  // namespace pt::test
