#pragma once
// Time texts of the chat views.

#include <cstdint>

#include "vadorar/StringT.h"

// The time text of a message (`time` in whole seconds since 1970): its time of day in the
// user's clock, after "yesterday", the month and day, or the full date when it is from
// another day, another year.
void FormatMessageTimestamp(int64_t time, Vrel::CStringW& text);
