#pragma once
// What an upcoming-meeting row keeps to itself, for tests: its meeting's key and its options
// button.

#include "mainframe/home/UpcomingMeetingItem.h"

class CUpcomingMeetingItemTestApi {
 public:
  static const Vrel::CStringW& GetKey(const CUpcomingMeetingItem& row) { return row.GetKey(); }
  static DuiLib::CButtonUI* GetOptionsButton(const CUpcomingMeetingItem& row) {
    return row.GetOptionsButton();
  }
};
