#pragma once
// What the outdated-messages tip keeps to itself, for tests: how it was asked for, the point
// it stands over, its two timers and its text control. The product reaches none of these
// through the tip.

#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "duilib/UIlib.h"
#include "vadorar/TimerID.h"

class OutdatedMessagesTipsWndTestApi {
 public:
  static int GetKeyboardFlag(const COutdatedMessagesTipsWnd& tip) { return tip.GetKeyboardFlag(); }
  static POINT GetAnchorPoint(const COutdatedMessagesTipsWnd& tip) { return tip.GetAnchorPoint(); }
  static const Vrel::CTimerID& GetShowTimer(const COutdatedMessagesTipsWnd& tip) {
    return tip.GetShowTimer();
  }
  static const Vrel::CTimerID& GetAutoCloseTimer(const COutdatedMessagesTipsWnd& tip) {
    return tip.GetAutoCloseTimer();
  }
  static DuiLib::CLabelUI* GetTextControl(const COutdatedMessagesTipsWnd& tip) {
    return tip.GetTextControl();
  }
};
