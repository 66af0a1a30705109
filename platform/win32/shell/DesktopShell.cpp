#include "win32/shell/DesktopShell.h"

#include "win32/shell/TaskbarBroadcast.h"

#include "win32/shell/AppBars.h"
#include "win32/shell/NotifyArea.h"
#include "win32/shell/TaskbarOverlays.h"
#include "win32/user/Desktop.h"

namespace pt {

DesktopShell& DesktopShell::Instance() {
  static DesktopShell shell;
  return shell;
}

// A shell that goes away takes its notification area, app bars, taskbar buttons with their
// overlays and tray window with it.
void DesktopShell::Stop() {
  m_running.store(false);
  NotifyArea::Instance().Clear();
  AppBars::Instance().Clear();
  TaskbarOverlays::Instance().Clear();
  auto lock = user::Lock();
  user::RemoveShellTray(user::D());
  user::ForgetTaskbarButtonsLocked();
}

void DesktopShell::Reset() {
  Stop();
  m_running.store(true);
  {
    auto lock = user::Lock();
    user::AddShellTray(user::D());
  }
  user::RebuildTaskbarButtons(false);
}

// A shell that comes back makes its buttons again and tells each window, as it tells every
// top-level window that its taskbar is there.
void DesktopShell::Restart() {
  Stop();
  m_running.store(true);
  {
    auto lock = user::Lock();
    user::AddShellTray(user::D());
  }
  BroadcastTaskbarCreated();
  user::RebuildTaskbarButtons(true);
}

}  // namespace pt
