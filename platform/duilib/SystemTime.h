#pragma once
// A calendar date and time of day in the platform's SYSTEMTIME record, as the date pickers
// and the time filters hand dates around.

#include "win32/WinTypes.h"

namespace DuiLib {

class CSystemTime : public SYSTEMTIME {
 public:
  // Every field 0: no date.
  CSystemTime();
  explicit CSystemTime(const SYSTEMTIME& time);

  // The current local date and time of the one clock, with its weekday and milliseconds.
  void SetToday();
};

}  // namespace DuiLib
