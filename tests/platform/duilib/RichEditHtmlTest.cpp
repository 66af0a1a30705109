// The rich edit's HTML content: what the subset parser makes of paragraphs, breaks, the
// three styles, links and entities, what it drops, and the field that loads it: formats
// per character, a press on a link's text telling the link's index, measurement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/RichEditHtml.h"
#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

#include "RichEditTestWindow.h"

using DuiLib::CRichEditUI;
using DuiLib::ParseHtmlSubset;

namespace {

// Spans as "start-end:flags" with b, i, u and l<index>.
std::string Spans(const DuiLib::THtmlSubset& parsed) {
  // Runs are joined by single blanks in the order the parser gives them, and no runs give an empty
  // string, which is what the rows of plain text expect. A bold and italic run over the fourth
  // character reads "3-4:bi".
  std::string out;
  for (const auto& s : parsed.spans) {
    if (!out.empty()) out += " ";
    out += std::to_string(s.start) + "-" + std::to_string(s.end) + ":";
    if (s.bold) out += "b";
    if (s.italic) out += "i";
    if (s.underline) out += "u";
    // A negative link means the run belongs to no link; 0 is already the first link, so it has to
    // be printed too.
    if (s.link >= 0) out += "l" + std::to_string(s.link);
  }
  return out;
}

// Each row goes through the parser on its own, and its text, runs and addresses are compared
// apart. Run positions count units of the resulting text, not of the markup: in "A and B" the
// second link stands at 6-7 although its tag begins much later. The number after l is an index
// into the addresses, and a link without an address gets neither a run nor an index.
TEST(RichEditHtml, ParsesTheSubsetAndDropsEverythingElse) {
  struct Row {
    const char* name;
    const char16_t* html;
    const char16_t* text;
    const char* spans;
    std::vector<std::u16string> links;
  };
  // Malformed input still gives a result: an unclosed style runs to the end of the text, an
  // unknown entity stays as written, and an unterminated tag or script takes the rest of the input
  // with it. The number 1F600 becomes a surrogate pair, while a lone surrogate and the number 0
  // each become U+FFFD.
  const Row rows[] = {
      {.name = "plain", .html = u"Hello", .text = u"Hello", .spans = "", .links = {}},
      {.name = "paragraphs",
       .html = u"<p>One</p><p>Two</p>",
       .text = u"One\rTwo",
       .spans = "",
       .links = {}},
      {.name = "break", .html = u"a<br>b<BR/>c", .text = u"a\rb\rc", .spans = "", .links = {}},
      {.name = "white space", .html = u"  a \n\t b  ", .text = u"a b", .spans = "", .links = {}},
      {.name = "styles",
       .html = u"<b>B</b><i>I</i><u>U</u><strong><em>X</em></strong>",
       .text = u"BIUX",
       .spans = "0-1:b 1-2:i 2-3:u 3-4:bi",
       .links = {}},
      {.name = "unclosed style ends with the text",
       .html = u"a<b>bc",
       .text = u"abc",
       .spans = "1-3:b",
       .links = {}},
      {.name = "stray closing tag", .html = u"a</b>b", .text = u"ab", .spans = "", .links = {}},
      {.name = "links in order",
       .html = u"<a href=\"https://a.example\">A</a> and <a href='x'>B</a>",
       .text = u"A and B",
       .spans = "0-1:l0 6-7:l1",
       .links = {u"https://a.example", u"x"}},
      {.name = "link without href is text",
       .html = u"<a name=\"n\">A</a>",
       .text = u"A",
       .spans = "",
       .links = {}},
      {.name = "entities",
       .html = u"&lt;b&gt; &amp; &quot;&#65;&#x42;&apos;&nbsp;",
       .text = u"<b> & \"AB'\u00A0",
       .spans = "",
       .links = {}},
      {.name = "unknown entity stays",
       .html = u"&bogus; &#xZZ;",
       .text = u"&bogus; &#xZZ;",
       .spans = "",
       .links = {}},
      {.name = "surrogates from numbers",
       .html = u"&#x1F600;&#xD800;&#0;",
       .text = u"\U0001F600\uFFFD\uFFFD",
       .spans = "",
       .links = {}},
      {.name = "image and scripts dropped",
       .html = u"<img src=\"file:///c:/x.png\">a<script>b</script>c"
               u"<style>d</style><!-- e -->f",
       .text = u"acf",
       .spans = "",
       .links = {}},
      {.name = "entity in address",
       .html = u"<a href=\"https://e.example/?a=1&amp;b=2\">x</a>",
       .text = u"x",
       .spans = "0-1:l0",
       .links = {u"https://e.example/?a=1&b=2"}},
      {.name = "unterminated tag", .html = u"a<b", .text = u"a", .spans = "", .links = {}},
      {.name = "unterminated script",
       .html = u"a<script>b",
       .text = u"a",
       .spans = "",
       .links = {}},
      {.name = "markup of another kind is text",
       .html = u"{a file:///c:/x}x",
       .text = u"{a file:///c:/x}x",
       .spans = "",
       .links = {}},
  };
  for (const Row& row : rows) {
    // Names the row in a failure. The checks below do not stop the loop, so one run tells of each
    // failing row.
    SCOPED_TRACE(row.name);
    const DuiLib::THtmlSubset parsed = ParseHtmlSubset(row.html);
    EXPECT_EQ(parsed.text, row.text);
    EXPECT_EQ(Spans(parsed), row.spans);
    EXPECT_EQ(parsed.links, row.links);
  }
}

// Runs count only the characters that are kept, so two NULs between x and y still leave a bold run
// of 0-2, and the blanks on both sides of a NUL fold into one as if they touched.
TEST(RichEditHtml, DropsNulFromTheTextAndKeepsTheRest) {
  struct Row {
    const char* name;
    // A string that carries its length, filled from s literals: a plain pointer would be read only
    // up to the first NUL, and the rest of the input would not reach the parser.
    std::u16string html;
    std::u16string text;
    const char* spans;
  };
  using namespace std::string_literals;
  const Row rows[] = {
      {"between letters", u"a\0b"s, u"ab", ""},
      {"alone", u"\0"s, u"", ""},
      {"inside a style", u"<b>x\0\0y</b>"s, u"xy", "0-2:b"},
      {"between words", u"a \0 b"s, u"a b", ""},
      {"in a link", u"<a href='h'>\0L</a>"s, u"L", "0-1:l0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DuiLib::THtmlSubset parsed = ParseHtmlSubset(row.html);
    EXPECT_EQ(parsed.text, row.text);
    EXPECT_EQ(Spans(parsed), row.spans);
  }
}

class RichEditHtmlField : public pt::testing::DesktopFixture {};

// In "a bold link" the bold word stands at 2 to 6 and the link at 7 to 11; the selections and
// positions below rest on these offsets.
TEST_F(RichEditHtmlField, FormatsEachRunAndPlainTextForgetsTheLinks) {
  CRichEditUI edit;
  edit.SetHtmlText(u"<p>a <b>bold</b> <a href=\"https://x.example\">link</a></p>");
  EXPECT_EQ(std::u16string(edit.GetText().GetData()), u"a bold link");
  ASSERT_EQ(edit.GetHtmlLinkCount(), 1);
  EXPECT_EQ(std::u16string(edit.GetHtmlLinkAddress(0).GetData()), u"https://x.example");
  // Index 1 is one past the only link and -1 lies before it; both give an empty address.
  EXPECT_EQ(std::u16string(edit.GetHtmlLinkAddress(1).GetData()), u"");
  EXPECT_EQ(std::u16string(edit.GetHtmlLinkAddress(-1).GetData()), u"");
  CHARFORMAT2W cf = {};
  // The record's size is set before the first query, as Windows expects of this structure. The
  // second query reuses the record, so it has to write the effects anew.
  cf.cbSize = sizeof(cf);
  edit.SetSel(2, 6);
  edit.GetSelectionCharFormat(cf);
  EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
  EXPECT_FALSE(cf.dwEffects & CFE_LINK);
  edit.SetSel(7, 11);
  edit.GetSelectionCharFormat(cf);
  EXPECT_TRUE(cf.dwEffects & CFE_LINK);
  EXPECT_EQ(edit.HtmlLinkAt(8), 0);
  EXPECT_EQ(edit.HtmlLinkAt(1), -1);
  edit.SetText(u"plain");
  EXPECT_EQ(edit.GetHtmlLinkCount(), 0);
  EXPECT_EQ(edit.HtmlLinkAt(1), -1);
}

TEST_F(RichEditHtmlField, APressOnALinksTextTellsItsIndexAndOpensNothing) {
  // Declared before the window so that it is destroyed after it, and one set of metrics holds
  // throughout.
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"40\" readonly=\"true\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);
  re->SetHtmlText(u"<a href=\"https://one.example\">one</a> <a href=\"javascript:x\">two</a>");
  // In "one two" position 1 is inside the first link, 5 inside the second, and 3 is the blank
  // between them. An entry told for the blank would show as a third one.
  for (long cp : {1L, 5L, 3L}) {
    const POINT pt = re->PosFromChar(cp);
    // One pixel in from the character's top left corner, so the point falls on that character and
    // not on the edge it shares with its neighbour. Each press gets its release before the next
    // one.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x + 1, pt.y + 1));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x + 1, pt.y + 1));
  }
  // Empties the thread's queue, so that anything the presses posted rather than sent is handled
  // before the log is read.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  std::vector<std::string> links;
  // Both prefixes are collected although only "link " is expected: a "richedit_link" entry makes
  // the list differ and fails the test.
  for (const std::string& line : w.log)
    if (line.rfind("link ", 0) == 0 || line.rfind("richedit_link", 0) == 0) links.push_back(line);
  EXPECT_EQ(links, (std::vector<std::string>{"link re 0", "link re 1"}))
      << "the space between the links is no link";
  DestroyWindow(hwnd);
}

TEST_F(RichEditHtmlField, TheFittedHeightGrowsWithTheParagraphs) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" multiline=\"true\" readonly=\"true\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);
  re->SetHtmlText(u"<p>one</p>");
  const int one = re->GetFitContentSize(200, false).cy;
  re->SetHtmlText(u"<p>one</p><p>two</p><p>three</p>");
  const int three = re->GetFitContentSize(200, false).cy;
  EXPECT_GT(one, 0);
  // With 20 for one paragraph, 40 is not enough: it would mean that two of the three had run
  // together.
  EXPECT_GT(three, 2 * one);
  DestroyWindow(hwnd);
}

TEST_F(RichEditHtmlField, ASampleIsMeasuredAsOneLineWithoutTouchingTheText) {
  pt::testing::ScopedFixedMetrics fixed;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEdit name=\"re\" multiline=\"true\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* re = w.Find<CRichEditUI>(u"re");
  ASSERT_NE(re, nullptr);
  re->SetText(u"x");
  // The height of a line with one letter is the yardstick for the blank measured below.
  const int line = re->GetTextSize(9999, true).cy;
  EXPECT_GT(line, 0);
  re->SetText(u"");
  // Cleared after the last SetText, so that what the log holds at the end comes from the measuring
  // calls alone.
  w.log.clear();
  // An empty edit measures the line a blank would take, and its text stays empty and unchanged.
  EXPECT_EQ(re->GetTextSize(9999, true).cy, 0);
  EXPECT_EQ(re->MeasureSampleText(u" ", 9999, true).cy, line);
  EXPECT_EQ(re->MeasureSampleText(u"", 9999, true).cy, 0);
  EXPECT_EQ(re->GetTextLength(), 0);
  EXPECT_TRUE(w.log.empty()) << "measuring tells of no change";
  DestroyWindow(hwnd);
}

}  // namespace
