#pragma once
// A simulated host on the sample data set, installed on the test's thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sim/SimHost.h"
#include "sim/UiPoster.h"

class SimHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    host_ = sim::SimHost::CreateDefault(&error);
    ASSERT_TRUE(host_) << error;
    ASSERT_TRUE(host_->Install());
    sim::SimHost::ResetViolations();
    sim::SimHost::ClearSinkCalls();
  }
  void TearDown() override {
    if (host_) host_->Uninstall();
    EXPECT_EQ(sim::SimHost::ViolationCount(), 0);
  }

  std::unique_ptr<sim::SimHost> host_;
};
