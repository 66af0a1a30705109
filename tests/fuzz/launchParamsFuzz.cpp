// A toast's launch text as the action handler reads it: no key is empty, the same text gives
// the same pairs, and writing the pairs and reading them again gives them back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "notifications/toasts/ToastLaunchParams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const Vrel::CStringW text(pt::fuzz::WideInput(data, size));
  const LaunchParamMap params = ParseLaunchParams(text);
  for (const auto& [key, value] : params) {
    PTUI_FUZZ_CHECK(!key.IsEmpty(), "no empty key");
    PTUI_FUZZ_CHECK(key.Find(u';') < 0 && key.Find(u'=') < 0, "a key holds no separator");
  }
  PTUI_FUZZ_CHECK(ParseLaunchParams(text) == params, "the same text gives the same pairs");
  PTUI_FUZZ_CHECK(ParseLaunchParams(JoinLaunchParams(params)) == params, "pairs round-trip");
  pt::fuzz::EndInput();
  return 0;
}
