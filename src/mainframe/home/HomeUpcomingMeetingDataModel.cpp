#include "mainframe/home/HomeUpcomingMeetingDataModel.h"

CHomeUpcomingMeetingDataModel::CHomeUpcomingMeetingDataModel() = default;
CHomeUpcomingMeetingDataModel::~CHomeUpcomingMeetingDataModel() = default;

BOOL CHomeUpcomingMeetingDataModel::GetHeaderImagePath(Vrel::CStringW& path) {
  path = m_headerImagePath;
  return !path.IsEmpty();
}
void CHomeUpcomingMeetingDataModel::SetHeaderImagePath(const WCHAR*) {}
void CHomeUpcomingMeetingDataModel::Reload() {}
const HomeUpcomingMeetingList& CHomeUpcomingMeetingDataModel::GetMeetings() { return m_meetings; }
int CHomeUpcomingMeetingDataModel::GetTotalCount() { return m_totalCount; }
tagHomeUpcomingMeeting* CHomeUpcomingMeetingDataModel::FindMeeting(const WCHAR*) { return nullptr; }
void CHomeUpcomingMeetingDataModel::Clear() {
  m_meetings.clear();
  m_totalCount = 0;
}
void CHomeUpcomingMeetingDataModel::OnNotify(UINT, WPARAM, LPARAM) {}
