#pragma once
// What the host-filter menu keeps to itself, for tests: the user data of the chosen entry.

#include "mainframe/menus/MeetingFilterHostDuiMenuHelper.h"

class MeetingFilterHostMenuTestApi {
 public:
  static const Vrel::CStringW& GetCurrentFilter(const CMeetingFilterHostDuiMenuHelper& menu) {
    return menu.GetCurrentFilter();
  }
};
