#pragma once
// What the bar's upcoming-meeting drop-down window keeps to itself, for tests and benchmarks:
// the list of its rows.

#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"

class CBarUpComingMeetingMenuWndTestApi {
 public:
  static DuiLib::CListUI* GetList(const CBarUpComingMeetingMenuWnd& window) {
    return window.GetList();
  }
};
