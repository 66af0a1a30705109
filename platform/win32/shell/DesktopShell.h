#pragma once
// Whether the desktop's shell process is running. While it is not, the notification area
// and the app bars refuse every call, and its tray window ("Shell_TrayWnd") is gone; when it
// comes back its icons and app bars are gone (and, with TaskbarBroadcast, every top-level
// window is told "TaskbarCreated") and its tray window has a new handle.

#include <atomic>

namespace pt {

class DesktopShell {
 public:
  static DesktopShell& Instance();

  bool IsRunning() const { return m_running.load(); }
  void Stop();
  // Running again with nothing registered, without telling any window.
  void Reset();
  void Restart();

 private:
  std::atomic<bool> m_running{true};
};

}  // namespace pt
