#pragma once
// The meeting-list manager: the backend's meetings filtered and sorted, the connected
// calendar's events, the time and status texts beside meetings and the periodic calendar
// sync; owned by the meeting manager.

#include "meetings/IKavoCalendarSinkInterface.h"
#include "meetings/IMeetingListUIManager.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CMeetingListUIManager : public IMeetingListUIManager,
                              public IKavoCalendarSinkInterface,
                              public Vrel::CTimerProc {
 public:
  static constexpr UINT kSyncPeriodMs = 15000;

  CMeetingListUIManager();
  ~CMeetingListUIManager() override;

  void OnMeetingListEvent(int code, LPARAM value, void* data) override;
  void RefreshUpcomingMeetings() override;
  void RefreshMeetingList() override;

  int GetUpcomingMeetings(std::vector<IMeetingItem*>& out) override;
  BOOL GetCalendarEvents(CalendarMeetingList& out) override;
  void ReloadCalendar() override;
  int OpenCalendarPortal() override;
  int RequestMeetingList(int flag) override;
  BOOL IsMeetingListLoading() override;
  int ShowMeetingOnMeetingsPage(LONGLONG key1, LONGLONG key2, const WCHAR* id) override;
  int JumpToMeeting(LONGLONG number, LONGLONG originNumber, const WCHAR* eventId) override {
    return ShowMeetingOnMeetingsPage(number, originNumber, eventId);
  }
  int ShowMeetingsPage() override;
  const CalendarMeetingList* GetCalendarEventCache() override;
  IMeetingItem* FindMeetingItem(LONGLONG number, LONGLONG targetNumber) override;
  int NotifyUpcomingMeetingModel() override;
  int SyncCalendarEvents(int calls) override;
  int FormatTimeRange(LONGLONG start, LONGLONG end, Vrel::CStringW& out) override;
  int GetStartStatusText(LONGLONG start, LONGLONG end, int count, Vrel::CStringW& out,
                         int& flag) override;
  BOOL IsMyEmail(const WCHAR* text) override;
  BOOL HasMeetingItem(LONGLONG number) override;
  BOOL IsCalendarNotConnected() override;

  // The calendar client's delivery: the home model reloads, the cache takes the events
  // and kNotifyCalendarEventsChanged tells the pages.
  void OnCalendarEventsResult(int result, const CalendarMeetingList& events) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  CMeetingListUIManager(const CMeetingListUIManager&) = delete;
  CMeetingListUIManager& operator=(const CMeetingListUIManager&) = delete;

 private:
  CalendarMeetingList m_eventCache;
  Vrel::CTimerID m_syncTimer;
  int m_syncRepeatsLeft = 0;
};
