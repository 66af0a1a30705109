#pragma once
// The home page's upcoming-meeting state; owned by the data-model manager, read through its
// IPTHomeUpcomingMeetingDataModel face.

#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "module/PTUIDataModelBase.h"

class CHomeUpcomingMeetingDataModel : public CPTUIDataModelBase,
                                      public IPTHomeUpcomingMeetingDataModel {
 public:
  CHomeUpcomingMeetingDataModel();
  ~CHomeUpcomingMeetingDataModel() override;
};
