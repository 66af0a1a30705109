#include "skarn/TimeFormat.h"

#include <mutex>

#include "win32/base/ProcessState.h"

namespace Skarn {

BOOL Is24TimeFormat() {
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  return pt::process::Get().clock24Hour ? TRUE : FALSE;
}

}  // namespace Skarn
