#pragma once
// The shell's objects reached through the shell windows collection, down to the dispatch
// object whose ShellExecute the shell runs itself; and the immersive shell with its
// virtual-desktop service. Each step can be made to fail (Launches::SetDispatchFailure).

#include <mutex>
#include <set>

#include "win32/WinShellDispatch.h"

namespace pt {

// Class factories of the shell's process: they fail while the shell is stopped.
HRESULT CreateShellWindows(REFIID riid, void** ppv);
HRESULT CreateImmersiveShell(REFIID riid, void** ppv);

// Which windows a test moved off the current virtual desktop.
class VirtualDesktops {
 public:
  static VirtualDesktops& Instance();
  void SetOnOtherDesktop(HWND hwnd, bool other);
  bool IsOnOtherDesktop(HWND hwnd) const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::set<HWND> m_other;
};

}  // namespace pt
