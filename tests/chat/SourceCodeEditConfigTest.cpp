// The code editor configured from its property set: lexer, view settings, styles, the
// line-number margin and the automatic indentation, on the sim's property file with the
// settings a row changes.
#include <string>
#include <utility>
#include <vector>

#include "chat/SourceCodeEditFixture.h"
#include "chat/input/snippet/SnippetText.h"
#include "support/chat/SourceCodeEditTestApi.h"
#include "testing/CodeEditor.h"

namespace {

using Settings = std::vector<std::pair<const char*, std::string>>;

// Gives each test one editor with a live window. Tests change its property set and apply it, then
// read back either Scintilla's own state through Send or the messages the control sent, through
// the recording helpers below.
class SourceCodeEditConfigTest : public pt::test::SourceCodeEditFixture {
 protected:
  void SetUp() override {
    SourceCodeEditFixture::SetUp();
    // An ASSERT in the base SetUp returns from that function alone, so without this check
    // AddEditor could run with a null root.
    if (HasFatalFailure()) return;
    edit = AddEditor();
    ASSERT_NE(EditorHwnd(edit), nullptr);
  }
  // The settings over the file's, applied for the code type.
  void Configure(const Settings& settings, const char16_t* codeType = u".txt") {
    // Settings stay in the property set after the call, so a later Configure on the same editor
    // builds on the earlier ones. The code type has to be set before ApplyProperties, which picks
    // the lexer, keywords and styles by it.
    for (const auto& [key, value] : settings) edit->GetProperties().Set(key, value.c_str());
    edit->SetCodeType(codeType);
    edit->ApplyProperties();
  }
  // The wParam and lParam of the latest sending of a message, whichever margin or style it was
  // for.
  std::pair<uptr_t, sptr_t> Last(unsigned int message) {
    std::pair<uptr_t, sptr_t> last{0, 0};
    EXPECT_TRUE(
        pt::testing::CodeEditorLastSetting(EditorHwnd(edit), message, &last.first, &last.second));
    return last;
  }
  // The lParam last sent for one wParam, such as one margin or one style number, where Last would
  // show just the most recent of them.
  sptr_t Setting(unsigned int message, uptr_t index) {
    sptr_t value = -1;
    EXPECT_TRUE(pt::testing::CodeEditorSetting(EditorHwnd(edit), message, index, &value));
    return value;
  }
  // The count runs on from the editor's creation, so a test takes a reading before the step it
  // measures and subtracts it.
  int StyleCalls(unsigned int message, uptr_t style) {
    return pt::testing::CodeEditorStyleCalls(EditorHwnd(edit), message, style);
  }
  // The expected width is that of the nines in the line-number style plus 4 pixels. It is measured
  // at the current magnification, so it must be asked again after a zoom.
  sptr_t MarginFor(const char* nines) {
    return edit->SendString(SCI_TEXTWIDTH, STYLE_LINENUMBER, nines) + 4;
  }

  CSourceCodeEdit* edit = nullptr;
};

TEST_F(SourceCodeEditConfigTest, ALanguageSelectsItsLexerAndKeywordsAndPlainTextTheNullLexer) {
  EXPECT_EQ(edit->Send(SCI_GETLEXER), SCLEX_NULL) << "an empty lexer for .txt";
  Configure({}, u".py");
  EXPECT_EQ(edit->Send(SCI_GETLEXER), SCLEX_PYTHON);
  EXPECT_EQ(edit->GetProperties().Get("Language"), "python");
  EXPECT_EQ(edit->Send(SCI_GETUSETABS), 0) << "the language's own use.tabs";
  EXPECT_EQ(edit->Send(SCI_GETINDENT), 4);
  EXPECT_EQ(edit->Send(SCI_GETCODEPAGE), SC_CP_UTF8);
  EXPECT_EQ(edit->Send(SCI_GETMODEVENTMASK), 0x10010B) << "fold changes and the editing events";
  EXPECT_EQ(Last(SCI_SETSCROLLWIDTH).first, 2000u);
  EXPECT_EQ(Last(SCI_SETMOUSEDWELLTIME).first, 10000000u);
  // For this message the first value is the margin's number, not its width.
  EXPECT_EQ(Last(SCI_SETMARGINWIDTHN).first, 0u) << "the line numbers' margin is set last";
  EXPECT_EQ(Setting(SCI_SETMARGINWIDTHN, 1), 0) << "the symbol margin is hidden";
}

TEST_F(SourceCodeEditConfigTest, ColoursAndModesFallBackAsTheirDefaultsSay) {
  struct Row {
    const char* name;
    Settings settings;
    unsigned int message;
    std::pair<uptr_t, sptr_t> sent;
  };
  // A colour is written #RRGGBB but sent as 0xBBGGRR, so #123456 becomes 0x563412. A malformed one
  // is dropped whole for the default 0xDADAFF; its readable digits are not used. For the selection
  // back, the first value says whether the colour is used: with neither colour given a grey back
  // is sent, while a fore alone turns the back off.
  const Row rows[] = {
      {"edge colour", {{"edge.colour", "#123456"}}, SCI_SETEDGECOLOUR, {0x563412, 0}},
      {"edge colour too short", {{"edge.colour", "#FF"}}, SCI_SETEDGECOLOUR, {0xDADAFF, 0}},
      {"edge colour of one digit", {{"edge.colour", "#1"}}, SCI_SETEDGECOLOUR, {0xDADAFF, 0}},
      {"edge colour not hexadecimal",
       {{"edge.colour", "#12345G"}},
       SCI_SETEDGECOLOUR,
       {0xDADAFF, 0}},
      {"no selection colours",
       {{"selection.fore", ""}, {"selection.back", ""}},
       SCI_SETSELBACK,
       {1, 0xC0C0C0}},
      {"only a selection fore",
       {{"selection.fore", "#FFFFFF"}, {"selection.back", ""}},
       SCI_SETSELBACK,
       {0, 0}},
      {"a selection back", {{"selection.back", "#102030"}}, SCI_SETSELBACK, {1, 0x302010}},
      {"no caret line", {{"caret.line.back", ""}}, SCI_SETCARETLINEVISIBLE, {0, 0}},
      {"caret policy",
       {{"caret.policy.xstrict", "1"}, {"caret.policy.xeven", "0"}},
       SCI_SETXCARETPOLICY,
       {0x05, 50}},
      {"guides of the examine mode",
       {{"view.indentation.examine", "3"}},
       SCI_SETINDENTATIONGUIDES,
       {3, 0}},
      {"no guides", {{"view.indentation.guides", "0"}}, SCI_SETINDENTATIONGUIDES, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows build on one another. The last one still has the examine setting of 3 from the row
    // before, and so shows that switching the guides off wins over it.
    Configure(row.settings);
    EXPECT_EQ(Last(row.message), row.sent);
  }
}

TEST_F(SourceCodeEditConfigTest, WrapModeIsOneForEveryNonZeroStyle) {
  struct Row {
    const char* value;
    sptr_t mode;
  };
  // Style 2 gives the same word wrap as 1, and an empty value counts as wrapping. With 0 the mode
  // stays off even though SetWrap asks for it.
  const Row rows[] = {
      {"2", SC_WRAP_WORD}, {"1", SC_WRAP_WORD}, {"0", SC_WRAP_NONE}, {"", SC_WRAP_WORD}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    Configure({{"wrap.style", row.value}});
    edit->SetWrap(true);
    EXPECT_EQ(edit->Send(SCI_GETWRAPMODE), row.mode);
  }
}

TEST_F(SourceCodeEditConfigTest, TheLineNumberMarginHoldsTheDigitsOfTheLineCount) {
  // 12344 line ends make 12345 lines, a count of five digits.
  SetText(edit, std::string(12344, '\n'));
  ASSERT_EQ(edit->Send(SCI_GETLINECOUNT), 12345);
  struct Row {
    const char* width;
    const char* nines;
  };
  // A plain number fixes the digits, even when the count needs more: "3" gives three for 12345
  // lines. A plus makes it a minimum, so "3+" grows to five and "7+" stays at seven. Zero, empty
  // and negative widths still leave room for one digit.
  const Row rows[] = {
      {"3+", "99999"},
      {"3", "999"},
      {"0", "9"},
      {"", "9"},
      {"-4", "9"},
      {"7+", "9999999"},
      {"100000000", "99999999999999999999999999999999"},  // bounded
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    Configure({{"line.margin.width", row.width}});
    EXPECT_EQ(Setting(SCI_SETMARGINWIDTHN, 0), MarginFor(row.nines));
  }

  // Lines and magnification change the margin as they come.
  Configure({{"line.margin.width", "2+"}});
  // No settings are applied from here on, so the margin must follow the text by itself. Three
  // lines keep the minimum of two digits, and the 151 lines set next need three.
  SetText(edit, "a\nb");
  EXPECT_EQ(Setting(SCI_SETMARGINWIDTHN, 0), MarginFor("99"));
  SetText(edit, std::string(150, '\n'));
  EXPECT_EQ(Setting(SCI_SETMARGINWIDTHN, 0), MarginFor("999"));
  const sptr_t normal = MarginFor("999");
  edit->Send(SCI_SETMAGNIFICATION, 8);
  // The measure is taken again because the zoom widens the digits; the recorded margin has to
  // match the new width, not the one kept in normal.
  const sptr_t magnified = MarginFor("999");
  EXPECT_GT(magnified, normal);
  EXPECT_EQ(Setting(SCI_SETMARGINWIDTHN, 0), magnified);
}

TEST_F(SourceCodeEditConfigTest, StylesComeFromTheSharedAndTheLanguagesDefinitions) {
  Configure({{"style.*.40", "fore:#0A0B0C,italics"},
             {"style.*.255", "underlined"},
             {"style.*.256", "fore:#010203"},
             {"style.cpp.40", "back:#FFEEDD"},
             {"style.cpp.41", "size:1e40"},
             {"style.cpp.42", "size:-1e40"}},
            u".cpp");
  // Configure has already applied the styles once, so both counts are read here and just the next
  // ApplyProperties is measured.
  const int defaultStyleBefore = StyleCalls(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT);
  const int lastBefore = StyleCalls(SCI_STYLESETCHARACTERSET, 256);
  edit->ApplyProperties();
  EXPECT_EQ(StyleCalls(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT) - defaultStyleBefore, 2)
      << "the default style is set for \"*\" and the language, never by the ranges";
  EXPECT_EQ(StyleCalls(SCI_STYLESETCHARACTERSET, 256) - lastBefore, 1) << "style 256 is looked up";
  // Style 255 is the last of the ordinary range, and 256 lies beyond it.
  EXPECT_EQ(Setting(SCI_STYLESETUNDERLINE, 255), 1);
  EXPECT_EQ(Setting(SCI_STYLESETFORE, 5), 0x493AD7) << "the keywords' colour";
  EXPECT_EQ(Setting(SCI_STYLESETWEIGHT, 5), 700);
  // The shared and the language's definitions are merged field by field. Style 40 keeps the shared
  // fore and italics because the cpp entry names a back colour and nothing else.
  EXPECT_EQ(Setting(SCI_STYLESETFORE, 40), 0x0C0B0A);
  EXPECT_EQ(Setting(SCI_STYLESETBACK, 40), 0xDDEEFF) << "the language's over the shared";
  EXPECT_EQ(Setting(SCI_STYLESETITALIC, 40), 1);
  // Scintilla takes this size in hundredths of a point, so 1000 is 10 points.
  EXPECT_EQ(Setting(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT), 1000);
  EXPECT_EQ(Setting(SCI_STYLESETSIZEFRACTIONAL, 7), 1000) << "every style takes the default's";
  EXPECT_EQ(Setting(SCI_STYLESETSIZEFRACTIONAL, 41), 2147483647) << "a huge size ends at the edge";
  // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value has no
  // literal of its own.
  EXPECT_EQ(Setting(SCI_STYLESETSIZEFRACTIONAL, 42), -2147483647 - 1);

  // The exporters' records: the shared definition overlaid with the language's.
  const StyleSpec keyword = edit->GetStyleDefinition(5);
  // The record keeps a colour as the text of the setting. The same colour was sent to the editor
  // above with its bytes reversed, as 0x493AD7.
  EXPECT_EQ(keyword.fore, "#D73A49");
  EXPECT_EQ(keyword.weight, 700);
  const StyleSpec both = edit->GetStyleDefinition(40);
  EXPECT_EQ(both.fore, "#0A0B0C");
  EXPECT_EQ(both.back, "#FFEEDD");
  EXPECT_TRUE(both.italic);
  EXPECT_EQ(edit->GetStyleDefinition(STYLE_DEFAULT).font, "Consolas");
  // A style without a definition answers with no field marked as specified, so a caller can tell
  // it from one that has values.
  EXPECT_EQ(edit->GetStyleDefinition(99).specified, 0);
}

TEST_F(SourceCodeEditConfigTest, StyledWordSetsMatchWordsOrTheirOneCharacter) {
  struct Row {
    const char* words;
    const char* text;
    bool contained;
  };
  // A list of words needs a whole match with one of them, case included, so neither "els" nor "if
  // else" is found. A set of one character also matches inside a run of operators such as "){". An
  // empty set matches nothing, not even an empty text.
  const Row rows[] = {
      {"if else while", "else", true},
      {"if else while", "els", false},
      {"if else while", "if else", false},
      {"{", "{", true},
      {"{", "){", true},
      {"}", "{", false},
      {"", "", false},
      {"", "x", false},
      {"if", "", false},
      {"Case", "case", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.words) + " / " + row.text);
    StyledWordSet set;
    set.words = row.words;
    EXPECT_EQ(set.Contains(row.text), row.contained);
  }
}

TEST_F(SourceCodeEditConfigTest, TypingIndentsBlocksStatementsAndPythonColons) {
  struct Row {
    const char* name;
    const char16_t* codeType;
    Settings settings;
    std::string before;
    std::u16string typed;
    std::string after;
  };
  // A closing brace moves out when it is the first text on its line: the blanks before it shrink
  // from 4 to 0. After "a; " it stays put. In the row that types a return and then a brace, the
  // return indents to 4 below "while (x)" and the brace brings the line back to 0. In Python a
  // colon ending the line adds 4 to that line's indent, so the nested case goes from 4 to 8.
  const Row rows[] = {
      {.name = "a closing brace on a blank line",
       .codeType = u".cpp",
       .settings = {},
       .before = "if (x) {\r\n    a;\r\n    ",
       .typed = u"}",
       .after = "if (x) {\r\n    a;\r\n}"},
      {.name = "a closing brace after text",
       .codeType = u".cpp",
       .settings = {},
       .before = "if (x) {\r\n    a; ",
       .typed = u"}",
       .after = "if (x) {\r\n    a; }"},
      {.name = "a closing brace with closing indented",
       .codeType = u".cpp",
       .settings = {{"indent.closing", "1"}},
       .before = "if (x) {\r\n    a;\r\n    ",
       .typed = u"}",
       .after = "if (x) {\r\n    a;\r\n    }"},
      {.name = "a line after an opening brace",
       .codeType = u".cpp",
       .settings = {},
       .before = "if (x) {",
       .typed = u"\r",
       .after = "if (x) {\r\n    "},
      {.name = "a line after a statement",
       .codeType = u".cpp",
       .settings = {},
       .before = "int f() {\r\n    a;",
       .typed = u"\r",
       .after = "int f() {\r\n    a;\r\n    "},
      {.name = "a line after a keyword",
       .codeType = u".cpp",
       .settings = {},
       .before = "while (x)",
       .typed = u"\r",
       .after = "while (x)\r\n    "},
      {.name = "a brace under a keyword",
       .codeType = u".cpp",
       .settings = {},
       .before = "while (x)",
       .typed = u"\r{",
       .after = "while (x)\r\n{"},
      {.name = "nothing when automatic indentation is off",
       .codeType = u".cpp",
       .settings = {{"indent.automatic", "0"}},
       .before = "if (x) {",
       .typed = u"\r",
       .after = "if (x) {\r\n"},
      {.name = "a python line after a colon",
       .codeType = u".py",
       .settings = {},
       .before = "if x:",
       .typed = u"\r",
       .after = "if x:\r\n    "},
      {.name = "a python line after a nested colon",
       .codeType = u".py",
       .settings = {},
       .before = "def f():\r\n    if x:",
       .typed = u"\r",
       .after = "def f():\r\n    if x:\r\n        "},
      {.name = "a python line after a statement",
       .codeType = u".py",
       .settings = {},
       .before = "def f():\r\n    x = 1",
       .typed = u"\r",
       .after = "def f():\r\n    x = 1\r\n    "},
      {.name = "a python line after a colon within it",
       .codeType = u".py",
       .settings = {},
       .before = "x = a: b",
       .typed = u"\r",
       .after = "x = a: b\r\n"},
      {.name = "python colons off",
       .codeType = u".py",
       .settings = {{"indent.python.colon", "0"}},
       .before = "if x:",
       .typed = u"\r",
       .after = "if x:\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The switches are put back before each row, since a row that turned one off would otherwise
    // change the rows after it.
    edit->GetProperties().Set("indent.automatic", "1");
    edit->GetProperties().Set("indent.closing", "0");
    edit->GetProperties().Set("indent.python.colon", "1");
    Configure(row.settings, row.codeType);
    SetText(edit, row.before);
    // Scintilla can put off styling until text is shown. Styling the whole text now lets the
    // indentation rules find keywords and braces already styled when the key arrives.
    edit->Send(SCI_COLOURISE, 0, -1);
    Type(edit, row.typed);
    EXPECT_EQ(Text(edit), row.after);
    // Positions count bytes; the texts are plain ASCII, so the string's size is the position of
    // its end.
    EXPECT_EQ(edit->Send(SCI_GETCURRENTPOS), static_cast<sptr_t>(row.after.size()))
        << "the caret stays after what was typed";
  }
}

TEST_F(SourceCodeEditConfigTest, IndentingALineKeepsTheSelectionOnItsText) {
  Configure({}, u".cpp");
  SetText(edit, "    abc");
  struct Row {
    const char* name;
    int indent;
    sptr_t start, end;
    sptr_t startAfter, endAfter;
  };
  // The line starts at 0 and its text at 4.
  const Row rows[] = {
      {.name = "deeper", .indent = 8, .start = 5, .end = 7, .startAfter = 9, .endAfter = 11},
      {.name = "shallower", .indent = 0, .start = 5, .end = 7, .startAfter = 1, .endAfter = 3},
      {.name = "shallower, inside the blanks",
       .indent = 2,
       .start = 3,
       .end = 5,
       .startAfter = 2,
       .endAfter = 3},
      {.name = "the same", .indent = 4, .start = 5, .end = 6, .startAfter = 5, .endAfter = 6},
      {.name = "a negative indent changes nothing",
       .indent = -4,
       .start = 5,
       .end = 6,
       .startAfter = 5,
       .endAfter = 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before may have changed the indent, so the line is set again to its four blanks.
    SetText(edit, "    abc");
    edit->Send(SCI_SETSEL, row.start, row.end);
    pt::test::SourceCodeEditTestApi::SetLineIndent(*edit, 0, row.indent);
    EXPECT_EQ(edit->Send(SCI_GETSELECTIONSTART), row.startAfter);
    EXPECT_EQ(edit->Send(SCI_GETSELECTIONEND), row.endAfter);
  }
}

TEST_F(SourceCodeEditConfigTest, OutsizedOrBrokenSettingsGiveDefaults) {
  const std::string huge(10 * 1024 * 1024, 'k');
  // The keyword list is a single word of ten megabytes, the two counts are huge yet still fit in
  // an int, the block end is a style number with no words, and the style's fields have no usable
  // value. The editor must still style and indent after taking them.
  Configure({{"keywords.*.cpp", huge},
             {"caret.fore", "#1"},
             {"substyles.cpp.11", "2000000000"},
             {"statement.lookback.*.cpp", "2000000000"},
             {"block.end.*.cpp", "10"},
             {"style.cpp.5", "fore:#,size:abc,font:"}},
            u".cpp");
  EXPECT_EQ(Last(SCI_SETCARETFORE).first, 0u);
  // Twenty letters and a blank put the lone "k" at position 21. It is part of the huge keyword but
  // not equal to it, so it must be styled as an identifier.
  SetText(edit, huge.substr(0, 20) + " k");
  edit->Send(SCI_COLOURISE, 0, -1);
  EXPECT_EQ(edit->Send(SCI_GETSTYLEAT, 21), SCE_IDENTIFIER);
  Type(edit, u"\r}");
  // The text before was 22 bytes long, so this is what the typing added: a line end and the brace,
  // with no blanks between.
  EXPECT_EQ(Text(edit).substr(22), "\r\n}");
}

}  // namespace
