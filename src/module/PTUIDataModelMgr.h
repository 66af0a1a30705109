#pragma once
// Owns the persisted view models: created in the order of the getters and deleted in the
// same order.

#include <memory>

#include "module/IPTUIDataModelManager.h"

class CHomeUpcomingMeetingDataModel;

class CPTUIDataModelMgr : public IPTUIDataModelManager {
 public:
  CPTUIDataModelMgr();
  ~CPTUIDataModelMgr() override;

  CPTUIDataModelBase* GetReservedDataModel() override;
  CMainFrameDataModel* GetMainFrameDataModel() override;
  CMeetingOptionDataModel* GetMeetingOptionDataModel() override;
  IPTHomeUpcomingMeetingDataModel* GetHomeUpcomingMeetingDataModel() override;
  CShareOptionDataModel* GetShareOptionDataModel() override;

  CPTUIDataModelMgr(const CPTUIDataModelMgr&) = delete;
  CPTUIDataModelMgr& operator=(const CPTUIDataModelMgr&) = delete;

 private:
  std::unique_ptr<CPTUIDataModelBase> m_pReserved;
  std::unique_ptr<CMainFrameDataModel> m_pMainFrameDataModel;
  std::unique_ptr<CMeetingOptionDataModel> m_pMeetingOptionDataModel;
  std::unique_ptr<CHomeUpcomingMeetingDataModel> m_pHomeUpcomingMeetingDataModel;
  std::unique_ptr<CShareOptionDataModel> m_pShareOptionDataModel;
};
