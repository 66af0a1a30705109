// What a program asks of the machine around its main window: the system folder and the free
// space of its disk, whether it is online, and whether its window takes dropped files.

#include <string>

#include "support/platform/DataRootFixture.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Process.h"
#include "win32/Path.h"

namespace pt::testing {
namespace {

// The data root is a member, so it is set up before SetUp runs and lasts until after TearDown.
class DesktopQueriesTest : public DesktopFixture {
 protected:
  void TearDown() override {
    // The disk and connection settings are not held by the fixture, so without this reset they
    // would reach the next test.
    ResetProcessHooks();
    DesktopFixture::TearDown();
  }
  pt::test::DataRootScope root_;
};

TEST_F(DesktopQueriesTest, TheSystemFolderIsOnDriveCAndAnswersAsDocumented) {
  WCHAR path[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  // The checks below and the drive test need at least a drive letter, a colon and a backslash.
  ASSERT_GT(length, 2u);
  const std::u16string folder(path, length);
  EXPECT_EQ(folder.substr(0, 3), u"C:\\");
  EXPECT_EQ(folder.find(u'/'), std::u16string::npos);
  EXPECT_EQ(std::u16string(path).size(), length) << "the length leaves out the null";
  EXPECT_NE(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES) << "the folder exists";
  EXPECT_TRUE(GetFileAttributesW(path) & FILE_ATTRIBUTE_DIRECTORY);
  WCHAR special[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_SYSTEM, nullptr, SHGFP_TYPE_CURRENT, special), S_OK);
  EXPECT_EQ(std::u16string(special), folder) << "the same folder CSIDL_SYSTEM names";

  // The answer has two meanings. On success it is the length without the null; when the buffer is
  // too small it is the size needed with the null. For a path of 19 characters, a size of 20
  // answers 19 and a size of 19 answers 20.
  const struct {
    const char* name;
    UINT size;
    UINT answer;
    bool written;
  } rows[] = {
      {"room for the path and its null", length + 1, length, true},
      {"no room for the null", length, length + 1, false},
      {"no buffer at all", 0, length + 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The marks show whether anything was written, and the spare places keep the buffer longer
    // than the path in every row.
    std::u16string buffer(length + 4, u'#');
    EXPECT_EQ(GetSystemDirectoryW(row.size ? buffer.data() : nullptr, row.size), row.answer);
    EXPECT_EQ(buffer.substr(0, length) == folder, row.written);
  }
}

TEST_F(DesktopQueriesTest, FreeSpaceIsTheDisksOrWhatATestSets) {
  // The module asks for the system folder's drive: its first two characters.
  WCHAR path[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryW(path, MAX_PATH), 2u);
  // Only a letter and a colon, with no backslash after them, and the query must accept that form.
  // The plain casts are enough because both characters are ASCII.
  const std::string drive = {char(path[0]), char(path[1])};
  ULARGE_INTEGER available{}, total{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceExA(drive.c_str(), &available, &total, &free));
  EXPECT_GT(total.QuadPart, 0u);
  // The space available to the caller can be less than the free space, for example under a quota,
  // so the three figures are compared in order and not for equality.
  EXPECT_LE(available.QuadPart, free.QuadPart);
  EXPECT_LE(free.QuadPart, total.QuadPart);
  EXPECT_TRUE(GetDiskFreeSpaceExA(drive.c_str(), &available, nullptr, nullptr))
      << "each figure is optional";

  // The set value replaces both the available and the free figure, and the total must still be no
  // smaller.
  SetDiskFreeSpace(100ull * 1024 * 1024);
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\", &available, &total, &free));
  EXPECT_EQ(available.QuadPart, 100ull * 1024 * 1024);
  EXPECT_EQ(free.QuadPart, 100ull * 1024 * 1024);
  EXPECT_GE(total.QuadPart, free.QuadPart);

  const struct {
    const char* name;
    const char* folder;
    DWORD failWith;  // 0: no scripted failure
    DWORD error;
  } failures[] = {
      {"a folder that does not exist", "C:\\no\\such\\folder\\here", 0, ERROR_PATH_NOT_FOUND},
      {"a scripted failure", "C:", ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
  };
  for (const auto& row : failures) {
    SCOPED_TRACE(row.name);
    // A value of 0 turns scripting off, so the first row fails because of its folder alone.
    FailDiskFreeSpaceQueries(row.failWith);
    // A mark that a failed query must leave as it is.
    available.QuadPart = 7;
    SetLastError(0);
    EXPECT_FALSE(GetDiskFreeSpaceExA(row.folder, &available, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), row.error);
    EXPECT_EQ(available.QuadPart, 7u) << "nothing written on failure";
  }
  // The scripted failure lasts until it is taken back, and the next query shows that the drive
  // answers again.
  FailDiskFreeSpaceQueries(0);
  EXPECT_TRUE(GetDiskFreeSpaceExA("C:", &available, nullptr, nullptr));
}

TEST_F(DesktopQueriesTest, TheConnectionIsASwitchThatStartsOn) {
  DWORD flags = 0;
  EXPECT_TRUE(InternetGetConnectedState(&flags, 0));
  EXPECT_TRUE(flags & INTERNET_CONNECTION_LAN);
  SetInternetConnected(false);
  EXPECT_FALSE(InternetGetConnectedState(&flags, 0));
  // The variable still holds the LAN bit from the first call, so this shows that the flags are
  // written even when the answer is no.
  EXPECT_FALSE(flags & INTERNET_CONNECTION_LAN);
  EXPECT_FALSE(InternetGetConnectedState(nullptr, 0));
  ResetProcessHooks();
  EXPECT_TRUE(InternetGetConnectedState(nullptr, 0)) << "connected again by default";
}

TEST_F(DesktopQueriesTest, AcceptingDroppedFilesIsAStyleChange) {
  Recorder rec;
  HWND w = rec.Create(WS_OVERLAPPEDWINDOW);
  // Set after creation, so only the style messages caused by DragAcceptFiles are compared.
  rec.Only({WM_STYLECHANGING, WM_STYLECHANGED});
  DragAcceptFiles(w, TRUE);
  EXPECT_TRUE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  // Both messages are sent, not posted, so they are recorded before DragAcceptFiles returns and no
  // pumping is needed.
  EXPECT_MESSAGES(rec, {{WM_STYLECHANGING, sent, WPARAM(GWL_EXSTYLE)},
                        {WM_STYLECHANGED, sent, WPARAM(GWL_EXSTYLE)}});
  DragAcceptFiles(w, FALSE);
  EXPECT_FALSE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  DragAcceptFiles(reinterpret_cast<HWND>(0x3333), TRUE);  // no window: nothing happens
  DestroyWindow(w);
}

}  // namespace
}  // namespace pt::testing
