#pragma once
// The app module's phone object, as far as the module frame asks it.

#include "win32/WinTypes.h"

class IAppPhoneObject {
 public:
  virtual ~IAppPhoneObject() = default;
  virtual BOOL IsBusy(int kind) = 0;
  // A value the app module reports for the phone, passed on unchanged.
  virtual void SetValue(LPARAM value) = 0;
};
