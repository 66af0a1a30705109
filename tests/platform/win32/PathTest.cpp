/*
 * Checks how Windows paths become native ones and back, first as text and then through the Win32
 * calls that open, create and query files. The tables settle the layout: C: is the native root,
 * while another drive lies in drives/D and a share in unc/server/share below the data root.
 * pt::ToNativePath is checked for the text it gives, and pt::ResolvePath also for its refusals and
 * for names matched against the disk. Tests that change server reachability, the environment or a
 * folder's contents depend on the order of their steps.
 */
#include "win32/Path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using namespace std::string_literals;

class PathTest : public pt::test::FreshDataRoot {
 protected:
  // Turns a native path into the form the Win32 calls take. A path in the data root's drives or
  // unc folder comes back as that drive or share, not as a C: path.
  std::u16string Win(const std::string& native) { return pt::FromNativePath(native); }
};

TEST_F(PathTest, MapsWindowsPathsOntoTheFileSystem) {
  const std::string root = DataRootPath();
  // Read at run time because a bare C: and a relative path both start from the current folder,
  // wherever the tests are run.
  const std::string cwd = std::filesystem::current_path().string();
  // In the UNC row \\Server\Share\a\b ends as unc/server/Share/a/b: the server's name is lowered,
  // the share and what follows keep their case.
  struct Row {
    const char* name;
    std::u16string windows;
    std::string native;
  } rows[] = {
      {"drive C is the root", u"C:\\home\\u\\x", "/home/u/x"},
      {"forward slashes, lower-case drive", u"c:/tmp/a", "/tmp/a"},
      {"drive root", u"C:\\", "/"},
      {"bare drive is its current folder", u"C:", cwd},
      {"UNC under the data root, server without case", u"\\\\Server\\Share\\a\\b",
       root + "/unc/server/Share/a/b"},
      {"long-path prefix", u"\\\\?\\C:\\x", "/x"},
      {"long UNC prefix", u"\\\\?\\UNC\\srv\\s\\f", root + "/unc/srv/s/f"},
      {"other drives under the data root", u"D:\\data", root + "/drives/D/data"},
      {"relative to the current folder", u"rel\\a", cwd + "/rel/a"},
  };
  for (const auto& row : rows) {
    // The checks below do not stop the loop, so the trace tells which row a failure belongs to.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pt::ToNativePath(row.windows), row.native);
  }
  EXPECT_EQ(pt::FromNativePath("/home/u/x"), u"C:\\home\\u\\x");
  // The two folders of the data root win over the plain C: form, otherwise this would be a C: path
  // through the data root.
  EXPECT_EQ(pt::FromNativePath(root + "/unc/srv/s/f"), u"\\\\srv\\s\\f");
  EXPECT_EQ(pt::FromNativePath(root + "/drives/D/data"), u"D:\\data");
}

TEST_F(PathTest, UnreachableServerFailsAtOnceAndReachableOneWorks) {
  // The server is set as Files and asked for as files, so reachability has to be kept without
  // regard to case.
  pt::testing::SetServerReachable(u"Files", false);
  const std::u16string file = u"\\\\files\\share\\note.txt";
  // Cleared first, so that the error read below can only come from the call under test.
  SetLastError(0);
  EXPECT_EQ(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_BAD_NETPATH);
  EXPECT_EQ(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_BAD_NETPATH);
  struct _stat64 st;
  EXPECT_EQ(_wstat64(file.c_str(), &st), -1);
  EXPECT_EQ(GetDriveTypeW(u"\\\\files\\share\\"), UINT(DRIVE_NO_ROOT_DIR));

  pt::testing::SetServerReachable(u"files", true);
  // Asked before the share's folder is created: the drive type follows reachability alone.
  EXPECT_EQ(GetDriveTypeW(u"\\\\files\\share\\"), UINT(DRIVE_REMOTE));
  // CREATE_ALWAYS makes the file but not its parents, so the share's folder must be on disk before
  // the open.
  ASSERT_TRUE(std::filesystem::create_directories(DataRootPath() + "/unc/files/share"));
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  EXPECT_EQ(GetDriveTypeW(u"C:\\"), UINT(DRIVE_FIXED));
}

TEST_F(PathTest, OpeningFallsBackToACaseInsensitiveMatch) {
  mkdir((DataRootPath() + "/Folder").c_str(), 0777);
  // The temporary stream closes at the end of the statement, so the three bytes are on disk before
  // the file is opened.
  std::ofstream(DataRootPath() + "/Folder/File.TXT") << "abc";
  // Spelled unlike the folder on disk, so both the folder and the file name below need a match
  // without case.
  const std::u16string folder = Win(DataRootPath() + "/folder");

  HANDLE handle = CreateFileW((folder + u"\\file.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  // Zero-filled and one longer than the read, which leaves a terminator for the string comparison.
  char text[4] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(handle, text, 3, &read, nullptr));
  EXPECT_STREQ(text, "abc");
  CloseHandle(handle);

  // A new file goes into the existing folder and keeps the case it was given.
  handle = CreateFileW((Win(DataRootPath() + "/FOLDER") + u"\\New.txt").c_str(), GENERIC_WRITE, 0,
                       nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  struct stat st;
  // Asks the file system directly with the exact spelling; had the call made a second folder named
  // FOLDER, the file would not be here.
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
      {"other drive never above its root", u"D:\\..\\..\\x", u"D:\\x", u"x"},
      {"drive-relative parent is the root", u"D:..", u"D:\\", u""},
      {"UNC never above the share", u"\\\\srv\\share\\..\\..\\x", u"\\\\srv\\share\\x", u"x"},
      {"trailing periods and blanks dropped", u"C:\\a\\b. . ", u"C:\\a\\b", u"b"},
      {"a name's single trailing period dropped", u"C:\\a.\\b", u"C:\\a\\b", u"b"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    WCHAR buffer[MAX_PATH];
    // Starts null because a path that ends in a separator names no file; the last check of the
    // loop reads null as an empty part.
    LPWSTR part = nullptr;
    DWORD length = GetFullPathNameW(row.in.c_str(), MAX_PATH, buffer, &part);
    EXPECT_EQ(std::u16string(buffer), row.out);
    // On success the length leaves out the NUL, so C:\a\c.txt gives 10.
    EXPECT_EQ(length, row.out.size());
    EXPECT_EQ(part ? std::u16string(part) : std::u16string(), row.part);
  }
  // Too small for the 10 units of C:\abc\def, so the call answers 10 + 1 = 11, where success would
  // have answered 10.
  WCHAR tiny[4];
  EXPECT_EQ(GetFullPathNameW(u"C:\\abc\\def", 4, tiny, nullptr), 11u);  // size needed with the NUL
}

// Forms of ".." that once climbed out of the folder a drive or share maps to.
TEST_F(PathTest, HostilePathsStayUnderTheirRoot) {
  const std::string root = DataRootPath();
  const std::string drive = root + "/drives/D";
  const std::string share = root + "/unc/srv/share";
  // A ".." removes the name before it and does nothing at the root: in d:\a\b\..\..\..\..\x the
  // first two remove b and a, the other two find nothing, and x lands in drives/D. In D:\a\.. .
  // the last name loses its periods and blanks and becomes empty, so the result stays in a. The
  // NUL row is a sized string, since a plain literal would end at the NUL before the function saw
  // the tail.
  struct Row {
    const char* name;
    std::u16string windows;
    std::string native;
  } rows[] = {
      {"C: climbs no higher than its root", u"C:\\..\\..\\..\\..\\x", "/x"},
      {"rooted path climbs no higher", u"\\..\\..\\x", "/x"},
      {"relative path climbs no higher", u"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\x",
       "/x"},
      {"other drive", u"D:\\..\\..\\..\\x", drive + "/x"},
      {"lower-case drive, deeper first", u"d:\\a\\b\\..\\..\\..\\..\\x", drive + "/x"},
      {"drive-relative", u"D:..\\..\\x", drive + "/x"},
      {"drive-relative alone", u"D:..", drive},
      {"mixed separators", u"D:/a\\..//..\\/../x", drive + "/x"},
      {"dots between separators", u"D:\\.\\..\\.\\..\\x\\.", drive + "/x"},
      {"long-path prefix", u"\\\\?\\D:\\..\\..\\x", drive + "/x"},
      {"device prefix", u"\\\\.\\D:\\..\\x", drive + "/x"},
      {"UNC", u"\\\\srv\\share\\..\\..\\..\\x", share + "/x"},
      {"UNC with forward slashes", u"//SRV/share/../../x", share + "/x"},
      {"long UNC prefix", u"\\\\?\\UNC\\srv\\share\\..\\..\\x", share + "/x"},
      {"UNC share alone", u"\\\\srv\\share\\..", share},
      {"server named by dots", u"\\\\..\\..\\x", root + "/unc"},
      {"share named by dots", u"\\\\srv\\..\\..\\x", root + "/unc/srv"},
      {"trailing periods and blanks", u"D:\\..\\x. . ", drive + "/x"},
      {"last name of periods and blanks", u"D:\\a\\.. .", drive + "/a/"},
      {"single trailing period of a folder", u"D:\\a.\\..\\..\\x", drive + "/x"},
      {"text after a NUL does not count", u"D:\\x\0\\..\\..\\..\\y"s, drive + "/x"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pt::ToNativePath(row.windows), row.native);
  }
  std::string native;
  SetLastError(0);
  // ToNativePath always returns some path, here the unc folder or the server's folder with the
  // rest dropped. ResolvePath refuses such names, and its error tells which one was bad: the
  // server gives ERROR_BAD_NETPATH, the share ERROR_BAD_NET_NAME.
  EXPECT_FALSE(pt::ResolvePath(u"\\\\..\\share\\x", &native));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_NETPATH));
  EXPECT_FALSE(pt::ResolvePath(u"\\\\srv\\..\\x", &native));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_NET_NAME));
}

// Files and INI files written through hostile paths land inside the folder of their drive
// or share. The data root sits three folders deep in the test's own folder, so that a path
// that escaped would still be inside it, where the test can look.
TEST_F(PathTest, WritesThroughHostilePathsLandUnderTheirRoot) {
  namespace fs = std::filesystem;
  const std::string inner = DataRootPath() + "/a/b/c";
  // The drive's and the share's folders must exist, because opening a file does not create its
  // parents.
  fs::create_directories(inner + "/drives/D");
  fs::create_directories(inner + "/unc/srv/share");
  // Moves the data root to the inner folder for the calls below; inner was worked out before the
  // switch and is what the rows are measured from.
  setenv("PTUI_HOME", inner.c_str(), 1);
  struct Row {
    const char* name;
    std::u16string windows;
    std::string mapped;   // under the inner root
    std::string escaped;  // where the ".." would have led, under the inner root
    bool ini;
  } rows[] = {
      {"file on another drive", u"D:\\..\\..\\..\\f1.txt", "/drives/D/f1.txt",
       "/drives/D/../../../f1.txt", false},
      {"file on a share", u"\\\\srv\\share\\..\\..\\..\\..\\f2.txt", "/unc/srv/share/f2.txt",
       "/unc/srv/share/../../../../f2.txt", false},
      {"INI on another drive", u"D:\\..\\..\\..\\f3.ini", "/drives/D/f3.ini",
       "/drives/D/../../../f3.ini", true},
      {"INI on a share", u"//srv/share/../../../../f4.ini", "/unc/srv/share/f4.ini",
       "/unc/srv/share/../../../../f4.ini", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.ini) {
      EXPECT_TRUE(WritePrivateProfileStringW(u"s", u"k", u"v", row.windows.c_str()));
    } else {
      // CREATE_NEW fails on a file that is already there, so each row needs a name of its own.
      HANDLE file =
          CreateFileW(row.windows.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
      EXPECT_NE(file, INVALID_HANDLE_VALUE);
      CloseHandle(file);
    }
    EXPECT_TRUE(fs::exists(inner + row.mapped));
    // From a/b/c/drives/D three steps up lead to a/b, so an escaped f1.txt would be a/b/f1.txt;
    // the share lies one folder deeper and its row has one ".." more, which leads to a/b too.
    EXPECT_FALSE(fs::exists(fs::path(inner + row.escaped).lexically_normal()));
  }
  // The variable belongs to the whole process and would outlive this test. The loop has no fatal
  // checks, so this line is reached after a failed row as well.
  setenv("PTUI_HOME", DataRootPath().c_str(), 1);
}

// Whatever the path, its native form has no "." or ".." and lies under the folder its drive
// or share maps to.
TEST_F(PathTest, NoPathMapsOutsideItsRoot) {
  const std::string root = DataRootPath();
  struct Head {
    std::u16string text;
    std::string under;
    // False where random text can lengthen the last name: //SRV/share followed by a names the
    // share sharea, so only the start of the text can be compared.
    bool whole;  // the prefix ends at a separator
  };
  const Head heads[] = {
      {u"C:\\", "/", true},
      {u"c:", "/", true},
      {u"\\", "/", true},
      {u"", "/", true},
      {u"D:\\", root + "/drives/D", true},
      {u"d:", root + "/drives/D", true},
      {u"\\\\?\\D:", root + "/drives/D", true},
      {u"\\\\.\\d:/", root + "/drives/D", true},
      {u"\\\\srv\\share\\", root + "/unc/srv/share", true},
      {u"//SRV/share", root + "/unc/srv/share", false},
      {u"\\\\?\\UNC\\srv\\share\\", root + "/unc/srv/share", true},
      {u"\\\\s", root + "/unc/s", false},
  };
  // The last piece is built by length, as a literal holding just a NUL would give an empty string.
  const std::u16string pieces[] = {
      u"\\", u"/",  u".",   u"..", u"...", u" ",  u". ",   u".. ", u" ..",
      u"a",  u"B.", u"x y", u":",  u"?",   u"C:", u"\\\\", u"UNC", std::u16string(1, u'\0')};
  // A fatal check inside the lambda only leaves the lambda, which is why the callers wrap it to
  // end the test.
  auto check = [&](const std::u16string& windows, const std::string& under, bool whole) {
    const std::string native = pt::ToNativePath(windows);
    SCOPED_TRACE(pt::Utf16ToUtf8(windows) + " -> " + native);
    ASSERT_FALSE(native.empty());
    ASSERT_EQ(native[0], '/');
    // Walks the names between separators. An empty one is allowed only at the very end, so "/" and
    // "/a/" pass and "/a//b" does not.
    for (size_t start = 1; start <= native.size();) {
      size_t end = native.find('/', start);
      if (end == std::string::npos) end = native.size();
      const std::string part = native.substr(start, end - start);
      ASSERT_TRUE(part != "." && part != "..");
      ASSERT_TRUE(!part.empty() || end == native.size());
      start = end + 1;
    }
    ASSERT_EQ(native.compare(0, under.size(), under), 0);
    // A bare prefix check would accept drives/Dx for drives/D, so the next character must be a
    // separator. The root "/" is left out because a name follows it directly.
    if (whole && under != "/") {
      ASSERT_TRUE(native.size() == under.size() || native[under.size()] == '/');
    }
  };
  // A fixed seed gives the same paths on every run, so a failure can be repeated.
  std::mt19937 random(20240611u);
  for (int i = 0; i < 20000; ++i) {
    const Head& head = heads[random() % std::size(heads)];
    std::u16string windows = head.text;
    // Adds 0 to 11 pieces; with none the head is checked alone.
    for (size_t n = random() % 12; n > 0; --n) windows += pieces[random() % std::size(pieces)];
    ASSERT_NO_FATAL_FAILURE(check(windows, head.under, head.whole));
  }
  // Any units at all, unpaired surrogates included.
  for (int i = 0; i < 5000; ++i) {
    std::u16string windows;
    // Up to 23 units, three in four from the eight that matter to paths and the rest from the full
    // 16-bit range. Such text may name any drive or share, so only the root "/" can be expected.
    for (size_t n = random() % 24; n > 0; --n)
      windows +=
          static_cast<char16_t>(random() % 4 ? u"\\/.: aD?"[random() % 8] : random() % 0x10000);
    ASSERT_NO_FATAL_FAILURE(check(windows, "/", true));
  }
}

}  // namespace

// Names are found without case from a kept listing of each folder; files created, renamed
// and deleted behind the platform's back (and folders replaced) are seen at the next lookup.
TEST_F(PathTest, NamesWithoutCaseFollowChangesBehindTheListing) {
  namespace fs = std::filesystem;
  const std::string folder = DataRootPath() + "/Kept";
  fs::create_directories(folder);
  for (int i = 0; i < 50; ++i) std::ofstream(folder + "/File" + std::to_string(i) + ".txt");
  // A name that is not on disk resolves too: the folder gets its real case and the last name stays
  // as asked. That is how the steps below tell a miss from a match.
  auto resolved = [&](const std::string& name) {
    std::string native;
    EXPECT_TRUE(
        pt::ResolvePath(Win(DataRootPath() + "/kept") + u"\\" + pt::Utf8ToUtf16(name), &native));
    return native;
  };
  // The steps build on each other and must keep their order. The first lookup changes nothing and
  // fills the listing that later changes make stale. With File1.txt and file1.TXT both present,
  // FILE1.txt finds the former, because F sorts before f; once that is removed it finds the other.
  struct Step {
    const char* name;
    std::function<void()> change;
    std::string asked, found;
  } steps[] = {
      {"kept listing", [] {}, "FILE7.TXT", folder + "/File7.txt"},
      {"created behind", [&] { std::ofstream(folder + "/Late.txt"); }, "late.TXT",
       folder + "/Late.txt"},
      {"renamed behind", [&] { fs::rename(folder + "/File7.txt", folder + "/Seven.txt"); },
       "file7.txt", folder + "/file7.txt"},
      {"the new name", [] {}, "SEVEN.txt", folder + "/Seven.txt"},
      {"deleted behind", [&] { fs::remove(folder + "/Late.txt"); }, "LATE.txt",
       folder + "/LATE.txt"},
      {"smallest of two spellings", [&] { std::ofstream(folder + "/file1.TXT"); }, "FILE1.txt",
       folder + "/File1.txt"},
      {"the smaller one removed", [&] { fs::remove(folder + "/File1.txt"); }, "FILE1.txt",
       folder + "/file1.TXT"},
      {"folder replaced",
       [&] {
         // The new folder has the old one's path but other contents, so a listing kept by path
         // alone would answer wrongly.
         fs::remove_all(folder);
         fs::create_directories(folder);
         std::ofstream(folder + "/Fresh.txt");
       },
       "FRESH.TXT", folder + "/Fresh.txt"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(resolved(step.asked), step.found);
  }

  // More folders than the listings kept: each still answers from what is on disk.
  for (int i = 0; i < 80; ++i) {
    fs::create_directories(DataRootPath() + "/Many" + std::to_string(i));
    std::ofstream(DataRootPath() + "/Many" + std::to_string(i) + "/Name.txt");
  }
  // Runs from the last folder made to the first, with both folder and file name in another case,
  // and stops at the first lookup that is refused.
  for (int i = 79; i >= 0; --i) {
    std::string native;
    ASSERT_TRUE(pt::ResolvePath(Win(DataRootPath() + "/many" + std::to_string(i)) + u"\\NAME.txt",
                                &native));
    EXPECT_EQ(native, DataRootPath() + "/Many" + std::to_string(i) + "/Name.txt");
  }
}
