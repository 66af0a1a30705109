#pragma once
// What tests may do to a rich edit beyond its public face.

#include "duilib/RichEditUI.h"

namespace DuiLib {

class CRichEditTestApi {
 public:
  // Drops the kept layout, so the next reader lays the whole text out afresh.
  static void ForgetLayout(CRichEditUI& edit) { edit.ForgetLayout(); }
};

}  // namespace DuiLib
