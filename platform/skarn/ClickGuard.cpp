#include "skarn/ClickGuard.h"

#include "win32/WinUser.h"

namespace Skarn {

namespace {
bool g_clicked = false;
ULONGLONG g_lastClick = 0;
}  // namespace

bool ButtonJustClicked() {
  const ULONGLONG now = GetTickCount64();
  if (g_clicked && now - g_lastClick < kButtonRepeatIntervalMs) return true;
  g_clicked = true;
  g_lastClick = now;
  return false;
}

void ForgetLastClick() { g_clicked = false; }

}  // namespace Skarn
