#pragma once
// The meeting manager and its five sub-managers.

class IDirectShareUIManager;
class IMeetingControlUIManager;
class IMeetingListUIManager;
class IMeetingScheduleUIManager;
class IRecordControlUIManager;

class IPTUIMeetingManager {
 public:
  virtual ~IPTUIMeetingManager() = default;
  // Null while the sub-manager is not there.
  virtual IDirectShareUIManager* GetDirectShareUIManager() = 0;
  virtual IMeetingControlUIManager* GetMeetingControlUIManager() = 0;
  virtual IMeetingListUIManager* GetMeetingListUIManager() = 0;
  virtual IMeetingScheduleUIManager* GetMeetingScheduleUIManager() = 0;
  virtual IRecordControlUIManager* GetRecordControlUIManager() = 0;
};
