#pragma once
// What the upcoming-meeting card and the upcoming-meetings drop-down report: their clicks,
// for the controller that carries them out.

#include "module/PTUIEventHandlerBase.h"
#include "vadorar/StringT.h"

class CHomeUpcomingMeetingEventHandler : public CPTUIEventHandlerBase {
 public:
  virtual void OnChangeHeaderImage() = 0;
  virtual void OnAddCalendar() = 0;
  // The meeting of that key starts, is joined or (a calendar event) shows its details.
  virtual void OnMeetingAction(const WCHAR* key) = 0;
  // The meeting item menu at a point of the card window's client area.
  virtual void OnMeetingOptions(LONGLONG meetingNumber, LONGLONG secondNumber,
                                const WCHAR* joinLink, const WCHAR* password, BOOL linkFlag,
                                POINT point, BOOL webMeetingFlag,
                                const WCHAR* webMeetingDetails) = 0;
  virtual void OnViewMoreMeetings() = 0;
  virtual void OnOpenMeetingDetail(const WCHAR* key) = 0;
};
