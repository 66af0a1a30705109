// The benchmark smoke pass, run as ./test.sh runs it, on fake benchmark programs that abort,
// fail, skip with an error or give no figure: the pass fails naming each of them, and passes
// when every program gives its figures.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/platform/BuildPaths.h"
#include "support/platform/DataRootFixture.h"

namespace {

namespace fs = std::filesystem;

struct SmokeOutcome {
  bool exited = false;  // false: ended by a signal
  int code = -1;
  std::string output;
};

class BenchSmokeTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    if (!fs::exists(pt::test::BinDir() + "/fake-benchmark"))
      GTEST_SKIP() << "built without the benchmark library";
  }

  fs::path Folder() const { return fs::path(DataRootPath()) / "bin"; }

  // A program `name` in the folder that runs the fake benchmark in `mode`.
  fs::path Program(const std::string& name, const std::string& mode) const {
    fs::create_directories(Folder());
    const fs::path path = Folder() / name;
    std::ofstream(path) << "#!/bin/sh\nPTUI_FAKE_BENCH=" << mode << " exec '" << pt::test::BinDir()
                        << "/fake-benchmark' \"$@\"\n";
    chmod(path.c_str(), 0755);
    return path;
  }

  static SmokeOutcome Smoke(const std::string& target) {
    const std::string command =
        "'" + pt::test::SourceDir() + "/tools/bench-smoke.sh' -j 2 '" + target + "' 2>&1";
    SmokeOutcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exited = WIFEXITED(status);
    run.code = run.exited ? WEXITSTATUS(status) : -1;
    return run;
  }

  static bool Names(const SmokeOutcome& run, const std::string& line) {
    return run.output.find("bench-smoke: " + line) != std::string::npos;
  }
};

struct BadProgram {
  const char* name;
  const char* mode;
  const char* verdict;  // what the pass says of it
};

const std::vector<BadProgram> kBadPrograms = {
    {"bench_AbortsAtExit", "abort", "aborted (signal 6)"},
    {"bench_ExitsWithThree", "fail", "exited with status 3"},
    {"bench_SkipsWithError", "error", "reported an error: \"the fixture fell short\""},
    {"bench_RunsNothing", "none", "gave no figure"},
};

TEST_F(BenchSmokeTest, FailsNamingEachProgramThatAbortsFailsErrsOrGivesNoFigure) {
  for (const BadProgram& bad : kBadPrograms) {
    SCOPED_TRACE(bad.name);
    const SmokeOutcome run = Smoke(Program(bad.name, bad.mode).string());
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_TRUE(Names(run, std::string(bad.name) + " " + bad.verdict)) << run.output;
  }

  // A folder of them beside a sound one: each bad one is named, the sound one is not.
  Program("bench_Sound", "ok");
  const SmokeOutcome run = Smoke(Folder().string());
  EXPECT_EQ(run.code, 1) << run.output;
  for (const BadProgram& bad : kBadPrograms)
    EXPECT_TRUE(Names(run, std::string(bad.name) + " " + bad.verdict)) << run.output;
  EXPECT_FALSE(Names(run, "bench_Sound")) << run.output;
  EXPECT_TRUE(Names(run, "4 of 5 benchmark programs failed")) << run.output;
}

TEST_F(BenchSmokeTest, PassesWhenEveryProgramGivesItsFigures) {
  Program("bench_One", "ok");
  Program("bench_Two", "ok");
  const SmokeOutcome run = Smoke(Folder().string());
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(Names(run, "all 2 benchmark programs ran")) << run.output;
}

}  // namespace
