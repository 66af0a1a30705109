#pragma once
// The app module's phone object, as far as the module frame asks it.

#include "win32/WinTypes.h"

class IAppPhoneObject {
 public:
  virtual ~IAppPhoneObject() = default;
  virtual BOOL IsBusy(int kind) = 0;
};
