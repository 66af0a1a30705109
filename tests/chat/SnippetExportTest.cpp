// The HTML and RTF renderings of a snippet, over an editor whose text and styles the test
// sets byte by byte, and once over the code edit control with the component.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "chat/input/snippet/SnippetHtmlExport.h"
#include "chat/input/snippet/SnippetRtfExport.h"
#include "chat/input/snippet/SnippetText.h"
#include "chat/SourceCodeEditFixture.h"
#include "support/chat/FakeSourceEditor.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"

namespace pt::test {
namespace {

// Opened in binary, so CR LF pairs and bytes past 0x7F arrive unchanged and the comparisons are
// byte for byte. A file that could not be opened gives an empty string.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The tests change the editor's text, styles and properties, then call a rendering helper. Each
// helper call renders again from the editor's present state, so one test can alter a definition
// and compare a second rendering.
class SnippetExportTest : public FreshDataRoot {
 protected:
  std::filesystem::path File(const char* name) const {
    return std::filesystem::path(DataRootPath()) / name;
  }
  // Writes to the same file name on each call and hands back its bytes. A failed export is
  // recorded without ending the test, so the caller's comparison still runs.
  std::string Html() {
    const std::filesystem::path path = File("snippet._html");
    EXPECT_TRUE(ExportSnippetHtml(&editor, FromNativePath(path.string()).c_str()));
    return ReadWhole(path);
  }
  // What the HTML holds between the body line and the end lines.
  std::string HtmlBody() {
    const std::string html = Html();
    const size_t start = html.find("<body");
    // Skips to the character after the body tag's line end, so a bgcolor attribute never reaches
    // the comparison.
    const size_t bodyStart = html.find('\n', start) + 1;
    // The line end before the closing tag is left out too: "<body>\nx<br />\n</body>" gives "x<br
    // />".
    return html.substr(bodyStart, html.rfind("\n</body>") - bodyStart);
  }
  std::string Rtf() {
    std::string out;
    EXPECT_TRUE(ExportSnippetRtf(&editor, out));
    return out;
  }
  // What the RTF holds after its tables and starting words, without the closing brace.
  std::string RtfBody() {
    const std::string rtf = Rtf();
    // The search for the starting words begins at the brace that closes the colour table, and the
    // 5 is the length of "\cf0 " with its blank. The blank ends the control word and is not text.
    const size_t start = rtf.find("\\cf0 ", rtf.find("}\n\\f0")) + 5;
    // The size less one drops the brace that closes the document, so "...\cf0 \ql a}" gives "\ql
    // a".
    return rtf.substr(start, rtf.size() - 1 - start);
  }

  FakeSourceEditor editor;
};

// Stops after the head, because the body tag differs with the default style's back colour and each
// test adds its own.
constexpr char kHtmlHead[] =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
    "<head>\n"
    "<meta name=\"Generator\" content=\"ptui code snippet editor\" />\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
    "<style type=\"text/css\">\n</style>\n</head>\n";

TEST_F(SnippetExportTest, HtmlOfAnEmptyDocumentIsTheFrameWithASpanOnlyForADefinedStyleZero) {
  editor.SetText("");
  // With no style defined the page is white and the body is a single line break without a span.
  EXPECT_EQ(Html(),
            std::string(kHtmlHead) + "<body bgcolor=\"#FFFFFF\">\n<br />\n</body>\n</html>\n");
  // Once style 0 has a definition, a span is opened and closed even though there is no text to put
  // in it.
  editor.Define(0, "fore:#102030,size:12");
  editor.Define(STYLE_DEFAULT, "back:#FAFAFA");
  EXPECT_EQ(Html(), std::string(kHtmlHead) +
                        "<body bgcolor=\"#FAFAFA\">\n"
                        "<span style=\"font-size: 12pt; color:#102030;\" ></span><br />\n"
                        "</body>\n</html>\n");
  // A back colour that is present but empty takes the bgcolor attribute off the body tag, unlike a
  // missing one, which gave white above.
  editor.Define(STYLE_DEFAULT, "back:");
  EXPECT_NE(Html().find("</head>\n<body>\n<span"), std::string::npos);
}

// Tabs fill up to the next multiple of the width: in "a\tb" with width 4 the tab stands at column
// 1 and yields three blanks, alternating between "&nbsp;" and a plain one. Without wysiwyg the
// same tab is three plain blanks, and the last line gets no "<br />". The capped row shows 256
// blanks for a width of two thousand million.
TEST_F(SnippetExportTest, HtmlBlanksTabsAndMarkup) {
  struct Row {
    const char* name;
    const char* text;
    const char* properties;
    std::string body;
  } rows[] = {
      {"leading blanks", "    x", "", "&nbsp;&nbsp;&nbsp;&nbsp;x<br />"},
      {"two blanks inside a line", "a  b", "", "a &nbsp;b<br />"},
      {"tab at column 1", "a\tb", "tabsize=4", "a&nbsp; &nbsp;b<br />"},
      {"tab width 0 is 4", "\tb", "", "&nbsp; &nbsp; b<br />"},
      {"without wysiwyg a blank each", "a  b", "export.html.wysiwyg=0", "a  b"},
      {"tab character kept", "a\tb", "export.html.wysiwyg=0\nexport.html.tabs=1", "a\tb"},
      {"tab expanded to blanks", "a\tb", "export.html.wysiwyg=0\ntabsize=4", "a   b"},
      {"a huge tab width is capped", "\t", "export.html.wysiwyg=0\ntabsize=2000000000",
       std::string(256, ' ')},
      {"markup escaped", "<a&b>", "", "&lt;a&amp;b&gt;<br />"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts each row from empty properties; otherwise an option such as export.html.wysiwyg=0
    // would carry over into the rows after it.
    editor.properties = PropSetFile();
    editor.properties.ReadText(row.properties, std::strlen(row.properties), ModuleFilter());
    editor.SetText(row.text);
    EXPECT_EQ(HtmlBody(), row.body);
  }
}

TEST_F(SnippetExportTest, HtmlLineEndsCloseSpansAndAnEmptyLineOpensNone) {
  editor.Define(0, "fore:#FF0000");
  // Four lines with mixed ends: CR LF after "a", an empty line, a lone LF after "b", and "c"
  // without an end. Each line with text opens its own span again, while the empty one is a bare
  // "<br />".
  editor.SetText("a\r\n\r\nb\nc");
  const std::string span = "<span style=\"font-size: 10pt; color:#FF0000;\" >";
  EXPECT_EQ(HtmlBody(), span + "a</span><br />\n<br />\n" + span + "b</span><br />\n" + span +
                            "c</span><br />");
}

// A missing colour and a malformed one are treated differently. Without "fore" the text is black,
// #000000, but "fore:#1" falls back to the default style's #333333. An empty or white back writes
// no background at all, whereas "#GGHHII" takes the default's #EEEEEE. The script row shows that
// markup in a definition does not reach the page.
TEST_F(SnippetExportTest, HtmlSpanFormsAndColoursThatAreNoColour) {
  struct Row {
    const char* name;
    const char* definition;
    const char* span;
  } rows[] = {
      {"white back", "fore:#00FF00,back:#FFFFFF,size:9",
       "<span style=\"font-size: 9pt; color:#00FF00;\" >"},
      {"empty back", "fore:#00FF00,back:", "<span style=\"font-size: 10pt; color:#00FF00;\" >"},
      {"coloured back", "back:#102030",
       "<span style=\"font-size: 10pt; color:#000000; background-color:#102030;\" >"},
      {"short fore is the default's", "fore:#1",
       "<span style=\"font-size: 10pt; color:#333333;\" >"},
      {"no hex back is the default's", "back:#GGHHII",
       "<span style=\"font-size: 10pt; color:#000000; background-color:#EEEEEE;\" >"},
      {"markup in a colour", "fore:\"><script>",
       "<span style=\"font-size: 10pt; color:#333333;\" >"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the previous row's style 1 as well as the default, so a part that a row leaves out
    // is really undefined.
    editor.definitions.clear();
    editor.Define(STYLE_DEFAULT, "fore:#333333,back:#EEEEEE");
    editor.Define(1, row.definition);
    editor.SetText("x");
    // The arguments are position, length and style: the one character at 0 gets style 1.
    editor.SetStyle(0, 1, 1);
    EXPECT_EQ(HtmlBody(), std::string(row.span) + "x</span><br />");
  }
}

TEST_F(SnippetExportTest, HtmlWithStyleUsedAsksOnlyForTheStylesOfTheText) {
  for (int style = 0; style < 20; ++style) editor.Define(style, "fore:#123456");
  editor.SetText("ab");
  // "a" keeps style 0 and "b" gets style 7, so the text uses two of the twenty styles defined.
  editor.SetStyle(1, 1, 7);
  // The page itself is dropped here; the call is made for the style numbers the editor records in
  // its asked list.
  Html();
  // Every style but 33-39, and the default style once more for the page's colour.
  EXPECT_EQ(editor.asked.size(), 256u - 7u + 1u);

  editor.properties.Set("export.html.styleused", "1");
  // The first rendering's requests have to go, or they would be counted with those of the second.
  editor.asked.clear();
  const std::string body = HtmlBody();
  std::sort(editor.asked.begin(), editor.asked.end());
  // Sorting first brings equal numbers together, which std::unique needs. The check is then about
  // which styles were asked for, not how often or in what order.
  editor.asked.erase(std::unique(editor.asked.begin(), editor.asked.end()), editor.asked.end());
  EXPECT_EQ(editor.asked, (std::vector<int>{0, 7, STYLE_DEFAULT}));
  // Styles 0 and 7 have the same definition, yet the change between them still closes one span and
  // opens another.
  EXPECT_NE(body.find("a</span><span"), std::string::npos);
}

TEST_F(SnippetExportTest, HtmlRefusesANullEditorAndAFileThatCannotBeOpened) {
  EXPECT_FALSE(ExportSnippetHtml(nullptr, FromNativePath(File("x._html").string()).c_str()));
  // The null editor is refused before the file is created, so no empty file is left behind.
  EXPECT_FALSE(std::filesystem::exists(File("x._html")));
  // The editor is valid from here on, so the refusal below comes from the folder that does not
  // exist.
  editor.SetText("x");
  EXPECT_FALSE(
      ExportSnippetHtml(&editor, FromNativePath(File("missing/x._html").string()).c_str()));
}

TEST_F(SnippetExportTest, RtfOfOneStyleWritesItsChangedWordsOnceAndLineWordsOnly) {
  editor.Define(0, "fore:#FF0000");
  editor.SetText("ab\r\ncd");
  // The colour table begins with the default fore and back, so the style's red is the third entry,
  // \cf2. It is written once: the second line starts with its "\ql " alone, because the colour
  // still holds. Font sizes are in half points, which makes the default 10 points \fs20.
  EXPECT_EQ(Rtf(),
            "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil\\fcharset1 Courier New;}}"
            "{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;}"
            "\n\\f0\\fs20\\cf0 \\ql \\cf2 ab\\par\n\\ql cd}");
}

TEST_F(SnippetExportTest, RtfOfAnEmptyDocumentIsItsTablesAndStartingWords) {
  editor.SetText("");
  editor.Define(STYLE_DEFAULT, "font:Consolas,size:11,fore:#010203");
  // The character set option goes into the font entry as \fcharset0 in place of the 1 seen without
  // it.
  editor.properties.Set("character.set", "0");
  // The default style fills the tables: its fore is colour 0, its font is font 0 and 11 points
  // become \fs22. With no text there is no "\ql " either.
  EXPECT_EQ(Rtf(),
            "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil\\fcharset0 Consolas;}}"
            "{\\colortbl\\red1\\green2\\blue3;\\red255\\green255\\blue255;}\n\\f0\\fs22\\cf0 }");
}

// Columns count from the line's start, so the tab after CR LF is four blanks again, and "ab\tc"
// with width 8 needs six. A character past U+FFFF is written as its two UTF-16 halves in signed
// 16-bit numbers: U+1F600 is D83D DE00, that is 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
// It still takes one column, so a following tab of width 4 gives three blanks.
TEST_F(SnippetExportTest, RtfTextRows) {
  struct Row {
    const char* name;
    const char* text;
    const char* properties;
    const char* body;
  } rows[] = {
      {"CR LF, LF and CR each one line", "a\r\nb\nc\rd", "",
       "\\ql a\\par\n\\ql b\\par\n\\ql c\\par\n\\ql d"},
      {"tab at a line start is the full width", "\tx\r\n\ty", "tabsize=4",
       "\\ql     x\\par\n\\ql     y"},
      {"tab after a character", "ab\tc", "export.rtf.tabsize=8", "\\ql ab      c"},
      {"tab words", "a\tb", "export.rtf.tabs=1", "\\ql a\\tab b"},
      {"braces and backslash", "{\\}", "", "\\ql \\{\\\\\\}"},
      {"two-byte and four-byte characters", "\xC3\xA9\xF0\x9F\x98\x80", "",
       "\\ql \\u233?\\u-10179?\\u-8704?"},
      {"a character after U+FFFF counts one column", "\xF0\x9F\x98\x80\tx", "tabsize=4",
       "\\ql \\u-10179?\\u-8704?   x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    editor.properties = PropSetFile();
    editor.properties.ReadText(row.properties, std::strlen(row.properties), ModuleFilter());
    editor.SetText(row.text);
    EXPECT_EQ(RtfBody(), row.body);
  }
}

TEST_F(SnippetExportTest, RtfInvalidUtf8IsAQuestionMarkAndNothingPastTheCharacterIsRead) {
  struct Row {
    const char* name;
    // A std::string carries its own length, which the last row needs: a plain literal would end at
    // its zero byte.
    std::string text;
    std::string body;
  } rows[] = {
      {"lone continuation byte", "\x80x", "\\ql \\u63?x"},
      {"lead byte at the end", "x\xC3", "\\ql x\\u63?"},
      {"lead byte before an ASCII byte", "\xE2x", "\\ql \\u63?x"},
      {"overlong form", "\xC0\x80", "\\ql \\u63?"},
      {"surrogate", "\xED\xA0\x80", "\\ql \\u63?"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\ql \\u63?"},
      {"lead byte F8", "\xF8\x88\x80\x80\x80", "\\ql \\u63?"},
      {"a run of continuation bytes", "\xE9\x80\x80\x80\x80\x80\x80\x80\x80z", "\\ql \\u63?z"},
      {"a zero byte after a lead byte", std::string("\xC3\0", 2), std::string("\\ql \\u63?\0", 10)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    editor.SetText(row.text);
    EXPECT_EQ(RtfBody(), row.body);
  }
  // Without UTF-8 the bytes go out as they are.
  editor.codePage = 0;
  // E9 alone would be an incomplete sequence in UTF-8, but with code page 0 it is copied to the
  // output.
  editor.SetText("\xE9");
  EXPECT_EQ(RtfBody(), "\\ql \xE9");
}

TEST_F(SnippetExportTest, RtfStyleChangesWriteOnlyTheWordsThatDiffer) {
  editor.Define(1, "italics");
  editor.Define(2, "notitalics,font:Arial");
  // Arial in capitals and two malformed colours: beside style 2 the one real difference is the
  // bold.
  editor.Define(3, "font:ARIAL,bold,fore:#1,back:#GGHHII");
  editor.Define(4, "font:{Odd;}\\Name,back:#00FF00");
  editor.SetText("abcde");
  // Style numbers serve as positions here, so characters 1 to 4 get styles 1 to 4. Position 0 then
  // joins style 1, which makes "ab" one run.
  for (uint8_t style = 1; style <= 4; ++style) editor.SetStyle(style, 1, style);
  editor.SetStyle(0, 1, 1);
  editor.SetStyle(1, 1, 1);
  const std::string rtf = Rtf();
  // One entry for Arial in either case; the odd name without its table characters.
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset1 Courier New;}"
                     "{\\f1\\fnil\\fcharset1 Arial;}{\\f2\\fnil\\fcharset1 OddName;}}"),
            std::string::npos);
  // Colours that are no colour add nothing to the table.
  EXPECT_NE(rtf.find("{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;"
                     "\\red0\\green255\\blue0;}"),
            std::string::npos);
  // Traced by run: "ab" turns italics on, "c" changes to font 1 and turns them off, "d" adds bold
  // only because its font is the same entry, and "e" takes font 2 and back colour 2 and ends the
  // bold.
  EXPECT_EQ(RtfBody(), "\\ql \\i ab\\f1\\i0 c\\b d\\f2\\chcbpat2\\cb2\\b0 e");
}

TEST(SnippetColourText, HexBytesReadOnlyTheTextAndColoursNeedTheirWholeForm) {
  EXPECT_EQ(HexByte("fF"), 255);
  // The digit is the high half and the absent one counts as 0, so 1 * 16 + 0 is 16.
  EXPECT_EQ(HexByte("1"), 16);  // the terminating zero is not passed
  EXPECT_EQ(HexByte(""), 0);
  // A character that is no hex digit counts as 0 as well, which leaves the low digit's 1. The
  // function reports no error, so a malformed colour has to be caught by IsHexColour.
  EXPECT_EQ(HexByte("G1"), 1);
  EXPECT_TRUE(IsHexColour("#a0B1c2"));
  // The valid form is "#" and exactly six hex digits. "123456 " has the right length of seven but
  // no "#", and "#1234567" is one digit too long.
  for (const char* text : {"", "#1", "#GGHHII", "#1234567", "123456 ", "#12345"})
    EXPECT_FALSE(IsHexColour(text)) << text;
}

TEST(RtfStyleChange, ComparesWordByWord) {
  // Six of the seven words agree, so the last alone comes out. The blank after it ends the control
  // word; without one, following letters would be read as part of it.
  EXPECT_EQ(RtfStyleChange("\\f0\\fs20\\cf0\\chcbpat1\\cb1\\b0\\i0",
                           "\\f0\\fs20\\cf0\\chcbpat1\\cb1\\b0\\i"),
            "\\i ");
  // Equal styles give an empty string, not a lone blank, which would show up as text.
  EXPECT_EQ(RtfStyleChange("\\f0\\fs20", "\\f0\\fs20"), "");
  // \f1 and \f10 differ though one starts the other.
  EXPECT_EQ(RtfStyleChange("\\f1\\fs20", "\\f10\\fs20"), "\\f10 ");
  EXPECT_EQ(IndexOfNoCase({"Courier New", "Arial"}, "arial"), 1u);
  // Not found is reported as the size of the list, here 1, which is also the index a newly
  // appended name would get. The line above gets 1 because "Arial" really is at that index.
  EXPECT_EQ(IndexOfNoCase({"Courier New"}, "Arial"), 1u);
}

// An option wins over the default style's value, which is used when the option is absent. Points
// are doubled into half points, 9 to \fs18 and 12 to \fs24, and the result stops at 3276. Doubling
// 2147483647 would not fit in an int.
TEST_F(SnippetExportTest, RtfOptionsForFontAndSize) {
  struct Row {
    const char* name;
    const char* properties;
    const char* defaultStyle;
    const char* start;
  } rows[] = {
      {"font face option over the default style's", "export.rtf.font.face=Consolas", "font:Arial",
       "{\\f0\\fnil\\fcharset1 Consolas;}"},
      {"default style's font", "", "font:Arial", "{\\f0\\fnil\\fcharset1 Arial;}"},
      {"size option in points", "export.rtf.font.size=9", "size:12", "\\f0\\fs18\\cf0 "},
      {"default style's size", "", "size:12", "\\f0\\fs24\\cf0 "},
      {"a huge size is the largest a rich edit takes", "export.rtf.font.size=2147483647", "",
       "\\f0\\fs3276\\cf0 "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    editor.properties = PropSetFile();
    editor.properties.ReadText(row.properties, std::strlen(row.properties), ModuleFilter());
    editor.definitions.clear();
    editor.Define(STYLE_DEFAULT, row.defaultStyle);
    editor.SetText("");
    EXPECT_NE(Rtf().find(row.start), std::string::npos) << Rtf();
  }
}

// Turning wysiwyg off affects the font alone: Arial is missing even from the font table, while the
// bold is still written.
TEST_F(SnippetExportTest, RtfWithoutWysiwygUsesFontZeroForEveryStyle) {
  editor.properties.Set("export.rtf.wysiwyg", "0");
  editor.Define(1, "font:Arial,bold");
  editor.SetText("a");
  editor.SetStyle(0, 1, 1);
  const std::string rtf = Rtf();
  EXPECT_EQ(rtf.find("Arial"), std::string::npos);
  EXPECT_EQ(RtfBody(), "\\ql \\b a");
}

TEST_F(SnippetExportTest, RtfEndsAtTheGivenPosition) {
  editor.SetText("abcdef");
  std::string out;
  EXPECT_TRUE(ExportSnippetRtf(&editor, out, 3));
  // The end position is exclusive, so 3 lets through positions 0 to 2. The blank in the expected
  // tail belongs to the "\ql " before the text.
  EXPECT_EQ(out.substr(out.size() - 5), " abc}");
  EXPECT_FALSE(ExportSnippetRtf(nullptr, out));
}

TEST_F(SnippetExportTest, SaveSnippetRtfWritesTheRenderingWhole) {
  editor.Define(0, "bold");
  // 10000 bytes take two full windows of 3500 and one of 3000, hence the three fetches expected
  // below.
  editor.SetText(std::string(10000, 'x'));
  const std::filesystem::path path = File("snippet._rtf");
  ASSERT_TRUE(SaveSnippetRtf(&editor, FromNativePath(path.string()).c_str()));
  // The text came through the window, one fetch per 3500 bytes, not byte by byte.
  EXPECT_EQ(editor.fetches, 3);
  // Compared after the fetch count, since Rtf() renders the text again.
  EXPECT_EQ(ReadWhole(path), Rtf());

  EXPECT_FALSE(SaveSnippetRtf(nullptr, FromNativePath(File("none._rtf").string()).c_str()));
  EXPECT_FALSE(std::filesystem::exists(File("none._rtf")));
  EXPECT_FALSE(SaveSnippetRtf(&editor, FromNativePath(File("missing/x._rtf").string()).c_str()));
}

// Over the code edit control with the component: a Python text coloured by its language.
class SnippetExportEditorTest : public SourceCodeEditFixture {};

TEST_F(SnippetExportEditorTest, PythonTextIsColouredInBothRenderings) {
  CSourceCodeEdit* edit = AddEditor();
  ASSERT_NE(EditorHwnd(edit), nullptr);
  edit->SetCodeType(u".py");
  SetText(edit, "def main():\r\n    return 'caf\xC3\xA9'  # done\r\n");
  const std::filesystem::path html = folderA / "deploy._html";
  const std::filesystem::path rtf = folderA / "deploy._rtf";
  ASSERT_TRUE(ExportSnippetHtml(edit, FromNativePath(html.string()).c_str()));
  ASSERT_TRUE(SaveSnippetRtf(edit, FromNativePath(rtf.string()).c_str()));

  const std::string page = ReadWhole(html);
  EXPECT_NE(page.find(">def</span>"), std::string::npos) << page;
  EXPECT_NE(page.find("<br />\n"), std::string::npos);
  EXPECT_NE(page.find("&nbsp;&nbsp;&nbsp;&nbsp;"), std::string::npos);
  const std::string text = ReadWhole(rtf);
  EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(text.find("caf\\u233?"), std::string::npos) << text;
  EXPECT_NE(text.find("\\par\n\\ql "), std::string::npos);
  // More than the two default colours: the language coloured its words.
  const size_t table = text.find("{\\colortbl");
  // Cuts the table out up to its closing brace. Each entry ends in a semicolon, so counting those
  // counts the colours.
  const std::string colours = text.substr(table, text.find('}', table) - table);
  EXPECT_GT(std::count(colours.begin(), colours.end(), ';'), 2);
}

TEST_F(SnippetExportEditorTest, InvalidUtf8InTheEditorIsAQuestionMark) {
  CSourceCodeEdit* edit = AddEditor();
  ASSERT_NE(EditorHwnd(edit), nullptr);
  // Five faults in a row with the real control: a lone 80, a C3 cut short by "(", the range past
  // U+10FFFF and an E9 with too many continuation bytes. Each sequence becomes one mark, and "("
  // and "z" stay.
  SetText(edit, "a\x80\xC3(\xF4\x90\x80\x80\xE9\x80\x80\x80\x80\x80z");
  std::string out;
  ASSERT_TRUE(ExportSnippetRtf(edit, out));
  EXPECT_NE(out.find("a\\u63?\\u63?(\\u63?\\u63?z}"), std::string::npos) << out;
}

}  // namespace
}  // namespace pt::test
