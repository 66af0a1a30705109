// Backend file names lose every right-to-left override mark, and a name that is nothing but
// its extension shows as nothing.

#include <gtest/gtest.h>

#include "chat/input/ChatFileNames.h"
#include "support/platform/StringPrinters.h"
#include "win32/Utf.h"

namespace {

constexpr char kMark[] = "\xE2\x80\xAE";

TEST(StripSequenceFromFileNameTest, RemovesTheSequenceAndBareExtensions) {
  struct Row {
    const char* name;
    const char16_t* input;
    const char* sequence;
    const char16_t* expected;
  };
  const Row rows[] = {
      {"empty", u"", kMark, u""},
      {"null sequence keeps the name", u"a.txt", nullptr, u"a.txt"},
      {"no mark", u"report.pdf", kMark, u"report.pdf"},
      {"one mark", u"invoice\u202Efdp.exe", kMark, u"invoicefdp.exe"},
      {"marks everywhere", u"\u202Ea\u202E\u202Eb.txt\u202E", kMark, u"ab.txt"},
      {"only the extension", u".txt", kMark, u""},
      {"a mark before the extension", u"\u202E.txt", kMark, u""},
      {"only the mark", u"\u202E", kMark, u""},
      {"no extension", u"README", kMark, u"README"},
      {"two dots keep a name", u"..txt", kMark, u"..txt"},
      {"a dot inside the name", u"a.b.c", kMark, u"a.b.c"},
      {"other text is kept", u"\u00E9t\u00E9 \U0001F600.png", kMark,
       u"\u00E9t\u00E9 \U0001F600.png"},
      {"a path whose file part is an extension", u"C:\\dir\\.txt", kMark, u""},
      {"a lone high surrogate is kept as it is", u"a\xD800\u202Eb.txt", kMark,
       u"a\xD800"
       u"b.txt"},
      {"a lone low surrogate is kept as it is", u"\xDC00\u202E.png", kMark, u"\xDC00.png"},
      {"a mark between the halves of a pair joins them", u"x\xD83D\u202E\xDE00.png", kMark,
       u"x\U0001F600.png"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW result(u"stale");
    const Vrel::CStringW& answer = StripSequenceFromFileName(result, row.input, row.sequence);
    EXPECT_EQ(&answer, &result);
    EXPECT_EQ(result, row.expected) << pt::Utf16ToUtf8(result.View());
  }
}

TEST(StripSequenceFromFileNameTest, ARemovalThatJoinsANewSequenceIsRemovedToo) {
  // Taking one occurrence out can join the bytes around it into a new one.
  Vrel::CStringW ab;
  StripSequenceFromFileName(ab, u"aXYXYbY", "XY");
  EXPECT_EQ(ab, u"abY");
  Vrel::CStringW joined;
  StripSequenceFromFileName(joined, u"aXXYYb", "XY");
  EXPECT_EQ(joined, u"ab") << "XXYY loses its inner XY, then the XY it leaves";
}

TEST(StripSequenceFromFileNameTest, HostileLongNamesAreCleanedWhole) {
  // A name from outside may hold any number of marks, and nest them so that every removal
  // joins the next; all of them go.
  const size_t count = 200000;
  std::u16string marks = u"a";
  for (size_t i = 0; i < count; ++i) marks += u"\u202E";
  marks += u"b.txt";
  Vrel::CStringW result;
  StripSequenceFromFileName(result, marks.c_str(), kMark);
  EXPECT_EQ(result, u"ab.txt");
  const std::u16string nested =
      u"a" + std::u16string(count, u'X') + std::u16string(count, u'Y') + u"b.txt";
  StripSequenceFromFileName(result, nested.c_str(), "XY");
  EXPECT_EQ(result, u"ab.txt");
}

TEST(StripSequenceFromFileNameTest, NullName) {
  Vrel::CStringW result(u"stale");
  StripSequenceFromFileName(result, nullptr, kMark);
  EXPECT_TRUE(result.IsEmpty());
}

TEST(SafeFileLeafTest, ANameFromOutsideStaysInsideItsFolder) {
  struct Row {
    const char* name;
    const char16_t* input;
    const char16_t* expected;
  };
  const Row rows[] = {
      {"a plain name", u"cat.png", u"cat.png"},
      {"parent steps climb nowhere", u"..\\..\\x.png", u"x.png"},
      {"a full path keeps its last part", u"C:\\x.png", u"x.png"},
      {"forward slashes count too", u"a/b/c.gif", u"c.gif"},
      {"a drive colon", u"a:b", u"image"},
      {"empty", u"", u"image"},
      {"a parent step alone", u"..", u"image"},
      {"the current folder", u"dir\\.", u"image"},
      {"a trailing separator", u"dir\\", u"image"},
      {"a control character", u"x\x01.png", u"image"},
      {"a device name", u"CON", u"image"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SafeFileLeaf(Vrel::CStringW(row.input), u"image"), row.expected);
  }
}

}  // namespace

namespace {

TEST(StripDirectionMarksFromFileNameTest, EveryOverrideEmbeddingAndIsolateMarkGoes) {
  struct Row {
    const char* name;
    const char16_t* input;
    const char16_t* expected;
  };
  const Row rows[] = {
      {"a right-to-left override", u"invoice\u202Efdp.exe", u"invoicefdp.exe"},
      {"embeddings and overrides", u"a\u202Ab\u202Bc\u202Cd\u202De.txt", u"abcde.txt"},
      {"isolates", u"\u2066a\u2067b\u2068c\u2069.png", u"abc.png"},
      {"neighbours of the marks stay", u"a\u2029\u202F\u2065\u206A.txt",
       u"a\u2029\u202F\u2065\u206A.txt"},
      {"marks and an extension", u"\u202E\u2067.txt", u""},
      {"marks alone", u"\u202A\u2066\u2069", u""},
      {"empty", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW result(u"stale");
    EXPECT_EQ(&StripDirectionMarksFromFileName(result, row.input), &result);
    EXPECT_EQ(result, row.expected) << pt::Utf16ToUtf8(result.View());
  }
}

TEST(MaskEmailAddressTest, KeepsOneOrTwoCharactersOfAValidAddress) {
  struct Row {
    const char16_t* address;
    const char16_t* masked;
  };
  const Row rows[] = {
      {u"ab@example.com", u"ab**@**"}, {u"abcdef@example.com", u"ab**@**"},
      {u"a@example.com", u"a**@**"},   {u"not an address", u""},
      {u"@example.com", u""},          {u"", u""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(MaskEmailAddress(row.address), row.masked) << pt::Utf16ToUtf8(row.address);
}

}  // namespace
