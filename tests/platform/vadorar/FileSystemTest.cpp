// Whole-file reads of the common library: every byte of the file, NULs included; nothing for
// a missing file, a folder or an empty path.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

using VrelFsReadTest = pt::test::FreshDataRoot;

TEST_F(VrelFsReadTest, ReadsEveryByteOrNothing) {
  const std::string content("ab\0cd\xff", 6);
  std::ofstream(DataRootPath() + "/blob.bin", std::ios::binary) << content;
  std::ofstream(DataRootPath() + "/empty.bin", std::ios::binary);
  std::filesystem::create_directory(DataRootPath() + "/folder");
  struct Row {
    const char* name;
    std::u16string path;
    int result;
    std::string bytes;
  } rows[] = {
      {"a file", pt::FromNativePath(DataRootPath() + "/blob.bin"), 1, content},
      {"an empty file", pt::FromNativePath(DataRootPath() + "/empty.bin"), 1, ""},
      {"a missing file", pt::FromNativePath(DataRootPath() + "/none.bin"), 0, ""},
      {"a folder", pt::FromNativePath(DataRootPath() + "/folder"), 0, ""},
      {"an empty path", u"", 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringA bytes("left over");
    EXPECT_EQ(vrel_fs_read(row.path.c_str(), bytes), row.result);
    EXPECT_EQ(bytes.Str(), row.bytes);
  }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

using VrelFsRmdirsTest = pt::test::FreshDataRoot;

TEST_F(VrelFsRmdirsTest, RemovesTheWholeFolderAndNothingALinkPointsTo) {
  const fs::path root(DataRootPath());
  fs::create_directories(root / "work/inner/deeper");
  std::ofstream(root / "work/a.txt") << "a";
  std::ofstream(root / "work/inner/deeper/b.txt") << "b";
  fs::create_directories(root / "outside");
  std::ofstream(root / "outside/kept.txt") << "kept";
  fs::create_directory_symlink(root / "outside", root / "work/inner/link");
  std::ofstream(root / "work/inner/read-only.txt") << "r";
  fs::permissions(root / "work/inner/read-only.txt", fs::perms::owner_read);

  EXPECT_EQ(vrel_fs_rmdirs(pt::FromNativePath((root / "work").string()).c_str()), 1);
  EXPECT_FALSE(fs::exists(root / "work"));
  EXPECT_TRUE(fs::exists(root / "outside/kept.txt"));
  // Gone is gone: a second call finds no folder.
  EXPECT_EQ(vrel_fs_rmdirs(pt::FromNativePath((root / "work").string()).c_str()), 0);
}

TEST_F(VrelFsRmdirsTest, RefusesWhatIsNoFolderOfItsOwn) {
  const fs::path root(DataRootPath());
  std::ofstream(root / "file.txt") << "f";
  fs::create_directories(root / "target");
  std::ofstream(root / "target/kept.txt") << "kept";
  fs::create_directory_symlink(root / "target", root / "link");
  // Drive D: and the share live under the data root, so a wrong answer here stays there.
  fs::create_directories(root / "drives/d/x");
  fs::create_directories(root / "unc/srv/share/x");
  const struct Row {
    const char* name;
    std::u16string path;
  } rows[] = {
      {"a file", pt::FromNativePath((root / "file.txt").string())},
      {"a link to a folder", pt::FromNativePath((root / "link").string())},
      {"nothing", pt::FromNativePath((root / "none").string())},
      {"an empty path", u""},
      {"a drive", u"D:\\"},
      {"a drive without its backslash", u"D:"},
      {"a share", u"\\\\srv\\share\\"},
      {"a share climbed to", u"\\\\srv\\share\\x\\.."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(vrel_fs_rmdirs(row.path.c_str()), 0);
  }
  EXPECT_EQ(vrel_fs_rmdirs(nullptr), 0);
  EXPECT_TRUE(fs::exists(root / "file.txt"));
  EXPECT_TRUE(fs::exists(root / "target/kept.txt"));
  EXPECT_TRUE(fs::exists(root / "drives/d/x"));
  EXPECT_TRUE(fs::exists(root / "unc/srv/share/x"));
}

}  // namespace

namespace {

using VrelFsFindFirstTest = pt::test::FreshDataRoot;

// The names a listing of the folder gives, the first from vrel_fs_find_first.
std::vector<std::u16string> ListedNames(const std::u16string& folder) {
  std::vector<std::u16string> names;
  WIN32_FIND_DATAW found = {};
  HANDLE find = vrel_fs_find_first(folder.c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do names.emplace_back(found.cFileName);
  while (FindNextFileW(find, &found));
  FindClose(find);
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(VrelFsFindFirstTest, ListsAFoldersEntriesWithoutItsOwnNames) {
  std::filesystem::create_directories(DataRootPath() + "/pics/sub");
  std::filesystem::create_directories(DataRootPath() + "/none-inside");
  std::ofstream(DataRootPath() + "/pics/a.svg") << "x";
  std::ofstream(DataRootPath() + "/pics/b.png") << "x";
  const std::u16string pics = pt::FromNativePath(DataRootPath() + "/pics");
  struct Row {
    const char* name;
    std::u16string folder;
    std::vector<std::u16string> names;
  } rows[] = {
      {"files and a folder", pics, {u"a.svg", u"b.png", u"sub"}},
      {"a trailing separator", pics + u"\\", {u"a.svg", u"b.png", u"sub"}},
      {"an empty folder", pt::FromNativePath(DataRootPath() + "/none-inside"), {}},
      {"a missing folder", pt::FromNativePath(DataRootPath() + "/missing"), {}},
      {"an empty path", u"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ListedNames(row.folder), row.names);
  }
  WIN32_FIND_DATAW found = {};
  EXPECT_EQ(vrel_fs_find_first(nullptr, &found), INVALID_HANDLE_VALUE);
  EXPECT_EQ(vrel_fs_find_first(pics.c_str(), nullptr), INVALID_HANDLE_VALUE);
}

}  // namespace
