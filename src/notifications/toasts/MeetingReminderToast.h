#pragma once
// The toast of an upcoming meeting: a title with the topic, a line that counts down the
// minutes, a line with the meeting's id, and buttons to join or start the meeting, snooze
// the reminder or dismiss it. The launch and button texts are the ones the toast actions
// read back.

#include "notifications/toasts/ToastTypes.h"
#include "vadorar/StringT.h"

struct tagNoticeToastRecord;

// The three values a reminder's body click jumps to on the meetings page.
struct MeetingJumpIds {
  Vrel::CStringW meetingNumber;
  Vrel::CStringW originMeetingNumber;
  Vrel::CStringW eventId;
};

MeetingJumpIds GetMeetingJumpIds(const tagNoticeToastRecord& reminder);

// Fills the lines, buttons, launch text, id, title and scenario of the reminder's toast for
// a notifier type (1 adds the alarm clock to the countdown line); the other fields of the
// record stay as they were, so a shown toast's record can be refilled in place. True.
bool BuildMeetingReminderToast(int notifierType, const tagNoticeToastRecord& reminder,
                               tagToastData& record);

// What a screen reader announces for a reminder's toast: its title and lines, then the
// reminder's own word.
Vrel::CStringW MeetingReminderAccText(const tagToastData& record);
