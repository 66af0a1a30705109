#pragma once
// Reaches the code edit control's private steps, for tests.

#include "chat/input/snippet/SourceCodeEdit.h"

class SourceCodeEditTestApi {
 public:
  static void SetLineIndent(CSourceCodeEdit& edit, sptr_t line, int indent) {
    edit.SetLineIndent(line, indent);
  }
};

namespace pt::test {
using ::SourceCodeEditTestApi;
}
