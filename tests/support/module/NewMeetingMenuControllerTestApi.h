#pragma once
// What the new-meeting menu's controller keeps to itself, for tests: the menu's window.

#include "mainframe/menus/NewMeetingMenuController.h"

class CNewMeetingMenuWnd;

class CNewMeetingMenuControllerTestApi {
 public:
  static CNewMeetingMenuWnd* GetMenuWnd(const CNewMeetingMenuController& menu) {
    return menu.GetMenuWnd();
  }
};
