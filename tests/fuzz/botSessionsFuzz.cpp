// The hidden bot sessions as the app properties hold them, with any content: the ids read
// are non-empty, trimmed and free of the separator, and joining and reading them again
// gives the same list.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "chat/services/ChatDataText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const Vrel::CStringW text(pt::fuzz::WideInput(data, size));
  std::vector<Vrel::CStringW> ids;
  SplitHiddenBotSessions(text, ids);
  size_t separators = 0;
  for (char16_t c : text.View()) separators += c == u';';
  PTUI_FUZZ_CHECK(ids.size() <= separators + 1, "no more ids than parts");
  for (const Vrel::CStringW& id : ids) {
    PTUI_FUZZ_CHECK(!id.IsEmpty(), "no empty id");
    PTUI_FUZZ_CHECK(id.View().find(u';') == std::u16string_view::npos, "no separator in an id");
    Vrel::CStringW trimmed(id);
    trimmed.Trim();
    PTUI_FUZZ_CHECK(trimmed == id, "every id is trimmed");
  }

  std::vector<Vrel::CStringW> again;
  SplitHiddenBotSessions(JoinHiddenBotSessions(ids), again);
  PTUI_FUZZ_CHECK(again == ids, "the joined list reads back the same");
  pt::fuzz::EndInput();
  return 0;
}
