#pragma once
// Whether the desktop's shell process is running. While it is not, the notification area,
// the app bars and the taskbar refuse every call, and its tray window ("Shell_TrayWnd") is
// gone; when it comes back its icons, app bars and overlay icons are gone (and, with
// TaskbarBroadcast, every top-level window is told "TaskbarCreated", and each window with a
// taskbar button "TaskbarButtonCreated"), and its tray window has a new handle.

#include <atomic>

namespace pt {

class DesktopShell {
 public:
  static DesktopShell& Instance();

  bool IsRunning() const { return m_running.load(); }
  void Stop();
  // Running again with nothing registered, without telling any window (the windows that
  // should have taskbar buttons have them again).
  void Reset();
  void Restart();

 private:
  std::atomic<bool> m_running{true};
};

}  // namespace pt
