#pragma once
// What the session menu helper keeps to itself, for tests: the close-chat item's text and the
// notification sub-menu.

#include "mainframe/menus/SessionMenuHelper.h"

class SessionMenuHelperTestApi {
 public:
  static const Vrel::CStringW& GetCloseChatShortcutText(const CSessionMenuHelper& helper) {
    return helper.GetCloseChatShortcutText();
  }
  static CSessionDrawMenu& GetNotifySubMenu(CSessionMenuHelper& helper) {
    return helper.GetNotifySubMenu();
  }
};
