// A markup body from the backend, as the rich edit loads it: every span lies inside the text
// in order and names a link that exists, the text holds no NUL, and the field loaded with it
// shows that text and those links.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "duilib/RichEditHtml.h"
#include "duilib/UIlib.h"

using namespace DuiLib;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::fuzz::DataRoot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::u16string html = pt::fuzz::WideInput(data, size);
  const THtmlSubset parsed = ParseHtmlSubset(html);
  PTUI_FUZZ_CHECK(parsed.text.find(u'\0') == std::u16string::npos, "no NUL in the text");
  long last = 0;
  for (const THtmlSubsetSpan& span : parsed.spans) {
    PTUI_FUZZ_CHECK(span.start >= last && span.start < span.end, "spans in order, not empty");
    PTUI_FUZZ_CHECK(span.end <= static_cast<long>(parsed.text.size()), "spans inside the text");
    PTUI_FUZZ_CHECK(span.link < static_cast<int>(parsed.links.size()), "a span's link exists");
    last = span.end;
  }
  // The field takes its markup as a C string: it sees the markup up to a first NUL.
  const THtmlSubset loaded = ParseHtmlSubset(std::u16string(html.c_str()));
  CRichEditUI edit;
  edit.SetHtmlText(html.c_str());
  PTUI_FUZZ_CHECK(std::u16string(edit.GetText().GetData()) == loaded.text,
                  "the field shows the parsed text");
  PTUI_FUZZ_CHECK(edit.GetHtmlLinkCount() == static_cast<int>(loaded.links.size()),
                  "the field keeps every link");
  for (long cp = 0; cp < static_cast<long>(loaded.text.size()) && cp < 256; ++cp)
    PTUI_FUZZ_CHECK(edit.HtmlLinkAt(cp) < edit.GetHtmlLinkCount(), "a character's link exists");
  pt::fuzz::EndInput();
  return 0;
}
