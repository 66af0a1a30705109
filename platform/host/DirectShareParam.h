#pragma once
// The direct-share request the module hands the app module's meeting face: what to share
// with a conference room, or that a running share stops.

#include <cstdint>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct DirectShareParam {
  // 5 share to a room by sharing key; 6 by meeting number; 7 what the picker chose; 10 stop.
  static constexpr int kShareByKey = 5;
  static constexpr int kShareByMeetingNumber = 6;
  static constexpr int kSharePicked = 7;
  static constexpr int kStop = 10;

  explicit DirectShareParam(int code) : command(code) {}

  int command = 0;
  Vrel::CStringW sharingKey;   // upper-cased key for command 5
  LONGLONG meetingNumber = 0;  // command 6
  int extraValue = 0;
  int shareSound = 1;
  int shareSecondOption = 0;
  // 0 none; 1 with shareTarget; 2 with one id in windowIds; 3 the picker chooses.
  int shareMode = 0;
  // Heap text for mode 1, owned and freed by the caller after the call; null otherwise.
  char* shareTarget = nullptr;
  std::vector<uint32_t> windowIds;
};
