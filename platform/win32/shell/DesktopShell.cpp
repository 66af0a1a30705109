#include "win32/shell/DesktopShell.h"

#include "win32/shell/TaskbarBroadcast.h"

#include "win32/shell/AppBars.h"
#include "win32/shell/NotifyArea.h"
#include "win32/user/Desktop.h"

namespace pt {

DesktopShell& DesktopShell::Instance() {
  static DesktopShell shell;
  return shell;
}

// A shell that goes away takes its notification area, app bars and tray window with it.
void DesktopShell::Stop() {
  m_running.store(false);
  NotifyArea::Instance().Clear();
  AppBars::Instance().Clear();
  auto lock = user::Lock();
  user::RemoveShellTray(user::D());
}

void DesktopShell::Reset() {
  Stop();
  m_running.store(true);
  auto lock = user::Lock();
  user::AddShellTray(user::D());
}

void DesktopShell::Restart() {
  Reset();
  BroadcastTaskbarCreated();
}

}  // namespace pt
