#pragma once
// What the breakout waiting window keeps to itself, for tests.

#include "meetings/dialogs/WaitingBOAnimationWnd.h"

class CWaitingBOAnimationWndTestApi {
 public:
  static bool LoadSavedPlacement(CWaitingBOAnimationWnd* window, RECT* rect) {
    return window->LoadSavedPlacement(rect);
  }
  static int GetAnimationStep(const CWaitingBOAnimationWnd* window) {
    return window->GetAnimationStep();
  }
};
