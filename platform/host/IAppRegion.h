#pragma once
// The app module's region object: the module tells it whether the user is in China.

#include "win32/WinTypes.h"

class IAppRegion {
 public:
  virtual ~IAppRegion() = default;
  virtual void SetChinaRegion(BOOL inChina) = 0;
};
