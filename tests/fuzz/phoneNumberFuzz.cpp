// A typed text that may be dialled or joined as a number, with any content: the answer is the
// same each time, a yes holds between 3 and 20 digits, and blanks around the text change
// nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "skarn/PhoneNumberCheck.h"
#include "win32/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4 * 1024) return 0;
  std::u16string text = pt::Utf8ToUtf16(std::string(reinterpret_cast<const char*>(data), size));
  // The check reads a C string: it ends at the first NUL.
  text.resize(std::min(text.size(), text.find(u'\0')));
  const bool number = Skarn::IsPossibleMeetingOrPhoneNumber(text.c_str());
  PTUI_FUZZ_CHECK(Skarn::IsPossibleMeetingOrPhoneNumber(text.c_str()) == number,
                  "the same answer each time");
  const auto digits =
      std::count_if(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  PTUI_FUZZ_CHECK(!number || (digits >= 3 && digits <= 20), "a number holds 3 to 20 digits");
  const std::u16string padded = u" " + text + u" ";
  PTUI_FUZZ_CHECK(Skarn::IsPossibleMeetingOrPhoneNumber(padded.c_str()) == number,
                  "blanks around the text change nothing");
  return 0;
}
