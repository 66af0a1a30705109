#pragma once
// What the home page's panel keeps to itself, for tests and the layout benchmark: the bar it
// bound and how often it changed the layout.

#include "mainframe/home/HomePagePanel.h"

class CNotifyBarContainerUI;

class CHomePagePanelTestApi {
 public:
  static CNotifyBarContainerUI* GetUpcomingBar(const CHomePagePanel& panel) {
    return panel.GetUpcomingBar();
  }
  static int GetActionLayoutCount(const CHomePagePanel& panel) {
    return panel.GetActionLayoutCount();
  }
};
