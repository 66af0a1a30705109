#include "module/PTUIDataModelMgr.h"

#include "mainframe/MainFrameDataModel.h"
#include "mainframe/home/HomeUpcomingMeetingDataModel.h"
#include "meetings/MeetingOptionDataModel.h"
#include "meetings/ShareOptionDataModel.h"

CPTUIDataModelMgr::CPTUIDataModelMgr()
    : m_pMainFrameDataModel(std::make_unique<CMainFrameDataModel>()),
      m_pMeetingOptionDataModel(std::make_unique<CMeetingOptionDataModel>()),
      m_pHomeUpcomingMeetingDataModel(std::make_unique<CHomeUpcomingMeetingDataModel>()),
      m_pShareOptionDataModel(std::make_unique<CShareOptionDataModel>()) {}

CPTUIDataModelMgr::~CPTUIDataModelMgr() {
  // The models go in the order they were made, not in the members' reverse order.
  m_pReserved.reset();
  m_pMainFrameDataModel.reset();
  m_pMeetingOptionDataModel.reset();
  m_pHomeUpcomingMeetingDataModel.reset();
  m_pShareOptionDataModel.reset();
}

CPTUIDataModelBase* CPTUIDataModelMgr::GetReservedDataModel() { return m_pReserved.get(); }
CMainFrameDataModel* CPTUIDataModelMgr::GetMainFrameDataModel() {
  return m_pMainFrameDataModel.get();
}
CMeetingOptionDataModel* CPTUIDataModelMgr::GetMeetingOptionDataModel() {
  return m_pMeetingOptionDataModel.get();
}
IPTHomeUpcomingMeetingDataModel* CPTUIDataModelMgr::GetHomeUpcomingMeetingDataModel() {
  return m_pHomeUpcomingMeetingDataModel.get();  // null stays null through the conversion
}
CShareOptionDataModel* CPTUIDataModelMgr::GetShareOptionDataModel() {
  return m_pShareOptionDataModel.get();
}
