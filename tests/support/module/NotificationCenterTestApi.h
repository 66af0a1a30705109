#pragma once
// What the hub keeps to itself, for tests: its hidden window, which is there from the
// module's start until it quits.

#include "module/NotificationCenter.h"
#include "win32/Win32.h"

class CNotificationCenterTestApi {
 public:
  static HWND GetHubWindow(const CNotificationCenter& hub) { return hub.GetHubWindow(); }
};
