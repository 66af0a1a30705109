#pragma once
// The meeting options' persisted state; owned by the data-model manager.

#include "module/PTUIDataModelBase.h"

class CMeetingOptionDataModel : public CPTUIDataModelBase {
 public:
  CMeetingOptionDataModel();
  ~CMeetingOptionDataModel() override;
};
