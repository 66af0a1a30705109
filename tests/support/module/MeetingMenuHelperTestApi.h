#pragma once
// What the meeting menu helper keeps to itself, for tests: the menu it last drew.

#include "mainframe/menus/MeetingMenuHelper.h"

class CMeetingMenuHelperTestApi {
 public:
  static Skarn::CSafeDrawMenu* GetDrawMenu(const CMeetingMenuHelper& helper) {
    return helper.GetDrawMenu();
  }
};
