#pragma once
// Measuring and sizing the text of a chat info row, shared by the rows that grow with a
// wrapped sentence.

#include "win32/WinTypes.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
}  // namespace DuiLib

// The label's text as painted with its font and style, wrapping within `width` pixels and
// at most `height` high; {0, 0} without a manager or a drawing context.
SIZE ChatInfoMeasureLabel(DuiLib::CPaintManagerUI* manager, const DuiLib::CLabelUI& label,
                          int width, int height);
// Sets the fixed height in pixels only when it differs, so that a fit run from a layout
// does not ask for another layout.
void ChatInfoSetPixelHeight(DuiLib::CControlUI& control, int height);
