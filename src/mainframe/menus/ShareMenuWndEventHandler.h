#pragma once
// What the share menu's window reports to its controller: the check box's new state as
// event code 3 with id kCmdShareSounds, and the list's key-up events.

#include "module/PTUIEventHandlerBase.h"
#include "win32/WinTypes.h"

class CShareMenuWndEventHandler : public CPTUIEventHandlerBase {
 public:
  static constexpr WPARAM kCmdShareSounds = 8144;

  ~CShareMenuWndEventHandler() override = default;

  // A key event of the menu's list on the row of index; true lets the event pass on.
  virtual bool OnMenuKey(int eventType, WORD key, int index) = 0;
};
