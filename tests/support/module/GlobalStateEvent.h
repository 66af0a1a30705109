#pragma once
// The module class's global state event, which other processes of the client open by name:
// set while the client is occupied, reset when it is free.

#include "win32/Win32.h"

namespace pt::test {

inline constexpr WCHAR kGlobalEventName[] =
    u"Global\\KavoEvt_{EE5C6FAC-183A-44A7-94E6-E2EA0CB3892F}";

// Opens the event by name, as another process would; false when there is no such event.
inline bool GlobalEventIsSet() {
  HANDLE event = OpenEventW(EVENT_ALL_ACCESS, FALSE, kGlobalEventName);
  if (!event) return false;
  const bool set = WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
  CloseHandle(event);
  return set;
}

}  // namespace pt::test
