#pragma once
// The record of an incoming call or meeting invitation, as the app module hands it over with
// data event 9. It is the app module's and valid during the call only; whoever keeps it
// copies it (the calling window keeps one per window).

#include <string>

#include "win32/WinTypes.h"

// The meeting the invitation is for: its key (compared without case), topic and number.
struct IncomingMeetingEntry {
  std::u16string key;
  std::u16string topic;
  // A meeting number: eleven digits and more do not fit 32 bits.
  LONGLONG number = 0;
};

struct IncomingCallInfo {
  // Call flags with either bit set mark a call that is not a plain one.
  static constexpr DWORD kNotPlainCallBits = 0x8000 | 0x4000;

  std::u16string callerJid;
  // The key of the call (the meeting's number); 0 means no call.
  ULONGLONG callKey = 0;
  DWORD callFlags = 0;
  std::u16string callerName;
  IncomingMeetingEntry meetingEntry;
};
