#pragma once
// The action button's text of a home-page meeting kind.

#include "vadorar/StringT.h"

// "Start" for kind 0, "Join" for 1, the calendar event's text for 2; empty for any other.
Vrel::CStringW GetMeetingActionText(int kind);
