#pragma once
// What the method runner keeps to itself, for tests: its hidden window, which is there from
// the module's start until it quits.

#include "module/MethodInvokeManager.h"
#include "win32/Win32.h"

class CMethodInvokeManagerTestApi {
 public:
  static HWND GetInvokeWindow(const CMethodInvokeManager& runner) {
    return runner.GetInvokeWindow();
  }
};
