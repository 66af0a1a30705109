#pragma once
// What the window of the snippet's code editor keeps to itself, for tests: whether it shows.
// The product reaches none of it through the window.

#include "chat/input/snippet/SourceCodeEditWnd.h"

class SourceCodeEditWndTestApi {
 public:
  static bool IsShown(const CSourceCodeEditWnd& editor) { return editor.IsShown(); }
};
