#pragma once
// The controls of this subsystem that layouts name by class: every window's control
// builder asks here for a class it does not know itself.

#include "duilib/ControlUI.h"

// A new control for the layout class name, or null for a name that is none of ours.
DuiLib::CControlUI* CreateCommonControl(LPCTSTR className);
