// SHFileOperationW's delete: a file or a whole folder tree, never a root or a path that is
// not full, nothing on a bad list. Every path lies on drive D: or a share, both of which
// live inside the test's data root, so a refusal that fails cannot reach anything else.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

class ShellFileOperation : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    base = pt::ToNativePath(u"D:\\ops");
    ASSERT_EQ(base.rfind(DataRootPath(), 0), 0u) << base;
    std::filesystem::create_directories(pt::ToNativePath(u"\\\\server\\share\\kept"));
    std::filesystem::create_directories(base + "/tree/sub/deeper");
    std::ofstream(base + "/tree/a.txt") << "a";
    std::ofstream(base + "/tree/sub/deeper/b.txt") << "b";
    std::ofstream(base + "/keep.txt") << "k";
  }
  // The Windows path on drive D: of a native path below `base`.
  std::u16string Win(const std::string& native) const {
    return u"D:\\ops" + pt::Utf8ToUtf16(native.substr(base.size()));
  }
  static bool Exists(const std::string& native) {
    struct stat st;
    return lstat(native.c_str(), &st) == 0;
  }
  static int Delete(const std::u16string& list) {
    SHFILEOPSTRUCTW op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = list.c_str();
    op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION;
    return SHFileOperationW(&op);
  }
  // A list of one path: the path, then the NUL that ends the list.
  static std::u16string One(const std::u16string& path) { return path + u'\0'; }

  std::string base;
};

}  // namespace

TEST_F(ShellFileOperation, DeletesAFolderTreeAndAFile) {
  EXPECT_EQ(Delete(One(Win(base + "/tree"))), 0);
  EXPECT_FALSE(Exists(base + "/tree"));
  EXPECT_TRUE(Exists(base + "/keep.txt"));
  EXPECT_EQ(Delete(One(Win(base + "/keep.txt"))), 0);
  EXPECT_FALSE(Exists(base + "/keep.txt"));
  EXPECT_TRUE(Exists(base));
}

TEST_F(ShellFileOperation, RefusesWhatWouldReachTooFarAndDeletesNothing) {
  struct Row {
    const char* name;
    std::u16string list;
    int answer;
  } rows[] = {
      {"empty list", std::u16string(1, u'\0'), ERROR_INVALID_PARAMETER},
      {"drive root", One(u"D:\\"), ERROR_INVALID_PARAMETER},
      {"drive-relative", One(u"D:"), ERROR_INVALID_PARAMETER},
      {"drive-relative name", One(u"D:ops"), ERROR_INVALID_PARAMETER},
      {"relative", One(u"no-such-folder-here"), ERROR_INVALID_PARAMETER},
      {"climbing to the root", One(u"D:\\ops\\tree\\..\\..\\..\\.."), ERROR_INVALID_PARAMETER},
      {"share root", One(u"\\\\server\\share\\"), ERROR_INVALID_PARAMETER},
      {"share without its separator", One(u"\\\\server\\share"), ERROR_INVALID_PARAMETER},
      {"wildcard", One(Win(base) + u"\\tree\\*"), ERROR_INVALID_PARAMETER},
      {"a good path before a root", Win(base + "/tree") + u'\0' + u"D:\\" + u'\0',
       ERROR_INVALID_PARAMETER},
      {"missing", One(Win(base) + u"\\nothing"), ERROR_FILE_NOT_FOUND},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Delete(row.list), row.answer);
    EXPECT_TRUE(Exists(base + "/tree/sub/deeper/b.txt"));
    EXPECT_TRUE(Exists(base + "/keep.txt"));
    EXPECT_TRUE(Exists(pt::ToNativePath(u"\\\\server\\share\\kept")));
  }
  SHFILEOPSTRUCTW copy = {};
  copy.wFunc = 2;  // FO_COPY
  const std::u16string list = One(Win(base + "/tree"));
  copy.pFrom = list.c_str();
  EXPECT_EQ(SHFileOperationW(&copy), ERROR_NOT_SUPPORTED);
  EXPECT_EQ(SHFileOperationW(nullptr), ERROR_INVALID_PARAMETER);
}

// A file held open without delete sharing keeps itself and the folders above it; the rest of
// the tree goes, and the answer tells of the failure. With delete sharing it goes too.
TEST_F(ShellFileOperation, AFileHeldOpenStaysWithItsFolders) {
  const struct {
    const char* name;
    DWORD share;
    int answer;
  } rows[] = {
      {"held sharing reading", FILE_SHARE_READ, ERROR_SHARING_VIOLATION},
      {"held sharing deleting", FILE_SHARE_READ | FILE_SHARE_DELETE, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    const std::u16string held = Win(base + "/tree/sub/deeper/b.txt");
    HANDLE handle =
        CreateFileW(held.c_str(), GENERIC_READ, row.share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Delete(One(Win(base + "/tree"))), row.answer);
    EXPECT_FALSE(Exists(base + "/tree/a.txt"));
    const bool kept = row.answer != 0;
    EXPECT_EQ(Exists(base + "/tree/sub/deeper/b.txt"), kept);
    EXPECT_EQ(Exists(base + "/tree"), kept);
    CloseHandle(handle);
  }
}
