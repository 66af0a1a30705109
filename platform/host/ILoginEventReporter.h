#pragma once
// Where the sign-in window reports what the user did (3: closed the window, 6: submitted
// the sign-in page), with a text that may be empty.

#include "win32/WinTypes.h"

class ILoginEventReporter {
 public:
  virtual ~ILoginEventReporter() = default;
  virtual void ReportEvent(int event, const WCHAR* text) = 0;
  // A join without an account started (source 2: the sign-in window), with where from.
  virtual void ReportJoin(int source, const WCHAR* text) = 0;
};
