#pragma once
// The app module's store of scheduled meeting items.

#include <string>

#include "host/CalendarMeetingItem.h"
#include "win32/WinTypes.h"

class IMeetingItem;

class IMeetingItemMgr {
 public:
  virtual ~IMeetingItemMgr() = default;
  // Deletes the meeting of that number; `reason` says who asked. False when there is no
  // such meeting.
  virtual BOOL DeleteMeetingItem(LONGLONG number, const WCHAR* reason) = 0;

  // The sign-in window
  // The seven default texts of meeting items, in the module's order (the third and fourth
  // empty); the manager copies them.
  virtual void SetDefaultTexts(const WCHAR* /*t1*/, const WCHAR* /*t2*/, const WCHAR* /*t3*/,
                               const WCHAR* /*t4*/, const WCHAR* /*t5*/, const WCHAR* /*t6*/,
                               const WCHAR* /*t7*/) {}

  // The personal meeting
  // The user's personal meeting number; 0 when the user has none.
  virtual LONGLONG GetPersonalMeetingNumber() { return 0; }
  // The text of the meeting item of that number in `text`; FALSE when there is no item.
  virtual BOOL GetMeetingItemText(LONGLONG /*number*/, std::u16string& /*text*/) { return FALSE; }

  // The meeting list
  // The user's meeting items in the manager's order; GetMeetingAt answers null outside
  // 0..count-1, GetMeetingItem null for a number without an item.
  virtual int GetMeetingCount() { return 0; }
  virtual IMeetingItem* GetMeetingAt(int /*index*/) { return nullptr; }
  virtual IMeetingItem* GetMeetingItem(LONGLONG /*number*/) { return nullptr; }
  // True from a list request until its answer has arrived.
  virtual BOOL IsMeetingListLoading() { return FALSE; }
  // Asks the server for the meeting list (flag as the caller passes it); non-zero when the
  // request was sent.
  virtual int RequestMeetingList(int /*flag*/) { return 0; }
  // Asks for a meeting's details or its invitation (number in decimal, a request type,
  // empty for the ordinary request); the answer arrives later through the app sink.
  virtual int RequestMeetingDetail(const WCHAR* /*number*/, const WCHAR* /*type*/) { return 0; }
  virtual int RequestMeetingInvitation(const WCHAR* /*number*/, const WCHAR* /*type*/) { return 0; }
  // Whether a calendar event is a meeting joined in the web browser.
  virtual BOOL IsWebMeetingEvent(const CalendarMeetingItem& /*event*/) { return FALSE; }
  // Whether the meeting of that number repeats; FALSE when there is no such meeting.
  virtual BOOL IsRecurringMeeting(LONGLONG /*number*/) { return FALSE; }

  // The host filter of the meetings page: empty for all meetings, else a host's user id.
  virtual void SetHostFilter(const WCHAR* /*userId*/) {}
  virtual const WCHAR* GetHostFilter() { return u""; }

  // The new-meeting menu
  // Whether new meetings use the personal meeting ID (the personal-meeting option flag),
  // and its setter; the manager keeps it for the user.
  virtual BOOL GetPMIOptionFlag() { return FALSE; }
  virtual void SetPMIOptionFlag(BOOL /*use*/) {}

  // The meeting reminder toasts
  // Snoozes the reminder of that id; FALSE when there is no such reminder.
  virtual BOOL SnoozeReminder(const WCHAR* /*reminderId*/) { return FALSE; }
};
