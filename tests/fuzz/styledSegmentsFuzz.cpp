// An app card's styled pieces from the backend, and plain card text, through the rich-text
// helpers: the pieces are written, styled and linked, then the addresses and numbers of
// the whole text are found. Every registered segment and every image range lies inside the
// text, and the passes finish on any input.
//
// Input: pieces separated by U+001E, fields of a piece by U+001F in the record's order (text,
// link, phone, e-mail, mention, contact, image address, image text), then a field of flags:
// i b s c (italic, bold, strike, code), a (mention of all), + (continues), a digit (indent).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/richtext/RichText.h"

namespace {

std::vector<std::u16string> Split(const std::u16string& text, char16_t by) {
  std::vector<std::u16string> parts(1);
  for (char16_t c : text) {
    if (c == by) parts.emplace_back();
    else parts.back().push_back(c);
  }
  return parts;
}

ns_kavo_messager::TemplateStyledSegment PieceOf(const std::u16string& record) {
  const std::vector<std::u16string> f = Split(record, u'\x1F');
  auto field = [&](size_t i) { return Vrel::CStringW(i < f.size() ? f[i] : std::u16string()); };
  ns_kavo_messager::TemplateStyledSegment piece;
  piece.text = field(0);
  piece.linkUrl = field(1);
  piece.phoneNumber = field(2);
  piece.email = field(3);
  piece.mentionJid = field(4);
  piece.contactJid = field(5);
  piece.imageUrl = field(6);
  piece.imageText = field(7);
  for (char16_t c : f.size() > 8 ? f[8] : std::u16string()) {
    if (c == u'i') piece.italic = 1;
    if (c == u'b') piece.bold = 1;
    if (c == u's') piece.strike = 1;
    if (c == u'c') piece.code = 1;
    if (c == u'a') piece.mentionAll = 1;
    if (c == u'+') piece.continues = 1;
    if (c >= u'0' && c <= u'9') piece.indentLevel = c - u'0';
  }
  return piece;
}

void CheckInside(const std::vector<RichTextSegment>& segments, long length, const char* what) {
  for (const RichTextSegment& s : segments)
    PTUI_FUZZ_CHECK(s.start >= 0 && s.start <= s.end && s.end <= length, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::u16string input = pt::fuzz::WideInput(data, size);
  std::vector<ns_kavo_messager::TemplateStyledSegment> pieces;
  for (const std::u16string& record : Split(input, u'\x1E')) pieces.push_back(PieceOf(record));

  CTextMsgEmojiParser parser;
  {
    CMarkdownUIRichEdit edit;
    std::vector<RichTextSegment> images;
    Vrel::CStringW plain;
    richtext::AppendStyledSegments(&edit, pieces, &parser, images, plain);
    const long length = edit.GetTextLength();
    CheckInside(edit.GetSegments(), length, "a registered segment inside the text");
    CheckInside(images, length, "an image range inside the text");
    long s = -1, e = -1;
    edit.GetSel(s, e);
    PTUI_FUZZ_CHECK(s == e, "no selection left");
  }
  {
    // The same bytes as plain card text.
    CMarkdownUIRichEdit edit;
    edit.SetText(input.c_str());
    richtext::DetectUrls(&edit, &parser);
    richtext::DetectPhoneNumbers(&edit);
    PTUI_FUZZ_CHECK(edit.GetText().Str() == input.substr(0, edit.GetText().Str().size()),
                    "detection leaves the text as it was");
    CheckInside(edit.GetSegments(), edit.GetTextLength(), "a detected link inside the text");
  }
  richtext::ParseColorArgb(input.c_str());
  pt::fuzz::EndInput();
  return 0;
}
