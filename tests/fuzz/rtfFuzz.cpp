// RTF bytes as a file on disk may hold them, through the rich edit's reader and its stream-in:
// the reader answers for any bytes, a format for every character, a colour only from the
// table; the field streamed into holds what the reader read (cut to its limit, without NULs
// or embedding marks) and answers its length.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "duilib/UIlib.h"

using namespace DuiLib;

namespace {

struct FuzzStream {
  std::string_view bytes;
  size_t at = 0;
  static DWORD CALLBACK Read(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* got) {
    auto* self = reinterpret_cast<FuzzStream*>(cookie);
    // Pieces of odd sizes, so control words and escapes fall across them.
    const size_t n =
        std::min<size_t>({static_cast<size_t>(size), self->bytes.size() - self->at, size_t{13}});
    std::copy_n(self->bytes.data() + self->at, n, buffer);
    self->at += n;
    *got = static_cast<LONG>(n);
    return 0;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::fuzz::DataRoot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TRtfText rtf;
  const bool read = ReadRtf(bytes, rtf);
  PTUI_FUZZ_CHECK(rtf.formats.size() == rtf.text.size(), "a format for every character");
  PTUI_FUZZ_CHECK(read || rtf.text.empty(), "a refused text reads as nothing");
  PTUI_FUZZ_CHECK(rtf.text.size() <= size, "no more characters than bytes");
  for (const TRtfChar& f : rtf.formats)
    PTUI_FUZZ_CHECK(
        !f.hasColor || std::find(rtf.colors.begin(), rtf.colors.end(), f.color) != rtf.colors.end(),
        "a colour comes from the table");

  std::u16string expected;
  for (char16_t ch : rtf.text)
    if (ch != 0 && ch != WCH_EMBEDDING) expected.push_back(ch);
  for (int limit : {0, 7}) {
    CRichEditUI edit;
    edit.SetText(u"before");
    edit.TxSendMessage(EM_EXLIMITTEXT, 0, limit, nullptr);
    FuzzStream source{bytes};
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = &FuzzStream::Read;
    LRESULT streamed = -1;
    edit.TxSendMessage(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream), &streamed);
    const std::u16string shown = edit.GetText().Str();
    if (!read) {
      PTUI_FUZZ_CHECK(streamed == 0 && shown == u"before", "a refused stream changes nothing");
      continue;
    }
    PTUI_FUZZ_CHECK(streamed == static_cast<LRESULT>(shown.size()), "the answer is the length");
    PTUI_FUZZ_CHECK(expected.compare(0, shown.size(), shown) == 0, "the text is what was read");
    PTUI_FUZZ_CHECK(limit == 0 ? shown == expected : shown.size() <= static_cast<size_t>(limit),
                    "cut to the limit only");
  }
  pt::fuzz::EndInput();
  return 0;
}
