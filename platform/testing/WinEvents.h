#pragma once
// Test hooks that read the accessibility events raised through NotifyWinEvent.

#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

struct WinEventRecord {
  DWORD event = 0;
  HWND hwnd = nullptr;
  LONG idObject = 0;
  LONG idChild = 0;
  bool operator==(const WinEventRecord&) const = default;
};

// Every event raised since the process started or the last clear, oldest first.
std::vector<WinEventRecord> RecordedWinEvents();
void ClearRecordedWinEvents();

}  // namespace pt::testing
