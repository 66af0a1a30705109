#include "account/signin/CrashReportProperty.h"

#include "vadorar/Time.h"
#include "win32/Win32.h"

int AddCrashReportProperty(const WCHAR* name, const WCHAR* value) {
  HMODULE reporter = ::GetModuleHandleW(u"kCrashReport.dll");
  if (!reporter) return -1;
  typedef int (*AddPropertyFn)(const WCHAR*, const WCHAR*, int);
  auto addProperty = reinterpret_cast<AddPropertyFn>(::GetProcAddress(reporter, "crAddPropertyW"));
  if (!addProperty) return -1;
  return addProperty(name, value, 1);
}

Vrel::CStringW CrashReportTimeStamp() {
  return Vrel::CTime::GetCurrentTime().Format(u"%Y%m%d_%H%M%S");
}
