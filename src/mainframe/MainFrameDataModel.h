#pragma once
// The main window's persisted state; owned by the data-model manager.

#include "module/PTUIDataModelBase.h"

class CMainFrameDataModel : public CPTUIDataModelBase {
 public:
  CMainFrameDataModel();
  ~CMainFrameDataModel() override;
};
