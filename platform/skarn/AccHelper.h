#pragma once
// Accessibility and tooltip helpers of the UI base library.

#include "duilib/UIlib.h"

namespace Skarn {

class CAccHelper {
 public:
  // The label's full text becomes its tooltip when the label is too narrow to show all of
  // it (its width less its left and right text padding); otherwise the tooltip is emptied.
  static void AutoToolTipLabel(DuiLib::CLabelUI* label);
  // The parts of the name screen readers announce for the control.
  static void SetAccDisplayName(DuiLib::CControlUI* control, LPCTSTR name);
  static void SetAccPrefixName(DuiLib::CControlUI* control, LPCTSTR prefix);
  static void SetAccSuffixName(DuiLib::CControlUI* control, LPCTSTR suffix);
};

// The face name of the library's default UI font.
LPCTSTR GetDefaultFontFamily();

}  // namespace Skarn
