// A notice text from the backend, as the notice row copies it and reads its links: the copy
// keeps no "{", is never longer than the text and leaves a text without "{" as it is; a
// link's word holds no white space, and the same text gives the same answer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "chat/items/SystemMsgItemUI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const std::u16string text(pt::fuzz::WideInput(data, size));
  const Vrel::CStringW plain = StripNoticeMarkup(text);
  const std::u16string_view copied(plain.GetString(), plain.GetLength());
  PTUI_FUZZ_CHECK(copied.size() <= text.size(), "the copy is never longer");
  PTUI_FUZZ_CHECK(copied.find(u'{') == std::u16string_view::npos, "no markup opener is left");
  if (text.find(u'{') == std::u16string::npos)
    PTUI_FUZZ_CHECK(copied == text, "a text without markup is copied as it is");
  PTUI_FUZZ_CHECK(StripNoticeMarkup(text) == plain, "the same text gives the same copy");

  const NoticeLinkTarget target = ParseNoticeLink(text);
  for (char16_t c : target.word)
    PTUI_FUZZ_CHECK(c != u' ' && c != u'\t' && c != u'\r' && c != u'\n', "one word");
  const NoticeLinkTarget again = ParseNoticeLink(text);
  PTUI_FUZZ_CHECK(again.word == target.word && again.number == target.number,
                  "the same link gives the same target");
  pt::fuzz::EndInput();
  return 0;
}
