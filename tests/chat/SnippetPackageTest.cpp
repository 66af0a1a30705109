// Building a code-snippet package: the part names a title gives, the editor's text saved and
// loaded back, the archive of the parts in their order, the removal of a package's work
// folder (and of nothing else), the draft file's path and the check of a stored one, and the
// guarded file deletion.
#include "chat/input/snippet/SnippetPackage.h"

#include <gtest/gtest.h>
#include <unzip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chat/SourceCodeEditFixture.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/ZipExtract.h"
#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/SnippetDescription.h"
#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace {

namespace fs = std::filesystem;
using pt::test::SourceCodeEditFixture;
using Strings = std::vector<std::string>;

// Binary mode keeps carriage returns, so saved text is compared byte for byte. A file that cannot
// be opened also reads as an empty string, so a test for an empty file has to check that the file
// exists as well.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path Native(const Vrel::CStringW& path) { return pt::ToNativePath(path.GetString()); }

std::string Utf8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

// The entry names of the archive, in the order they were added.
Strings EntryNames(const Vrel::CStringW& zipPath) {
  Strings names;
  // An archive that will not open gives an empty list, which then fails the comparison with the
  // expected names.
  unzFile zip = OpenZipArchive(Utf8(zipPath));
  if (!zip) return names;
  // unzGoToNextFile answers UNZ_END_OF_LIST_OF_FILE after the last entry, and that or any other
  // error ends the walk.
  for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
    // The buffer is zeroed for each entry because the result of the next call is not checked: a
    // failed read then gives an empty name, not the name of the entry before.
    char name[kZipEntryNameBuffer] = {};
    unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
    names.emplace_back(name);
  }
  unzClose(zip);
  return names;
}

// The cleaned title is the stem of every part. The source adds the code's extension and the
// package adds .zip to that, while the properties, html and rtf parts put their own ending
// straight on the stem: "deploy" with ".py" gives deploy.py and deploy.py.zip, but deploy._rtf.
TEST(SnippetPackagePathsTest, ThePartsAreNamedAfterTheTitleMadeAFileName) {
  struct Row {
    const char16_t* title;
    const char16_t* extension;
    const char* source;
    const char* rtf;
    const char* package;
  };
  const Row rows[] = {
      {.title = u"deploy",
       .extension = u".py",
       .source = "deploy.py",
       .rtf = "deploy._rtf",
       .package = "deploy.py.zip"},
      // No title: the untitled text names the files.
      {.title = u"",
       .extension = u".py",
       .source = "Untitled.py",
       .rtf = "Untitled._rtf",
       .package = "Untitled.py.zip"},
      // A device name would open the device, not a file.
      {.title = u"CON",
       .extension = u".c",
       .source = "CON_.c",
       .rtf = "CON_._rtf",
       .package = "CON_.c.zip"},
      {.title = u"a:b",
       .extension = u".sh",
       .source = "a-b.sh",
       .rtf = "a-b._rtf",
       .package = "a-b.sh.zip"},
      // An extension that is no plain ending is left out, never a step out of the folder.
      {.title = u"x",
       .extension = u"\\..\\..\\evil",
       .source = "x",
       .rtf = "x._rtf",
       .package = "x.zip"},
      {.title = u"x", .extension = u".", .source = "x", .rtf = "x._rtf", .package = "x.zip"},
      {.title = u"x", .extension = u"", .source = "x", .rtf = "x._rtf", .package = "x.zip"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.title));
    // The paths are compared as text; the test creates nothing at C:\w.
    const SnippetPackagePaths paths = MakeSnippetPackagePaths(u"C:\\w", row.title, row.extension);
    EXPECT_EQ(Utf8(paths.source), std::string("C:\\w\\") + row.source);
    EXPECT_EQ(Utf8(paths.rtf), std::string("C:\\w\\") + row.rtf);
    EXPECT_EQ(Utf8(paths.package), std::string("C:\\w\\") + row.package);
  }
  // These two endings do not depend on the extension, so one title is enough for them.
  const SnippetPackagePaths paths = MakeSnippetPackagePaths(u"C:\\w", u"t", u".py");
  EXPECT_EQ(Utf8(paths.properties), "C:\\w\\t._properties");
  EXPECT_EQ(Utf8(paths.html), "C:\\w\\t._html");
  // Without a work folder there is no path at all, never one at a drive's root.
  const SnippetPackagePaths none = MakeSnippetPackagePaths(u"", u"t", u".py");
  for (const Vrel::CStringW* path :
       {&none.source, &none.properties, &none.html, &none.rtf, &none.package})
    EXPECT_TRUE(path->IsEmpty());
}

class SnippetPackageBuildTest : public SourceCodeEditFixture {
 protected:
  // The manager is dereferenced unchecked, which relies on the fixture's SetUp having signed in
  // the module first.
  CChatDataManager& Data() { return *GetChatDataManager(); }
  IAppUtility* Utility() { return &Host().App().Utility(); }
};

TEST_F(SnippetPackageBuildTest, ThePartsAreWrittenZippedInOrderAndTheTextLoadsBack) {
  CSourceCodeEdit* edit = AddEditor();
  // CRLF, bare LF and a tab are mixed on purpose: a save or load that translated line ends or
  // indentation would change these bytes.
  const std::string text = "import os\r\nprint(os.name)\n\tdone = 1\n";
  SetText(edit, text);
  const Vrel::CStringW folder = Data().MakeCodeSnippetWorkDir();
  // An empty folder would make every path below empty, so the test stops here.
  ASSERT_FALSE(folder.IsEmpty());
  const SnippetPackagePaths paths = MakeSnippetPackagePaths(folder, u"deploy", u".py");

  EXPECT_TRUE(SaveEditorText(edit, paths.source));
  EXPECT_EQ(Bytes(Native(paths.source)), text);
  CodeSnippetDescription description;
  description.description = kSnippetOriginTag;
  description.type = u"Python";
  // The three line ends make four lines, counting the empty one after the last.
  description.totalLines = 4;
  EXPECT_TRUE(WriteSnippetDescription(paths.properties, description));
  // The keys come out in alphabetical order, not in the order assigned above, on a single line
  // that ends with a newline.
  EXPECT_EQ(Bytes(Native(paths.properties)),
            "{\"description\":\"From=Win\",\"total_lines\":4,\"type\":\"Python\"}\n");
  // Each temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the archive reads it.
  std::ofstream(Native(paths.html)) << "<html/>";
  std::ofstream(Native(paths.rtf)) << "{\\rtf1}";

  EXPECT_TRUE(ZipSnippetPackage(Utility(), paths));
  // Entries carry bare file names without the work folder, in the order source, properties, html,
  // rtf.
  EXPECT_EQ(EntryNames(paths.package),
            (Strings{"deploy.py", "deploy._properties", "deploy._html", "deploy._rtf"}));
  EXPECT_EQ(Host().App().Utility().OpenZipCount(), 0u);

  // The editor gets a different text first, or a load that did nothing would still pass.
  SetText(edit, "other");
  EXPECT_TRUE(LoadEditorText(*edit, paths.source));
  EXPECT_EQ(Text(edit), text);
}

TEST_F(SnippetPackageBuildTest, AFailedPartFailsTheBuildButTheOthersAreStillAdded) {
  const Vrel::CStringW folder = Data().MakeCodeSnippetWorkDir();
  const SnippetPackagePaths paths = MakeSnippetPackagePaths(folder, u"", u".sh");
  std::ofstream(Native(paths.source)) << "ls";
  std::ofstream(Native(paths.properties)) << "{}";
  std::ofstream(Native(paths.rtf)) << "{\\rtf1}";
  // The html part was not written, so adding it fails. The rtf part comes after it in the order,
  // and its presence below shows that the build goes on past the gap and reports the failure at
  // the end.
  EXPECT_FALSE(ZipSnippetPackage(Utility(), paths));
  EXPECT_EQ(EntryNames(paths.package),
            (Strings{"Untitled.sh", "Untitled._properties", "Untitled._rtf"}));
  EXPECT_EQ(Host().App().Utility().OpenZipCount(), 0u);

  // Without the utility object or an editor nothing is written, and nothing answers success.
  const SnippetPackagePaths other = MakeSnippetPackagePaths(folder, u"other", u".sh");
  // The stem "other" has not been written to so far, so the existence checks below cannot be
  // misled by the archive built above.
  EXPECT_FALSE(ZipSnippetPackage(nullptr, other));
  EXPECT_FALSE(ZipSnippetPackage(Utility(), MakeSnippetPackagePaths(u"", u"t", u".sh")));
  EXPECT_FALSE(SaveEditorText(nullptr, other.source));
  EXPECT_FALSE(fs::exists(Native(other.package)));
  EXPECT_FALSE(fs::exists(Native(other.source)));
  // A path that is a folder cannot take the text.
  CSourceCodeEdit* edit = AddEditor();
  SetText(edit, "x");
  EXPECT_FALSE(SaveEditorText(edit, folder));
  EXPECT_FALSE(WriteSnippetDescription(folder, CodeSnippetDescription{}));
  // An empty text is an empty file.
  SetText(edit, "");
  EXPECT_TRUE(SaveEditorText(edit, other.source));
  // Bytes gives "" for a missing file too, so existence is checked separately.
  EXPECT_TRUE(fs::exists(Native(other.source)));
  EXPECT_EQ(Bytes(Native(other.source)), "");
}

TEST_F(SnippetPackageBuildTest, ARebuildRemovesOnlyTheOldWorkFolder) {
  const Vrel::CStringW first = Data().MakeCodeSnippetWorkDir();
  const SnippetPackagePaths old = MakeSnippetPackagePaths(first, u"deploy", u".py");
  std::ofstream(Native(old.source)) << "v1";
  fs::create_directories(Native(first) / "nested");
  std::ofstream(Native(first) / "nested" / "x") << "x";
  const Vrel::CStringW second = Data().MakeCodeSnippetWorkDir();
  std::ofstream(Native(second) / "keep") << "k";

  // The function takes the package's path and removes the folder that holds it, nested folders
  // included. The package itself was not built here, so the path alone is enough.
  EXPECT_TRUE(RemoveSnippetPackageDir(old.package));
  EXPECT_FALSE(fs::exists(Native(first)));
  // The sibling work folder and the common parent have to survive, since other packages may still
  // lie there.
  EXPECT_TRUE(fs::exists(Native(second) / "keep"));
  EXPECT_TRUE(fs::is_directory(Native(Data().GetCodeSnippetFolder())));
}

// The removal is recursive, so a path is accepted just when its folder is a direct child of the
// snippet folder. The targets are created first, which means a refusal cannot come from a folder
// that is missing.
TEST_F(SnippetPackageBuildTest, NoFolderOutsideTheSnippetWorkFoldersIsRemoved) {
  const Vrel::CStringW snippets = Data().GetCodeSnippetFolder();
  const Vrel::CStringW user = Data().GetSignedInUserFolder();
  const Vrel::CStringW work = Data().MakeCodeSnippetWorkDir();
  fs::create_directories(Native(work) / "sub");
  std::ofstream(Native(user) / "client.config") << "[x]";
  fs::create_directories(pt::DataRoot() + "/elsewhere");
  const std::u16string elsewhere = pt::FromNativePath(pt::DataRoot() + "/elsewhere");
  const Vrel::CStringW rows[] = {
      snippets + u"\\x.zip",      // the snippet folder itself
      user + u"\\x.zip",          // the user's own folder
      work + u"\\..\\..\\x.zip",  // a climb out of a work folder
      work + u"\\sub\\x.zip",     // a folder inside a work folder
      Vrel::CStringW(elsewhere.c_str()) + u"\\x.zip",
      u"x.zip",
      u"",
  };
  for (const Vrel::CStringW& row : rows) {
    SCOPED_TRACE(Utf8(row));
    EXPECT_FALSE(RemoveSnippetPackageDir(row));
  }
  // The return value would not show a partial deletion, so the contents are checked too.
  EXPECT_TRUE(fs::is_directory(Native(work) / "sub"));
  EXPECT_TRUE(fs::exists(Native(user) / "client.config"));
  EXPECT_TRUE(fs::is_directory(pt::DataRoot() + "/elsewhere"));
}

TEST_F(SnippetPackageBuildTest, TheDraftLiesInTheUsersFolderAndOnlySuchAPathPassesAsOne) {
  const Vrel::CStringW user = Data().GetSignedInUserFolder();
  ASSERT_FALSE(user.IsEmpty());
  // A draft keeps the code's extension before its own ending, and the title is cleaned as for a
  // package: "NUL" becomes NUL_.
  EXPECT_EQ(MakeSnippetDraftPath(u"", u".py"), user + u"\\Untitled.py.codesnippettmp");
  EXPECT_EQ(MakeSnippetDraftPath(u"deploy", u".py"), user + u"\\deploy.py.codesnippettmp");
  EXPECT_EQ(MakeSnippetDraftPath(u"NUL", u".c"), user + u"\\NUL_.c.codesnippettmp");

  struct Row {
    Vrel::CStringW path;
    bool draft;
  };
  // A draft must be a direct child of the user's folder, with a name before the ending, whose case
  // does not matter. The row with user + "x" begins with the same characters as the user's folder
  // but names its sibling, so a bare prefix comparison would wrongly accept it.
  const Row rows[] = {
      {MakeSnippetDraftPath(u"deploy", u".py"), true},
      {user + u"\\A.SH.CODESNIPPETTMP", true},
      {u"C:\\x\\client.config", false},
      {user + u"\\client.config", false},
      {user + u"\\.codesnippettmp", false},
      {user + u"\\sub\\a.codesnippettmp", false},
      {user + u"\\..\\a.codesnippettmp", false},
      {user + u"\\..\\other\\a.codesnippettmp", false},
      {user + u"x\\a.codesnippettmp", false},
      {u"C:\\x\\a.codesnippettmp", false},
      {u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Utf8(row.path));
    EXPECT_EQ(IsSnippetDraftPath(row.path), row.draft);
  }
}

TEST_F(SnippetPackageBuildTest, SafeDeleteFileDeletesOnlyAPlainFullPath) {
  const fs::path folder = folderA / "deletions";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "kept") << "k";
  std::ofstream(folder / "gone") << "g";
  const std::u16string base = pt::FromNativePath(folder.string());
  // Several of these spellings lead to the existing file "kept", so it is the form of the path
  // that is refused, not a missing target. The folder "sub" exists for the same reason.
  for (const std::u16string& refused :
       {std::u16string(), base + u"\\sub\\..\\kept", std::u16string(u"kept"),
        base + u"\\kept:stream", base + u"\\.\\kept"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(refused));
    EXPECT_EQ(SafeDeleteFile(refused.c_str()), FALSE);
  }
  // A std::u16string cannot hold a null pointer, so this case stands outside the loop.
  EXPECT_EQ(SafeDeleteFile(nullptr), FALSE);
  EXPECT_TRUE(fs::exists(folder / "kept"));
  // A BOOL success is any non-zero value, hence the comparison with FALSE and not with TRUE.
  EXPECT_NE(SafeDeleteFile((base + u"\\gone").c_str()), FALSE);
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

}  // namespace
