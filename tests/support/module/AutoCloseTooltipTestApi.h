#pragma once
// What a shown tip was prepared with: its kind, action sink, persistence and auto-close timer.

#include "controls/AutoCloseTooltipWithXWnd.h"

class AutoCloseTooltipTestApi {
 public:
  static int GetTipType(const CAutoCloseTooltipWithXWnd& tip) { return tip.GetTipType(); }
  static INewTipXWndActionSink* GetActionSink(const CAutoCloseTooltipWithXWnd& tip) {
    return tip.GetActionSink();
  }
  static bool IsPersistent(const CAutoCloseTooltipWithXWnd& tip) { return tip.IsPersistent(); }
  static const Vrel::CTimerID& GetAutoCloseTimer(const CAutoCloseTooltipWithXWnd& tip) {
    return tip.GetAutoCloseTimer();
  }
};
