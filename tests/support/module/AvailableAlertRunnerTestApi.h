#pragma once
// What an availability alert's runner keeps to itself, for tests: the minutes it counted and
// whether it goes on counting.

#include "notifications/toasts/ToastRunnerMgr.h"

class AvailableAlertRunnerTestApi {
 public:
  static UINT GetMinutes(const AvailableAlertRunner& runner) { return runner.GetMinutes(); }
  static bool IsCounting(const AvailableAlertRunner& runner) { return runner.IsCounting(); }
};
