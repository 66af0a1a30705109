#pragma once
// A meeting reminder as the backend hands one over, and the texts its toast reads, for the
// tests of the reminder toast and of the runners that keep it current.

#include <string>

#include "host/AppEventRecords.h"
#include "notifications/ResourceIds.h"
#include "skarn/LoadResString.h"

namespace reminder_test {

inline std::u16string ResText(UINT id) { return Skarn::LoadResStringEx(id); }

// Design review, which the user joins, 81234567890, today at 10:00.
inline tagNoticeToastRecord SampleReminder(int minutesLeft) {
  tagNoticeToastRecord reminder;
  reminder.id = u"rem-1";
  reminder.joinFlag = 1;
  reminder.text = u"Today 10:00";
  reminder.meetingNumber = u"81234567890";
  reminder.title = u"Design review";
  reminder.minutesLeft = minutesLeft;
  return reminder;
}

// The countdown line for the minutes left, without the system toast's alarm clock.
inline std::u16string CountdownText(int minutes) {
  using namespace notifications_res;
  if (minutes < 0) return u"";
  if (minutes == 1) return ResText(kStringReminderOneMinute);
  if (minutes == 0) return ResText(kStringReminderNow);
  Vrel::CStringW text;
  text.Format(Skarn::LoadResStringEx(kStringReminderMinutes), minutes);
  return text.GetString();
}

}  // namespace reminder_test
