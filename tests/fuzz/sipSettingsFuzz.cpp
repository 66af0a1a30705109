// The phone settings object the conference process sends, with any content. It is taken or
// refused with a reason; a refusal names no setting, only the text setting carries text, and
// the answer is the same each time and for the text after its trip through UTF-16, the way
// the module receives it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "module/SipPhoneSettings.h"
#include "win32/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  SipPhoneSetting setting;
  std::string error;
  const bool taken = ParseSipPhoneSettings(text, setting, error);
  PTUI_FUZZ_CHECK(taken || (!error.empty() && setting.kind == SipPhoneSetting::kNone),
                  "a refusal says why and names no setting");
  PTUI_FUZZ_CHECK(setting.kind == SipPhoneSetting::kSavedUrlCommand || setting.text.empty(),
                  "only the saved command carries text");
  PTUI_FUZZ_CHECK(setting.text.find(u'\0') == std::u16string::npos,
                  "the text holds no NUL that a C string would end at");

  SipPhoneSetting again;
  std::string againError;
  PTUI_FUZZ_CHECK(ParseSipPhoneSettings(text, again, againError) == taken &&
                      again.kind == setting.kind && again.flag == setting.flag &&
                      again.text == setting.text,
                  "the same text gives the same answer");

  // Valid UTF-8 survives the module's conversion unchanged, so its answer must too.
  const std::string converted = pt::Utf16ToUtf8(pt::Utf8ToUtf16(text));
  if (converted == text) {
    SipPhoneSetting wide;
    PTUI_FUZZ_CHECK(
        ParseSipPhoneSettings(converted, wide, againError) == taken && wide.kind == setting.kind,
        "the converted text gives the same answer");
  } else {
    SipPhoneSetting wide;
    ParseSipPhoneSettings(converted, wide, againError);
  }
  pt::fuzz::EndInput();
  return 0;
}
