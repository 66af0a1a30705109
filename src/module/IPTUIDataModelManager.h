#pragma once
// The owner of the persisted view models.

class CPTUIDataModelBase;
class CMainFrameDataModel;
class CMeetingOptionDataModel;
class IPTHomeUpcomingMeetingDataModel;
class CShareOptionDataModel;

class IPTUIDataModelManager {
 public:
  virtual ~IPTUIDataModelManager() = default;
  // A slot no model fills: always null.
  virtual CPTUIDataModelBase* GetReservedDataModel() = 0;
  virtual CMainFrameDataModel* GetMainFrameDataModel() = 0;
  virtual CMeetingOptionDataModel* GetMeetingOptionDataModel() = 0;
  // The model's face, which is not where the object starts.
  virtual IPTHomeUpcomingMeetingDataModel* GetHomeUpcomingMeetingDataModel() = 0;
  virtual CShareOptionDataModel* GetShareOptionDataModel() = 0;
};
