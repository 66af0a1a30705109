#pragma once
// The launches the desktop was asked for, in order, and the failures tests script for them.

#include <mutex>
#include <vector>

#include "win32/shell/ShellRecords.h"

namespace pt {

// Where the desktop shell's dispatch chain stops when a test makes it fail.
enum class ShellDispatchFailure {
  kNone,
  kShellWindows,  // the shell windows collection cannot be created
  kFindDesktop,   // the desktop window is not found
  kBrowser,       // its top-level browser service is refused
  kActiveView,    // the browser has no active view
  kBackground,    // the view's background object is refused
  kApplication,   // the folder view's application object is refused
  kShellExecute,  // the launch itself fails
};

class Launches {
 public:
  static Launches& Instance();

  void Record(ShellLaunchRecord launch);
  std::vector<ShellLaunchRecord> All() const;

  // ShellExecuteW's answer for its next calls: the scripted value (32 or less) for the next
  // `count` calls, which then record nothing; 42 otherwise.
  void ScriptShellExecuteFailures(int count, INT_PTR value);
  // Takes one scripted failure; false when none is left.
  bool TakeShellExecuteFailure(INT_PTR* value);

  void SetDispatchFailure(ShellDispatchFailure step);
  ShellDispatchFailure DispatchFailure() const;

  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<ShellLaunchRecord> m_launches;
  int m_failures = 0;
  INT_PTR m_failureValue = 0;
  ShellDispatchFailure m_dispatchFailure = ShellDispatchFailure::kNone;
};

}  // namespace pt
