#pragma once
// The meeting manager: owns the meeting sub-managers; owned by the manager registry.

#include <memory>

#include "meetings/IDirectShareUIManager.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "meetings/IPTUIMeetingManager.h"

class CMeetingUIManager : public IPTUIMeetingManager {
 public:
  CMeetingUIManager();
  ~CMeetingUIManager() override;

  IDirectShareUIManager* GetDirectShareUIManager() override;
  IMeetingControlUIManager* GetMeetingControlUIManager() override;
  IMeetingListUIManager* GetMeetingListUIManager() override;
  IMeetingScheduleUIManager* GetMeetingScheduleUIManager() override;
  IRecordControlUIManager* GetRecordControlUIManager() override;

  CMeetingUIManager(const CMeetingUIManager&) = delete;
  CMeetingUIManager& operator=(const CMeetingUIManager&) = delete;

 private:
  std::unique_ptr<IDirectShareUIManager> m_directShare;
  std::unique_ptr<IMeetingControlUIManager> m_control;
  std::unique_ptr<IMeetingListUIManager> m_list;
};
