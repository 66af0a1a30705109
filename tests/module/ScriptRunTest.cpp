// A script of the simulated backend run against the module, as the demo host runs one (the
// sign-in its first step): its calls reach the module's sinks only as the loop runs, a wait
// lets the clock move, and a snapshot sees what the earlier steps showed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/NotificationCenter.h"
#include "sim/ScriptFile.h"
#include "sim/SinkSlot.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

class StatePostProbe : public INotifcationHandler {
 public:
  StatePostProbe() { CNotificationCenter::GetInstance()->AddHandler(26, this); }
  ~StatePostProbe() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM) override {
    values.push_back(static_cast<int>(static_cast<INT_PTR>(value1)));
    sent.push_back(sim::InsideSinkCall());
  }
  std::vector<int> values;
  std::vector<bool> sent;
};

std::vector<std::string> ShownWindowClasses() {
  std::vector<std::string> classes;
  EnumWindows(
      [](HWND hwnd, LPARAM out) -> BOOL {
        WCHAR name[128] = {};
        GetClassNameW(hwnd, name, 127);
        if (IsWindowVisible(hwnd))
          reinterpret_cast<std::vector<std::string>*>(out)->push_back(
              pt::Utf16ToUtf8(pt::WideView(name)));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&classes));
  return classes;
}

using ScriptRunTest = pt::test::ModuleFixture;

TEST_F(ScriptRunTest, StepsReachTheModuleAsTheLoopRuns) {
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(
      file.Parse("app.SignIn 0\n"
                 "app.AppStatePost -3   # posted on by the module\n"
                 "snapshot before-wait\n"
                 "wait 100\n"
                 "messenger.LeaveNotice 5 0\n"
                 "wait 1000\n"
                 "snapshot leave-notice\n",
                 &error))
      << error;
  StatePostProbe probe;
  std::vector<std::string> log;
  sim::ScriptHooks hooks;
  hooks.wait = [&](unsigned ms) {
    log.push_back("wait " + std::to_string(ms) + " after " + std::to_string(probe.values.size()) +
                  " state posts");
    Advance(ms);
    return true;
  };
  hooks.snapshot = [&](const std::string& name) {
    bool notice = false;
    for (const std::string& c : ShownWindowClasses()) notice |= c == "kSimpleMessageDialogClass";
    log.push_back(name + (notice ? ": the notice is shown" : ": no notice"));
  };
  EXPECT_EQ(file.Run(Host().Script(), hooks), 7u);
  EXPECT_EQ(log, (std::vector<std::string>{"before-wait: no notice", "wait 100 after 0 state posts",
                                           "wait 1000 after 1 state posts",
                                           "leave-notice: the notice is shown"}));
  EXPECT_EQ(probe.values, std::vector<int>{-3});
  EXPECT_EQ(probe.sent, std::vector<bool>{false}) << "the module posts the state on";
}

}  // namespace
