#pragma once
// The events NotifyWinEvent raised on the calling thread, oldest first.

#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

struct WinEventRecord {
  DWORD event;
  HWND hwnd;
  LONG idObject;
  LONG idChild;
  bool operator==(const WinEventRecord&) const = default;
};

std::vector<WinEventRecord> RecordedWinEvents();
void ClearRecordedWinEvents();

}  // namespace pt::testing
