#pragma once
// What the share menu's window asks its controller: the share-sound option.

#include "module/PTUIDataSourceBase.h"
#include "win32/WinTypes.h"

class IShareMenuWndDataSource : public CPTUIDataSourceBase {
 public:
  // The option's value; locked (may be null) is set when the administrator fixed it.
  virtual BOOL GetShareSounds(BOOL* locked) = 0;
};
