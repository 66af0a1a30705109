#pragma once
// What the home page's panel asks of its controller when a control is clicked. The page
// controller's base already is the panel's event-handler face (view events 0 and 1); the
// panel reaches these operations through that face.

#include "win32/WinTypes.h"

class CHomePageEventHandler {
 public:
  virtual ~CHomePageEventHandler() = default;
  virtual void OnOpenSettings() = 0;
  virtual void OnStartMeeting() = 0;
  virtual void OnNewMeetingDropdown() = 0;
  virtual void OnJoinMeeting() = 0;
  virtual void OnScheduleMeeting() = 0;
  virtual void OnDirectShare() = 0;
  virtual void OnShareDropdown() = 0;
  virtual void OnCallRoomSystem() = 0;
  virtual void OnJoinBarMeeting(const WCHAR* key) = 0;
  virtual void OnViewMoreBarMeetings() = 0;
  // point: in the window's client coordinates.
  virtual void OnBarMeetingOptions(const WCHAR* key, POINT point) = 0;
};
