// Keyboard accelerator tables: copies of the caller's records behind a handle, and the
// translation of a keyboard message into the WM_COMMAND of the first record it matches.

#include "win32/user/AcceleratorTables.h"

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "win32/WinCore.h"
#include "win32/WinUser.h"

namespace {

constexpr BYTE kModifierFlags = FSHIFT | FCONTROL | FALT;

struct Tables {
  std::mutex lock;
  std::map<HACCEL, std::vector<ACCEL>> live;
  uintptr_t next = 0x5A0001;  // handle values are never reused
  int failuresLeft = 0;
};

// The process's tables live until the process ends: never destroyed, so an object's static
// destructor that destroys its table at exit still finds them, whichever was made first.
Tables& AccelTables() {
  static Tables* tables = new Tables;
  return *tables;
}

BYTE ModifiersHeld() {
  BYTE flags = 0;
  if (GetKeyState(VK_SHIFT) & 0x8000) flags |= FSHIFT;
  if (GetKeyState(VK_CONTROL) & 0x8000) flags |= FCONTROL;
  if (GetKeyState(VK_MENU) & 0x8000) flags |= FALT;
  return flags;
}

bool AccelMatches(const ACCEL& a, const MSG& msg, BYTE held) {
  WPARAM key = a.key;
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return (a.fVirt & FVIRTKEY) && msg.wParam == key && (a.fVirt & kModifierFlags) == held;
    case WM_CHAR:
      // The character already carries Shift and Ctrl; Alt turns it into WM_SYSCHAR.
      return !(a.fVirt & FVIRTKEY) && !(a.fVirt & FALT) && msg.wParam == key;
    case WM_SYSCHAR: return !(a.fVirt & FVIRTKEY) && (a.fVirt & FALT) && msg.wParam == key;
  }
  return false;
}

}  // namespace

namespace pt::accel {

int LiveTables() {
  std::lock_guard<std::mutex> guard(AccelTables().lock);
  return static_cast<int>(AccelTables().live.size());
}

void FailNextCreations(int count) {
  std::lock_guard<std::mutex> guard(AccelTables().lock);
  AccelTables().failuresLeft = count;
}

void ResetFailures() { FailNextCreations(0); }

}  // namespace pt::accel

HACCEL CreateAcceleratorTableW(LPACCEL paccel, int cAccel) {
  if (!paccel || cAccel <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Tables& t = AccelTables();
  std::lock_guard<std::mutex> guard(t.lock);
  if (t.failuresLeft > 0) {
    --t.failuresLeft;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HACCEL h = reinterpret_cast<HACCEL>(t.next++);
  t.live[h].assign(paccel, paccel + cAccel);
  return h;
}

BOOL DestroyAcceleratorTable(HACCEL hAccel) {
  Tables& t = AccelTables();
  std::lock_guard<std::mutex> guard(t.lock);
  if (!t.live.erase(hAccel)) {
    SetLastError(ERROR_INVALID_ACCEL_HANDLE);
    return FALSE;
  }
  return TRUE;
}

int TranslateAcceleratorW(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg) {
  if (!lpMsg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::optional<WORD> command;
  {
    Tables& t = AccelTables();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.live.find(hAccTable);
    if (it == t.live.end()) {
      SetLastError(ERROR_INVALID_ACCEL_HANDLE);
      return 0;
    }
    BYTE held = 0;
    if (lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_SYSKEYDOWN) held = ModifiersHeld();
    for (const ACCEL& a : it->second) {
      if (!AccelMatches(a, *lpMsg, held)) continue;
      command = a.cmd;
      break;
    }
  }
  if (!command) return 0;
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  SendMessageW(hWnd, WM_COMMAND, MAKEWPARAM(*command, 1), 0);
  return 1;
}
