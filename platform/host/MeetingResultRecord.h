#pragma once
// The result of starting or joining a meeting that the user must see (request 9 of the app
// module's sink), valid during the call only.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct tagMeetingResultDetails {
  Vrel::CStringW title;
  Vrel::CStringW reason;
  Vrel::CStringW link;
  int value = 0;
  Vrel::CStringW text;
};

struct tagMeetingResultRecord {
  // Parts separated by ';': the result code, then a sub-code (and for some codes more).
  Vrel::CStringW resultText;
  int valid = 0;  // 0: the record says nothing
  int value = 0;
  Vrel::CStringW textB;
  Vrel::CStringW link;
  Vrel::CStringW textC;
  LONGLONG meetingNumber = 0;
  int reserved = 0;
  tagMeetingResultDetails details;
};
