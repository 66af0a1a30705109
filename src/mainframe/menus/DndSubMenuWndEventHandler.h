#pragma once
// What the do-not-disturb sub-menu's window reports to its controller: the view's life and
// the chosen item as a command (event code 3: id 13 turn off, 14 snooze with the period
// index as parameter, 15 the schedule settings).

#include "module/PTUIEventHandlerBase.h"

class CDndSubMenuWndEventHandler : public CPTUIEventHandlerBase {
 public:
  static constexpr int kCmdTurnOff = 13;
  static constexpr int kCmdSnooze = 14;
  static constexpr int kCmdSchedule = 15;

  ~CDndSubMenuWndEventHandler() override = default;
};
