#pragma once
// One link of a message text: what it points at and where it stands.

#include "duilib/DuiString.h"

struct RichTextSegment {
  // 0 unresolved mention or plain link, 1 person, 2 channel, 3 group or everyone.
  int kind = 0;
  int start = 0;
  int end = 0;  // one past the last character
  DuiLib::CDuiString text;
  DuiLib::CDuiString link;
};
