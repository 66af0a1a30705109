#pragma once
// What tests may read of the paint managers beyond their public face.

#include "duilib/PaintManagerUI.h"

namespace DuiLib {

class CPaintManagerTestApi {
 public:
  // The manager attached to a window, or null.
  static CPaintManagerUI* ManagerOf(HWND hwnd);
  static size_t TimerCount(const CPaintManagerUI& pm) { return pm.m_aTimers.size(); }
};

}  // namespace DuiLib
