#pragma once
// What the main frame controller keeps to itself, for tests: the host's hiding mark.

#include "mainframe/MainFrameController.h"

class CMainFrameControllerTestApi {
 public:
  static int IsHiddenByHost(const CMainFrameController& controller) {
    return controller.IsHiddenByHost();
  }
};
