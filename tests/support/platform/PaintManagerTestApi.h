#pragma once
// What tests may read of the paint managers beyond their public face.

#include "duilib/PaintManagerUI.h"

#include <algorithm>

namespace DuiLib {

class CPaintManagerTestApi {
 public:
  // The manager attached to a window, or null.
  static CPaintManagerUI* ManagerOf(HWND hwnd);
  static size_t TimerCount(const CPaintManagerUI& pm) { return pm.m_aTimers.size(); }
  // How many times the filter is among the manager's pre-message filters.
  static size_t PreMessageFilterCount(const CPaintManagerUI& pm, const IMessageFilterUI* filter) {
    return static_cast<size_t>(
        std::count(pm.m_aPreMessageFilters.begin(), pm.m_aPreMessageFilters.end(), filter));
  }
};

}  // namespace DuiLib
