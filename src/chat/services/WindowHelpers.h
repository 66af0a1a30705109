#pragma once
// Small window and control helpers that views of several subsystems share.

#include "duilib/ControlUI.h"

// True when the control is shown in its window and the cursor is over it now, with no
// other window in between.
bool IsCursorOverControl(DuiLib::CControlUI* control);
