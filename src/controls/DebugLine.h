#pragma once
// One line to the debugger's output, named after the class that writes it: the controls and
// panels say there what they skipped or could not find.

#include <string>

#include "win32/Win32.h"

inline void WriteDebugLine(const char16_t* who, const char16_t* what) {
  std::u16string line = who;
  line += u": ";
  line += what;
  line += u"\n";
  ::OutputDebugStringW(line.c_str());
}
