#pragma once
// One request of the web service: four header values, then parameters in order.

#include "win32/WinTypes.h"

class IYLWebServiceRequest {
 public:
  virtual ~IYLWebServiceRequest() = default;
  virtual void SetHeader(int a, int b, int c, int d) = 0;
  virtual void AddParam(int key, const WCHAR* value) = 0;
};
