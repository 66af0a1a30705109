// A link from a message text, with any content, against the meeting address pattern: the
// hand-written matcher answers what the regular expression answers for a short link, and
// any link, however long, is read without running away.

#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>

#include "FuzzSupport.h"
#include "chat/items/MeetingLinkSettings.h"
#include "win32/Utf.h"

namespace {

bool ByExpression(const std::string& link) {
  static const std::regex pattern(
      "https://(?:(?:[a-z0-9]+\\.)*kavo\\.(?:com|us|sim\\.local)){0,255}/"
      "(?:[jws]/[1-9][0-9]{9,11}|[js]/v2/[1-9][0-9]{9,11}|my/[a-z0-9.]+)/?",
      std::regex::ECMAScript | std::regex::icase);
  std::smatch match;
  return std::regex_search(link, match, pattern) && match.position(0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::u16string link = pt::Utf8ToUtf16(text);
  const bool meeting = meeting_links::IsMeetingAddress(link, meeting_links::kProductionDomains);
  // The expression backtracks: only short ASCII links are compared with it.
  bool ascii = size <= 160;
  for (unsigned char c : text) ascii = ascii && c >= 0x20 && c < 0x7F;
  if (ascii) PTUI_FUZZ_CHECK(ByExpression(text) == meeting, "the matcher answers as the pattern");
  return 0;
}
