#pragma once
// The time texts of calendar events ("2026-01-05T09:25:00+01:00", "…Z", a date alone).

#include "win32/WinTypes.h"

// The instant of the text in seconds since 1970-01-01 00:00 UTC. False, with `seconds` left
// as it was, for a text that names no valid date and time or whose offset lies beyond
// ±14:00.
bool ParseIso8601Time(const WCHAR* text, LONGLONG& seconds);
