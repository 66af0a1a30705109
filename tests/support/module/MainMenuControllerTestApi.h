#pragma once
// What the main menu's controller keeps to itself, for tests: the id of the personal note
// change that waits for the messenger's answer.

#include "mainframe/menus/MainMenuController.h"

class CMainMenuControllerTestApi {
 public:
  static const Vrel::CStringW& GetNoteRequestId(const CMainMenuController& menu) {
    return menu.GetNoteRequestId();
  }
};
