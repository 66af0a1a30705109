#include "testing/CrashReport.h"

#include "win32/WinBase.h"

namespace pt::testing {

std::vector<CrashReportProperty> CrashReportProperties() {
  std::vector<CrashReportProperty> out;
  HMODULE library = GetModuleHandleW(u"kCrashReport.dll");
  if (!library) return out;
  using GetFn = int (*)(int, const WCHAR**, const WCHAR**, int*);
  auto get = reinterpret_cast<GetFn>(GetProcAddress(library, "crGetPropertyW"));
  if (!get) return out;
  const WCHAR* name = nullptr;
  const WCHAR* value = nullptr;
  int flags = 0;
  for (int i = 0; get(i, &name, &value, &flags); ++i) out.push_back({name, value, flags});
  return out;
}

}  // namespace pt::testing
