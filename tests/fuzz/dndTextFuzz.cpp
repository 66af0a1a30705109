// The quiet-hours text the conference process sends, with any content. It is taken only
// with hours and minutes a clock shows; what is taken reads back the same when written
// again in the form the conference process uses, and the same text gives the same answer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "chat/services/ChatDataText.h"

namespace {

bool Same(const DoNotDisturbText& a, const DoNotDisturbText& b) {
  return a.flag == b.flag && a.startHour == b.startHour && a.startMinute == b.startMinute &&
         a.endHour == b.endHour && a.endMinute == b.endMinute;
}

bool InRange(const DoNotDisturbText& t) {
  return t.startHour >= 0 && t.startHour <= 23 && t.endHour >= 0 && t.endHour <= 23 &&
         t.startMinute >= 0 && t.startMinute <= 59 && t.endMinute >= 0 && t.endMinute <= 59;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const Vrel::CStringW text(pt::fuzz::WideInput(data, size));
  DoNotDisturbText parsed;
  const bool taken = ParseDoNotDisturbText(text, parsed);
  PTUI_FUZZ_CHECK(taken == InRange(parsed), "taken exactly when every value is in range");

  DoNotDisturbText again;
  PTUI_FUZZ_CHECK(ParseDoNotDisturbText(text, again) == taken && Same(again, parsed),
                  "the same text gives the same answer");

  if (taken) {
    Vrel::CStringW written;
    written.Format(u"%s;%d:%dto%d:%d", parsed.flag ? u"true" : u"false", parsed.startHour,
                   parsed.startMinute, parsed.endHour, parsed.endMinute);
    DoNotDisturbText reread;
    PTUI_FUZZ_CHECK(ParseDoNotDisturbText(written, reread) && Same(reread, parsed),
                    "what is taken reads back the same");
  }
  pt::fuzz::EndInput();
  return 0;
}
