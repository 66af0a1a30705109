// Focus, activation, the foreground window, capture and enabling. One focused and one
// active window per thread; the foreground window is the desktop's.

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

bool CanActivate(const Window* w, DWORD threadId) {
  if (!w || w->destroying || w->messageOnly || w->parent || w->threadId != threadId) return false;
  if (!(w->style & WS_VISIBLE) || (w->style & (WS_DISABLED | WS_MINIMIZE))) return false;
  return !(w->exStyle & WS_EX_NOACTIVATE);
}

// Deactivates the thread's active window without activating another one of this thread;
// `other` is the window activated instead, if any (another thread's), as lParam names it.
void Deactivate(HWND leaving, HWND other = nullptr) {
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    if (q.active != leaving) return;
    q.active = nullptr;
    if (D().foreground == leaving) D().foreground = nullptr;
  }
  SendInternal(leaving, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(other));
  SendInternal(leaving, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(leaving) ? 1 : 0),
               reinterpret_cast<LPARAM>(other));
  bool focusInside = false;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    focusInside = q.focus && IsSelfOrDescendant(leaving, q.focus);
  }
  if (focusInside) SetFocusInternal(nullptr);
}

}  // namespace

namespace pt::user {

void SetFocusInternal(HWND hwnd) {
  HWND old = nullptr;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    old = q.focus;
    if (old == hwnd) return;
    q.focus = hwnd;
  }
  if (old) SendInternal(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  bool stillFocused = false;
  {
    auto lock = Lock();
    stillFocused = hwnd && CurrentQueue().focus == hwnd && Find(hwnd);
  }
  if (stillFocused) SendInternal(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

void ActivateWindow(HWND hwnd, WORD how) {
  HWND old = nullptr;
  HWND leavingForOtherThread = nullptr;
  {
    auto lock = Lock();
    hwnd = RootOf(hwnd);
    Window* w = FindLive(hwnd);
    if (!w || w->messageOnly) return;
    if (w->threadId != GetCurrentThreadId()) {
      // This thread's foreground window loses activation to the other thread's.
      HWND active = CurrentQueue().active;
      if (active && D().foreground == active) leavingForOtherThread = active;
      D().foreground = hwnd;
      StopFlashOnForegroundLocked(hwnd);
    }
  }
  if (leavingForOtherThread) {
    Deactivate(leavingForOtherThread, hwnd);
    return;
  }
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || w->threadId != GetCurrentThreadId()) return;
    ThreadQueue& q = CurrentQueue();
    old = q.active;
    RaiseLocked(hwnd, true);
    D().foreground = hwnd;
    StopFlashOnForegroundLocked(hwnd);
    if (old == hwnd) return;
    q.active = hwnd;
  }
  if (old && IsWindow(old)) {
    SendInternal(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
    SendInternal(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0),
                 reinterpret_cast<LPARAM>(hwnd));
  }
  if (GetActiveWindow() != hwnd) return;
  SendInternal(hwnd, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old));
  SendInternal(hwnd, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(hwnd) ? 1 : 0),
               reinterpret_cast<LPARAM>(old));
  // Focus lives in the active window: if the new one did not take it, the old one loses it.
  bool focusElsewhere = false;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    focusElsewhere = q.focus && q.active && !IsSelfOrDescendant(q.active, q.focus);
  }
  if (focusElsewhere) SetFocusInternal(nullptr);
}

void ActivateOtherThan(HWND leaving) {
  HWND next = nullptr;
  {
    auto lock = Lock();
    DWORD tid = GetCurrentThreadId();
    Window* w = Find(leaving);
    if (w && w->owner && CanActivate(Find(w->owner), tid)) {
      next = w->owner;
    } else {
      for (HWND h : D().topLevel) {
        if (h != leaving && CanActivate(Find(h), tid)) {
          next = h;
          break;
        }
      }
    }
  }
  if (next) ActivateWindow(next, WA_ACTIVE);
  else Deactivate(leaving);
}

}  // namespace pt::user

HWND SetFocus(HWND hwnd) {
  HWND old = GetFocus();
  if (!hwnd) {
    SetFocusInternal(nullptr);
    return old;
  }
  HWND root = nullptr;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || w->desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    if (w->threadId != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    for (Window* a = w; a; a = a->parent ? Find(a->parent) : nullptr) {
      if (a->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
    }
    root = RootOf(hwnd);
    if (CurrentQueue().active == root) root = nullptr;
  }
  if (root) ActivateWindow(root, WA_ACTIVE);
  SetFocusInternal(hwnd);
  return old;
}

HWND GetFocus() {
  auto lock = Lock();
  return CurrentQueue().focus;
}

HWND GetActiveWindow() {
  auto lock = Lock();
  return CurrentQueue().active;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  if (!hwnd) {
    if (old) Deactivate(old);
    return old;
  }
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || w->threadId != GetCurrentThreadId()) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
  }
  ActivateWindow(hwnd, WA_ACTIVE);
  return old;
}

HWND GetForegroundWindow() {
  auto lock = Lock();
  return D().foreground;
}

BOOL SetForegroundWindow(HWND hwnd) {
  {
    auto lock = Lock();
    if (!FindLive(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
  }
  ActivateWindow(hwnd, WA_ACTIVE);
  return TRUE;
}

HWND SetCapture(HWND hwnd) {
  HWND old = nullptr;
  {
    auto lock = Lock();
    if (!FindLive(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    ThreadQueue& q = CurrentQueue();
    old = q.capture;
    q.capture = hwnd;
  }
  if (old && old != hwnd) SendInternal(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = nullptr;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    old = q.capture;
    q.capture = nullptr;
  }
  if (old) SendInternal(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  auto lock = Lock();
  return CurrentQueue().capture;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  bool wasDisabled = false;
  bool focusInside = false;
  {
    auto lock = Lock();
    Window* w = FindLiveOrFail(hwnd);
    if (!w) return FALSE;
    wasDisabled = (w->style & WS_DISABLED) != 0;
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    if (!enable && w->queue)
      focusInside = w->queue->focus && IsSelfOrDescendant(hwnd, w->queue->focus);
  }
  if (focusInside) SetFocusInternal(nullptr);
  SendInternal(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}
