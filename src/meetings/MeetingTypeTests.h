#pragma once
// Tests of the meeting the user is in, as the app module reports it.

// The user is in a meeting whose type code is 16 (one that a chat's meet button must not
// join again). False without the app module or its meeting face.
bool IsInMeetingOfType16();
