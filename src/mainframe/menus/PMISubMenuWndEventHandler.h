#pragma once
// What the personal-meeting-ID sub-menu's window reports to its controller, and asks it: the
// chosen row as a command (event code 3: 10 copy the ID, 11 the personal meeting's settings,
// 12 copy its invitation), and whether a row's command can be carried out now.

#include "module/PTUIEventHandlerBase.h"

class CPMISubMenuWndEventHandler : public CPTUIEventHandlerBase {
 public:
  static constexpr int kCmdCopyPMI = 10;
  static constexpr int kCmdEditPMI = 11;
  static constexpr int kCmdCopyInvitation = 12;

  ~CPMISubMenuWndEventHandler() override = default;

  // Whether the command's row acts when chosen; a row that would not is shown disabled.
  virtual bool IsCommandAvailable(int command) = 0;
};
