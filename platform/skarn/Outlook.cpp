#include "skarn/Outlook.h"

#include "win32/base/ProcessState.h"

namespace Skarn {

Vrel::CStringW GetOutlookInstallationPath() {
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  return Vrel::CStringW(pt::process::Get().outlookInstallationPath);
}

}  // namespace Skarn
