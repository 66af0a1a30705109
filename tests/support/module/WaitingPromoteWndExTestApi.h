#pragma once
// What the waiting-to-be-let-in window keeps to itself, for tests: its spinning join button.

#include "meetings/dialogs/WaitingPromoteWndEx.h"

namespace Skarn {
class AnimateButtonUI;
}

class CWaitingPromoteWndExTestApi {
 public:
  static Skarn::AnimateButtonUI* GetJoinButton(const CWaitingPromoteWndEx& window) {
    return window.GetJoinButton();
  }
};
