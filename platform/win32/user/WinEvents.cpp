// NotifyWinEvent: there is no accessibility client on this desktop, so every event is kept in
// order for tests to read, as a client listening to all events would have heard it.

#include <vector>

#include "testing/WinEvents.h"
#include "win32/WinUser.h"

namespace {

std::vector<pt::testing::WinEventRecord>& Events() {
  static thread_local std::vector<pt::testing::WinEventRecord> events;
  return events;
}

}  // namespace

void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
  Events().push_back({event, hwnd, idObject, idChild});
}

namespace pt::testing {

std::vector<WinEventRecord> RecordedWinEvents() { return Events(); }

void ClearRecordedWinEvents() { Events().clear(); }

}  // namespace pt::testing
