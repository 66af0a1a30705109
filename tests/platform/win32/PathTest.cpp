#include "win32/Path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "win32/Win32.h"

namespace {

class PathTest : public pt::test::FreshDataRoot {
 protected:
  std::u16string Win(const std::string& native) { return pt::FromNativePath(native); }
};

TEST_F(PathTest, MapsWindowsPathsOntoTheFileSystem) {
  const std::string root = DataRootPath();
  struct Row {
    const char* name;
    std::u16string windows;
    std::string native;
  } rows[] = {
      {"drive C is the root", u"C:\\home\\u\\x", "/home/u/x"},
      {"forward slashes, lower-case drive", u"c:/tmp/a", "/tmp/a"},
      {"bare drive", u"C:", "/"},
      {"UNC under the data root, server without case", u"\\\\Server\\Share\\a\\b", root + "/unc/server/Share/a/b"},
      {"long-path prefix", u"\\\\?\\C:\\x", "/x"},
      {"long UNC prefix", u"\\\\?\\UNC\\srv\\s\\f", root + "/unc/srv/s/f"},
      {"other drives under the data root", u"D:\\data", root + "/drives/D/data"},
      {"relative stays relative", u"rel\\a", "rel/a"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pt::ToNativePath(row.windows), row.native);
  }
  EXPECT_EQ(pt::FromNativePath("/home/u/x"), u"C:\\home\\u\\x");
  EXPECT_EQ(pt::FromNativePath(root + "/unc/srv/s/f"), u"\\\\srv\\s\\f");
  EXPECT_EQ(pt::FromNativePath(root + "/drives/D/data"), u"D:\\data");
}

TEST_F(PathTest, UnreachableServerFailsAtOnceAndReachableOneWorks) {
  pt::testing::SetServerReachable(u"Files", false);
  const std::u16string file = u"\\\\files\\share\\note.txt";
  SetLastError(0);
  EXPECT_EQ(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_BAD_NETPATH);
  EXPECT_EQ(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_BAD_NETPATH);
  struct _stat64 st;
  EXPECT_EQ(_wstat64(file.c_str(), &st), -1);
  EXPECT_EQ(GetDriveTypeW(u"\\\\files\\share\\"), UINT(DRIVE_NO_ROOT_DIR));

  pt::testing::SetServerReachable(u"files", true);
  EXPECT_EQ(GetDriveTypeW(u"\\\\files\\share\\"), UINT(DRIVE_REMOTE));
  ASSERT_TRUE(std::filesystem::create_directories(DataRootPath() + "/unc/files/share"));
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  EXPECT_EQ(GetDriveTypeW(u"C:\\"), UINT(DRIVE_FIXED));
}

TEST_F(PathTest, OpeningFallsBackToACaseInsensitiveMatch) {
  mkdir((DataRootPath() + "/Folder").c_str(), 0777);
  std::ofstream(DataRootPath() + "/Folder/File.TXT") << "abc";
  const std::u16string folder = Win(DataRootPath() + "/folder");

  HANDLE handle = CreateFileW((folder + u"\\file.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  char text[4] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(handle, text, 3, &read, nullptr));
  EXPECT_STREQ(text, "abc");
  CloseHandle(handle);

  // A new file goes into the existing folder and keeps the case it was given.
  handle = CreateFileW((Win(DataRootPath() + "/FOLDER") + u"\\New.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                       CREATE_NEW, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  struct stat st;
  EXPECT_EQ(stat((DataRootPath() + "/Folder/New.txt").c_str(), &st), 0);
}

TEST_F(PathTest, FullPathNamesFoldDotsAndNameTheFilePart) {
  struct Row {
    const char* name;
    std::u16string in, out;
    std::u16string part;
  } rows[] = {
      {"dots folded", u"C:\\a\\.\\b\\..\\c.txt", u"C:\\a\\c.txt", u"c.txt"},
      {"never above the root", u"C:\\..\\..\\x", u"C:\\x", u"x"},
      {"UNC keeps server and share", u"\\\\srv\\share\\x\\..\\y", u"\\\\srv\\share\\y", u"y"},
      {"folder has no file part", u"c:/a/b/", u"C:\\a\\b\\", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    WCHAR buffer[MAX_PATH];
    LPWSTR part = nullptr;
    DWORD length = GetFullPathNameW(row.in.c_str(), MAX_PATH, buffer, &part);
    EXPECT_EQ(std::u16string(buffer), row.out);
    EXPECT_EQ(length, row.out.size());
    EXPECT_EQ(part ? std::u16string(part) : std::u16string(), row.part);
  }
  WCHAR tiny[4];
  EXPECT_EQ(GetFullPathNameW(u"C:\\abc\\def", 4, tiny, nullptr), 11u);  // size needed with the NUL
}

}  // namespace
