#include "testing/Shell.h"

#include "win32/shell/AppBars.h"
#include "win32/shell/ComObjectBase.h"
#include "win32/shell/DesktopDispatch.h"
#include "win32/shell/DesktopShell.h"
#include "win32/shell/JumpLists.h"
#include "win32/shell/NotifyArea.h"

namespace pt::testing {

std::vector<NotifyIconRecord> NotifyIcons() { return NotifyArea::Instance().Icons(); }

std::optional<NotifyIconRecord> FindNotifyIcon(HWND hWnd, UINT id) {
  return NotifyArea::Instance().Find(hWnd, id);
}

void FailNextNotifyIconCalls(int count, DWORD error, NotifyIconFailure how) {
  NotifyArea::Instance().ScriptFailures(count, error, how == NotifyIconFailure::kLate);
}

std::vector<AppBarRecord> AppBars() { return pt::AppBars::Instance().Bars(); }

std::optional<JumpListRecord> FindJumpList(std::u16string_view appId) {
  return pt::JumpLists::Instance().Find(appId);
}

std::vector<JumpListRecord> JumpLists() { return pt::JumpLists::Instance().All(); }

void StopShell() { DesktopShell::Instance().Stop(); }
void RestartShell() { DesktopShell::Instance().Restart(); }
bool IsShellRunning() { return DesktopShell::Instance().IsRunning(); }

std::vector<ShellLaunchRecord> ShellLaunches() { return Launches::Instance().All(); }

void FailNextShellExecute(int count, INT_PTR value) {
  Launches::Instance().ScriptShellExecuteFailures(count, value);
}

void FailShellDispatch(ShellDispatchFailure step) { Launches::Instance().SetDispatchFailure(step); }

void SetWindowOnOtherVirtualDesktop(HWND hwnd, bool other) {
  VirtualDesktops::Instance().SetOnOtherDesktop(hwnd, other);
}

int LiveComObjects() { return ComObjectBase::LiveObjects(); }

void ResetShell() {
  DesktopShell::Instance().Reset();
  NotifyArea::Instance().ScriptFailures(0, 0, false);
  pt::JumpLists::Instance().Clear();
  Launches::Instance().Clear();
  VirtualDesktops::Instance().Clear();
}

}  // namespace pt::testing
