#pragma once
// What a chat's hover option bar keeps to itself, for tests: whether a picker it opened is
// still open. The product reaches none of it through the bar.

#include "chat/threads/MessageHoverOptionSession.h"

class HoverOptionBarTestApi {
 public:
  static bool IsPickerOpen(const CMessageHoverOptionSession& bar) { return bar.IsPickerOpen(); }
};
