#pragma once
// The notification area: icons keyed by (window, id), with the test switch that makes the
// next adds or modifies fail.

#include <mutex>
#include <optional>
#include <vector>

#include "win32/WinShell.h"
#include "win32/shell/ShellRecords.h"

namespace pt {

class NotifyArea {
 public:
  static NotifyArea& Instance();

  // One Shell_NotifyIconW call on a running shell; false with the last error set on failure.
  bool Apply(DWORD message, const NOTIFYICONDATAW& data);

  std::vector<NotifyIconRecord> Icons() const;
  std::optional<NotifyIconRecord> Find(HWND hWnd, UINT id) const;

  // The next `count` adds or modifies fail with `error`; with `applied` the change is made
  // anyway, as when a busy shell answers too late.
  void ScriptFailures(int count, DWORD error, bool applied);
  void Clear();

 private:
  std::vector<NotifyIconRecord>::iterator Locate(HWND hWnd, UINT id);

  mutable std::mutex m_mutex;
  std::vector<NotifyIconRecord> m_icons;  // in the order added
  int m_failuresLeft = 0;
  DWORD m_failureError = 0;
  bool m_failureApplied = false;
};

}  // namespace pt
