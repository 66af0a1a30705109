#pragma once
// The share options; owned by the data-model manager. It keeps nothing itself: the app
// module's meeting face stores both options and their locks.

#include "meetings/IPTShareOptionDataModel.h"
#include "module/PTUIDataModelBase.h"
#include "win32/WinTypes.h"

class CShareOptionDataModel : public IPTShareOptionDataModel, public CPTUIDataModelBase {
 public:
  CShareOptionDataModel();
  ~CShareOptionDataModel() override;

  BOOL GetShareSounds(BOOL* locked) override;
  BOOL SetShareSounds(BOOL value) override;
  BOOL GetSecondShareOption(BOOL* locked) override;
  BOOL SetSecondShareOption(BOOL value) override;
};
