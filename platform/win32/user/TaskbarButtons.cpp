// Which windows the shell's taskbar shows a button for. The shell makes a button when such a
// window is shown and takes it away when it is hidden or destroyed, and it tells the window
// of each new button with the registered "TaskbarButtonCreated" message, so that the window
// can give the button its overlay and progress from then on.

#include "win32/WinCore.h"
#include "win32/shell/DesktopShell.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

void TellOfButton(HWND hwnd) {
  const UINT message = RegisterWindowMessageW(u"TaskbarButtonCreated");
  if (message) PostMessageW(hwnd, message, 0, 0);
}

}  // namespace

namespace pt::user {

bool HasTaskbarButtonLocked(const Window* w) {
  if (!w || w->destroying || w->parent || w->messageOnly || w->foreign || w->desktop) return false;
  if (!(w->style & WS_VISIBLE)) return false;
  if (w->exStyle & WS_EX_APPWINDOW) return true;
  return !w->owner && !(w->exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE));
}

bool UpdateTaskbarButtonLocked(Window& w) {
  const bool should = pt::DesktopShell::Instance().IsRunning() && HasTaskbarButtonLocked(&w);
  const bool made = should && !w.taskbarButton;
  w.taskbarButton = should;
  return made;
}

void TellOfTaskbarButton(HWND hwnd) { TellOfButton(hwnd); }

void UpdateTaskbarButton(HWND hwnd) {
  bool made = false;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w) return;
    made = UpdateTaskbarButtonLocked(*w);
  }
  if (made) TellOfButton(hwnd);
}

void RebuildTaskbarButtons(bool announce) {
  std::vector<HWND> buttons;
  {
    auto lock = Lock();
    for (HWND h : D().topLevel) {
      Window* w = Find(h);
      if (!w) continue;
      w->taskbarButton = HasTaskbarButtonLocked(w);
      if (w->taskbarButton) buttons.push_back(h);
    }
  }
  if (!announce) return;
  for (HWND h : buttons) TellOfButton(h);
}

void ForgetTaskbarButtonsLocked() {
  for (auto& [id, w] : D().windows) w->taskbarButton = false;
}

}  // namespace pt::user
