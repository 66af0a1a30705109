#pragma once
// Resource ids of the notification windows.

#include "win32/WinTypes.h"

namespace notifications_res {

constexpr UINT kLayoutAccNotifyWnd = 106;

// Presence texts, the quiet-hours suffixes and the snooze's time left.
constexpr UINT kStringPresenceOffline = 12037;
constexpr UINT kStringPresenceAway = 2088;
constexpr UINT kStringPresenceInMeeting = 12623;
constexpr UINT kStringPresenceDoNotDisturb = 12622;
constexpr UINT kStringPresenceAvailable = 12189;
constexpr UINT kStringPresenceAvailableTip = 12641;
constexpr UINT kStringPresenceBusy = 12192;
constexpr UINT kStringPresenceMobileTip = 12642;
constexpr UINT kStringPresenceBlocked = 12194;
constexpr UINT kStringPresenceDeactivated = 12638;
constexpr UINT kStringPresenceDisabled = 13885;
constexpr UINT kStringPresenceOnCall = 12640;
constexpr UINT kStringPresenceBusyOther = 12195;
constexpr UINT kStringTimeAm = 2192;
constexpr UINT kStringTimePm = 2193;
constexpr UINT kStringSnoozeHoursMinutes = 12933;
constexpr UINT kStringSnoozeHours = 12934;
constexpr UINT kStringSnoozeMinutes = 12935;

// Toast texts. The group title ("%1 in %2") and the one-to-one hidden-content line have ids
// of their own: the tray menu's texts hold the numbers the toaster's first used.
constexpr UINT kStringToastGroupTitle = 50600;
constexpr UINT kStringToastMessageHidden = 50601;
constexpr UINT kStringToastGroupMessageHidden = 12048;
constexpr UINT kStringToastContentHidden = 12056;
constexpr UINT kStringToastConferenceReturn = 14375;

}  // namespace notifications_res
