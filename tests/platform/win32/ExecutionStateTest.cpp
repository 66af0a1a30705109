// The power request the desktop keeps: SetThreadExecutionState answers the state it replaces,
// keeps a lasting request, refuses what it does not support, and a test can make it fail.
// Also the test hook that makes event creation fail.
#include <gtest/gtest.h>

#include <vector>

#include "testing/Process.h"
#include "win32/Win32.h"

namespace {

// The lasting request used throughout: ES_CONTINUOUS makes the other flags stay in force until
// another continuous call replaces them.
constexpr EXECUTION_STATE kKeepAwake =
    ES_CONTINUOUS | ES_AWAYMODE_REQUIRED | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED;

class ExecutionStateTest : public ::testing::Test {
 protected:
  // Scripted failures and the kept request live outside the fixture, so without this reset they
  // would reach the next test.
  void TearDown() override { pt::testing::ResetProcessHooks(); }
};

TEST_F(ExecutionStateTest, EachCallAnswersTheStateItReplaces) {
  struct Step {
    const char* name;
    EXECUTION_STATE flags;
    EXECUTION_STATE answer;  // 0: refused
    EXECUTION_STATE kept;
  };
  // The rows share one state and depend on their order: a row's answer is what the row before it
  // kept. A refused row answers 0 and keeps the state, which is why three refusals in a row still
  // leave kKeepAwake for the restoring row to answer.
  const Step steps[] = {
      {"a lasting request from the start", kKeepAwake, ES_CONTINUOUS, kKeepAwake},
      {"a one-time reset keeps the request", ES_SYSTEM_REQUIRED, kKeepAwake, kKeepAwake},
      {"user present is not supported", ES_CONTINUOUS | ES_USER_PRESENT, 0, kKeepAwake},
      {"away mode only as a lasting request", ES_AWAYMODE_REQUIRED, 0, kKeepAwake},
      {"an unknown flag", ES_CONTINUOUS | 0x100, 0, kKeepAwake},
      {"the saved state put back", ES_CONTINUOUS, kKeepAwake, ES_CONTINUOUS},
      {"the display alone", ES_CONTINUOUS | ES_DISPLAY_REQUIRED, ES_CONTINUOUS,
       ES_CONTINUOUS | ES_DISPLAY_REQUIRED},
  };
  EXPECT_EQ(pt::testing::ThreadExecutionState(), ES_CONTINUOUS);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Cleared for each step, so that the error checked after a refusal comes from this call and
    // not from an earlier refusal.
    SetLastError(0);
    EXPECT_EQ(SetThreadExecutionState(step.flags), step.answer);
    if (step.answer == 0) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(pt::testing::ThreadExecutionState(), step.kept);
  }
}

// Two failures are scripted and two calls use them up. The third call answers ES_CONTINUOUS, the
// state from before the failures, so neither of them stored its flags.
TEST_F(ExecutionStateTest, ScriptedFailuresChangeNothingAndThenStop) {
  pt::testing::FailNextExecutionStateCalls(2);
  EXPECT_EQ(SetThreadExecutionState(kKeepAwake), 0u);
  EXPECT_EQ(SetThreadExecutionState(kKeepAwake), 0u);
  EXPECT_EQ(pt::testing::ThreadExecutionState(), ES_CONTINUOUS);
  EXPECT_EQ(SetThreadExecutionState(kKeepAwake), ES_CONTINUOUS);
  EXPECT_EQ(pt::testing::ThreadExecutionState(), kKeepAwake);

  // This failure is left unused on purpose: the reset has to drop it together with the request
  // kept above.
  pt::testing::FailNextExecutionStateCalls(1);
  pt::testing::ResetProcessHooks();
  EXPECT_EQ(pt::testing::ThreadExecutionState(), ES_CONTINUOUS) << "the desktop starts afresh";
  EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS), ES_CONTINUOUS) << "no failure left over";
}

TEST_F(ExecutionStateTest, FailedEventCreationsLeaveNoObjectBehind) {
  const char16_t* name = u"Local\\ExecutionStateTestEvent";
  pt::testing::FailNextCreateEvents(1);
  SetLastError(0);
  EXPECT_EQ(CreateEventW(nullptr, TRUE, FALSE, name), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  // Opening by name would succeed if the failed creation had registered the event before giving
  // up.
  EXPECT_EQ(OpenEventW(EVENT_ALL_ACCESS, FALSE, name), nullptr) << "no named object was made";

  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name);
  ASSERT_NE(event, nullptr) << "only the next creation failed";
  // CreateEventW reports ERROR_ALREADY_EXISTS when it opens an existing object, so success here
  // also shows that the name was still free.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  CloseHandle(event);
}

}  // namespace
