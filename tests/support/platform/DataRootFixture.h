#pragma once
// A fresh, empty data root per test: PTUI_HOME points at a new folder under the system's
// temporary folder for the object's lifetime; afterwards the old value is back and the
// folder is gone. The process hooks of testing/Process.h are reset on both ends.

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace pt::test {

// Called with the native path of each fresh root, in the order installed, right after it
// is made (the development trust root is installed into each root this way).
void OnFreshDataRoot(std::function<void(const std::string& root)> install);

class DataRootScope {
 public:
  DataRootScope();
  ~DataRootScope();
  DataRootScope(const DataRootScope&) = delete;
  DataRootScope& operator=(const DataRootScope&) = delete;

  const std::string& root() const { return root_; }

 private:
  std::string root_;
  bool hadOld_ = false;
  std::string old_;
};

// Fixture base: the root exists from construction to destruction, around SetUp/TearDown.
class FreshDataRoot : public ::testing::Test {
 protected:
  const std::string& DataRootPath() const { return scope_.root(); }

 private:
  DataRootScope scope_;
};

}  // namespace pt::test
