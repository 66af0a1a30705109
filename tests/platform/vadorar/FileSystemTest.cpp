// Whole-file reads of the common library: every byte of the file, NULs included; nothing for
// a missing file, a folder or an empty path.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"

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
