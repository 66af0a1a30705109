#pragma once
// What the new-meeting menu window asks its controller: the meeting options it shows.

#include "module/PTUIDataSourceBase.h"
#include "win32/WinTypes.h"

class INewMeetingMenuWndDataSource : public CPTUIDataSourceBase {
 public:
  ~INewMeetingMenuWndDataSource() override = default;
  virtual bool GetStartWithVideo() = 0;
  virtual bool GetUsePMI() = 0;
  virtual bool IsUsePMIEnabled() = 0;
  virtual LONGLONG GetPMINumber() = 0;
  virtual bool IsPMIHidden() = 0;
};
