#pragma once
// State of a view that outlives the view; owned by the data-model manager or a controller.

class CPTUIDataModelBase {
 public:
  CPTUIDataModelBase() = default;
  virtual ~CPTUIDataModelBase() = default;
  CPTUIDataModelBase(const CPTUIDataModelBase&) = delete;
  CPTUIDataModelBase& operator=(const CPTUIDataModelBase&) = delete;
};
