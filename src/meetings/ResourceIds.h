#pragma once
// Resource ids of the meeting windows.

#include "win32/WinTypes.h"

namespace meetings_res {

constexpr UINT kLayoutJoinMeetingFailedDlg = 11213;

// Read after a description that carries a link.
constexpr UINT kStringDescriptionLinkSuffix = 2277;

constexpr UINT kLayoutWaitingPromoteWnd = 11119;
constexpr UINT kLayoutWaitingBOAnimationWnd = 11228;

constexpr UINT kStringWaitingJoin = 12434;
constexpr UINT kStringLeavingBreakoutRoom = 12441;
constexpr UINT kStringJoiningBreakoutRoom = 14038;

constexpr const WCHAR* kImageRejoiningSpinning = u"REJOINING_SPINNING.PNG";

// The status line of a meeting's time slot.
constexpr UINT kStringStartsInOneMinute = 12944;
constexpr UINT kStringStartsInMinutes = 12945;
constexpr UINT kStringMeetingsStartInMinutes = 12948;
constexpr UINT kStringMeetingsStartInOneMinute = 12949;
constexpr UINT kStringMeetingCount = 12950;
constexpr UINT kStringMeetingInProgress = 13072;

// The delete-meeting question: someone else's meeting (host, link to the deleted meetings),
// what deleting tells the invited, and the two recurring-meeting heads.
constexpr UINT kStringDeleteOthersMeeting = 13762;
constexpr UINT kStringDeleteMeetingNotice = 12101;
constexpr UINT kStringDeleteRecurringSeries = 13764;
constexpr UINT kStringDeleteRecurringOccurrence = 13765;

// The home page's new meetings: the instant meeting's topic and the start refused for a
// meeting that can't be joined now.
constexpr UINT kStringInstantMeetingTopic = 12008;
constexpr UINT kStringCannotJoinNow = 12074;

// The join-option window.
constexpr UINT kLayoutJoinOptionWindow = 11207;

}  // namespace meetings_res
