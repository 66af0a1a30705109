#pragma once
// What the meet button beside a person says before anyone presses it: whether a meeting
// started from a contact begins with the user's video, and which tip the button shows for
// the state of the user's current meeting. The member rows and a meeting room's chat page
// ask them.

#include "win32/WinTypes.h"

// 1 when a meeting started with nobody in particular begins with video: the meeting
// options' choice, 1 without the meeting controls.
int IsMeetStartWithVideo();

// The tip of the meet button: false when it is not to change (no meeting face or meeting
// options); otherwise `tipId` is the string id, 0 for no tip.
bool GetMemberMeetTipId(UINT& tipId);
