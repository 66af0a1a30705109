// The one clock behind GetTickCount, the wall time of the common library and every timer.

#include <atomic>
#include <chrono>
#include <thread>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

namespace {

// The manual clock starts an hour after a notional boot, so "now minus a while" stays
// positive for callers that subtract, and its wall time starts at a fixed Monday morning.
constexpr ULONGLONG kManualStart = 3'600'000;
constexpr int64_t kManualWallStart = 1'767'603'600'000;  // 2026-01-05 09:00:00 UTC

std::atomic<bool> g_manual{false};
std::atomic<ULONGLONG> g_manualNow{kManualStart};
std::atomic<DWORD> g_manualThread{0};

ULONGLONG RealNow() {
  using namespace std::chrono;
  return static_cast<ULONGLONG>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

namespace pt {

ULONGLONG ClockNowMs() { return g_manual.load() ? g_manualNow.load() : RealNow(); }

int64_t ClockWallMs() {
  if (g_manual.load())
    return kManualWallStart + static_cast<int64_t>(g_manualNow.load() - kManualStart);
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace pt

namespace pt::user {

bool ManualClock() { return g_manual.load(); }
DWORD ManualClockThread() { return g_manual.load() ? g_manualThread.load() : 0; }

void SetManualClock(bool manual) {
  auto lock = Lock();
  ULONGLONG before = pt::ClockNowMs();
  if (manual) {
    g_manualNow = kManualStart;
    g_manualThread = GetCurrentThreadId();
  }
  g_manual = manual;
  ULONGLONG after = pt::ClockNowMs();
  // Timers keep their remaining time across the switch.
  for (auto& [tid, q] : D().queues) q->timers.Rebase(before, after);
  // A tick of the other clock means nothing on this one: the user's last input counts
  // from the switch.
  NoteUserInputLocked();
  WakeAll();
}

void SetManualClockTo(ULONGLONG now) {
  auto lock = Lock();
  if (now > g_manualNow.load()) g_manualNow = now;
  WakeAll();
}

void AdvanceManualClockBy(ULONGLONG ms) {
  auto lock = Lock();
  g_manualNow += ms;
  WakeAll();
}

}  // namespace pt::user

DWORD GetTickCount() { return static_cast<DWORD>(pt::ClockNowMs()); }
ULONGLONG GetTickCount64() { return pt::ClockNowMs(); }

void Sleep(DWORD milliseconds) {
  if (pt::user::ManualClock() && pt::user::ManualClockThread() == GetCurrentThreadId()) {
    pt::user::AdvanceManualClockBy(milliseconds);
    return;
  }
  if (milliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
