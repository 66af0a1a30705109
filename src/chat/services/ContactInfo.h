#pragma once
// The contact record of a buddy or of the user, as the profile cards and headers show it.

#include <cstdint>

#include "vadorar/StringT.h"

struct ContactInfo {
  Vrel::CStringW contactTextA;
  Vrel::CStringW contactTextB;
  Vrel::CStringW displayName;
  Vrel::CStringW picturePath;
  uint32_t contactValue = 0;
  Vrel::CStringW contactTextC;
  Vrel::CStringW secondaryName;
  uint32_t stateA = 0;
  uint32_t stateB = 0;
  uint32_t stateC = 0;
  uint32_t stateD = 0;
};
