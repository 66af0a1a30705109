/*
 * Turns a meeting reminder into a toast and shows or withdraws it through the notifier.
 * ShowMeetingReminder makes its checks, has BuildMeetingReminderToast fill in the lines, buttons
 * and parameters, adds group, sound, logo and accessible text, and passes the record on. The
 * reminder's id and the group together identify the toast, so showing and removing must use the
 * same pair.
 */
#include "notifications/toasts/MeetingReminderToast.h"

#include "chat/services/ChatDataManager.h"
#include "host/AppEventRecords.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/ToastImages.h"
#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToastRunnerMgr.h"
#include "notifications/toasts/ToasterMgr.h"
#include "skarn/ConfNumber.h"

namespace {

using namespace notifications_res;

constexpr const WCHAR* kReminderLogo = u"icon_toast_kavo.png";
constexpr WCHAR kAlarmClock = 0x23F0;
// A password is never shown, only that there is one.
constexpr const WCHAR* kHiddenPassword = u"*********";

// Digits only, within 63 bits; anything else is no number (0).
LONGLONG ReminderNumberOf(const Vrel::CStringW& text) {
  // Eighteen digits reach at most 10^18 - 1, below the 63-bit limit of about 9.22 * 10^18, so the
  // loop cannot overflow. Longer text is refused even where its value would fit.
  if (text.IsEmpty() || text.GetLength() > 18) return 0;
  LONGLONG value = 0;
  for (WCHAR c : text.View()) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

const WCHAR* ReminderBoolText(bool value) { return value ? u"true" : u"false"; }

// 5 gives the line with the number, 1 its singular form and 0 the "now" line. A negative count,
// for a start already past, gives an empty line.
Vrel::CStringW CountdownLine(int minutesLeft) {
  if (minutesLeft > 1) return module_res::Formatted(kStringReminderMinutes, minutesLeft);
  if (minutesLeft == 1) return module_res::Text(kStringReminderOneMinute);
  if (minutesLeft == 0) return module_res::Text(kStringReminderNow);
  return {};
}

// The snooze, or the dismissal once the meeting is due, beside a join or start button.
void SetSnoozeOrDismiss(const tagNoticeToastRecord& reminder, tagToastData& record) {
  // Zero counts as due: the toast that says "now" offers the dismissal, while one minute earlier
  // it still offers the snooze.
  const bool due = reminder.minutesLeft <= 0;
  record.button2Text = module_res::Text(due ? kStringReminderDismiss : kStringReminderSnooze);
  record.button2Param = JoinLaunchParams({{u"Action", due ? u"DismissMeeting" : u"SnoozeMeeting"},
                                          {u"MeetingReminderID", reminder.id}});
}

}  // namespace

// The reminder's id means different things. With a join flag it is the event id; without one it is
// the original meeting number, given only if it differs. Id "77" with number "12345" thus yields
// event id "77" or original number "77", and equal values without the flag yield the number alone.
MeetingJumpIds GetMeetingJumpIds(const tagNoticeToastRecord& reminder) {
  MeetingJumpIds ids;
  ids.meetingNumber = reminder.meetingNumber;
  if (reminder.joinFlag != 0) {
    ids.eventId = reminder.id;
  } else if (reminder.id != reminder.meetingNumber) {
    ids.originMeetingNumber = reminder.id;
  }
  return ids;
}

bool BuildMeetingReminderToast(int notifierType, const tagNoticeToastRecord& reminder,
                               tagToastData& record) {
  // A refill of a shown toast's record starts from nothing of the parts built here.
  record.firstLine = CountdownLine(reminder.minutesLeft);
  // Added even to an empty countdown, so the first line of a past meeting is the clock alone.
  if (notifierType == kNotifierSystemToast) record.firstLine += kAlarmClock;
  record.secondLine.Empty();
  record.button1Text.Empty();
  record.button1Param.Empty();
  record.button2Text.Empty();
  record.button2Param.Empty();

  // A single character such as "0" counts as no number.
  const bool hasNumber = reminder.meetingNumber.GetLength() > 1;
  const bool hasJoinTarget = hasNumber || !reminder.personalLink.IsEmpty();
  Vrel::CStringW idLine;
  bool prefixShown = true;
  int meetingState = 0;
  if (hasNumber) {
    const LONGLONG number = ReminderNumberOf(reminder.meetingNumber);
    // Without the manager the state stays 0 and the id line empty: the reminder's own text is
    // shown alone, and the join or start button is still offered.
    if (IMeetingControlUIManager* control = GetMeetingControlUIManager()) {
      meetingState = control->QueryMeetingState(number);
      if (meetingState != 0) {
        idLine = module_res::Text(kStringReminderInProgress);
        // For a running meeting the progress text replaces the reminder's text instead of
        // following it.
        prefixShown = false;
      } else {
        idLine =
            module_res::Text(kStringReminderMeetingId) + Skarn::ConfNumberToString(number, u" ");
      }
    }
  } else if (!reminder.personalLink.IsEmpty()) {
    idLine = module_res::Text(kStringReminderMeetingId) + reminder.personalLink;
  } else if (!reminder.password.IsEmpty()) {
    idLine = module_res::Text(kStringReminderMeetingId) + kHiddenPassword;
  }

  // With a direct address the second line stays empty, as cleared above.
  if (reminder.directJoinAddress.IsEmpty()) {
    Vrel::CStringW second = prefixShown ? reminder.text : Vrel::CStringW();
    if (!idLine.IsEmpty()) {
      if (!second.IsEmpty()) second += u" ";
      second += idLine;
    }
    record.secondLine = second;
  }

  record.id = reminder.id;
  record.title = reminder.title;
  record.scenario = kToastScenarioReminder;

  const MeetingJumpIds jump = GetMeetingJumpIds(reminder);
  record.launchParam = JoinLaunchParams({{u"Action", u"MeetingJump"},
                                         {u"MeetingReminderID", reminder.id},
                                         {u"MeetingNo", jump.meetingNumber},
                                         {u"OriginMeetingNo", jump.originMeetingNumber},
                                         {u"EventId", jump.eventId}});

  // Three layouts follow. A direct address gives join plus snooze or dismiss, whatever the
  // meeting's state. A joinable meeting not yet running gives join or start plus the same second
  // button. All others get dismiss, with snooze before it while minutes remain.
  if (!reminder.directJoinAddress.IsEmpty()) {
    record.button1Text = module_res::Text(kStringReminderJoin);
    record.button1Param =
        JoinLaunchParams({{u"Action", u"JoinEventDirectMeeting"},
                          {u"JoinEventDirectMeetingUrl", reminder.directJoinAddress},
                          {u"MeetingNo", reminder.meetingNumber},
                          {u"PersonalLink", reminder.personalLink},
                          {u"Password", reminder.password}});
    SetSnoozeOrDismiss(reminder, record);
  } else if (hasJoinTarget && meetingState == 0) {
    // The flag sets label and parameter in opposite senses: 1 gives "join" with IsStart "false", 0
    // gives "start" with IsStart "true".
    const bool join = reminder.joinFlag != 0;
    record.button1Text = module_res::Text(join ? kStringReminderJoin : kStringReminderStart);
    record.button1Param = JoinLaunchParams({{u"Action", u"StartOrJionMeeting"},
                                            {u"IsStart", ReminderBoolText(!join)},
                                            {u"MeetingNo", reminder.meetingNumber},
                                            {u"PersonalLink", reminder.personalLink},
                                            {u"Password", reminder.password},
                                            {u"MeetingReminderID", reminder.id}});
    SetSnoozeOrDismiss(reminder, record);
  } else {
    if (reminder.minutesLeft > 0) {
      record.button1Text = module_res::Text(kStringReminderSnooze);
      record.button1Param =
          JoinLaunchParams({{u"Action", u"SnoozeMeeting"}, {u"MeetingReminderID", reminder.id}});
    }
    record.button2Text = module_res::Text(kStringReminderDismiss);
    record.button2Param = JoinLaunchParams({{u"Action", u"DismissMeeting"}});
  }
  return true;
}

// Empty lines keep their commas: "A", "B" and no second line give "A,B,," before the closing text.
// The result is never empty, so a toast window announces it rather than composing its own.
Vrel::CStringW MeetingReminderAccText(const tagToastData& record) {
  return record.title + u"," + record.firstLine + u"," + record.secondLine + u"," +
         module_res::Text(kStringReminderAcc);
}

bool CToasterMgr::ShowMeetingReminder(const tagNoticeToastRecord& reminder) {
  ToastRequest request;
  request.request = ToastRequest::kShowRecord;
  request.record = &reminder;
  // Comes before the checks, so requests that are then refused are seen as well.
  Watch(request);
  if (!m_notifier) return false;
  // Reminders the backend replays around a reconnect wait for the gate.
  if (!PassesReminderGate(toast_kind::kUpcomingMeetingReminder)) return false;
  // A toast without an id could never be found again, updated or withdrawn.
  if (reminder.id.IsEmpty()) return false;
  tagToastData record;
  BuildMeetingReminderToast(GetNotifierType(), reminder, record);
  record.group = GetToastGroupName(toast_kind::kUpcomingMeetingReminder);
  CChatDataManager* data = GetChatDataManager();
  // Without a data manager the toast is silent.
  record.sound = data && data->IsMessageSoundWanted(false);
  // Clearing the path on failure makes a toast window fall back to its small icon.
  if (!GetResourceImageFile(kReminderLogo, record.logoPath)) record.logoPath.Empty();
  // Has to follow the build, because it reads the finished title and lines.
  record.accText = MeetingReminderAccText(record);
  m_notifier->ShowToast(record);
  if (m_runners) m_runners->AddMeetingReminderRunner(record, reminder);
  return true;
}

void CToasterMgr::RemoveMeetingReminder(const tagNoticeToastRecord& reminder) {
  ToastRequest request;
  request.request = ToastRequest::kWithdrawRecord;
  request.record = &reminder;
  Watch(request);
  if (!m_notifier || reminder.id.IsEmpty()) return;
  m_notifier->RemoveToast(reminder.id, GetToastGroupName(toast_kind::kUpcomingMeetingReminder));
}

// Both arguments are ignored: the whole reminder group goes, whatever their values.
void CToasterMgr::RemoveAllMeetingReminders(int, int) {
  if (GetNotifierType() == kNotifierNone) return;
  m_notifier->RemoveToastGroup(GetToastGroupName(toast_kind::kUpcomingMeetingReminder));
}
