#include "testing/Session.h"

#include "win32/WinCore.h"
#include "win32/WinUser.h"
#include "win32/user/Desktop.h"

namespace pt::testing {

EndSessionResult EndSession(LPARAM reason) {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  EndSessionResult result;
  for (HWND hwnd : windows) {
    if (!IsWindow(hwnd)) continue;
    if (SendMessageW(hwnd, WM_QUERYENDSESSION, 0, reason)) continue;
    result.allAgreed = false;
    result.refused.push_back(hwnd);
  }
  for (HWND hwnd : windows)
    if (IsWindow(hwnd)) SendMessageW(hwnd, WM_ENDSESSION, result.allAgreed ? TRUE : FALSE, reason);
  return result;
}

void SetSessionLocked(bool locked) { user::SetSessionLocked(locked, true); }
bool IsSessionLocked() { return user::SessionLocked(); }
DWORD SessionId() { return user::SessionId(); }
bool IsRegisteredForSessionChanges(HWND hwnd) { return user::SessionNotificationRegistered(hwnd); }
int SessionChangeRegistrations(HWND hwnd) { return user::SessionNotificationRegistrations(hwnd); }
int LiveSessionInfoBuffers() { return user::LiveSessionBuffers(); }

}  // namespace pt::testing
