#include <mutex>
#include <vector>

#include "testing/WinEvents.h"
#include "win32/WinUser.h"

namespace {

// Any thread may raise an event, as on the real system.
struct WinEventLog {
  std::mutex lock;
  std::vector<pt::testing::WinEventRecord> events;
};

WinEventLog& EventLog() {
  static WinEventLog* log = new WinEventLog;  // never destroyed: raised from late teardown too
  return *log;
}

}  // namespace

void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
  WinEventLog& log = EventLog();
  std::lock_guard<std::mutex> hold(log.lock);
  log.events.push_back({event, hwnd, idObject, idChild});
}

namespace pt::testing {

std::vector<WinEventRecord> RecordedWinEvents() {
  WinEventLog& log = EventLog();
  std::lock_guard<std::mutex> hold(log.lock);
  return log.events;
}

void ClearRecordedWinEvents() {
  WinEventLog& log = EventLog();
  std::lock_guard<std::mutex> hold(log.lock);
  log.events.clear();
}

}  // namespace pt::testing
