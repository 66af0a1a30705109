#pragma once
// What the upcoming-meeting card's controller keeps to itself, for tests: the card it made and
// the card's clock.

#include "mainframe/home/HomeUpcomingMeetingController.h"

class CHomeUpcomingMeetingPanel;

class CHomeUpcomingMeetingControllerTestApi {
 public:
  static CHomeUpcomingMeetingPanel* GetPanel(const CHomeUpcomingMeetingController& card) {
    return card.GetPanel();
  }
  static const Vrel::CTimerID& GetCardTimer(const CHomeUpcomingMeetingController& card) {
    return card.GetCardTimer();
  }
};
