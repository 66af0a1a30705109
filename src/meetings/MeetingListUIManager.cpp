#include "meetings/MeetingListUIManager.h"

CMeetingListUIManager::CMeetingListUIManager() = default;
CMeetingListUIManager::~CMeetingListUIManager() = default;

void CMeetingListUIManager::OnMeetingListEvent(int, LPARAM, void*) {}
void CMeetingListUIManager::RefreshUpcomingMeetings() {}
void CMeetingListUIManager::RefreshMeetingList() {}
int CMeetingListUIManager::GetUpcomingMeetings(std::vector<IMeetingItem*>& out) {
  out.clear();
  return 0;
}
BOOL CMeetingListUIManager::GetCalendarEvents(CalendarMeetingList&) { return FALSE; }
void CMeetingListUIManager::ReloadCalendar() {}
int CMeetingListUIManager::OpenCalendarPortal() { return 0; }
int CMeetingListUIManager::RequestMeetingList(int) { return 0; }
BOOL CMeetingListUIManager::IsMeetingListLoading() { return FALSE; }
int CMeetingListUIManager::ShowMeetingOnMeetingsPage(LONGLONG, LONGLONG, const WCHAR*) { return 0; }
int CMeetingListUIManager::ShowMeetingsPage() { return 0; }
const CalendarMeetingList* CMeetingListUIManager::GetCalendarEventCache() { return &m_eventCache; }
IMeetingItem* CMeetingListUIManager::FindMeetingItem(LONGLONG, LONGLONG) { return nullptr; }
int CMeetingListUIManager::NotifyUpcomingMeetingModel() { return 0; }
int CMeetingListUIManager::SyncCalendarEvents(int) { return 0; }
int CMeetingListUIManager::FormatTimeRange(LONGLONG, LONGLONG, Vrel::CStringW&) { return 1; }
int CMeetingListUIManager::GetStartStatusText(LONGLONG, LONGLONG, int, Vrel::CStringW&, int& flag) {
  flag = 0;
  return 0;
}
BOOL CMeetingListUIManager::IsMyEmail(const WCHAR*) { return FALSE; }
BOOL CMeetingListUIManager::HasMeetingItem(LONGLONG) { return FALSE; }
BOOL CMeetingListUIManager::IsCalendarNotConnected() { return FALSE; }
void CMeetingListUIManager::OnCalendarEventsResult(int, const CalendarMeetingList&) {}
void CMeetingListUIManager::OnTimer(Vrel::CTimerID*) {}
