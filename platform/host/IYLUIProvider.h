#pragma once
// The face through which the host drives the module's user interface.

#include "win32/WinTypes.h"

namespace Vrel {

class IYLUIProvider {
 public:
  virtual ~IYLUIProvider() = default;      // slot 1
  virtual HWND GetMainWindowHandle() = 0;  // slot 2; null when none
  virtual int Init(WPARAM, LPARAM) = 0;    // slot 3
  virtual int Uninit(WPARAM) = 0;          // slot 4
  // Slot 5: kind 1 is the main window, kind 2 the sign-in window.
  virtual BOOL IsWindowOfKindVisible(int kind) = 0;
  virtual int ShowMainWindow(int action, int mode, LPARAM) = 0;     // slot 6
  virtual LRESULT OnRequest3(WPARAM, WPARAM, LPARAM) { return 0; }  // slot 7
  virtual LRESULT OnRequest2(WPARAM, LPARAM) { return 0; }          // slot 8
};

}  // namespace Vrel
