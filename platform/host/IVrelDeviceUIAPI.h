#pragma once
// Implemented by the module: the conference module reports audio-device events here once
// the module registered it with IVrelConfMgrAPI::SetDeviceUI.

#include "win32/WinTypes.h"

class IVrelDeviceUIAPI {
 public:
  virtual ~IVrelDeviceUIAPI() = default;
  virtual int OnDeviceStatus(WPARAM, WPARAM, LPARAM) { return 0; }
  virtual int OnDeviceNotice(WPARAM, WPARAM, LPARAM) { return 0; }
};
