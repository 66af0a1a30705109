#include "meetings/MeetingUIManager.h"

CMeetingUIManager::CMeetingUIManager() = default;
CMeetingUIManager::~CMeetingUIManager() = default;

// Each sub-manager arrives with its part of the meetings subsystem; until then callers see
// null and skip their work.
IDirectShareUIManager* CMeetingUIManager::GetDirectShareUIManager() { return nullptr; }
IMeetingControlUIManager* CMeetingUIManager::GetMeetingControlUIManager() { return nullptr; }
IMeetingListUIManager* CMeetingUIManager::GetMeetingListUIManager() { return nullptr; }
IMeetingScheduleUIManager* CMeetingUIManager::GetMeetingScheduleUIManager() { return nullptr; }
IRecordControlUIManager* CMeetingUIManager::GetRecordControlUIManager() { return nullptr; }
