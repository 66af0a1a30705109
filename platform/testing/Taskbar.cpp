#include "testing/Taskbar.h"

#include "win32/shell/TaskbarOverlays.h"
#include "win32/user/Desktop.h"

namespace pt::testing {

bool HasTaskbarButton(HWND hwnd) {
  auto lock = user::Lock();
  user::Window* w = user::Find(hwnd);
  return w && w->taskbarButton;
}

TaskbarOverlayRecord GetTaskbarOverlay(HWND hwnd) {
  if (!IsWindow(hwnd)) return TaskbarOverlayRecord{};
  return TaskbarOverlays::Instance().Find(hwnd).value_or(TaskbarOverlayRecord{});
}

FlashState GetFlashState(HWND hwnd) {
  FLASHWINFO request{};
  FlashState state;
  if (!user::FlashStateOf(hwnd, &request, &state.requests, &state.flashing)) return state;
  state.flags = request.dwFlags;
  state.count = request.uCount;
  state.timeout = request.dwTimeout;
  return state;
}

}  // namespace pt::testing
