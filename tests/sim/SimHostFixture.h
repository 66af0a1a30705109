#pragma once
// A simulated host installed on the test's thread (a fresh desktop with the manual clock and
// a data root of its own, so the files the sim writes never meet another test process's),
// on the sample data set or on the small data set a test names. A sink call the sim caught
// after an unregistration fails the test, and so does a window left behind.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "sim/ScriptFile.h"
#include "sim/SimHost.h"
#include "sim/UiPoster.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"

class SimHostTest : public pt::testing::DesktopFixture {
 protected:
  // JSON of the data set; null for the sample.
  virtual const char* DataText() const { return nullptr; }

  void SetUp() override {
    DesktopFixture::SetUp();
    std::string error;
    if (const char* text = DataText()) {
      sim::DataSet data;
      ASSERT_TRUE(data.LoadText(text, "test data", &error)) << error;
      host_ = std::make_unique<sim::SimHost>(std::move(data));
    } else {
      host_ = sim::SimHost::CreateDefault(&error);
    }
    ASSERT_TRUE(host_) << error;
    ASSERT_TRUE(host_->Install());
    sim::SimHost::ResetViolations();
    sim::SimHost::ClearSinkCalls();
  }
  void TearDown() override {
    if (host_) host_->Uninstall();
    std::string ops;
    for (const std::string& op : sim::SimHost::Violations()) ops += " " + op;
    EXPECT_EQ(sim::SimHost::ViolationCount(), 0) << "sinks called after unregistration:" << ops;
    DesktopFixture::TearDown();
  }

  // Delivers everything the backend posted, through the UI thread's loop.
  size_t Pump() { return static_cast<size_t>(pt::testing::PumpUntilIdle()); }
  // Runs a script's lines on the host (a line it refuses fails the test), then delivers
  // what they posted.
  void RunScript(const char* script) {
    sim::ScriptFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(script, &error)) << error;
    file.Run(host_->Script(), {});
    Pump();
  }

  pt::test::DataRootScope dataRoot_;
  std::unique_ptr<sim::SimHost> host_;
};

// A test's name from a row's name: letters and digits kept, anything else '_'.
template <class Row>
std::string RowTestName(const ::testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
  return name;
}
