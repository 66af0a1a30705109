#pragma once
// Resource ids of the contacts and their pickers.

#include "win32/WinTypes.h"

namespace contacts_res {

// One token of a buddy select box: the person's name.
constexpr UINT kLayoutBuddySelectBoxElement = 11126;

}  // namespace contacts_res
