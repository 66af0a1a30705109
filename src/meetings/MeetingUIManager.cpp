#include "meetings/MeetingUIManager.h"

#include "meetings/DirectShareUIManager.h"
#include "meetings/MeetingControlUIManager.h"
#include "meetings/MeetingListUIManager.h"

// Made in the meetings subsystem's order: direct share, control, list, recording list,
// schedule, recording control. The others arrive with their parts; until then callers see
// null and skip their work.
CMeetingUIManager::CMeetingUIManager()
    : m_directShare(std::make_unique<CDirectShareUIManager>()),
      m_control(std::make_unique<CMeetingControlUIManager>()),
      m_list(std::make_unique<CMeetingListUIManager>()) {}

CMeetingUIManager::~CMeetingUIManager() {
  m_directShare.reset();
  m_control.reset();
  m_list.reset();
}

IDirectShareUIManager* CMeetingUIManager::GetDirectShareUIManager() { return m_directShare.get(); }
IMeetingControlUIManager* CMeetingUIManager::GetMeetingControlUIManager() {
  return m_control.get();
}
IMeetingListUIManager* CMeetingUIManager::GetMeetingListUIManager() { return m_list.get(); }
IMeetingScheduleUIManager* CMeetingUIManager::GetMeetingScheduleUIManager() { return nullptr; }
IRecordControlUIManager* CMeetingUIManager::GetRecordControlUIManager() { return nullptr; }
