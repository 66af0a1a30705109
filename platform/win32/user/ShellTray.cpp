// The shell's tray window. It belongs to the shell's process, so this process can find it
// and ask whose it is, and nothing more.

#include "win32/user/Desktop.h"

#include <algorithm>

#include "win32/WinCore.h"

namespace pt::user {

DWORD ShellProcessId() {
  // Any id that is not this process's own.
  static const DWORD id = GetCurrentProcessId() == 4 ? 8 : 4;
  return id;
}

void AddShellTray(Desktop& d) {
  if (!d.foreign.empty()) return;
  auto cls = std::make_shared<WindowClass>();
  cls->name = u"Shell_TrayWnd";
  auto w = std::make_unique<Window>();
  // Not NewHandle: this runs while the desktop itself is being built.
  w->handle = reinterpret_cast<HWND>(d.nextHandle);
  d.nextHandle += 2;
  w->cls = cls;
  w->foreign = true;
  w->processId = ShellProcessId();
  w->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  w->rect = RECT{0, 1040, 1920, 1080};
  w->client = RECT{0, 0, 1920, 40};
  d.foreign.push_back(w->handle);
  d.windows.emplace(reinterpret_cast<uintptr_t>(w->handle), std::move(w));
}

void RemoveShellTray(Desktop& d) {
  for (HWND h : d.foreign) ForgetWindow(d, h);
  d.foreign.clear();
}

HWND ShellTrayLocked() { return D().foreign.empty() ? nullptr : D().foreign.front(); }

}  // namespace pt::user
