// RTF streamed into the rich edit through its text services: what the reader takes from
// the subset the module writes, how the stream ends, and what it refuses (other bytes, a
// nesting too deep), on bare controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Hands out a text in pieces of at most `piece` bytes; optionally claims more than the
// buffer holds, or stops with an error after the first piece.
struct StreamSource {
  std::string bytes;
  // The next byte to hand out. It is never set back, so a source serves one stream.
  size_t at = 0;
  // Small enough to cut control words in two: of "{\rtf1{\colortbl" the first piece ends after the
  // second brace and the next one is "\colort". The reader has to join them again.
  LONG piece = 7;
  bool overclaim = false;
  // Both the switch and the code returned; 0 means no stop.
  DWORD stopAfterFirst = 0;
  int calls = 0;

  // The cookie is the address of the source, which therefore has to live until EM_STREAMIN has
  // returned.
  static DWORD CALLBACK Read(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* got) {
    auto* self = reinterpret_cast<StreamSource*>(cookie);
    if (self->stopAfterFirst && self->calls > 0) return self->stopAfterFirst;
    ++self->calls;
    // The smallest of the buffer, the piece and what is left. Once everything is handed out this
    // is 0, which ends the stream.
    const size_t n = std::min<size_t>(
        {static_cast<size_t>(std::min(size, self->piece)), self->bytes.size() - self->at});
    std::copy_n(self->bytes.data() + self->at, n, buffer);
    // Moves on by what was really copied, even when the count reported is four times the buffer.
    // An empty read is still reported as 0, so an overclaiming source comes to an end too.
    self->at += n;
    *got = self->overclaim && n > 0 ? size * 4 : static_cast<LONG>(n);
    return 0;
  }
};

// Sends the source through EM_STREAMIN and returns the number of characters taken. The message
// itself must answer S_OK even for a refused stream, so a refusal shows as a count of 0.
LRESULT StreamInto(CRichEditUI& edit, StreamSource& source, WPARAM format = SF_RTF,
                   DWORD* error = nullptr) {
  EDITSTREAM stream = {};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = &StreamSource::Read;
  LRESULT streamed = -1;
  EXPECT_EQ(edit.TxSendMessage(EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream), &streamed),
            S_OK);
  // The field writes the callback's error code back into the stream record.
  if (error) *error = stream.dwError;
  return streamed;
}

TEST(RichEditStream, TheReaderTakesTextParagraphsEffectsAndTables) {
  struct Row {
    const char* name;
    std::string rtf;
    std::u16string text;
  };
  const Row rows[] = {
      {"paragraphs", "{\\rtf1\\ansi one\\par two\\par}", u"one\rtwo\r"},
      {"escaped braces and backslash", "{\\rtf1 a\\{b\\}c\\\\d}", u"a{b}c\\d"},
      {"hexadecimal character", "{\\rtf1 caf\\'e9}", u"caf\u00e9"},
      {"unicode with its fallback skipped", "{\\rtf1\\uc1 x\\u8364?y}", u"x\u20acy"},
      {"negative unicode value", "{\\rtf1 \\u-3913?}", u"\uf0b7"},
      {"font table and skipped groups read past",
       "{\\rtf1{\\fonttbl{\\f0 Consolas;}}{\\*\\generator Gen 1;}{\\info{\\title t}}body}",
       u"body"},
      {"line breaks in the source are no text", "{\\rtf1 a\r\nb\n}", u"ab"},
      {"a truncated text reads as far as it goes", "{\\rtf1 first\\par sec", u"first\rsec"},
      {"text after the last group is no RTF", "{\\rtf1 in}out", u"in"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TRtfText out;
    ASSERT_TRUE(ReadRtf(row.rtf, out));
    EXPECT_EQ(out.text, row.text);
    // The formats run parallel to the text, one entry a character, so an index into one is good
    // for the other.
    EXPECT_EQ(out.formats.size(), out.text.size());
  }
  TRtfText out;
  ASSERT_TRUE(
      ReadRtf("{\\rtf1{\\fonttbl{\\f0 Consolas;}{\\f1 Arial;}}"
              "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
              "\\b B\\b0 \\i I\\i0 \\strike S\\strike0 \\cf2 R\\cf0 A\\cf1 K\\plain P}",
              out));
  // The space that ends a control word belongs to the word, so none of them shows up in the text.
  EXPECT_EQ(out.text, u"BISRAKP");
  EXPECT_EQ(out.fonts, (std::vector<std::u16string>{u"Consolas", u"Arial"}));
  // The empty entry before the first semicolon counts as number 0, the automatic colour; black is
  // 1 and red is 2.
  ASSERT_EQ(out.colors.size(), 3u);
  const DWORD effects[] = {CFE_BOLD, CFE_ITALIC, CFE_STRIKEOUT, 0, 0, 0, 0};
  for (size_t i = 0; i < out.text.size(); ++i) EXPECT_EQ(out.formats[i].effects, effects[i]) << i;
  EXPECT_TRUE(out.formats[3].hasColor);
  EXPECT_EQ(out.formats[3].color, RGB(255, 0, 0));
  EXPECT_FALSE(out.formats[4].hasColor) << "\\cf0 is the automatic colour";
  EXPECT_TRUE(out.formats[5].hasColor) << "an entry written black is black";
  EXPECT_EQ(out.formats[5].color, RGB(0, 0, 0));
  EXPECT_FALSE(out.formats[6].hasColor) << "\\plain resets the colour";
}

TEST(RichEditStream, OtherBytesAndDeepNestingAreRefused) {
  struct Row {
    const char* name;
    std::string bytes;
  };
  // The last row opens one group and then kRtfMaxDepth more, one past the limit. Its missing
  // closing braces are not what refuses it, since a truncated text is read as far as it goes.
  const Row rows[] = {
      {"plain text", "hello"},
      {"empty", ""},
      {"nested 100,000 deep",
       "{\\rtf1" + std::string(100000, '{') + "x" + std::string(100000, '}') + "}"},
      {"one group past the limit", "{\\rtf1" + std::string(kRtfMaxDepth, '{') + "x}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TRtfText out;
    EXPECT_FALSE(ReadRtf(row.bytes, out));
    EXPECT_TRUE(out.text.empty());
    CRichEditUI edit;
    edit.SetText(u"kept");
    StreamSource source{row.bytes};
    // Larger pieces for the row of some 200,000 bytes, which would take over 28,000 calls at seven
    // bytes each if read to its end.
    source.piece = 4096;
    EXPECT_EQ(StreamInto(edit, source), 0);
    // A refused stream must leave the old text alone, so the field may not be cleared before the
    // reader has accepted the bytes.
    EXPECT_EQ(edit.GetText().Str(), u"kept");
  }
  // The outer group and kRtfMaxDepth - 1 inner ones reach the limit exactly, which is still read.
  TRtfText deepest;
  EXPECT_TRUE(ReadRtf("{\\rtf1" + std::string(kRtfMaxDepth - 1, '{') + "x}", deepest));
  EXPECT_EQ(deepest.text, u"x");
}

TEST(RichEditStream, StreamingReplacesTheTextWithFormatsAndCountsItsCharacters) {
  CRichEditUI edit;
  edit.SetText(u"old");
  StreamSource source{"{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}plain \\b\\cf1 bold\\par next}"};
  // Starts at 1, so the 0 below shows that the code was really handed back.
  DWORD error = 1;
  // "plain " is 6, "bold" 4, the paragraph break 1 and "next" 4: 15 in all.
  EXPECT_EQ(StreamInto(edit, source, SF_RTF, &error), 15);
  EXPECT_EQ(error, 0u);
  EXPECT_GT(source.calls, 2) << "read in pieces";
  EXPECT_EQ(edit.GetText().Str(), u"plain bold\rnext");
  edit.SetSel(6, 10);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  const DWORD mask = edit.GetSelectionCharFormat(cf);
  // The mask is asked first: without its bit the value would not hold for the whole of "bold".
  EXPECT_TRUE((mask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD));
  EXPECT_TRUE((mask & CFM_COLOR) && cf.crTextColor == RGB(1, 2, 3));
  edit.SetSel(0, 5);
  edit.GetSelectionCharFormat(cf);
  EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
}

TEST(RichEditStream, TheStreamEndsAtAStopAtTheBufferAndAtTheLimit) {
  const std::string rtf = "{\\rtf1 abcdefghijklmnopqrstuvwxyz}";
  {
    SCOPED_TRACE("a stop keeps what came before it and its code");
    CRichEditUI edit;
    StreamSource source{rtf};
    // Ten bytes are "{\rtf1 abc": seven for the opening and its space, then three letters, hence
    // the count of 3.
    source.piece = 10;
    source.stopAfterFirst = 5;
    DWORD error = 0;
    EXPECT_EQ(StreamInto(edit, source, SF_RTF, &error), 3);
    EXPECT_EQ(error, 5u);
    EXPECT_EQ(edit.GetText().Str(), u"abc");
  }
  {
    SCOPED_TRACE("a callback that claims more than the buffer is read as the buffer");
    CRichEditUI edit;
    StreamSource source{rtf};
    source.overclaim = true;
    EXPECT_EQ(StreamInto(edit, source), 26);
    EXPECT_EQ(edit.GetText().Str(), u"abcdefghijklmnopqrstuvwxyz");
  }
  {
    SCOPED_TRACE("the text is cut to the limit");
    CRichEditUI edit;
    // The limit travels in lParam, and the null last argument asks for no answer. The count
    // returned below is that of the text after the cut, 5 of the 26 letters.
    edit.TxSendMessage(EM_EXLIMITTEXT, 0, 5, nullptr);
    EXPECT_EQ(edit.GetLimitText(), 5);
    StreamSource source{rtf};
    EXPECT_EQ(StreamInto(edit, source), 5);
    EXPECT_EQ(edit.GetText().Str(), u"abcde");
  }
  {
    SCOPED_TRACE("only RTF streams in");
    CRichEditUI edit;
    StreamSource source{rtf};
    // The bytes are the same valid RTF; the format flag alone makes the field take nothing.
    EXPECT_EQ(StreamInto(edit, source, SF_TEXT), 0);
  }
}

}  // namespace
