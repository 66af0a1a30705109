// The card text helpers on bare markdown edits in a test window after a sign-in: colours,
// file sizes, the backend's styled pieces (links that continue, mentions, contacts, inline
// pictures, code, indents), detected addresses and numbers with and without the phone
// plug-in, and what hostile text does to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatRecordsFixture.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/richtext/RichText.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/SipcallPluginManagerDouble.h"

namespace {

using ns_kavo_messager::TemplateStyledSegment;
using pt::test::ChatRecordsFixture;

// A plug-in that runs and grants calling: the grouped number pattern is searched.
class CCallingPlugin : public pt::test::CSipcallPluginManagerDouble {
 public:
  CCallingPlugin() { sipCallAvailable = 1; }
  bool HasCallingCapabilityB() override { return true; }
};

TemplateStyledSegment Piece(const char16_t* text) {
  TemplateStyledSegment piece;
  piece.text = text;
  return piece;
}

class RichTextTest : public ChatRecordsFixture {
 protected:
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><MarkdownRichEdit name=\"md\" height=\"80\" "
        u"multiline=\"true\"/></VerticalLayout></Window>",
        &controls);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    edit = window->Find<CMarkdownUIRichEdit>(u"md");
    ASSERT_NE(edit, nullptr);
  }
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    ChatRecordsFixture::TearDown();
  }

  void Append(const std::vector<TemplateStyledSegment>& pieces) {
    images.clear();
    plain.Empty();
    richtext::AppendStyledSegments(edit, pieces, &parser, images, plain);
  }
  void SetPlain(const char16_t* text) {
    edit->ClearSegments();
    edit->SetText(text);
    richtext::DetectUrls(edit, &parser);
    richtext::DetectPhoneNumbers(edit);
  }
  std::vector<std::u16string> Targets() const {
    std::vector<std::u16string> targets;
    for (const RichTextSegment& s : edit->GetSegments()) targets.emplace_back(s.link.View());
    return targets;
  }
  CHARFORMAT2W FormatOf(long start, long end) {
    edit->SetSel(start, end);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    edit->SetSelNone();
    return cf;
  }
  // The bitmap sizes of the embedded pictures, in text order.
  std::vector<SIZE> Pictures() {
    std::vector<SIZE> sizes;
    IRichEditOle* ole = edit->GetRichEditOle();
    for (LONG i = 0; i < ole->GetObjectCount(); ++i) {
      REOBJECT r = {};
      r.cbStruct = sizeof(r);
      if (ole->GetObject(i, &r, REO_GETOBJ_POLEOBJ) != S_OK) continue;
      IDataObject* data = nullptr;
      SIZE size = {0, 0};
      if (r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
        FORMATETC fmt = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        STGMEDIUM medium = {};
        if (data->GetData(&fmt, &medium) == S_OK) {
          BITMAP info = {};
          GetObjectW(medium.hBitmap, sizeof(info), &info);
          size = {info.bmWidth, info.bmHeight};
          ReleaseStgMedium(&medium);
        }
        data->Release();
      }
      r.poleobj->Release();
      sizes.push_back(size);
    }
    ole->Release();
    return sizes;
  }

  pt::test::CCommonControlsCallback controls;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CMarkdownUIRichEdit* edit = nullptr;
  CTextMsgEmojiParser parser;
  std::vector<RichTextSegment> images;
  Vrel::CStringW plain;
};

TEST(RichTextColor, ParsesAtMostEightDigitsWithAlphaSet) {
  struct Row {
    const char* name;
    const char16_t* text;
    DWORD argb;
  } rows[] = {
      {"with hash", u"#0E71EB", 0xFF0E71EB},
      {"without hash", u"0E71EB", 0xFF0E71EB},
      {"no digits", u"#zz", 0xFF000000},
      {"digits then junk", u"#12zz", 0xFF000012},
      {"forty digits", u"#1234567890123456789012345678901234567890", 0xFF345678},
      {"empty", u"", 0xFF000000},
      {"two hashes", u"##12", 0xFF000000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(richtext::ParseColorArgb(row.text), row.argb);
  }
  EXPECT_EQ(richtext::ParseColorRef(u"#0E71EB"), 0x00EB710Eu);
  EXPECT_EQ(richtext::ParseColorRef(u"0E71EB"), 0x00EB710Eu);
  EXPECT_EQ(richtext::ParseColorArgb(nullptr), 0xFF000000u);
}

TEST(RichTextFileSize, StepsThroughTheUnits) {
  struct Row {
    int64_t bytes;
    const char16_t* text;
  } rows[] = {
      {0, u"0 bytes"},      {512, u"512 bytes"},  {1023, u"1023 bytes"},
      {1024, u"1 KB"},      {1536, u"2 KB"},      {1048575, u"1024 KB"},
      {1048576, u"1.0 MB"}, {1572864, u"1.5 MB"}, {1610612736, u"1.5 GB"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bytes);
    EXPECT_EQ(richtext::FormatFileSize(row.bytes).View(), row.text);
  }
}

TEST_F(RichTextTest, ContinuedLinkPiecesFormOneSegment) {
  TemplateStyledSegment first = Piece(u"read ");
  first.linkUrl = u"https://example.com/doc";
  TemplateStyledSegment second = Piece(u"the doc");
  second.linkUrl = first.linkUrl;
  second.continues = 1;
  second.bold = 1;
  Append({Piece(u"Please "), first, second});
  EXPECT_EQ(edit->GetText().View(), u"Please read the doc");
  ASSERT_EQ(edit->GetSegments().size(), 1u);
  const RichTextSegment& link = edit->GetSegments()[0];
  EXPECT_EQ(link.kind, 1);
  EXPECT_EQ(link.start, 7);
  EXPECT_EQ(link.end, 19);
  EXPECT_EQ(link.text.View(), u"read the doc");
  EXPECT_EQ(link.link.View(), u"https://example.com/doc");
  EXPECT_EQ(plain.View(), u"Please read the doc");
  const CHARFORMAT2W linked = FormatOf(7, 19);
  EXPECT_TRUE(linked.dwEffects & CFE_LINK);
  EXPECT_EQ(linked.crTextColor, 0x00CE630Cu);
  EXPECT_TRUE(FormatOf(12, 19).dwEffects & CFE_BOLD);
  EXPECT_FALSE(FormatOf(7, 12).dwEffects & CFE_BOLD);
}

TEST_F(RichTextTest, MentionsAndContactsGetTheirMarkAndHighlight) {
  TemplateStyledSegment everyone = Piece(u"team");
  everyone.mentionAll = 1;
  TemplateStyledSegment own = Piece(u"Ada");
  own.mentionJid = u"ADA.Quill@SIM.local";  // the signed-in user in another case
  TemplateStyledSegment other = Piece(u"Bo");
  other.mentionJid = u"bo@sim.local";
  TemplateStyledSegment contact = Piece(u"Alex");
  contact.contactJid = u"alex@sim.local";
  Append({everyone, Piece(u" "), own, Piece(u" "), other, Piece(u" "), contact});
  EXPECT_EQ(edit->GetText().View(), u"@team @Ada @Bo @Alex");
  ASSERT_EQ(edit->GetSegments().size(), 4u);
  struct Row {
    const char* name;
    int kind;
    int start, end;
    const char16_t* text;
    const char16_t* target;
    bool highlighted;
  } rows[] = {
      {"everyone", 6, 0, 5, u"team", u"all", false},
      {"own mention", 6, 6, 10, u"Ada", u"ADA.Quill@SIM.local", true},
      {"other's mention", 6, 11, 14, u"Bo", u"bo@sim.local", false},
      {"contact", 5, 15, 20, u"@Alex", u"alex@sim.local", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const RichTextSegment* found = nullptr;
    for (const RichTextSegment& s : edit->GetSegments())
      if (s.start == row.start) found = &s;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, row.kind);
    EXPECT_EQ(found->end, row.end);
    EXPECT_EQ(found->text.View(), row.text);
    EXPECT_EQ(found->link.View(), row.target);
    const CHARFORMAT2W cf = FormatOf(row.start, row.end);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    EXPECT_EQ(!(cf.dwEffects & CFE_AUTOBACKCOLOR) && cf.crBackColor == 0x00EB710Eu,
              row.highlighted);
    EXPECT_EQ(cf.crTextColor, row.highlighted ? 0x00FFFFFFu : 0x00CE630Cu);
  }
}

TEST_F(RichTextTest, AnImageWithoutTextStandsInAsTheSmallPlaceholder) {
  TemplateStyledSegment image;
  image.imageUrl = u"https://files.example.com/chart.png";
  image.imageText = u"chart";
  Append({Piece(u"See "), image, Piece(u" here")});
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].kind, 7);
  EXPECT_EQ(images[0].start, 4);
  EXPECT_EQ(images[0].end, 5);
  EXPECT_EQ(images[0].link.View(), u"https://files.example.com/chart.png");
  EXPECT_EQ(plain.View(), u"See chart  here");
  const std::vector<SIZE> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].cy, 16);
  EXPECT_EQ(edit->GetTextLength(), 10) << "the space became one picture";
}

TEST_F(RichTextTest, CodeTakesItsFaceAndIndentedParagraphsTheirIndent) {
  TemplateStyledSegment code = Piece(u"make all");
  code.code = 1;
  TemplateStyledSegment item = Piece(u"first item");
  item.indentLevel = 1;
  Append({Piece(u"Run "), code, Piece(u"\n"), item, Piece(u"\n"), Piece(u"after")});
  const std::u16string text(edit->GetText().View());
  const CHARFORMAT2W cf = FormatOf(4, 12);
  EXPECT_EQ(std::u16string_view(cf.szFaceName), u"Consolas");
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(cf.yHeight, 14 * 1440 / dpi);
  const size_t itemAt = text.find(u"first item");
  ASSERT_NE(itemAt, std::u16string::npos);
  struct Row {
    const char* name;
    size_t at;
    LONG indent;
  } rows[] = {{"code line", 0, 0}, {"item", itemAt + 2, 180}, {"after", text.find(u"after"), 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetSel(long(row.at), long(row.at));
    PARAFORMAT2 pf = {};
    pf.cbSize = sizeof(pf);
    edit->GetParaFormat(pf);
    EXPECT_EQ(pf.dxStartIndent, row.indent);
    EXPECT_EQ(pf.wAlignment, PFA_LEFT);
  }
}

TEST_F(RichTextTest, AddressesLoseTheSentencesPunctuation) {
  struct Row {
    const char* name;
    const char16_t* text;
    std::vector<std::u16string> targets;
  } rows[] = {
      {"unopened bracket", u"see https://example.com/a). next", {u"https://example.com/a"}},
      {"bracketed part", u"see https://example.com/(x). next", {u"https://example.com/(x)"}},
      {"upper-case scheme", u"HTTP://EXAMPLE.COM, ok", {u"HTTP://EXAMPLE.COM"}},
      {"no address", u"nothing here", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPlain(row.text);
    EXPECT_EQ(Targets(), row.targets);
  }
}

TEST_F(RichTextTest, WhatIsRegisteredIsNotRegisteredAgain) {
  TemplateStyledSegment link = Piece(u"https://example.com/page");
  link.linkUrl = u"https://example.com/page";
  Append({Piece(u"Go "), link});
  EXPECT_EQ(Targets(), std::vector<std::u16string>{u"https://example.com/page"})
      << "the address found again inside the backend's link";

  SetPlain(u"call https://example.com/4155550134 now");
  EXPECT_EQ(Targets(), std::vector<std::u16string>{u"https://example.com/4155550134"})
      << "the number inside the address";
}

TEST_F(RichTextTest, NumbersFollowThePlugInAndTheCardSeparators) {
  struct Row {
    const char* name;
    const char16_t* text;
    std::vector<std::u16string> without, with;
  } rows[] = {
      {"country code and (0)", u"dial +1 (0)555-0134 now", {}, {u"(0)555-0134"}},
      {"ten digits", u"dial 4155550134 now", {u"4155550134"}, {u"4155550134"}},
      {"spaces split", u"dial 415 555 0134 now", {}, {}},
      {"dashes join", u"dial 415-555-0134 now", {u"415-555-0134"}, {u"415-555-0134"}},
      {"tabs join", u"dial 415\t555\t0134 now", {u"415\t555\t0134"}, {u"415\t555\t0134"}},
  };
  {
    pt::test::ScopedSipcallPluginManager missing;  // not available
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " without the plug-in");
      SetPlain(row.text);
      EXPECT_EQ(Targets(), row.without);
    }
  }
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  CCallingPlugin calling;
  ptui_sipcall_plugin_manager* old =
      PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, &calling);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " with calling");
    SetPlain(row.text);
    EXPECT_EQ(Targets(), row.with);
  }
  PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, old);
}

TEST_F(RichTextTest, HostileTextStaysLinearAndInBounds) {
  std::u16string brackets = u"https://example.com/" + std::u16string(10000, u'(') + u"). end";
  SetPlain(brackets.c_str());
  ASSERT_EQ(edit->GetSegments().size(), 1u);
  EXPECT_EQ(edit->GetSegments()[0].end, 20 + 10000 + 1) << "the last ( opened the )";

  const std::u16string digits(100000, u'7');
  SetPlain(digits.c_str());
  EXPECT_TRUE(edit->GetSegments().empty()) << "no number is that long";

  // Pieces that link nowhere, continue nothing or carry nothing.
  TemplateStyledSegment lonely = Piece(u"tail");
  lonely.linkUrl = u"https://example.com";
  lonely.continues = 1;
  TemplateStyledSegment empty;
  edit->SetText(u"");
  edit->ClearSegments();
  Append({empty, lonely, Piece(u"\n"), Piece(u"\n")});
  ASSERT_EQ(edit->GetSegments().size(), 1u);
  EXPECT_EQ(edit->GetSegments()[0].start, 0);
  EXPECT_EQ(edit->GetSegments()[0].end, 4);
}

TEST_F(RichTextTest, OwnNameSymbolFaceAndNullEdits) {
  EXPECT_TRUE(richtext::IsOwnJid(u"ada quill"));
  EXPECT_FALSE(richtext::IsOwnJid(u"ada.quill@sim.local")) << "the screen name, not the JID";
  EXPECT_FALSE(richtext::IsOwnJid(u""));
  EXPECT_EQ(richtext::GetSymbolFontName().View(), u"Segoe UI Symbol");

  std::vector<RichTextSegment> none;
  Vrel::CStringW text;
  richtext::AppendStyledSegments(nullptr, {Piece(u"x")}, &parser, none, text);
  richtext::DetectUrls(nullptr, &parser);
  richtext::DetectPhoneNumbers(nullptr);
  richtext::InsertInlineImage(nullptr, 0, 1, false, u"");
  EXPECT_EQ(richtext::GetLineOffsetY(nullptr, 3), 0);
  EXPECT_TRUE(none.empty() && text.IsEmpty());
}

TEST_F(RichTextTest, FittingAndLineOffsets) {
  edit->SetInset({4, 2, 4, 6});
  edit->SetText(u"one\ntwo\nthree");
  richtext::FitRichEditToText(edit, 300);
  Pump();
  const SIZE text = edit->GetNaturalSize(300 - 8);
  EXPECT_EQ(edit->GetFixedHeight(true), text.cy + 8);
  EXPECT_EQ(edit->GetFixedWidth(true), text.cx + 8);
  const int second = richtext::GetLineOffsetY(edit, 1);
  const int third = richtext::GetLineOffsetY(edit, 2);
  EXPECT_GT(second, 0);
  EXPECT_EQ(third, 2 * second) << "lines of one font";
  EXPECT_EQ(richtext::GetLineOffsetY(edit, 3), edit->GetFixedHeight(true)) << "no such line";
}

}  // namespace
