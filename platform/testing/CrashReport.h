#pragma once
// What the crash reporter "kCrashReport.dll" holds, read through its own export; empty when
// the process has not loaded it.

#include <string>
#include <vector>

namespace pt::testing {

struct CrashReportProperty {
  std::u16string name;
  std::u16string value;
  int flags = 0;
};

std::vector<CrashReportProperty> CrashReportProperties();

}  // namespace pt::testing
