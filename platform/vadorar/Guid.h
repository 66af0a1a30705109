#pragma once
// Fresh GUIDs as the common library names them.

#include "vadorar/StringT.h"

namespace Vrel {

class VrelGUID {
 public:
  // A new random (version 4) GUID as 36 characters: upper-case hex digits in groups of 8, 4,
  // 4, 4 and 12 joined by "-", without braces. Safe from any thread.
  static CStringW GetStr();
};

// The same fresh GUID text under the name the chat services use.
class CmmGUID {
 public:
  static CStringW GetStr() { return VrelGUID::GetStr(); }
};

}  // namespace Vrel
