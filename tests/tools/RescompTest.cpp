// The resource compiler, run as the build runs it, on resource folders the test writes: a
// malformed file fails the build with an error that names it, and never ends the process.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform/DataRootFixture.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  bool exited = false;  // false: ended by a signal
  int code = -1;
  std::string output;
};

Outcome RunRescomp(const fs::path& resources, const fs::path& out) {
  // The drawing libraries keep caches to the end of the process; a sanitizer build must not
  // call that a leak of the compiler.
  std::string command = "ASAN_OPTIONS=detect_leaks=0 '" PTUI_RESCOMP "' '" + resources.string() +
                        "' '" + out.string() + "' 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  int status = pclose(pipe);
  run.exited = WIFEXITED(status);
  run.code = run.exited ? WEXITSTATUS(status) : -1;
  return run;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

class RescompTest : public pt::test::FreshDataRoot {
 protected:
  fs::path Resources() const { return fs::path(DataRootPath()) / "resources"; }
  fs::path Output() const { return fs::path(DataRootPath()) / "out.cpp"; }
};

TEST_F(RescompTest, MalformedJsonFailsNamingTheFile) {
  const std::string goodTable = R"({"1": "one", "2": "two"})";
  struct Row {
    const char* name;
    const char* file;  // below the resources folder
    std::string text;
  };
  const std::vector<Row> rows = {
      {"1,000 nested brackets in a string table", "strings/1033.json", Nested("[", "]", 1000)},
      {"100,000 brackets never closed", "strings/1033.json", std::string(100000, '[')},
      {"1,000 nested objects in a typed JSON resource", "typed/JSON/7-deep.json",
       Nested("{\"a\": ", "}", 1000)},
      {"a typed JSON resource by name that does not parse", "typed/JSON/names.json", "{\"a\": }"},
      {"a syntax error", "strings/1033.json", "{\"1\": }"},
      {"a repeated id", "strings/1033.json", R"({"1": "a", "1": "b"})"},
      {"not an object", "strings/1033.json", "[\"a\"]"},
      {"a text that is not UTF-8", "strings/1033.json", "{\"1\": \"\xC3\x28\"}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(Resources());
    if (std::string(row.file) != "strings/1033.json")
      Write(Resources() / "strings/1033.json", goodTable);
    Write(Resources() / row.file, row.text);
    Outcome run = RunRescomp(Resources(), Output());
    EXPECT_TRUE(run.exited) << "ended by a signal:\n" << run.output;
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find((Resources() / row.file).string()), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(Output()));
  }
}

TEST_F(RescompTest, WellFormedJsonCompiles) {
  Write(Resources() / "strings/1033.json", R"({"1": "one", "2": "\u00e9"})");
  Write(Resources() / "typed/JSON/7-list.json", R"({"list": [1, 2, {"a": [[]]}]})");
  Outcome run = RunRescomp(Resources(), Output());
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(fs::exists(Output()));
}

}  // namespace
