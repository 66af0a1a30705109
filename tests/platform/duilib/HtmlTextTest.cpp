// Label markup without a window: what the parser makes of tags (malformed ones shown as the
// text they are), the escape, and measuring and painting agreeing on the same lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "duilib/HtmlText.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Each run as its text with its style after a '|': b, i, u, f<n>, c<rrggbb>, a<link>, and
// "<img file type>" for images, "<br>" for breaks.
std::string Describe(const THtmlDocument& doc) {
  std::string out;
  for (const THtmlRun& r : doc.runs) {
    // The space separates runs and is skipped only while out is still empty. A run that holds
    // nothing but a blank stays visible as "[ ]", because the brackets mark where its text begins
    // and ends.
    if (!out.empty()) out += ' ';
    // A break is written without text or style, so an expected string says nothing about the style
    // a break carries inside a bold or linked element.
    if (r.kind == THtmlRun::Break) {
      out += "<br>";
      continue;
    }
    if (r.kind == THtmlRun::Image) {
      // The space before the resource type is written even when the type is empty, which is why a
      // plain file reads "<img tip.png >" in the expected strings.
      out += "<img " + pt::Utf16ToUtf8(r.text) + " " + pt::Utf16ToUtf8(r.resType) + ">";
      continue;
    }
    out += "[" + pt::Utf16ToUtf8(r.text) + "]";
    // The letters are added in a fixed order (b, i, u, f, c, a), whatever the nesting in the
    // markup. "{a}x{b}y{/b}{/a}" therefore gives "ba0" for the y, although the link was opened
    // first.
    std::string style;
    if (r.bold) style += "b";
    if (r.italic) style += "i";
    if (r.underline) style += "u";
    // Index 0 is a valid font, so only a negative value means that the run names none. The link
    // index below follows the same rule.
    if (r.font >= 0) style += "f" + std::to_string(r.font);
    // Zero stands for no colour. Opaque black still prints, since 0xFF000000 is not zero and masks
    // to c000000. The mask drops the alpha, so 0x80112233 and 0xFF112233 both print c112233, and
    // it keeps the text at seven characters plus the terminator, well inside the buffer.
    if (r.color) {
      char hex[16];
      snprintf(hex, sizeof(hex), "c%06x", static_cast<unsigned>(r.color & 0xFFFFFF));
      style += hex;
    }
    if (r.link >= 0) style += "a" + std::to_string(r.link);
    if (!style.empty()) out += "|" + style;
  }
  return out;
}

// The targets are listed in document order, so the number after "a" in Describe's output is a
// position in this list: a1 belongs to the second entry.
std::vector<std::string> Links(const THtmlDocument& doc) {
  std::vector<std::string> out;
  for (const auto& l : doc.links) out.push_back(pt::Utf16ToUtf8(l));
  return out;
}

}  // namespace

TEST(HtmlParse, TagsAndWhatIsLeftAsText) {
  // The runs field is written in Describe's notation and links in the order that Links returns.
  // Both are compared in full, so an extra, missing or split run fails the row.
  struct Row {
    const char* name;
    std::u16string text;
    std::string runs;
    std::vector<std::string> links;
  };
  // Neighbouring text of the same style is expected as one run, so "{r}{b}<i>{/r}x" is a single
  // "[{b}<i>x]" and not two pieces. A tag shown as text also counts towards a link that is named
  // by its text: in "{a}x{a}y{/a}" the inner opener is text, so the target is "x{a}y". In the
  // crossed tags row {/b} ends only the bold, and y stays underlined until {/u}.
  const Row rows[] = {
      {"bold", u"a{b}B{/b}c", "[a] [B]|b [c]", {}},
      {"angle brackets", u"a<b>B</b>c", "[a] [B]|b [c]", {}},
      {"italic and underline", u"{i}x{/i}{u}y{/u}", "[x]|i [y]|u", {}},
      {"font by index", u"<f 2>x</f>y", "[x]|f2 [y]", {}},
      {"colour", u"{c #112233}x{/c}", "[x]|c112233", {}},
      {"colour with alpha", u"{c #80112233}x{/c}", "[x]|c112233", {}},
      {"link with a target", u"{a http://x/?a=1}go{/a}", "[go]|a0", {"http://x/?a=1"}},
      {"link named by its text", u"{a}go{/a} {a}on{/a}", "[go]|a0 [ ] [on]|a1", {"go", "on"}},
      {"line breaks", u"a{n}b\nc\r\nd", "[a] <br> [b] <br> [c] <br> [d]", {}},
      {"inline image",
       u"x<i file='NOTIFICATION_TIP.SVG' restype='TKIMGRES'>",
       "[x] <img NOTIFICATION_TIP.SVG TKIMGRES>",
       {}},
      {"image in braces, bare name", u"{i tip.png}", "<img tip.png >", {}},
      {"self-closing image", u"<i file=\"a.png\"/>", "<img a.png >", {}},
      {"raw text keeps tags", u"{r}{b}<i>{/r}x", "[{b}<i>x]", {}},
      {"tag names ignore case", u"{B}x{/b}", "[x]|b", {}},
      {"crossed tags each close their own", u"{b}{u}x{/b}y{/u}z", "[x]|bu [y]|u [z]", {}},
      {"unclosed element runs to the end", u"{b}x", "[x]|b", {}},
      {"styles nest in links", u"{a}x{b}y{/b}{/a}", "[x]|a0 [y]|ba0", {"xy"}},
      // Malformed input shows as the text it is.
      {"unknown tag", u"{zz}x<q>", "[{zz}x<q>]", {}},
      {"no closing bracket", u"{b x", "[{b x]", {}},
      {"closer without opener", u"x{/b}{/a}</f>", "[x{/b}{/a}</f>]", {}},
      {"opener inside a tag", u"{b{b}x", "[{b] [x]|b", {}},
      {"font that is no number", u"{f x}{f -1}{f}y", "[{f x}{f -1}{f}y]", {}},
      {"colour that is no colour", u"{c red}{c #12}{c}y", "[{c red}{c #12}{c}y]", {}},
      {"links do not nest", u"{a}x{a}y{/a}", "[x{a}y]|a0", {"x{a}y"}},
      {"image without a file", u"<i restype='TKIMGRES'>", "[<i restype='TKIMGRES'>]", {}},
      {"image with an open quote", u"<i file='a.png>", "[<i file='a.png>]", {}},
      {"break with arguments", u"{n 2}", "[{n 2}]", {}},
      {"closer with arguments", u"{b}x{/b y}", "[x{/b y}]|b", {}},
      {"empty braces", u"{}<>{/}", "[{}<>{/}]", {}},
      {"name run into letters", u"{bold}x", "[{bold}x]", {}},
      // An app card's file names: font, italic and colour together; a colour that is no
      // colour, a colour closer alone and escaped tags all show as written.
      {"font, italic and colour nest",
       u"{f 3}{i}{c #232333}x{/c}{/i}{/f}y",
       "[x]|if3c232333 [y]",
       {}},
      {"colour with a letter that is no digit", u"{c #12345G}x{/c}", "[{c #12345G}x{/c}]", {}},
      {"colour closer alone", u"{/c}x", "[{/c}x]", {}},
      {"escaped tags", EscapeHtml(u"{i}x{a y}"), "[{i}x{a y}]", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    THtmlDocument doc = ParseHtmlText(row.text);
    EXPECT_EQ(Describe(doc), row.runs);
    EXPECT_EQ(Links(doc), row.links);
  }
}

TEST(HtmlParse, EscapedTextReadsBackExactly) {
  // The hard cases hold the raw element's own tags. In "{/{/r}r}", taking out the inner "{/r}"
  // would leave the outer pieces joined into a new "{/r}", so an escape that only strips closers
  // fails here. Lone openers such as "{" and "x{/r" check that an unfinished tag at the end of the
  // text survives too.
  const std::u16string texts[] = {
      u"",         u"plain words", u"{b}bold{/b}", u"<f 2>x</f>",
      u"{/r}",     u"a{/r}b{r}c",  u"{r}",         u"<",
      u"{",        u"{/",          u"x{/r",        u"}{<>",
      u"{a}x{/a}", u"{{/r}}",      u"</r>{/r}",    u"\U0001F600{b}",
      u"{/{/r}r}",
  };
  for (const std::u16string& text : texts) {
    SCOPED_TRACE(pt::Utf16ToUtf8(text));
    std::u16string escaped = EscapeHtml(text);
    THtmlDocument doc = ParseHtmlText(escaped);
    EXPECT_EQ(HtmlPlainText(doc), text);
    EXPECT_TRUE(doc.links.empty());
    // The plain text alone does not show whether a style was applied, so each run is checked as
    // well. The empty text must read back empty and may have no runs at all, in which case this
    // loop checks nothing.
    for (const THtmlRun& r : doc.runs) {
      EXPECT_FALSE(r.bold || r.italic || r.underline || r.font >= 0 || r.color || r.link >= 0);
      EXPECT_NE(r.kind, THtmlRun::Image);
    }
  }
  // Text without an opener stays as it is, so ordinary names read unchanged in layouts.
  EXPECT_EQ(EscapeHtml(u"Ann Lee } >"), u"Ann Lee } >");
  // The render engine's own entry points must agree with the free functions. Plain text drops the
  // style tags and turns {n} into a newline.
  EXPECT_EQ(CRenderEngine::EscapeHtmlText(u"{b}").View(), EscapeHtml(u"{b}"));
  EXPECT_EQ(CRenderEngine::GetHtmlPlainText(u"x{b}y{/b}{n}z").View(), u"xy\nz");
}

namespace {

// A manager with font 0 (12 px) and font 1 (24 px) under the fixed metrics.
struct MarkupCanvas {
  // The dpi argument reaches only the manager, whose fonts and pictures scale with it. The
  // recording surface stays at 96, so drawn rectangles are compared in its pixels.
  explicit MarkupCanvas(int dpi = 96) {
    pm.SetDPI(dpi);
    pm.AddFont(0, u"Segoe UI", 12, false);
    pm.AddFont(1, u"Segoe UI", 24, false);
    dc = pt::CreateRecordingDC(1000, 1000, 96);
    // The previous font is put back after measuring, so the surface does not keep one of the
    // manager's fonts selected when the manager goes away.
    HGDIOBJ old = SelectObject(dc, pm.GetFont(0));
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    lineHeight = tm.tmHeight;
    SIZE sz = {};
    // The width is taken from the manager's paint DC because the tests measure their markup on
    // that same DC.
    HDC m = pm.GetPaintDC();
    old = SelectObject(m, pm.GetFont(0));
    // One letter gives the unit for all expected widths. This holds only while the fixed metrics
    // give each UTF-16 unit the same advance, so a surrogate pair counts as two units.
    GetTextExtentPoint32W(m, u"a", 1, &sz);
    SelectObject(m, old);
    advance = sz.cx;
  }
  ~MarkupCanvas() { DeleteDC(dc); }
  // This stays the first member: members are built in the order they are declared, so the fixed
  // metrics are in force before the manager creates a font, and they are released after it.
  pt::testing::ScopedFixedMetrics fixed;
  CPaintManagerUI pm;
  HDC dc = nullptr;
  int lineHeight = 0;
  int advance = 0;
};

}  // namespace

TEST(HtmlLayout, MeasuringAndPaintingAgreeOnTheLines) {
  MarkupCanvas c;
  const int a = c.advance;
  const UINT wrap = DT_WORDBREAK;
  struct Row {
    // The width is given in units of one letter's advance, so the rows do not depend on the pixel
    // size of the font.
    const char* name;
    std::u16string text;
    int widthInUnits;
    UINT style;
    std::vector<std::u16string> lines;  // what each line shows, pieces joined
  };
  const Row rows[] = {
      {.name = "wraps at the last space that fits",
       .text = u"aaaa {b}bbbb{/b} cccc",
       .widthInUnits = 10,
       .style = wrap,
       .lines = {u"aaaa bbbb", u"cccc"}},
      {.name = "a word longer than the line breaks by characters",
       .text = u"abcdefghijkl",
       .widthInUnits = 5,
       .style = wrap,
       .lines = {u"abcde", u"fghij", u"kl"}},
      {.name = "breaks keep empty lines, a final one opens none",
       .text = u"a{n}{n}b{n}",
       .widthInUnits = 10,
       .style = wrap,
       .lines = {u"a", u"", u"b"}},
      {.name = "leading blanks after a wrap are dropped",
       .text = u"aaaa     bbbb",
       .widthInUnits = 6,
       .style = wrap,
       .lines = {u"aaaa", u"bbbb"}},
      {.name = "a word moves whole to the next line",
       .text = u"aaa {u}bbbbbb{/u}",
       .widthInUnits = 8,
       .style = wrap,
       .lines = {u"aaa ", u"bbbbbb"}},
      {.name = "without word breaks only breaks end lines",
       .text = u"aaaa bbbb cccc{n}d",
       .widthInUnits = 5,
       .style = 0,
       .lines = {u"aaaa bbbb cccc", u"d"}},
      {.name = "single line ignores breaks and width",
       .text = u"ab{n}cd",
       .widthInUnits = 2,
       .style = DT_SINGLELINE,
       .lines = {u"abcd"}},
      {.name = "end ellipsis cuts a single line",
       .text = u"abc{b}defghij{/b}",
       .widthInUnits = 6,
       .style = DT_SINGLELINE | DT_END_ELLIPSIS,
       .lines = {u"abc..."}},
      {.name = "a surrogate pair is never split",
       .text = u"\U0001F600x",
       .widthInUnits = 1,
       .style = wrap,
       .lines = {u"\U0001F600", u"x"}},
      {.name = "link text wraps like any text",
       .text = u"see {a x}the long link{/a}",
       .widthInUnits = 9,
       .style = wrap,
       .lines = {u"see the", u"long link"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The left and top are not zero, so a layout that forgets the rectangle's origin shows up. The
    // height is far more than needed, since the measuring call replaces it with the real one.
    RECT calc = {10, 20, 10 + row.widthInUnits * a, 9999};
    CRenderEngine::DrawHtmlText(c.pm.GetPaintDC(), &c.pm, calc, row.text.c_str(), 0xFF000000,
                                nullptr, nullptr, nullptr, 0, row.style | DT_CALCRECT);
    // Painted in exactly the measured rectangle (as an auto-sized label is): the same
    // lines, nothing outside it.
    RECT rc = calc;
    // The rows share one surface. Without clearing it, the text drawn by earlier rows would be
    // counted as lines of this one.
    pt::testing::ClearDisplayList(c.dc);
    CRenderEngine::DrawHtmlText(c.dc, &c.pm, rc, row.text.c_str(), 0xFF000000, nullptr, nullptr,
                                nullptr, 0, row.style);
    std::map<int, std::u16string> byLine;
    LONG right = rc.left, bottom = rc.top;
    for (const auto& item : pt::testing::TextItems(c.dc)) {
      byLine[(item.rect.top - rc.top) / c.lineHeight] += item.text;
      right = std::max(right, item.rect.right);
      bottom = std::max(bottom, item.rect.bottom);
    }
    // The list starts with the expected number of empty lines, because a line without text draws
    // nothing and never appears in byLine. The middle line of "a{n}{n}b{n}" is checked this way.
    std::vector<std::u16string> lines(row.lines.size());
    for (const auto& [index, text] : byLine) {
      // This must stop the test before the index is used, or a surplus line would be written past
      // the end of the vector.
      ASSERT_LT(static_cast<size_t>(index), lines.size()) << pt::Utf16ToUtf8(text);
      lines[static_cast<size_t>(index)] = text;
    }
    EXPECT_EQ(lines, row.lines);
    EXPECT_EQ(calc.bottom - calc.top, static_cast<LONG>(row.lines.size()) * c.lineHeight);
    EXPECT_LE(right, calc.right);
    EXPECT_LE(bottom, calc.bottom);
    // The widest line is exactly the measured width (a wrapped line's trailing blank aside).
    size_t widest = 0;
    for (const auto& l : row.lines) widest = std::max(widest, l.size());
    // The measured width may be smaller or larger than the width given. "aaaa bbbb" shrinks 10
    // units to 9, while the surrogate pair grows 1 unit to 2 because it cannot be split.
    EXPECT_EQ(calc.right - calc.left, static_cast<LONG>(widest) * a);
  }
}

TEST(HtmlLayout, AlignmentPlacesEachLineAndTheBlock) {
  MarkupCanvas c;
  const int a = c.advance, h = c.lineHeight;
  // The expected corners follow from the box: "aa" centred in 20 units starts at (20 - 2) / 2 = 9
  // and "bbbb" at (20 - 4) / 2 = 8, while right alignment gives 18 and 16. No row sets
  // DT_SINGLELINE, so the break counts and vertical alignment moves both lines together.
  struct Row {
    const char* name;
    UINT style;
    POINT first;   // top-left of "aa"
    POINT second;  // top-left of "bbbb"
  };
  // A 20-unit wide, 5-line high box holding "aa{n}bbbb".
  const Row rows[] = {
      {"top left", DT_LEFT | DT_TOP, {0, 0}, {0, h}},
      {"centred lines", DT_CENTER, {9 * a, 0}, {8 * a, h}},
      {"right", DT_RIGHT, {18 * a, 0}, {16 * a, h}},
      {"block centred vertically",
       DT_VCENTER,
       {0, (5 * h - 2 * h) / 2},
       {0, (5 * h - 2 * h) / 2 + h}},
      {"block at the bottom", DT_BOTTOM, {0, 3 * h}, {0, 4 * h}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RECT rc = {0, 0, 20 * a, 5 * h};
    pt::testing::ClearDisplayList(c.dc);
    CRenderEngine::DrawHtmlText(c.dc, &c.pm, rc, u"aa{n}bbbb", 0xFF000000, nullptr, nullptr,
                                nullptr, 0, row.style);
    auto items = pt::testing::TextItems(c.dc);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].rect.left, row.first.x);
    EXPECT_EQ(items[0].rect.top, row.first.y);
    EXPECT_EQ(items[1].rect.left, row.second.x);
    EXPECT_EQ(items[1].rect.top, row.second.y);
  }
}

TEST(HtmlLayout, StylesReachTheDrawnTextAndMixedSizesShareABaseline) {
  MarkupCanvas c;
  RECT rc = {0, 0, 600, 200};
  CRenderEngine::DrawHtmlText(c.dc, &c.pm, rc,
                              u"a{b}b{/b}{c #102030}c{/c}{u}d{/u}{f 1}E{/f}{a x}f{/a}", 0xFF010101,
                              nullptr, nullptr, nullptr, 0, DT_SINGLELINE);
  auto items = pt::testing::TextItems(c.dc);
  ASSERT_EQ(items.size(), 6u);
  // The default colour is passed as ARGB but recorded as a COLORREF, whose bytes run the other
  // way. RGB() builds the expected value in that order.
  EXPECT_EQ(items[0].color, RGB(1, 1, 1));
  EXPECT_EQ(items[1].font.weight, FW_BOLD);
  EXPECT_EQ(items[0].font.weight, FW_NORMAL);
  EXPECT_EQ(items[2].color, RGB(0x10, 0x20, 0x30));
  EXPECT_TRUE(items[3].font.underline);
  EXPECT_GT(items[4].font.pixelSize, items[0].font.pixelSize);
  EXPECT_EQ(items[5].color, RGB(0x0E, 0x71, 0xEB));  // the manager's link colour
  // The small letters sit lower, so their baseline meets the large letter's.
  TEXTMETRICW small = {}, large = {};
  HGDIOBJ old = SelectObject(c.dc, c.pm.GetFont(0));
  GetTextMetricsW(c.dc, &small);
  SelectObject(c.dc, c.pm.GetFont(1));
  GetTextMetricsW(c.dc, &large);
  SelectObject(c.dc, old);
  // The large letter is the tallest piece, so it sets the top of the line and starts at the top of
  // the rectangle.
  EXPECT_EQ(items[4].rect.top, 0);
  EXPECT_EQ(items[0].rect.top + small.tmAscent, items[4].rect.top + large.tmAscent);
  // Each piece starts where the previous one ended.
  for (size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i].rect.left, items[i - 1].rect.right);
}

TEST(HtmlLayout, LinkAreasComeOnePerLineWithTheirTargets) {
  MarkupCanvas c;
  const int a = c.advance, h = c.lineHeight;
  // Nine units is exactly the width of "long link", which fills the second line and pushes the x
  // onto a third.
  RECT rc = {5, 5, 5 + 9 * a, 500};
  RECT rects[8] = {};
  CDuiString targets[8];
  // The count goes in as the room in the arrays and comes back as the number of areas stored.
  int count = 8;
  CRenderEngine::DrawHtmlText(c.dc, &c.pm, rc, u"see {a http://t}the long link{/a} {a}x{/a}",
                              0xFF000000, rects, targets, &count, 0, DT_WORDBREAK);
  // "see the" / "long link" / "x": the first link covers two lines, the second one.
  ASSERT_EQ(count, 3);
  EXPECT_EQ(rects[0].left, 5 + 4 * a);
  EXPECT_EQ(rects[0].right, 5 + 7 * a);
  EXPECT_EQ(rects[0].top, 5);
  EXPECT_EQ(rects[0].bottom, 5 + h);
  EXPECT_EQ(rects[1].left, 5);
  EXPECT_EQ(rects[1].right, 5 + 9 * a);
  EXPECT_EQ(rects[1].top, 5 + h);
  EXPECT_EQ(targets[0], u"http://t");
  EXPECT_EQ(targets[1], u"http://t");
  EXPECT_EQ(targets[2], u"x");
  // The caller's room limits what is stored.
  count = 1;
  // The target array may be left out while the rectangles are still wanted. The text has three
  // areas, but only the one that fits is reported.
  CRenderEngine::DrawHtmlText(c.dc, &c.pm, rc, u"see {a http://t}the long link{/a} {a}x{/a}",
                              0xFF000000, rects, nullptr, &count, 0, DT_WORDBREAK);
  EXPECT_EQ(count, 1);
}

TEST(HtmlLayout, InlineImagesTakeTheirScaledSizeAndRaiseTheLine) {
  MarkupCanvas c(144);
  HBITMAP bmp = CreateCompatibleBitmap(c.dc, 20, 30);
  ASSERT_NE(c.pm.AddImage(u"pic.png", bmp, 20, 30, true), nullptr);
  RECT calc = {0, 0, 1000, 1000};
  CRenderEngine::DrawHtmlText(c.pm.GetPaintDC(), &c.pm, calc, u"a<i file='pic.png'>b", 0xFF000000,
                              nullptr, nullptr, nullptr, 0, DT_SINGLELINE | DT_CALCRECT);
  TEXTMETRICW tm = {};
  HGDIOBJ old = SelectObject(c.dc, c.pm.GetFont(0));
  GetTextMetricsW(c.dc, &tm);
  SelectObject(c.dc, old);
  // 30 logical pixels at 150 %, on the baseline, with the text's descent below it.
  EXPECT_EQ(calc.bottom, 45 + tm.tmHeight - tm.tmAscent);
  // The box is higher than the line and no vertical alignment is set, so the picture, the tallest
  // piece, must start at 0.
  RECT rc = {0, 0, 1000, 100};
  CRenderEngine::DrawHtmlText(c.dc, &c.pm, rc, u"a<i file='pic.png'>b<i file='missing.png'>",
                              0xFF000000, nullptr, nullptr, nullptr, 0, DT_SINGLELINE);
  int images = 0;
  for (const auto& item : pt::testing::DisplayList(c.dc)) {
    // The list also holds the two letters, so only image items are counted.
    if (item.kind != pt::DisplayKind::Image) continue;
    ++images;
    EXPECT_EQ(item.rect.right - item.rect.left, 30);
    EXPECT_EQ(item.rect.bottom - item.rect.top, 45);
    EXPECT_EQ(item.rect.top, 0);
  }
  EXPECT_EQ(images, 1);  // a picture that cannot be loaded takes no room
  auto texts = pt::testing::TextItems(c.dc);
  ASSERT_EQ(texts.size(), 2u);
  // The gap between the letters is the picture's 20 pixels at 150 %, which is 30. The missing
  // picture adds neither an item nor a text in its place.
  EXPECT_EQ(texts[1].rect.left, texts[0].rect.right + 30);
}
