#pragma once
// The app module's face that hears what the user did with an incoming call's window: 0
// accepted, 1 declined, 2 the window closed. The text is empty from the module.

#include "win32/WinTypes.h"

class IYLPTAppCallReport {
 public:
  virtual ~IYLPTAppCallReport() = default;
  virtual void ReportCallAction(int code, const WCHAR* text) = 0;
};
