#pragma once
// The meeting manager: owns the meeting sub-managers; owned by the manager registry.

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
};
