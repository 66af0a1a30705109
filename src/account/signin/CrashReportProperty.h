#pragma once
// Properties for a crash report made later: the host's crash reporter keeps them when the host
// has loaded it. The module never loads the reporter itself.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// The reporter's answer, or -1 when the reporter or its export is missing.
int AddCrashReportProperty(const WCHAR* name, const WCHAR* value);

// The current local date and time as the reports stamp their properties: 20240305_091502.
Vrel::CStringW CrashReportTimeStamp();
