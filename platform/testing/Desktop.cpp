#include "testing/Desktop.h"
#include "pellam/Announcements.h"
#include "testing/Com.h"
#include "testing/FileDialogs.h"
#include "testing/Sound.h"
#include "testing/SpellChecker.h"
#include "testing/WinEvents.h"
#include "testing/WindowTable.h"

#include "win32/WinCore.h"
#include "win32/Wtl.h"
#include "win32/base/ProcessState.h"
#include "win32/menu/PopupTracking.h"
#include "win32/user/AcceleratorTables.h"
#include "win32/user/Clipboard.h"
#include "win32/user/Desktop.h"

namespace pt::testing {

void UseManualClock() { user::SetManualClock(true); }
void UseRealClock() { user::SetManualClock(false); }
bool ManualClockInstalled() { return user::ManualClock(); }

int PumpUntilIdle() { return pt::PumpMessagesUntilIdle(); }

bool DeliveredFromQueue() { return user::DeliveringPosted(); }

void AdvanceClock(ULONGLONG ms) {
  if (!user::ManualClock()) {
    OutputDebugStringA("AdvanceClock: the manual clock is not installed");
    return;
  }
  PumpUntilIdle();
  ULONGLONG target = pt::ClockNowMs() + ms;
  for (;;) {
    ULONGLONG due = user::NextTimerDueOfThisThread();
    if (due > target) break;
    user::SetManualClockTo(due);
    for (auto [hwnd, id] : user::DueTimersOfThisThread()) {
      MSG msg;
      if (user::TakeDueTimer(hwnd, id, &msg)) pt::CurrentMessageLoop()->DispatchOne(&msg);
    }
    PumpUntilIdle();
  }
  user::SetManualClockTo(target);
  PumpUntilIdle();
}

void ElapseBusy(ULONGLONG ms) {
  if (user::ManualClock()) user::AdvanceManualClockBy(ms);
}

void ResetDesktop() {
  DWORD tid = GetCurrentThreadId();
  for (;;) {
    HWND victim = nullptr;
    {
      auto lock = user::Lock();
      for (HWND h : user::D().topLevel) {
        user::Window* w = user::Find(h);
        if (w && w->threadId == tid && !w->destroying) {
          victim = h;
          break;
        }
      }
    }
    if (!victim) break;
    DestroyWindow(victim);
  }
  pt::clipboard::Reset();
  pt::testing::ResetWindowTable();
  pt::testing::ResetFileDialogs();
  pt::testing::SetCoInitializeFailure(S_OK);
  pt::testing::ResetSpellChecker();
  SetClock24Hour(false);
  user::SetSessionLocked(false, false);
  user::TakeDragResult();
  pt::testing::ClearRecordedWinEvents();
  pt::pellam::ClearAnnouncements();
  pt::testing::ClearPlayedSounds();
  pt::ResetCurrentMessageLoop();
  user::SetManualClock(false);
  auto lock = user::Lock();
  user::ThreadQueue& q = user::CurrentQueue();
  q.sent.clear();
  q.posted.clear();
  q.input.clear();
  q.quit = false;
  q.quitCode = 0;
  q.timers.Clear();
  q.focus = q.active = q.capture = nullptr;
  user::Desktop& d = user::D();
  d.foreground = nullptr;
  d.highContrast = false;
  d.screenReader = false;
  user::ResetInputLocked();
  user::ResetMonitorsLocked();

  // Scripted menu picks and failing accelerator tables were meant for this desktop only.
  pt::menu::ResetTracking();
  pt::accel::ResetFailures();
}

void SetClock24Hour(bool on) {
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  pt::process::Get().clock24Hour = on;
}

void SetScreens(const std::vector<Screen>& screens) {
  std::vector<user::Monitor> monitors;
  for (const Screen& s : screens) {
    user::Monitor m;
    m.rect = s.rect;
    m.work = s.work;
    m.dpi = s.dpi;
    m.primary = s.primary;
    m.device = s.device;
    monitors.push_back(m);
  }
  user::SetMonitors(monitors);
}

void ResetScreens() {
  auto lock = user::Lock();
  user::ResetMonitorsLocked();
}

void SetScreenDpi(size_t index, UINT dpi) {
  HMONITOR monitor = nullptr;
  UINT old = 96;
  {
    auto lock = user::Lock();
    auto& monitors = user::D().monitors;
    if (index >= monitors.size() || dpi == 0) return;
    old = monitors[index].dpi;
    monitors[index].dpi = dpi;
    monitor = monitors[index].handle;
    user::GeometryChanged();
  }
  if (old == dpi) return;
  std::vector<HWND> windows;
  {
    auto lock = user::Lock();
    for (HWND h : user::D().topLevel) {
      user::Window* w = user::Find(h);
      if (w && w->threadId == GetCurrentThreadId() && !w->messageOnly) windows.push_back(h);
    }
  }
  for (HWND h : windows) {
    if (MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST) != monitor) continue;
    RECT r;
    GetWindowRect(h, &r);
    RECT suggested{r.left, r.top,
                   r.left + static_cast<LONG>((r.right - r.left) * static_cast<int64_t>(dpi) / old),
                   r.top + static_cast<LONG>((r.bottom - r.top) * static_cast<int64_t>(dpi) / old)};
    user::SendDpiChanged(h, dpi, suggested);
  }
}

void SetHighContrast(bool on) {
  std::vector<HWND> windows;
  {
    auto lock = user::Lock();
    user::Desktop& d = user::D();
    if (d.highContrast == on) return;
    d.highContrast = on;
    for (HWND h : d.topLevel) {
      user::Window* w = user::Find(h);
      if (w && w->threadId == GetCurrentThreadId() && !w->messageOnly) windows.push_back(h);
    }
  }
  // A handler may destroy windows further down the list; those are skipped.
  for (HWND h : windows) {
    if (IsWindow(h)) SendMessageW(h, WM_SYSCOLORCHANGE, 0, 0);
  }
}

void SetScreenReaderRunning(bool on) {
  auto lock = user::Lock();
  user::D().screenReader = on;
}

void SendKey(HWND hwnd, UINT vk, bool down) { user::InjectKey(hwnd, vk, down); }

void PressKey(HWND hwnd, UINT vk) {
  SendKey(hwnd, vk, true);
  SendKey(hwnd, vk, false);
}

void TypeText(HWND hwnd, std::u16string_view text) {
  for (char16_t c : text) user::InjectChar(hwnd, c);
}

void SetKeyState(UINT vk, bool down) { user::SetKeyDown(vk, down); }

void SetLastInputTick(DWORD tick) {
  auto lock = user::Lock();
  user::D().lastInputTick = tick;
}

namespace {

// Runs the default procedure's drag loop for the command, the drag ending at `to`.
RECT Drag(HWND hwnd, WPARAM command, POINT grip, const RECT& to) {
  user::ScriptDrag(to);
  SendMessageW(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(grip.x, grip.y));
  std::optional<RECT> used = user::TakeDragResult();
  RECT now{};
  GetWindowRect(hwnd, &now);
  return used ? *used : now;
}

}  // namespace

RECT UserResizeWindow(HWND hwnd, UINT edge, const RECT& proposed) {
  RECT now{};
  if (!GetWindowRect(hwnd, &now) || edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT) return now;
  // The pointer grips the middle of the dragged edge, or the dragged corner.
  POINT grip{(now.left + now.right) / 2, (now.top + now.bottom) / 2};
  if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) grip.x = now.left;
  if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT)
    grip.x = now.right - 1;
  if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT) grip.y = now.top;
  if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT)
    grip.y = now.bottom - 1;
  return Drag(hwnd, SC_SIZE + edge, grip, proposed);
}

RECT UserMoveWindow(HWND hwnd, POINT to) {
  RECT now{};
  if (!GetWindowRect(hwnd, &now)) return now;
  RECT target{to.x, to.y, to.x + (now.right - now.left), to.y + (now.bottom - now.top)};
  // A press on the caption: SC_MOVE with the hit-test code in its low bits.
  return Drag(hwnd, SC_MOVE + HTCAPTION, POINT{(now.left + now.right) / 2, now.top + 4}, target);
}

bool UserClickCaptionBox(HWND hwnd, UINT box) {
  RECT window{};
  if (!GetWindowRect(hwnd, &window)) return false;
  POINT client{0, 0};
  ClientToScreen(hwnd, &client);
  const LONG y = (window.top + client.y) / 2;
  // Boxes sit at the caption's right end: the first point from the right that answers wins.
  for (LONG x = window.right - 1; x >= window.left; --x) {
    const LPARAM at = MAKELPARAM(x, y);
    if (SendMessageW(hwnd, WM_NCHITTEST, 0, at) != static_cast<LRESULT>(box)) continue;
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, box, at);
    if (IsWindow(hwnd)) SendMessageW(hwnd, WM_NCLBUTTONUP, box, at);
    return true;
  }
  return false;
}

int SystemMenuOpenCount(HWND hwnd) { return user::SystemMenuOpens(hwnd); }

void MouseButton(HWND hwnd, int x, int y, UINT message) {
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  user::InjectMouse(hwnd, message, pt, 0);
}

void MoveMouse(HWND hwnd, int x, int y) { MouseButton(hwnd, x, y, WM_MOUSEMOVE); }

void Click(HWND hwnd, int x, int y) {
  MoveMouse(hwnd, x, y);
  MouseButton(hwnd, x, y, WM_LBUTTONDOWN);
  MouseButton(hwnd, x, y, WM_LBUTTONUP);
}

void RightClick(HWND hwnd, int x, int y) {
  MoveMouse(hwnd, x, y);
  MouseButton(hwnd, x, y, WM_RBUTTONDOWN);
  MouseButton(hwnd, x, y, WM_RBUTTONUP);
}

void DoubleClick(HWND hwnd, int x, int y) {
  Click(hwnd, x, y);
  MouseButton(hwnd, x, y, WM_LBUTTONDBLCLK);
  MouseButton(hwnd, x, y, WM_LBUTTONUP);
}

void MouseWheel(HWND hwnd, int x, int y, int delta) {
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  user::InjectMouse(hwnd, WM_MOUSEWHEEL, pt, delta);
}

HWND MouseButtonAtScreen(POINT screen, UINT message) {
  HWND target = WindowFromPoint(screen);
  if (target) user::InjectMouse(target, message, screen, 0);
  return target;
}

HWND ClickAtScreen(POINT screen) {
  HWND target = MouseButtonAtScreen(screen, WM_MOUSEMOVE);
  MouseButtonAtScreen(screen, WM_LBUTTONDOWN);
  MouseButtonAtScreen(screen, WM_LBUTTONUP);
  return target;
}

}  // namespace pt::testing
