#pragma once
// The share options' state; owned by the data-model manager.

#include "module/PTUIDataModelBase.h"
#include "win32/WinTypes.h"

class CShareOptionDataModel : public CPTUIDataModelBase {
 public:
  CShareOptionDataModel();
  ~CShareOptionDataModel() override;

 private:
  friend class CShareOptionDataModelTestApi;
  BOOL m_flag = TRUE;
};
