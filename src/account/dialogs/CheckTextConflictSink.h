#pragma once
// The check a modify dialog asks before it hands a new text on.

#include "vadorar/StringT.h"

class CCheckTextConflictSink {
 public:
  // True when the text may not be used (empty, or the name of an existing item).
  virtual bool IsTextConflict(const Vrel::CStringW& text) = 0;

 protected:
  virtual ~CCheckTextConflictSink() = default;
};
