/*
 * Answers presence, quiet-hours and snooze questions by asking the backend anew on each call, and
 * passes the user's changes back to it. Presence codes and busy details are folded into one state
 * number, or -1 for a buddy with no state to show, and GetPresenceText and GetPresenceTipText turn
 * that number into words. Snoozes are written through the session service but read back through
 * the notification settings. A service that is not there yields 0, -1 or an empty text instead of
 * an error.
 */
#include "notifications/presence/IMPresenceUIManager.h"

#include <climits>

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/INotificationSettingMgr.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/ShortcutMgr.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "vadorar/Time.h"

using namespace notifications_res;
using module_res::Text;

namespace {

constexpr int64_t kPrsMicrosPerMinute = INT64_C(60000000);

// The state of a presence code, with the busy detail read only for code 2.
template <class BusyDetail>
int PrsStateOfCode(int code, BusyDetail busyDetail) {
  // The detail comes as a callable so the backend is asked for it only where it matters. Code 2
  // with detail 3 gives state 13, while code 2 with an unlisted detail gives the general busy
  // state 3; an unknown code counts as 0.
  switch (code) {
    case 0: return 0;
    case 1: return 1;
    case 2:
      switch (busyDetail()) {
        case 1: return 2;
        case 3: return 13;
        case 4: return 14;
        default: return 3;
      }
    case 3: return 4;
    case 4: return 5;
    default: return 0;
  }
}

// The local time `minutes` on from `now`, counted on the clock face: the minutes go into the
// minute field and what passes 59 into the hour, an hour past 23 into the next day, so the
// end lands on the same second of the minute whatever daylight saving does meanwhile.
int64_t PrsLocalTimeMinutesOn(int64_t now, int minutes) {
  Vrel::Time::LocalFields fields;
  if (!Vrel::Time::ToLocalFields(now, fields)) return Vrel::Time::kUnset;
  // At 23:50 with 30 minutes to add, total is 80, so the minute becomes 20 and the carry 1; the
  // hour becomes 24, which FromLocalFields has to accept and roll over to 00:20 of the next day.
  const int64_t total = static_cast<int64_t>(fields.minute) + minutes;
  int64_t carry = total / 60;
  int64_t minute = total % 60;
  // Division truncates towards zero, so a negative total has to borrow an hour: -10 gives minute
  // -10 and carry 0, corrected here to 50 and -1.
  if (minute < 0) minute += 60, --carry;
  const int64_t hour = fields.hour + carry;
  if (hour > INT_MAX || hour < INT_MIN) return Vrel::Time::kUnset;
  fields.minute = static_cast<int>(minute);
  fields.hour = static_cast<int>(hour);
  return Vrel::Time::FromLocalFields(fields);
}

INotificationSettingMgr* PrsSettings() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetNotificationSettingMgr() : nullptr;
}

}  // namespace

CIMPresenceUIManager::CIMPresenceUIManager() = default;
CIMPresenceUIManager::~CIMPresenceUIManager() = default;

int CIMPresenceUIManager::TurnOffDoNotDisturb(int flag) {
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  // The snooze and the quiet hours are ended separately, and the return value speaks only for the
  // quiet hours: outside them the answer is 0 even when a snooze was ended just before.
  if (service->IsNotifySnoozed()) {
    NotifySnoozeRecord ended;
    ended.values[3] = flag;
    service->SetNotifySnooze(ended);
  }
  if (!service->IsInDoNotDisturbPeriod()) return 0;
  if (!service->SetDoNotDisturbSchedule(1, 0, 0, 0, 0, flag)) return 0;
  // The conference process shows the quiet hours too: it hears of their end at once.
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  return 1;
}

int CIMPresenceUIManager::SnoozeNotifications(int minutes) {
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  // The clock is read once, so the record's start and end are counted from the same instant.
  const int64_t now = Vrel::Time::Now();
  const int64_t end = PrsLocalTimeMinutesOn(now, minutes);
  // An end that cannot be expressed as a local time is refused before anything is written, which
  // leaves a running snooze as it was.
  if (end == Vrel::Time::kUnset) return 0;
  NotifySnoozeRecord record;
  record.values[0] = minutes;
  record.values[1] = now;
  record.values[2] = end;
  record.values[3] = 1;
  return service->SetNotifySnooze(record) ? 1 : 0;
}

Vrel::CStringW CIMPresenceUIManager::GetDoNotDisturbScheduleText() {
  INotificationSettingMgr* settings = PrsSettings();
  NotifyScheduleRecord hours;
  if (!settings || !settings->GetQuietHours(hours)) return Vrel::CStringW();
  // Twelve-hour clock: hours 0 and 12 both read 12 and are told apart by the suffix alone. Quiet
  // hours from 22:00 to 07:30 come out as 10:00 with the PM text and 07:30 with the AM text.
  auto clock = [](int hour) { return hour % 12 == 0 ? 12 : hour % 12; };
  auto suffix = [](int hour) { return Text(hour < 12 ? kStringTimeAm : kStringTimePm); };
  Vrel::CStringW text;
  text.Format(u"%.2d:%.2d %s - %.2d:%.2d %s", clock(hours.startHour), hours.startMinute,
              suffix(hours.startHour), clock(hours.endHour), hours.endMinute,
              suffix(hours.endHour));
  return text;
}

Vrel::CStringW CIMPresenceUIManager::GetSnoozeRemainingText() {
  INotificationSettingMgr* settings = PrsSettings();
  NotifySnoozeState snooze;
  if (!settings || !settings->GetSnooze(snooze) || snooze.active <= 0) return Vrel::CStringW();
  const int64_t left = snooze.end - Vrel::Time::Now();
  if (left < 0) return Vrel::CStringW();
  // The started minute counts as a whole one, so the text never says 0 minutes: 90 seconds left
  // give 1 + 1 = 2. With 59.5 minutes left m is 60, so h is 1 and r is 0, and the hours-only text
  // is used.
  const int64_t m = left / kPrsMicrosPerMinute + 1;
  const int h = static_cast<int>(m / 60), r = static_cast<int>(m % 60);
  Vrel::CStringW text;
  if (h > 0 && r > 0) text.Format(Text(kStringSnoozeHoursMinutes).GetString(), h, r);
  else if (h > 0) text.Format(Text(kStringSnoozeHours).GetString(), h);
  else text.Format(Text(kStringSnoozeMinutes).GetString(), r);
  return text;
}

int CIMPresenceUIManager::GetSnoozeHours() {
  INotificationSettingMgr* settings = PrsSettings();
  NotifySnoozeState snooze;
  if (!settings || !settings->GetSnooze(snooze) || snooze.active < 1) return -1;
  const int64_t now = Vrel::Time::Now();
  // Both ends are inclusive; a snooze that has not begun or has run out counts as none.
  if (snooze.start > now || snooze.end < now) return -1;
  // The active field counts minutes and the division drops the rest: 90 gives 1 and 45 gives 0. A
  // 0 therefore still means a running snooze, and callers must test for -1 to find none.
  return static_cast<int>(snooze.active / 60);
}

int CIMPresenceUIManager::SetMyPresence(int code) {
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_kavo_messager::IKavoMessenger* messenger = app ? app->GetMessenger() : nullptr;
  if (!messenger) return 0;
  const int result = messenger->SetMyPresence(code);
  // Posted only after a nonzero result, so a refused change does not make the listeners refresh.
  if (result) PostHub<kNotifyMyPresenceChanged>(0, 0);
  return result;
}

int CIMPresenceUIManager::GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy* buddy) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!buddy || !messenger) return 0;
  // The order of these tests is their precedence. A buddy who is both deactivated and blocked
  // gives 11, not 10, and a blocked one who is not selectable gives 10, not -1.
  if (buddy->IsSpecialContact() || buddy->GetKindCode() == 8) return -1;
  if (buddy->GetAccountStatus() == ns_kavo_messager::BuddyAccount_Deactivated) return 11;
  if (buddy->GetAccountStatus() == ns_kavo_messager::BuddyAccount_Disabled) return 12;
  // The user's own presence comes from the messenger instead of the buddy object, and skips the
  // blocking, device and client tests below.
  if (buddy == messenger->GetMyself()) {
    return PrsStateOfCode(messenger->GetMyPresence(),
                          [messenger] { return messenger->GetMyBusyDetail(); });
  }
  if (messenger->IsBlocked(buddy->GetJid())) return 10;
  if (!buddy->IsSelectable()) return -1;
  const int code = buddy->GetPresenceState();
  // Codes 2 and 4 win over the device flags: with flag A set and flag B clear, code 3 gives 6 but
  // code 4 still gives 5.
  if (buddy->GetDeviceFlagA() && !buddy->GetDeviceFlagB() && code != 2 && code != 4) return 6;
  int clientKind = 0;
  buddy->GetClientKind(clientKind);
  // For this client kind code 3 gives 7 instead of 4, and code 1 gives 8 instead of 1.
  // GetPresenceText has the same words for both members of each pair, so only callers that look at
  // the number see the difference.
  if (clientKind == 4) {
    if (code == 3) return 7;
    if (code == 1) return 8;
  }
  return PrsStateOfCode(code, [buddy] { return buddy->GetBusyDetail(); });
}

int CIMPresenceUIManager::MapPresenceCodes(int code, int busyDetail) {
  return PrsStateOfCode(code, [busyDetail] { return busyDetail; });
}

bool CIMPresenceUIManager::GetPresenceText(int state, Vrel::CStringW& text) {
  // Indexed by state, so the order must follow the numbers GetBuddyPresenceState and
  // MapPresenceCodes return. The 0 at index 9 marks a state without a text.
  static constexpr UINT kTexts[] = {kStringPresenceOffline,   kStringPresenceAway,
                                    kStringPresenceInMeeting, kStringPresenceDoNotDisturb,
                                    kStringPresenceAvailable, kStringPresenceBusy,
                                    kStringPresenceAvailable, kStringPresenceAvailable,
                                    kStringPresenceAway,      0,
                                    kStringPresenceBlocked,   kStringPresenceDeactivated,
                                    kStringPresenceDisabled,  kStringPresenceOnCall,
                                    kStringPresenceBusyOther};
  // A state without a text, -1 included, leaves the caller's string untouched. Pass an empty
  // string in, so that the result tells whether a text was found.
  if (state >= 0 && state < static_cast<int>(std::size(kTexts)) && kTexts[state])
    text = Text(kTexts[state]);
  return !text.IsEmpty();
}

bool CIMPresenceUIManager::GetPresenceTipText(int state, Vrel::CStringW& text) {
  if (state == 4) text = Text(kStringPresenceAvailableTip);
  else if (state == 6) text = Text(kStringPresenceMobileTip);
  else return GetPresenceText(state, text);
  return !text.IsEmpty();
}

Vrel::CStringW CIMPresenceUIManager::GetShortcutText(int id) {
  // Checked before the cast to WORD, which would otherwise cut 0x10001 down to 1 and return
  // another shortcut's text.
  if (id <= 0 || id > 0xFFFF) return Vrel::CStringW();
  return CShortcutMgr::GetInstance()->GetShortcutText(static_cast<WORD>(id));
}
