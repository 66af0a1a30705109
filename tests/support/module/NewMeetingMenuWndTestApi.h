#pragma once
// What the new-meeting menu's window keeps to itself, for tests: the label of the personal
// meeting number.

#include "mainframe/menus/NewMeetingMenuWnd.h"

class CNewMeetingMenuWndTestApi {
 public:
  static DuiLib::CLabelUI* GetPMILabel(const CNewMeetingMenuWnd& menu) {
    return menu.GetPMILabel();
  }
};
