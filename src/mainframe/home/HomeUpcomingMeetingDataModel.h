#pragma once
// The home page's upcoming-meeting state; owned by the data-model manager, read through its
// IPTHomeUpcomingMeetingDataModel face.

#include "host/CalendarMeetingItem.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "module/NotificationCenter.h"
#include "module/PTUIDataModelBase.h"

class IMeetingItem;

class CHomeUpcomingMeetingDataModel : public CPTUIDataModelBase,
                                      public IPTHomeUpcomingMeetingDataModel,
                                      public INotifcationHandler {
 public:
  static constexpr const WCHAR* kHeaderImageKey = u"upcoming_meeting_header_image";

  CHomeUpcomingMeetingDataModel();
  ~CHomeUpcomingMeetingDataModel() override;

  BOOL GetHeaderImagePath(Vrel::CStringW& path) override;
  void SetHeaderImagePath(const WCHAR* path) override;
  void Reload() override;
  const HomeUpcomingMeetingList& GetMeetings() override;
  int GetTotalCount() override;
  tagHomeUpcomingMeeting* FindMeeting(const WCHAR* key) override;
  void Clear() override;

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  void ConsiderAppMeeting(IMeetingItem* item);
  void ConsiderCalendarEvent(const CalendarMeetingItem& event);
  // Whether a meeting of that span joins the list: it starts first, or runs now.
  bool Keeps(LONGLONG start, LONGLONG end);
  void AddAppMeeting(IMeetingItem* item);
  void AddCalendarEvent(const CalendarMeetingItem& event);

  Vrel::CStringW m_headerImagePath;
  HomeUpcomingMeetingList m_meetings;
  int m_totalCount = 0;
  LONGLONG m_firstStart = -1;
};
