#pragma once
// What a meeting reminder's runner keeps to itself, for tests: the minutes left before the
// meeting and whether it goes on counting down.

#include "notifications/toasts/ToastRunnerMgr.h"

class MeetingReminderDataRunnerTestApi {
 public:
  static int GetMinutesLeft(const MeetingReminderDataRunner& runner) {
    return runner.GetMinutesLeft();
  }
  static bool IsCounting(const MeetingReminderDataRunner& runner) { return runner.IsCounting(); }
};
