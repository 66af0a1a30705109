#include "win32/shell/DesktopShell.h"

#include "win32/shell/TaskbarBroadcast.h"

#include "win32/shell/AppBars.h"
#include "win32/shell/NotifyArea.h"

namespace pt {

DesktopShell& DesktopShell::Instance() {
  static DesktopShell shell;
  return shell;
}

// A shell that goes away takes its notification area and app bars with it.
void DesktopShell::Stop() {
  m_running.store(false);
  NotifyArea::Instance().Clear();
  AppBars::Instance().Clear();
}

void DesktopShell::Reset() {
  Stop();
  m_running.store(true);
}

void DesktopShell::Restart() {
  Reset();
  BroadcastTaskbarCreated();
}

}  // namespace pt
