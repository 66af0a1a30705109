#pragma once
// What the upcoming-meeting card keeps to itself, for tests: the list of its meetings.

#include "mainframe/home/HomeUpcomingMeetingPanel.h"

class CHomeUpcomingMeetingPanelTestApi {
 public:
  static DuiLib::CListUI* GetList(const CHomeUpcomingMeetingPanel& panel) {
    return panel.GetList();
  }
};
