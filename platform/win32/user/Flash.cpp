// Flashing a window's caption and taskbar button. Nothing is drawn: the desktop keeps each
// window's request and works out from its clock whether the flash is still going and which
// state the caption shows.

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// The caret blink time, the rate of a request that gives none.
constexpr DWORD kDefaultRate = 530;

DWORD RateOf(const FLASHWINFO& f) { return f.dwTimeout ? f.dwTimeout : kDefaultRate; }

// One flash shows the other state for one period and the usual one for the next.
bool Flashing(const Window& w, ULONGLONG now) {
  if (w.flashEnded || !(w.flash.dwFlags & FLASHW_ALL)) return false;
  if (w.flash.dwFlags & FLASHW_TIMER) return true;
  return now - w.flashStart < ULONGLONG(w.flash.uCount) * 2 * RateOf(w.flash);
}

bool CaptionInverted(const Window& w, ULONGLONG now) {
  if (!(w.flash.dwFlags & FLASHW_CAPTION) || !Flashing(w, now)) return false;
  return ((now - w.flashStart) / RateOf(w.flash)) % 2 == 0;
}

}  // namespace

namespace pt::user {

void StopFlashOnForegroundLocked(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w && (w->flash.dwFlags & FLASHW_TIMERNOFG) == FLASHW_TIMERNOFG) w->flashEnded = true;
}

}  // namespace pt::user

BOOL FlashWindowEx(PFLASHWINFO pfwi) {
  if (!pfwi || pfwi->cbSize != sizeof(FLASHWINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  Window* w = FindLive(pfwi->hwnd);
  if (!w || w->desktop || w->foreign) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const ULONGLONG now = pt::ClockNowMs();
  const bool active = w->queue && w->queue->active == pfwi->hwnd;
  const bool drawnActive = active != CaptionInverted(*w, now);
  w->flash = *pfwi;
  w->flashStart = now;
  // A window that is in the foreground already has nothing to wait for.
  w->flashEnded =
      (pfwi->dwFlags & FLASHW_TIMERNOFG) == FLASHW_TIMERNOFG && D().foreground == pfwi->hwnd;
  if (pfwi->dwFlags != FLASHW_STOP) ++w->flashRequests;
  return drawnActive ? TRUE : FALSE;
}

namespace pt::user {

bool FlashStateOf(HWND hwnd, FLASHWINFO* request, int* requests, bool* flashing) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return false;
  *request = w->flash;
  *requests = w->flashRequests;
  *flashing = Flashing(*w, pt::ClockNowMs());
  return true;
}

}  // namespace pt::user
