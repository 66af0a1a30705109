#pragma once
// Texts the chat callbacks build for the user's notices.

#include "vadorar/StringT.h"

// The name as it fits a notice: names longer than 32 UTF-16 units are cut to 32 and end
// in "...". A cut never splits a surrogate pair: when unit 32 would be the first half of
// one, the cut is one unit shorter.
Vrel::CStringW TruncateTo32WithEllipsis(const Vrel::CStringW& name);
