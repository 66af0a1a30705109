// The pieces a snippet row reads a package with: the description reader (remote JSON), the
// extension finder and the endings a package's entries may have.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "chat/input/snippet/SnippetDescription.h"
#include "chat/input/snippet/SnippetPackage.h"
#include "chat/threads/MsgCheckInfo.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace snippet_parts_test {

// A member of the wrong kind or range leaves its field as it was and does not stop the others:
// "total_lines":"x" keeps 7 while "type":"Go" is taken. The count must fit 32 unsigned bits.
// 4294967295 is accepted, but -1 and 1099511627776 are not, where a plain conversion would have
// turned them into 4294967295 and 0.
TEST(SnippetDescriptionTest, MembersAreTakenOnlyWithTheirKinds) {
  struct Row {
    const char* name;
    std::string json;
    bool parsed;
    const char16_t* type;
    uint32_t lines;
  };
  // The record starts as {"keep", 7} in each row.
  const Row rows[] = {
      {.name = "all members",
       .json = R"({"description":"From=Win","total_lines":12,"type":"Shell"})",
       .parsed = true,
       .type = u"Shell",
       .lines = 12},
      {.name = "negative count",
       .json = R"({"total_lines":-3,"type":"C"})",
       .parsed = true,
       .type = u"C",
       .lines = 7},
      {.name = "count past 32 bits",
       .json = R"({"total_lines":1099511627776})",
       .parsed = true,
       .type = u"keep",
       .lines = 7},
      {.name = "count as text",
       .json = R"({"total_lines":"40"})",
       .parsed = true,
       .type = u"keep",
       .lines = 7},
      {.name = "count as a word",
       .json = R"({"total_lines":"x","type":"Go"})",
       .parsed = true,
       .type = u"Go",
       .lines = 7},
      {.name = "count missing",
       .json = R"({"description":"From=Win","type":"Go"})",
       .parsed = true,
       .type = u"Go",
       .lines = 7},
      {.name = "count of minus one",
       .json = R"({"total_lines":-1})",
       .parsed = true,
       .type = u"keep",
       .lines = 7},
      {.name = "type not a string",
       .json = R"({"type":5,"total_lines":4294967295})",
       .parsed = true,
       .type = u"keep",
       .lines = 4294967295u},
      {.name = "type with a NUL",
       .json = R"({"type":"a\u0000b"})",
       .parsed = true,
       .type = u"keep",
       .lines = 7},
      {.name = "an array", .json = "[1,2]", .parsed = true, .type = u"keep", .lines = 7},
      {.name = "not JSON", .json = "total_lines=12", .parsed = false, .type = u"keep", .lines = 7},
      {.name = "empty", .json = "", .parsed = false, .type = u"keep", .lines = 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new record with known values for each row, so an untouched field can be told from one that
    // was set to empty or 0.
    CodeSnippetDescription description;
    description.type = u"keep";
    description.totalLines = 7;
    // The result says whether the text was JSON, not whether a member was found: the array "[1,2]"
    // gives true and changes nothing.
    EXPECT_EQ(ParseSnippetDescription(row.json.data(), row.json.size(), description), row.parsed);
    EXPECT_EQ(description.type, Vrel::CStringW(row.type));
    EXPECT_EQ(description.totalLines, row.lines);
  }
}

TEST(SnippetDescriptionTest, TheCompactFormReadsBackAsItWasWritten) {
  CodeSnippetDescription written;
  written.description = u"From=Win";
  // Quotes and a backslash need escaping in JSON, and the last character lies past U+FFFF, so it
  // is two UTF-16 units that must come back as the same pair.
  written.type = u"C\u00e9 \"quoted\" \\ \U0001F600";
  written.totalLines = 4294967295u;
  const std::string text = RenderSnippetDescription(written);
  // Searching backwards from position 0 can match only there, so this checks how the text starts:
  // a fixed order of members, no blanks between them and the largest count without a sign.
  EXPECT_EQ(text.rfind("{\"description\":\"From=Win\",\"total_lines\":4294967295,\"type\":", 0),
            0u);
  EXPECT_EQ(text.back(), '\n');
  // The first line end is also the last character, so the whole description is on one line.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
  // Read into a new record, so the equal fields below can only have come from the text.
  CodeSnippetDescription read;
  EXPECT_TRUE(ParseSnippetDescription(text.data(), text.size(), read));
  EXPECT_EQ(read.description, written.description);
  EXPECT_EQ(read.type, written.type);
  EXPECT_EQ(read.totalLines, written.totalLines);
}

TEST(SnippetDescriptionTest, TheFileIsReadReadOnlyAndAHugeOneIsRefused) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ptui-snippet-desc";
  std::filesystem::create_directories(folder);
  const std::filesystem::path small = folder / "a._properties";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read.
  std::ofstream(small, std::ios::binary) << R"({"type":"Shell","total_lines":3})";
  // With write permission gone, opening the file for reading and writing could fail, so the reader
  // has to ask for reading alone.
  std::filesystem::permissions(small, std::filesystem::perms::owner_read);
  CodeSnippetDescription description;
  EXPECT_TRUE(ReadSnippetDescription(pt::FromNativePath(small.string()).c_str(), description));
  EXPECT_EQ(description.totalLines, 3u);

  const std::filesystem::path huge = folder / "b._properties";
  // Ten megabytes of blanks before "{}" are still valid JSON, so the refusal is due to the size
  // and not to the content.
  std::ofstream(huge, std::ios::binary) << std::string(10 << 20, ' ') << "{}";
  EXPECT_FALSE(ReadSnippetDescription(pt::FromNativePath(huge.string()).c_str(), description));
  EXPECT_FALSE(ReadSnippetDescription(u"C:\\no\\such._properties", description));
  // Gives the permissions back before the folder is removed, since a read-only file cannot be
  // deleted on every platform.
  std::filesystem::permissions(small, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(folder);
}

// A dot before a separator belongs to a folder, so "a.b\name" has no extension with either kind of
// slash. A leading dot does count: ".profile" gives "profile". For "name." the result is "." or
// empty, depending on includeDot.
TEST(FileExtensionTest, TheLastDotBeforeAnySeparator) {
  struct Row {
    const char16_t* path;
    bool includeDot;
    const char16_t* extension;
  };
  const Row rows[] = {
      {u"launch.sh.zip", true, u".zip"},
      {u"launch.sh.zip", false, u"zip"},
      {u"a.b\\name", true, u""},
      {u"dir.x/name", false, u""},
      {u"name.", true, u"."},
      {u"name.", false, u""},
      {u".profile", false, u"profile"},
      {u"plain", true, u""},
      {u"", true, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.path));
    // The range that comes back points into this string, so it has to outlive the checks below.
    const std::u16string path(row.path);
    WideRange out;
    FindFileExtension({path.data(), path.data() + path.size()}, out, row.includeDot);
    EXPECT_EQ(std::u16string(out.begin, out.end), row.extension);
    // The range ends at the path's end even when there is no extension; it is then empty but still
    // points into the path.
    EXPECT_EQ(out.end, path.data() + path.size());
  }
}

TEST(SnippetPackageTest, AnEmptySourceExtensionIsNoAllowedEnding) {
  EXPECT_EQ(SnippetPackageEndings(u".sh").size(), 4u);
  // One ending fewer than for ".sh": the source file's own drops out. An empty string is a suffix
  // of any name, so keeping it as an ending would let any entry through.
  const std::vector<Vrel::CStringW> endings = SnippetPackageEndings(Vrel::CStringW());
  ASSERT_EQ(endings.size(), 3u);
  for (const Vrel::CStringW& ending : endings) EXPECT_FALSE(ending.IsEmpty());
}

// The name goes into the archive as given, which lets a row store "../x.sh" or two names that
// differ in case alone.
struct PackageEntry {
  std::string name;
  std::string bytes;
};

// A package of the entries in order; with lieAbout, the first entry's header claims 10 bytes.
std::string PackageOf(const std::filesystem::path& path, const std::vector<PackageEntry>& entries,
                      bool lieAbout = false) {
  zipFile zip = zipOpen(path.string().c_str(), APPEND_STATUS_CREATE);
  for (const PackageEntry& entry : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
    zipCloseFileInZip(zip);
  }
  // Closing writes the central directory, so the bytes are read back only after this.
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (lieAbout) {
    const char claimed[4] = {10, 0, 0, 0};
    // The first local header starts at byte 0 and holds the uncompressed size at offset 22, as
    // four bytes with the lowest first. Replacing four bytes by four keeps the archive's other
    // offsets valid.
    bytes.replace(22, 4, claimed, 4);
    const size_t central = bytes.find("PK\x01\x02");
    // The central directory repeats the size at offset 24 of its entry. Both places are changed so
    // that they agree on the 10 bytes and only the data contradicts them.
    if (central != std::string::npos) bytes.replace(central + 24, 4, claimed, 4);
    std::ofstream(path, std::ios::binary) << bytes;
  }
  return bytes;
}

TEST(SnippetPackageTest, ABadPackageUnpacksNothingOutsideItsFolder) {
  // Far more than the 10 bytes claimed, so unpacking meets the contradiction while it is writing
  // the file.
  const std::string big(100 * 1024, 'A');
  struct Row {
    const char* name;
    std::vector<PackageEntry> entries;
    bool lie;
    bool unpacked;
  };
  // Each refused row breaks one rule. The five entries all have allowed endings, so their number
  // is what counts against them, and "a.sh" beside "A.SH" shows that names are compared without
  // regard to case.
  const Row rows[] = {
      {"the four parts",
       {{"a.sh", "echo"}, {"a._properties", "{}"}, {"a._html", "h"}, {"a._rtf", "r"}},
       false,
       true},
      {"five entries",
       {{"a.sh", "1"}, {"a._properties", "2"}, {"a._html", "3"}, {"a._rtf", "4"}, {"b.sh", "5"}},
       false,
       false},
      {"a name that climbs", {{"../x.sh", "up"}}, false, false},
      {"two entries of one name", {{"a.sh", "one"}, {"A.SH", "two"}}, false, false},
      {"another ending", {{"a.exe", "x"}}, false, false},
      {"a lying entry size", {{"big.sh", big}}, true, false},
  };
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "ptui-snippet-pkg";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Leftovers of the previous row would be counted as files outside the folder, so each row
    // starts with an empty root.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "out");
    PackageOf(root / "p.sh.zip", row.entries, row.lie);
    EXPECT_EQ(UnpackSnippetPackage(pt::FromNativePath((root / "p.sh.zip").string()).c_str(),
                                   pt::FromNativePath((root / "out").string()).c_str(), u".sh"),
              row.unpacked);
    int outside = 0;
    // Looks at the root's direct entries, where only the archive and the output folder belong.
    for (const auto& entry : std::filesystem::directory_iterator(root))
      if (entry.path().filename() != "out" && entry.path().filename() != "p.sh.zip") ++outside;
    EXPECT_EQ(outside, 0);
    // From "out", the name "../x.sh" would land exactly here.
    EXPECT_FALSE(std::filesystem::exists(root / "x.sh"));
    if (row.lie) {
      EXPECT_FALSE(std::filesystem::exists(root / "out" / "big.sh")) << "the partial file goes";
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace snippet_parts_test
