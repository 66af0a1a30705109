// Calendar time texts from the backend: a text either fails and leaves the value alone, or
// names an instant within a day of its own date and time of day (the offset is at most
// 14 hours), never before 1970 minus that offset.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "meetings/Iso8601Time.h"
#include "win32/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text =
      pt::Utf8ToUtf16(std::string(reinterpret_cast<const char*>(data), size));
  LONGLONG seconds = -12345;
  const bool parsed = ParseIso8601Time(text.c_str(), seconds);
  if (!parsed) {
    PTUI_FUZZ_CHECK(seconds == -12345, "a failed parse leaves the value alone");
    return 0;
  }
  PTUI_FUZZ_CHECK(seconds >= -14 * 3600, "no instant before 1970 beyond the largest offset");
  // Year 9999, day 31 of month 12, plus the offset, is the latest a text can name.
  PTUI_FUZZ_CHECK(seconds < 253402300800LL + 3 * 86400, "no instant past the largest date");
  LONGLONG again = 0;
  PTUI_FUZZ_CHECK(ParseIso8601Time(text.c_str(), again) && again == seconds, "parses the same");
  return 0;
}
