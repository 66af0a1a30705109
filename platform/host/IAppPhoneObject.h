#pragma once
// The app module's phone object, as far as the module frame asks it.

#include "win32/WinTypes.h"

class IAppPhoneObject {
 public:
  virtual ~IAppPhoneObject() = default;
  virtual BOOL IsBusy(int kind) = 0;
  // A value the app module reports for the phone, passed on unchanged.
  virtual void SetValue(LPARAM value) = 0;

  // The conference's phone settings. The channel information arrives later through the app
  // sink; the call settings are the phone's own: whether incoming calls are suppressed, 64-bit
  // option flags (read, written back whole, or changed in the bits of a mask: set when `on`,
  // cleared otherwise), and the saved address command.
  virtual void QueryChannelsInfo() = 0;
  virtual void SetCallSuppression(BOOL suppress) = 0;
  virtual ULONGLONG GetCallOptions() = 0;
  virtual void SetCallOptions(ULONGLONG options) = 0;
  virtual void UpdateCallOptions(ULONGLONG mask, BOOL on) = 0;
  virtual void SetSavedUrlCommand(const WCHAR* command) = 0;
};
