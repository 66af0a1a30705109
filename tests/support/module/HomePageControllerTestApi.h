#pragma once
// What the home page's controller keeps to itself, for tests: the clock of the upcoming-meeting
// bar.

#include "mainframe/home/HomePageController.h"

class CHomePageControllerTestApi {
 public:
  static const Vrel::CTimerID& GetBarTimer(const CHomePageController& page) {
    return page.GetBarTimer();
  }
};
