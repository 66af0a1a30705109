#pragma once
// What a view reports to its controller: user actions and its own life (code 0: the view
// is ready, code 1: it goes away).

#include "win32/WinTypes.h"

class CPTUIEventHandlerBase {
 public:
  virtual ~CPTUIEventHandlerBase() = default;
  virtual void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) = 0;
  virtual LRESULT OnUIEventEx(int code, WPARAM value1, LPARAM value2, LPARAM value3);
};
