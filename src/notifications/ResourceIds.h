#pragma once
// Resource ids of the notification windows.

#include "win32/WinTypes.h"

namespace notifications_res {

constexpr UINT kLayoutAccNotifyWnd = 106;
constexpr UINT kLayoutFocusNotificationWnd = 21081;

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

// The in-app toasts: the toast window, the clear-all window, their pictures and texts.
constexpr UINT kLayoutKavoToastWnd = 11210;
constexpr UINT kLayoutClearAllToastsWnd = 11212;
constexpr const WCHAR* kImageToastBkLight = u"light_toast_bkimage.png";
constexpr const WCHAR* kImageToastBkDark = u"dark_toast_bkimage.png";
constexpr const WCHAR* kImageToastClose = u"g_btn_close.svg";
constexpr const WCHAR* kImageToastClearAll = u"btn_ellipse_28.svg";
constexpr const WCHAR* kImageToastLogo = u"icon_toast_kavo.png";
constexpr UINT kStringToastCloseAcc = 2196;
constexpr UINT kStringToastClearAll = 13356;

// Toast texts. The group title ("%1 in %2") and the one-to-one hidden-content line have ids
// of their own: the tray menu's texts hold the numbers the toaster's first used.
constexpr UINT kStringToastGroupTitle = 50600;
constexpr UINT kStringToastMessageHidden = 50601;
constexpr UINT kStringToastGroupMessageHidden = 12048;
constexpr UINT kStringToastContentHidden = 12056;
constexpr UINT kStringToastConferenceReturn = 14375;

// The notification settings dialogs: their layouts, the settings window they open over and
// the texts they show. The group dialog's three level texts (all, mentions, nothing) are
// the session menu's: its "all messages" text is 12372, as 2154 reads "mentions" there.
constexpr UINT kLayoutGroupNotificationSettingsWnd = 11155;
constexpr UINT kLayoutGroupNotificationSettingsItem = 11156;
constexpr UINT kLayoutContactNotificationSettingsWnd = 11179;
constexpr UINT kLayoutContactNotificationSettingsItem = 11180;
constexpr UINT kLayoutKeywordNotificationSettingsWnd = 11181;
constexpr const WCHAR* kImageSearchBoxFocus = u"inputbox_focus.png";
constexpr const WCHAR* kImageSearchBoxNormal = u"inputbox_normal.png";
constexpr UINT kStringSettingsWindowTitle = 2006;
constexpr UINT kStringDialogSave = 2051;
constexpr UINT kStringDialogCancel = 2024;
constexpr UINT kStringLevelAll = 12372;
constexpr UINT kStringLevelMentions = 2155;
constexpr UINT kStringLevelNothing = 2156;
constexpr UINT kStringLevelChangedLeadIn = 2211;
constexpr UINT kStringRowNotifications = 12373;
constexpr UINT kStringResetTitle = 12712;
constexpr UINT kStringResetConfirm = 12715;
constexpr UINT kStringGroupDialogTips = 12438;
constexpr UINT kStringGroupDialogTitle = 12439;
constexpr UINT kStringGroupSearchPrompt = 12511;
constexpr UINT kStringGroupsTitle = 12248;
constexpr UINT kStringGroupListName = 12786;
constexpr UINT kStringGroupResetTips = 12714;
constexpr UINT kStringContactDialogTitle = 12716;
constexpr UINT kStringContactDialogTips = 12717;
constexpr UINT kStringContactSearchPrompt = 12718;
constexpr UINT kStringContactsTitle = 12719;
constexpr UINT kStringContactListName = 12792;
constexpr UINT kStringContactResetTips = 12727;
constexpr UINT kStringContactNoContacts = 12725;
constexpr UINT kStringContactNoMatches = 12726;
constexpr UINT kStringContactExternal = 13447;
constexpr UINT kStringKeywordDialogTitle = 12720;
constexpr UINT kStringKeywordTitle = 12721;
constexpr UINT kStringKeywordTips = 12722;
constexpr UINT kStringKeywordPrompt = 12723;
constexpr UINT kStringKeywordAdd = 12724;

// The incoming-call window: its layout, icon, title and button texts, and its information
// lines for one caller or two, without and with the meeting's topic, and during a meeting or
// a phone call.
constexpr UINT kLayoutCallingWnd = 11013;
constexpr UINT kIconCallingWnd = 4014;
constexpr UINT kStringCallingWndTitle = 2033;
constexpr UINT kStringCallAccept = 2026;
constexpr UINT kStringCallDecline = 2078;
constexpr UINT kStringCallInvites = 12017;
constexpr UINT kStringCallInvitesTwo = 12018;
constexpr UINT kStringCallInvitesTopic = 12019;
constexpr UINT kStringCallInvitesTopicTwo = 12020;
constexpr UINT kStringCallDuringMeeting = 12021;
constexpr UINT kStringCallDuringPhoneCall = 12022;
constexpr UINT kStringCallLeaveAndJoin = 12023;
constexpr UINT kStringCallEndAndJoin = 12024;
constexpr UINT kStringCallHoldAndJoin = 12025;

// The meeting reminder toast: the countdown line, the meeting id line, the in-progress line
// (shared with the home page's card), the buttons and the spoken suffix.
constexpr UINT kStringReminderMinutes = 12051;  // %d
constexpr UINT kStringReminderOneMinute = 12052;
constexpr UINT kStringReminderNow = 12053;
constexpr UINT kStringReminderMeetingId = 12054;
constexpr UINT kStringReminderAcc = 12055;
constexpr UINT kStringReminderInProgress = 12843;
constexpr UINT kStringReminderJoin = 2026;
constexpr UINT kStringReminderStart = 2104;
constexpr UINT kStringReminderSnooze = 13710;
constexpr UINT kStringReminderDismiss = 22716;

// The availability alert's toast and tips: the available text, the chat or meet link, the
// alert link.
constexpr UINT kStringAlertAvailable = 12226;
constexpr UINT kStringAlertChat = 12231;
constexpr UINT kStringAlertMeet = 12031;
constexpr UINT kStringAlertWhenAvailable = 12224;

}  // namespace notifications_res
