#pragma once
// A host the signed-in user may schedule meetings for, as the app module lists them.

#include <string>

struct tagScheduleForHostInfo {
  std::u16string account;  // the host's sign-in text
  std::u16string hostId;   // the host's user id
  std::u16string firstName;
  std::u16string lastName;
};
