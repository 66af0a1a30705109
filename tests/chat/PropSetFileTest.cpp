// The code editor's property sets: the file format (joined lines, comments, module
// sections, conditions), references and their loops, lookups by file name, the property
// file the simulated download stages, and property files that are broken or too big.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chat/input/snippet/ClientDataFolder.h"
#include "chat/input/snippet/PropSetFile.h"
#include "chat/input/snippet/SnippetText.h"
#include "chat/input/snippet/StyleSpec.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/DataRootFixture.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"

namespace {

// Parses text held in memory, so the format tests need no file on disk. The length is passed along
// with the pointer, and the default filter has two empty lists, which lets the lines of every
// module apply.
PropSetFile ReadProps(const std::string& text, const ModuleFilter& filter = {}) {
  PropSetFile props;
  props.ReadText(text.data(), text.size(), filter);
  return props;
}

class PropSetFileTest : public pt::test::FreshDataRoot {
 protected:
  // Writes the bytes unchanged below the data root and returns the path as UTF-16, the form
  // ReadFile takes. A failed write is reported with EXPECT, since gtest's ASSERT macros return
  // without a value and cannot stand in a function that returns one.
  std::u16string Write(const std::string& name, const std::string& bytes) {
    const std::string path = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end())));
    return pt::FromNativePath(path);
  }
};

}  // namespace

TEST(PropSetFileText, LinesJoinCommentsSectionsAndConditions) {
  struct Row {
    const char* name;
    std::string text;
    // The first list names modules to leave out, the second the modules to take. An empty second
    // list takes every module not left out; a module named in both lists applies.
    ModuleFilter filter;
    const char* key;
    const char* value;
  } rows[] = {
      {"a backslash joins the next line", "a=one\\\ntwo\n", {}, "a", "onetwo"},
      {"also over CR LF", "a=one\\\r\ntwo\r\nb=3", {}, "a", "onetwo"},
      {"a doubled line end after it ends the line", "a=one\\\n\ntwo=2\n", {}, "a", "one"},
      {"so the next line is a key of its own", "a=one\\\n\ntwo=2\n", {}, "two", "2"},
      {"blanks before the key and the equals sign", " \t key \t= value \n", {}, "key", " value "},
      {"a line without an equals sign is 1", "flag\n", {}, "flag", "1"},
      {"a later line replaces an earlier one", "a=1\na=2\n", {}, "a", "2"},
      {"a comment defines nothing", "  # a=1\n", {}, "a", ""},
      {"only the first equals sign splits", "a=b=c\n", {}, "a", "b=c"},
      {"CR alone ends lines", "a=1\rb=2\r", {}, "b", "2"},
      {"an unnamed module applies", "module \na=1\n", {}, "a", "1"},
      {"an excluded module is skipped", "module x\na=1\n", {{"x"}, {}}, "a", ""},
      {"up to the next module line", "module x\na=1\nmodule y\nb=2\n", {{"x"}, {}}, "b", "2"},
      {"with includes only those apply", "module y\na=1\n", {{}, {"x"}}, "a", ""},
      {"an included module applies", "module x\na=1\n", {{"x"}, {"x"}}, "a", "1"},
      {"a module line is no property", "module x\n", {}, "module x", ""},
      {"a true condition applies its lines", "on=1\nif on\n\ta=1\n", {}, "a", "1"},
      {"a false one skips them", "on=0\nif on\n\ta=1\n b=2\n", {}, "b", ""},
      {"as does an unset one", "if on\n\ta=1\n", {}, "a", ""},
      {"an unindented line ends it", "if on\n\ta=1\nc=3\n", {}, "c", "3"},
      {"a condition reads the expanded number", "x=5\non=$(x)\nif on\n\ta=1\n", {}, "a", "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Get answers a key that was never defined with empty text, so the rows expecting "" show that
    // a comment, a skipped module or a false condition defined nothing.
    EXPECT_EQ(ReadProps(row.text, row.filter).Get(row.key), row.value);
  }
}

TEST(PropSetFileText, ReferencesExpandInnermostFirstAndLoopsEndEmpty) {
  // For nested, the inner $(c) becomes d first, which makes the outer reference $(abd), and that
  // gives 1. A reference back to a key still being expanded counts as empty, so self yields x,
  // nothing, y. The star form joins the values of all keys starting with "p." in key order, A then
  // B, and leaves out q. A reference without its closing parenthesis stays as plain text.
  PropSetFile props = ReadProps(
      "c=d\nabd=1\nnested=$(ab$(c))\n"
      "ping=$(pong)\npong=$(ping)\nself=x$(self)y\n"
      "spaced=a b\nescaped=$(escape spaced)\n"
      "p.1=A\np.2=B\nq=Z\nstarred=$(star p.)\n"
      "scaled=$(scale 20)\nopen=$(c\nunknown=[$(nothing)]\nverb=$(frobnicate c)\n");
  struct Row {
    const char* key;
    const char* expanded;
  } rows[] = {
      {"nested", "1"},  {"ping", ""},    {"self", "xy"},    {"escaped", "a\\ b"}, {"starred", "AB"},
      {"scaled", "20"}, {"open", "$(c"}, {"unknown", "[]"}, {"verb", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(props.GetExpanded(row.key), row.expanded);
  }
  // ScaleFactor is a percentage: 20 * 150 / 100 = 30. Without it the number passes through
  // unchanged, as the row above expects. It is looked up at expansion, so setting it after the
  // text was read still counts.
  props.Set("ScaleFactor", "150");
  EXPECT_EQ(props.GetExpanded("scaled"), "30");
  EXPECT_EQ(props.Get("nested"), "$(ab$(c))") << "Get expands nothing";

  // Two hundred replacements at most: the references past them stay.
  std::string many;
  for (int i = 0; i < 250; ++i) many += "$(c)";
  props.Set("many", many.c_str());
  const std::string expanded = props.GetExpanded("many");
  // Each "$(c)" is four characters long. The first 200 turn into one d each, and the 50 left over
  // keep their 50 * 4 = 200 characters.
  EXPECT_EQ(expanded, std::string(200, 'd') + many.substr(0, 50 * 4));
}

TEST(PropSetFileText, NumbersParentsAndCopies) {
  PropSetFile parent = ReadProps("width=12px\nshared=parent\nonlyParent=3\nstar.a=pa\nstar.b=pb\n");
  PropSetFile child = ReadProps("shared=child\nstar.a=ca\nall=$(star star.)\nhuge=99999999999\n");
  // The parent is handed over by address and is declared first, so it outlives both child and
  // copy, whose lookups fall back to it.
  child.SetParent(&parent);
  EXPECT_EQ(child.Get("shared"), "child");
  EXPECT_EQ(child.Get("onlyParent"), "3");
  // star.a exists in both sets and the child's "ca" hides the parent's "pa"; star.b comes only
  // from the parent. Joined in key order this gives "ca" + "pb".
  EXPECT_EQ(child.GetExpanded("all"), "capb") << "the nearer set wins, in key order";
  // The digits at the start count and the rest is ignored, so "12px" from the parent reads as 12.
  // The default 7 is for a missing key only: a number too big for 32 bits stops at the largest int
  // instead.
  EXPECT_EQ(child.GetNumber("width", 7), 12);
  EXPECT_EQ(child.GetNumber("missing", 7), 7);
  EXPECT_EQ(child.GetNumber("huge", 7), 2147483647);

  PropSetFile copy;
  // Set before the assignment to show that assigning replaces the whole content and does not merge
  // the two sets.
  copy.Set("gone", "1");
  copy = child;
  EXPECT_EQ(copy.Get("gone"), "");
  EXPECT_EQ(copy.Get("onlyParent"), "3") << "the copy takes over the parent";
  PropSetFile& same = copy;  // assigned to itself, as a generic swap or sort may do
  // An assignment that cleared its target before copying would lose every key here, and "shared"
  // would come back empty.
  copy = same;
  EXPECT_EQ(copy.Get("shared"), "child");

  child.Set("", "ignored");
  // The two numbers are the lengths of key and value. Length 1 takes only "k" out of "k=v", and -1
  // measures the value up to its terminator.
  child.Set("k=v", "x", 1, -1);
  EXPECT_EQ(child.Get("k"), "x");
}

TEST(PropSetFileText, FamiliesMatchFilePatternsWithoutCase) {
  // A family key is a base such as "lexer." followed by file patterns separated by semicolons. The
  // pattern part may itself be a reference: $(patterns.py) stands for "*.py;*.pyw", so tool.PYW
  // finds python through the second pattern.
  PropSetFile props = ReadProps(
      "lexer.*.cpp;*.h=cpp\n"
      "patterns.py=*.py;*.pyw\nlexer.$(patterns.py)=python\n"
      "lexer.make*=make\n"
      "colour.kw=fore:#0000FF\nstyle.*.cpp=$(colour.kw),bold\n"
      "loop.*.c=a$(loop.)b\n");
  struct Row {
    const char* name;
    const char* fileName;
    const char* lexer;
  } rows[] = {
      {"an extension in capitals", "X.CPP", "cpp"},
      {"the second pattern", "y.h", "cpp"},
      {"no pattern", "y.c", ""},
      {"a code type", ".cpp", "cpp"},
      {"patterns through a reference", "tool.PYW", "python"},
      {"a pattern ending in a star", "Makefile", "make"},
      {"the empty name", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A star also matches nothing at all, which is why the bare code type ".cpp" fits "*.cpp". The
    // last test looks up its languages in this way.
    EXPECT_EQ(props.GetForFile("lexer.", row.fileName), row.lexer);
  }
  EXPECT_EQ(props.GetForFileExpanded("style.", "a.cpp"), "fore:#0000FF,bold");
  EXPECT_EQ(props.GetForFileExpanded("loop.", "a.c"), "ab") << "the key base itself is empty";

  // The same name, y.c, matched no pattern and gave "" in the table above; now the bare base key
  // serves as the fallback.
  props.Set("lexer.", "plain");
  EXPECT_EQ(props.GetForFile("lexer.", "y.c"), "plain") << "the key base answers any name";
}

TEST_F(PropSetFileTest, AFileIsReadWithoutItsMarkAnEmptyOrMissingOneIsNot) {
  PropSetFile props;
  // Set before any read, to show at the end that reading adds to the set and that a failed read
  // leaves it as it was.
  props.Set("kept", "1");
  // If the three mark bytes stayed in, they would become part of the first key and Get("first")
  // would find nothing. The literal is split after the mark because a hex escape takes every hex
  // digit that follows, and the f of "first" is one.
  EXPECT_TRUE(props.ReadFile(Write("marked.properties",
                                   "\xEF\xBB\xBF"
                                   "first=1\n")
                                 .c_str(),
                             {}));
  EXPECT_EQ(props.Get("first"), "1");
  EXPECT_FALSE(props.ReadFile(Write("empty.properties", "").c_str(), {}));
  EXPECT_FALSE(props.ReadFile(pt::FromNativePath(DataRootPath() + "/none.properties").c_str(), {}));
  EXPECT_FALSE(props.ReadFile(pt::FromNativePath(DataRootPath()).c_str(), {})) << "a folder";
  EXPECT_EQ(props.Get("kept"), "1");
}

TEST_F(PropSetFileTest, BrokenAndOversizedPropertiesGiveDefaults) {
  // A 10 MB value is dropped whole; the lines around it are read.
  std::string text = "before=1\nhuge=" + std::string(10 * 1024 * 1024, 'x') + "\nafter=2\n";
  // Three values that are well-formed lines but broken content: a colour with too few digits, one
  // with a letter that is no hex digit, and a size far beyond any integer.
  text += "edge.colour=#1\ncaret.fore=#12345G\nsize.style=size:1e30\n";
  PropSetFile props;
  // One dropped line does not fail the read; the call still reports success.
  ASSERT_TRUE(props.ReadFile(Write("bad.properties", text).c_str(), {}));
  EXPECT_EQ(props.Get("before"), "1");
  EXPECT_EQ(props.Get("after"), "2");
  EXPECT_EQ(props.Get("huge"), "");
  // A colour that cannot be parsed gives the caller's fallback. The two calls pass different
  // fallbacks, so a fixed result could not satisfy both.
  EXPECT_EQ(ColourFromText(props.GetExpanded("edge.colour").c_str(), 0xDADAFF), 0xDADAFFu);
  EXPECT_EQ(ColourFromText(props.GetExpanded("caret.fore").c_str(), 0), 0u);
  const StyleSpec huge(props.GetExpanded("size.style").c_str());
  EXPECT_EQ(huge.specified, kStyleSpecSize);
  EXPECT_GT(huge.size, 0) << "a size past the 32-bit range ends at its edge";

  // References that double the text stop before it grows past the limit.
  PropSetFile doubling;
  std::string chunk(64 * 1024, 'y');
  doubling.Set("v0", chunk.c_str());
  // v1 becomes "$(v0)$(v0)", v2 "$(v1)$(v1)" and so on. Replaced in full, v8 would hold 64 KiB *
  // 256 = 16 MiB. Only the upper bound is checked, not where the text is cut.
  for (int i = 1; i <= 8; ++i) {
    const std::string ref = "$(v" + std::to_string(i - 1) + ")";
    doubling.Set(("v" + std::to_string(i)).c_str(), (ref + ref).c_str());
  }
  EXPECT_LE(doubling.GetExpanded("v8").size(), kPropSetMaxExpanded);
}

TEST_F(PropSetFileTest, TheStagedPropertyFileDefinesTheThreeLanguages) {
  // Where the download window unpacks the property file, the editor reads it.
  const Vrel::CStringW folder = GetUserDataDir();
  ASSERT_FALSE(folder.IsEmpty());
  // The file name is appended directly below, so the folder has to end in a backslash.
  ASSERT_EQ(folder.Right(1), u"\\");
  // Binary mode keeps the line ends as they are stored, so the parser sees the same bytes the
  // staged file has.
  std::ifstream in(pt::test::SourceDir() + "/sim/data/files/Embedded.properties", std::ios::binary);
  ASSERT_TRUE(in);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  ASSERT_TRUE(pt::testing::WriteBytes(
      pt::ToNativePath(std::u16string(folder.GetString()) + u"Embedded.properties"), bytes));

  PropSetFile props;
  // Has to be set before the read for the lines under the PLAT_WIN condition to apply. The second
  // set at the end of this test skips this step and gets no font.base.
  props.Set("PLAT_WIN", "1");
  ASSERT_TRUE(
      props.ReadFile((std::u16string(folder.GetString()) + u"Embedded.properties").c_str(), {}));
  struct Row {
    const char* codeType;
    const char* lexer;
    const char* keyword;
    int keywordStyle;
  } rows[] = {
      {".txt", "", nullptr, 0}, {".cpp", "cpp", "constexpr", 5}, {".py", "python", "lambda", 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.codeType);
    EXPECT_EQ(props.GetForFileExpanded("lexer.", row.codeType), row.lexer);
    const std::string keywords = props.GetForFileExpanded("keywords.", row.codeType);
    // Plain text has no lexer and no keywords. The style key below would have no lexer name to be
    // built from, so the row ends here.
    if (!row.keyword) {
      EXPECT_EQ(keywords, "");
      continue;
    }
    // Blanks around both the list and the word make this a whole-word search that also works at
    // either end of the list. Had joining lines swallowed the blank between two words, they would
    // run together and the word would not be found.
    EXPECT_NE((" " + keywords + " ").find(std::string(" ") + row.keyword + " "), std::string::npos)
        << "joined lines keep the words apart";
    const std::string key = std::string("style.") + row.lexer + "." + IntToText(row.keywordStyle);
    const StyleSpec style(props.GetExpanded(key.c_str()).c_str());
    EXPECT_EQ(style.weight, 700);
    // The mask looks only at colour and weight, so the file may specify more for this style
    // without failing the test.
    EXPECT_EQ(style.specified & (kStyleSpecFore | kStyleSpecWeight),
              kStyleSpecFore | kStyleSpecWeight);
  }
  // The star is a literal part of this key: GetExpanded looks up the exact name and matches no
  // patterns.
  const StyleSpec defaults(props.GetExpanded("style.*.32").c_str());
  EXPECT_EQ(defaults.font, "Consolas") << "the platform's fonts apply";
  EXPECT_EQ(ColourFromText(props.GetExpanded("edge.colour").c_str(), 0), 0xDADAFFu);
  // The default of 0 differs from the expected 1, so the 1 can only come from the file.
  EXPECT_EQ(props.GetNumber("indent.python.colon", 0), 1);

  PropSetFile elsewhere;
  ASSERT_TRUE(elsewhere.ReadFile(
      (std::u16string(folder.GetString()) + u"Embedded.properties").c_str(), {}));
  EXPECT_EQ(elsewhere.Get("font.base"), "") << "the platform's lines apply only under PLAT_WIN";
}
