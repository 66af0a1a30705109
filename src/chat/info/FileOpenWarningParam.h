#pragma once
// What the warning before a flagged file is opened or saved is told of the file.

#include <cstdint>

#include "vadorar/StringT.h"

struct FileOpenWarningParam {
  Vrel::CStringW messageId;
  Vrel::CStringW secondId;  // left empty by the message lists
  Vrel::CStringW senderId;
  Vrel::CStringW fileName;  // without direction marks
  int64_t fileIndex = 0;
};
