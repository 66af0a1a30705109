#pragma once
// What the bar's upcoming-meeting drop-down keeps to itself, for tests and benchmarks: its
// window and the clock that refreshes the rows' states.

#include "mainframe/menus/BarUpComingMeetingMenuController.h"

class CBarUpComingMeetingMenuWnd;

class CBarUpComingMeetingMenuControllerTestApi {
 public:
  static CBarUpComingMeetingMenuWnd* GetMenuWnd(const CBarUpComingMeetingMenuController& menu) {
    return menu.GetMenuWnd();
  }
  static const Vrel::CTimerID& GetStateTimer(const CBarUpComingMeetingMenuController& menu) {
    return menu.GetStateTimer();
  }
};
