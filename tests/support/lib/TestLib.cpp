// A shared library loaded by tests to show that it shares the executable's desktop.
#include "win32/Win32.h"

extern "C" PT_EXPORT int PtTestLibAnswer() { return 42; }
