/*
 * Checks the Win32-style file calls (CreateFileW, ReadFile, MoveFileExW, FindFirstFileW, _wfopen
 * and their kin) against files in a data root on a POSIX host. The tests mostly follow one path:
 * put files down with native streams, act on them through the Win32 names, then read the result
 * back natively, so that a fault in the calls under test can't hide itself in the check. Win and
 * Native give the two spellings of one file, and Put and Get work on the native one. Results that
 * come through GetLastError or errno must be read before another call can overwrite them, which is
 * why many checks follow their call directly.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Turns a leaf name, with forward slashes for subfolders, into either spelling of a path under the
// data root. Put and Get go around the Win32 calls, so share modes and Win32 attributes don't come
// into play in them.
class FileTest : public pt::test::FreshDataRoot {
 protected:
  std::u16string Win(const std::string& leaf) {
    return pt::FromNativePath(DataRootPath() + "/" + leaf);
  }
  std::string Native(const std::string& leaf) { return DataRootPath() + "/" + leaf; }
  void Put(const std::string& leaf, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed when the statement ends; the next
    // call sees the whole text and no writer is left open. An existing file is truncated, but a
    // missing parent folder isn't created, so tests must make it first.
    std::ofstream(Native(leaf)) << text;
  }
  // A missing file yields "" just like an empty one, so where that difference matters a test has
  // to check existence separately.
  std::string Get(const std::string& leaf) {
    std::stringstream out;
    out << std::ifstream(Native(leaf)).rdbuf();
    return out.str();
  }
};

// Runs every creation disposition against a missing and an existing file. ERROR_ALREADY_EXISTS
// here goes with a successful open: CREATE_ALWAYS and OPEN_ALWAYS use it to tell the caller that
// the file was there before.
TEST_F(FileTest, DispositionsOnExistingAndMissingFiles) {
  struct Row {
    const char* name;
    DWORD disposition;
    bool exists;
    bool opens;
    DWORD error;
    std::string contentAfter;
  } rows[] = {
      {"create new, missing", CREATE_NEW, false, true, ERROR_SUCCESS, ""},
      {"create new, existing", CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
      {"create always, missing", CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {"create always, existing truncates", CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {"open existing, missing", OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, ""},
      {"open existing, existing", OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
      {"open always, missing", OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
      {"open always, existing", OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
      {"truncate existing, missing", TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, ""},
      {"truncate existing, existing", TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
  };
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh name for each row (f0, f1, ...) keeps a file made by one row from counting as
    // existing in the next.
    std::string leaf = "f" + std::to_string(n++);
    if (row.exists) Put(leaf, "old");
    HANDLE handle = CreateFileW(Win(leaf).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                row.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(handle != INVALID_HANDLE_VALUE, row.opens);
    // The last error isn't reset between rows, so a successful open has to set ERROR_SUCCESS
    // itself. The second row leaves ERROR_FILE_EXISTS behind, and the third would fail if
    // CreateFileW left that value alone.
    EXPECT_EQ(GetLastError(), row.error);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    // With no file before and none opened there is nothing to read back. In the other rows the
    // content tells truncation ("") from an untouched file ("old"), also after a refused
    // CREATE_NEW.
    if (row.exists || row.opens) {
      EXPECT_EQ(Get(leaf), row.contentAfter);
    }
  }
  // A missing folder on the way gives ERROR_PATH_NOT_FOUND, unlike the ERROR_FILE_NOT_FOUND of a
  // missing last name. The reset keeps an error from the rows above from being taken for this one.
  SetLastError(0);
  EXPECT_EQ(
      CreateFileW(Win("no/such/x").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
      INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, ReadWriteSeekAndSize) {
  HANDLE handle = CreateFileW(Win("data.bin").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  DWORD done = 0;
  EXPECT_TRUE(WriteFile(handle, "hello world", 11, &done, nullptr));
  EXPECT_EQ(done, 11u);
  EXPECT_EQ(SetFilePointer(handle, 6, nullptr, FILE_BEGIN), 6u);
  char text[16] = {};
  // Asks for 16 bytes with 5 left after offset 6: a short read succeeds and done holds the real
  // count. The text isn't terminated by the call, so strings are built from done.
  EXPECT_TRUE(ReadFile(handle, text, sizeof(text), &done, nullptr));
  EXPECT_EQ(std::string(text, done), "world");
  EXPECT_TRUE(
      ReadFile(handle, text, sizeof(text), &done, nullptr));  // end of file: success, nothing read
  EXPECT_EQ(done, 0u);
  LARGE_INTEGER size;
  EXPECT_TRUE(GetFileSizeEx(handle, &size));
  EXPECT_EQ(size.QuadPart, 11);
  // Starts at a value that can't be right, so the check shows that GetFileSize really writes the
  // high half, even when it is zero.
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(handle, &high), 11u);
  EXPECT_EQ(high, 0u);
  // The position is 11 after the reads, so moving back 20 would land at -9. The seek must fail
  // with its own error and not clamp to the start.
  EXPECT_EQ(SetFilePointer(handle, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  // Five bytes back from the end of 11 gives 6, and SetEndOfFile cuts at the current position,
  // which leaves "hello " with its trailing space.
  EXPECT_EQ(SetFilePointer(handle, -5, nullptr, FILE_END), 6u);
  EXPECT_TRUE(SetEndOfFile(handle));
  EXPECT_TRUE(FlushFileBuffers(handle));
  EXPECT_TRUE(CloseHandle(handle));
  EXPECT_EQ(Get("data.bin"), "hello ");

  // A read-only handle can't write.
  handle = CreateFileW(Win("data.bin").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, 0, nullptr);
  // The missing GENERIC_WRITE is reported by the write itself, as ERROR_ACCESS_DENIED; the open
  // with read access alone succeeded.
  EXPECT_FALSE(WriteFile(handle, "x", 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(handle);
}

// A handle that lets no one write may read ahead of its position; the position it reports,
// seeks from it and reads at an offset must not notice. A handle that shares writing must see
// a write made through another handle at once.
TEST_F(FileTest, ReadAheadKeepsThePositionAndSharedWritesShowAtOnce) {
  std::string bytes(300000, '\0');
  // i * 7 on its own repeats every 256 bytes, so data from a wrong block could still match. Adding
  // i / 251 shifts the pattern along the file: byte 0 is 0, while byte 256 is 1792 + 1, which is 1
  // after the cast.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  Put("big.bin", bytes);
  struct Row {
    const char* name;
    DWORD share;
  } rows[] = {{"read only shared", FILE_SHARE_READ},
              {"write shared", FILE_SHARE_READ | FILE_SHARE_WRITE}};
  // Both share modes go through the same steps with the same expected numbers, so a caller can't
  // tell from positions or data whether reading ahead took place.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HANDLE handle = CreateFileW(Win("big.bin").c_str(), GENERIC_READ, row.share, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    char block[4096];
    DWORD done = 0;
    ASSERT_TRUE(ReadFile(handle, block, sizeof(block), &done, nullptr));
    EXPECT_EQ(std::string(block, done), bytes.substr(0, 4096));
    // A move of 0 from the current position is the way to ask for the position. It must be the
    // 4096 bytes handed out, however much was fetched beneath; the relative seek of 100 then
    // counts from there to 4196.
    EXPECT_EQ(SetFilePointer(handle, 0, nullptr, FILE_CURRENT), 4096u);
    EXPECT_EQ(SetFilePointer(handle, 100, nullptr, FILE_CURRENT), 4196u);
    ASSERT_TRUE(ReadFile(handle, block, 10, &done, nullptr));
    EXPECT_EQ(std::string(block, done), bytes.substr(4196, 10));
    OVERLAPPED at = {};
    // A read at an explicit offset on a handle opened without the overlapped flag still moves the
    // file position. From 299990 there are 10 bytes left, so the position afterwards is 300000 and
    // not the 4206 where the previous read stopped.
    at.Offset = 299990;
    ASSERT_TRUE(ReadFile(handle, block, sizeof(block), &done, &at));
    EXPECT_EQ(std::string(block, done), bytes.substr(299990));
    EXPECT_EQ(SetFilePointer(handle, 0, nullptr, FILE_CURRENT), 300000u);
    // Goes back from the end of the file to near its start, so that nothing kept from the earlier
    // reads may be served for the wrong offset. The loop then gets 299 blocks of 1000 bytes and
    // one of 992, and stops on the successful read of 0 bytes.
    EXPECT_EQ(SetFilePointer(handle, 8, nullptr, FILE_BEGIN), 8u);
    std::string all;
    while (ReadFile(handle, block, 1000, &done, nullptr) && done) all.append(block, done);
    EXPECT_EQ(all, bytes.substr(8));
    CloseHandle(handle);
  }
  HANDLE reader =
      CreateFileW(Win("big.bin").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  HANDLE writer =
      CreateFileW(Win("big.bin").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  char block[4];
  DWORD done = 0;
  // Reads bytes 0 to 3 first, so that an implementation which fetched more would already hold the
  // old bytes 4 to 7. The writer then changes exactly those, and the reader's next read must
  // return "abcd".
  ASSERT_TRUE(ReadFile(reader, block, 4, &done, nullptr));
  SetFilePointer(writer, 4, nullptr, FILE_BEGIN);
  ASSERT_TRUE(WriteFile(writer, "abcd", 4, &done, nullptr));
  ASSERT_TRUE(ReadFile(reader, block, 4, &done, nullptr));
  EXPECT_EQ(std::string(block, done), "abcd");
  CloseHandle(writer);
  CloseHandle(reader);
}

TEST_F(FileTest, ShareModesBetweenOpenHandles) {
  Put("shared.txt", "x");
  const std::u16string path = Win("shared.txt");
  // Share mode 0 shuts out even a second reader that is itself willing to share. Deletion is
  // refused in the same way, which also leaves the file in place for the second half of the test.
  HANDLE exclusive = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  EXPECT_EQ(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
      INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(DeleteFileW(path.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(exclusive);

  const DWORD all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE a = CreateFileW(path.c_str(), GENERIC_READ, all, nullptr, OPEN_EXISTING, 0, nullptr);
  // Sharing is checked in both directions: a's share mode must admit b's reading and writing, and
  // b's must admit a's reading.
  HANDLE b = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, all, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  EXPECT_NE(a, INVALID_HANDLE_VALUE);
  EXPECT_NE(b, INVALID_HANDLE_VALUE);
  // Both open handles share deletion, so the delete succeeds while they are still open, and they
  // are closed after it.
  EXPECT_TRUE(DeleteFileW(path.c_str()));
  CloseHandle(a);
  CloseHandle(b);
  // No handle is opened after b's first close, so its value can't have been given out again and
  // must be reported as invalid.
  EXPECT_FALSE(CloseHandle(b));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// A file held open by one handle, and what others may then do with it: a new open must fit
// the share modes of the handles already open, their access must fit its share mode, and
// deleting, renaming, replacing or copying over need delete or write sharing.
TEST_F(FileTest, ShareModesOfAHeldFileRuleEveryOperation) {
  const DWORD all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const std::u16string held = Win("held.txt");
  const std::u16string other = Win("other.txt");
  // Reports just whether the open succeeded, closing the handle at once so that an operation
  // leaves nothing open. On failure no further Win32 call is made, which keeps the last error for
  // the loop below. Within this test the name hides the POSIX open.
  auto open = [](const std::u16string& path, DWORD access, DWORD share,
                 DWORD disposition = OPEN_EXISTING) {
    HANDLE handle = CreateFileW(path.c_str(), access, share, nullptr, disposition, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
  };
  auto crtOpen = [](const std::u16string& path, const char16_t* mode) {
    FILE* file = _wfopen(path.c_str(), mode);
    if (!file) return false;
    fclose(file);
    return true;
  };
  struct Operation {
    const char* name;
    std::function<bool()> run;
  };
  const Operation openRead{"open to read", [&] { return open(held, GENERIC_READ, all); }};
  // Its own share mode can make it fail: beside a reader it gets through, but beside a handle with
  // write access it is refused, even if that handle shares everything.
  const Operation openReadAlone{"open to read sharing only reading",
                                [&] { return open(held, GENERIC_READ, FILE_SHARE_READ); }};
  const Operation openWrite{"open to write", [&] { return open(held, GENERIC_WRITE, all); }};
  const Operation openDelete{"open to delete", [&] { return open(held, DELETE, all); }};
  // Shares nothing but asks for no data access either, so it gets in even beside a writer that
  // shares nothing.
  const Operation openNoAccess{"open with no data access sharing nothing",
                               [&] { return open(held, 0, 0); }};
  const Operation openAttributes{"open for its attributes sharing nothing",
                                 [&] { return open(held, FILE_READ_ATTRIBUTES | SYNCHRONIZE, 0); }};
  // Asks for read access alone, yet CREATE_ALWAYS would empty the file, so a holder that doesn't
  // share writing must cause a refusal.
  const Operation truncate{"create over it to read",
                           [&] { return open(held, GENERIC_READ, all, CREATE_ALWAYS); }};
  const Operation remove{"delete", [&] { return DeleteFileW(held.c_str()) != FALSE; }};
  const Operation renameAway{
      "rename it", [&] { return MoveFileExW(held.c_str(), Win("away.txt").c_str(), 0) != FALSE; }};
  const Operation renameOver{
      "rename another over it",
      [&] { return MoveFileExW(other.c_str(), held.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE; }};
  // Needs both kinds of sharing: the rows refuse it when the holder shares writing without
  // deleting or deleting without writing, and allow it when everything is shared. Renaming over
  // the file, by contrast, gets by with delete sharing.
  const Operation replace{"replace it", [&] {
                            return ReplaceFileW(held.c_str(), other.c_str(), nullptr, 0, nullptr,
                                                nullptr) != FALSE;
                          }};
  const Operation copyOver{"copy another over it",
                           [&] { return CopyFileW(other.c_str(), held.c_str(), FALSE) != FALSE; }};
  const Operation iniWrite{
      "write it as an INI file",
      [&] { return WritePrivateProfileStringW(u"s", u"k", u"v", held.c_str()) != FALSE; }};
  const Operation crtWrite{"C runtime open to write", [&] { return crtOpen(held, u"w"); }};
  const Operation crtRead{"C runtime open to read", [&] { return crtOpen(held, u"rb"); }};

  struct Row {
    const char* held;
    DWORD access;
    DWORD share;
    // A reference, since the loop recognises the C runtime operations by address. A copy would
    // never equal crtWrite or crtRead, and their failures would be checked against the wrong
    // error.
    const Operation& operation;
    bool allowed;
  } rows[] = {
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, openRead, true},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, openReadAlone, true},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, openWrite, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, openDelete, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, truncate, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, remove, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, renameAway, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, renameOver, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, replace, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, copyOver, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, iniWrite, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, crtWrite, false},
      {"read, sharing reading", GENERIC_READ, FILE_SHARE_READ, crtRead, true},
      {"read, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       openWrite, true},
      {"read, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       iniWrite, true},
      {"read, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       remove, false},
      {"read, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       renameOver, false},
      {"read, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       replace, false},
      {"read, sharing reading and deleting", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
       remove, true},
      {"read, sharing reading and deleting", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
       renameAway, true},
      {"read, sharing reading and deleting", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
       renameOver, true},
      {"read, sharing reading and deleting", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
       replace, false},
      {"read, sharing reading and deleting", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
       copyOver, false},
      {"read, sharing reading and deleting", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
       crtWrite, false},
      {"write, sharing everything", GENERIC_WRITE, all, openRead, true},
      {"write, sharing everything", GENERIC_WRITE, all, openReadAlone, false},
      {"write, sharing everything", GENERIC_WRITE, all, crtRead, true},
      {"write, sharing everything", GENERIC_WRITE, all, replace, true},
      {"write, sharing nothing", GENERIC_WRITE, 0, openNoAccess, true},
      {"write, sharing nothing", GENERIC_WRITE, 0, openAttributes, true},
      {"write, sharing nothing", GENERIC_WRITE, 0, openRead, false},
      // A handle without data access takes no part in sharing.
      {"its attributes, sharing nothing", FILE_READ_ATTRIBUTES, 0, openWrite, true},
      {"its attributes, sharing nothing", FILE_READ_ATTRIBUTES, 0, remove, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("held for ") + row.held + ": " + row.operation.name);
    // Made anew for each row, because an allowed operation may have deleted, renamed or
    // overwritten either file.
    Put("held.txt", "held");
    Put("other.txt", "other");
    HANDLE handle =
        CreateFileW(held.c_str(), row.access, row.share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // Both error channels are cleared after the setup and right before the operation, so a value
    // found afterwards comes from the operation.
    SetLastError(0);
    errno = 0;
    const bool allowed = row.operation.run();
    EXPECT_EQ(allowed, row.allowed);
    // C runtime calls report a sharing conflict through errno as EACCES, the others through the
    // last error as ERROR_SHARING_VIOLATION.
    const bool crt = &row.operation == &crtWrite || &row.operation == &crtRead;
    if (!allowed) {
      if (crt) {
        EXPECT_EQ(errno, EACCES);
      } else {
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
      }
      // A refusal has to come before any change: a truncating open or a copy that failed after
      // emptying the file would show here.
      EXPECT_EQ(Get("held.txt"), "held");
    }
    CloseHandle(handle);
    // Removing a name that isn't there is no error, so this works whatever the operation did. A
    // leftover away.txt would matter, since renameAway passes no flag to replace an existing
    // target.
    std::filesystem::remove(Native("held.txt"));
    std::filesystem::remove(Native("other.txt"));
    std::filesystem::remove(Native("away.txt"));
  }
}

TEST_F(FileTest, ReplaceFileKeepsTheNameAndTheOldFileAsItsBackup) {
  Put("target.txt", "old");
  Put("new.txt", "new");
  // The mark is put on the old file and not on new.txt, so finding it on target.txt afterwards
  // shows that the replacement took over the attributes of the file it replaced.
  ASSERT_TRUE(SetFileAttributesW(Win("target.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(ReplaceFileW(Win("target.txt").c_str(), Win("new.txt").c_str(),
                           Win("target.bak").c_str(), 0, nullptr, nullptr));
  EXPECT_EQ(Get("target.txt"), "new");
  EXPECT_EQ(Get("target.bak"), "old");
  EXPECT_FALSE(std::filesystem::exists(Native("new.txt")));
  EXPECT_TRUE(GetFileAttributesW(Win("target.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  SetLastError(0);
  // With the replacement missing, the call must fail before it touches the target, which keeps its
  // "new" content.
  EXPECT_FALSE(ReplaceFileW(Win("target.txt").c_str(), Win("missing.txt").c_str(), nullptr, 0,
                            nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(Get("target.txt"), "new");
}

TEST_F(FileTest, AttributesFoldersDeleteCopyMove) {
  Put("a.txt", "alpha");
  const std::u16string a = Win("a.txt"), b = Win("b.txt");
  EXPECT_EQ(GetFileAttributesW(Win("").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            DWORD(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesW(Win("none").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  EXPECT_TRUE(SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  // Compares the whole value, so an extra bit would fail the test. Likewise FILE_ATTRIBUTE_NORMAL
  // below has to come back alone once the other marks are gone.
  EXPECT_EQ(GetFileAttributesW(a.c_str()), DWORD(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  // The read-only mark stops both deletion and an open for writing, with ERROR_ACCESS_DENIED and
  // not a sharing error, as no handle is open.
  EXPECT_FALSE(DeleteFileW(a.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(CreateFileW(a.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // Cleared here because the steps below rewrite a.txt and move it.
  EXPECT_TRUE(SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(a.c_str()), DWORD(FILE_ATTRIBUTE_NORMAL));

  // TRUE means fail if the target exists: the first copy creates b.txt, the second is refused, and
  // FALSE further down overwrites it.
  EXPECT_TRUE(CopyFileW(a.c_str(), b.c_str(), TRUE));
  EXPECT_FALSE(CopyFileW(a.c_str(), b.c_str(), TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  Put("a.txt", "beta");
  EXPECT_TRUE(CopyFileW(a.c_str(), b.c_str(), FALSE));
  EXPECT_EQ(Get("b.txt"), "beta");

  // Without the replace flag an existing target blocks the move. Note the code:
  // ERROR_ALREADY_EXISTS here, but ERROR_FILE_EXISTS from the refused copy.
  EXPECT_FALSE(MoveFileW(a.c_str(), b.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  Put("a.txt", "gamma");
  EXPECT_TRUE(MoveFileExW(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(Get("b.txt"), "gamma");
  // Names match without regard to case, so the target seems to exist already. It is the source
  // itself, though, and the move must go through rather than fail as the one above did. The two
  // checks that follow need a host file system that tells case apart.
  EXPECT_TRUE(MoveFileW(b.c_str(), Win("B.TXT").c_str()));  // only the case changes
  EXPECT_TRUE(std::filesystem::exists(Native("B.TXT")));
  EXPECT_FALSE(std::filesystem::exists(Native("b.txt")));

  const std::u16string dir = Win("dir");
  EXPECT_TRUE(CreateDirectoryW(dir.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(dir.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // The narrow call takes its path as UTF-8. The subfolder also makes dir non-empty, so the
  // removal of dir is refused until sub has gone.
  EXPECT_TRUE(CreateDirectoryA(pt::Utf16ToUtf8(dir + u"\\sub").c_str(), nullptr));
  EXPECT_FALSE(RemoveDirectoryW(dir.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  EXPECT_TRUE(RemoveDirectoryW((dir + u"\\sub").c_str()));
  EXPECT_TRUE(RemoveDirectoryW(dir.c_str()));
  EXPECT_FALSE(DeleteFileW(Win("none").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, FindMatchesWildcardsWithoutCaseAndReportsLargeSizes) {
  mkdir(Native("music").c_str(), 0777);
  Put("music/a.m4a", "1");
  Put("music/B.M4A", "22");
  Put("music/c.txt", "333");
  mkdir(Native("music/sub").c_str(), 0777);
  int fd = open(Native("music/big.bin").c_str(), O_CREAT | O_WRONLY, 0666);
  // The size goes past 32 bits so that both halves of the reported size are put to use; the LL
  // keeps the shift from overflowing an int.
  ASSERT_EQ(ftruncate(fd, (4LL << 30) + 7), 0);  // sparse: 4 GiB without the disk space
  close(fd);

  // Gathers the matching names in a set, so the order of the search doesn't matter. FindFirstFileW
  // already fills in the first match, hence the do loop. When nothing matches it returns before
  // any other call, so the caller can still read that last error.
  auto list = [&](const std::u16string& pattern) {
    std::set<std::u16string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((Win("music") + u"\\" + pattern).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do names.insert(data.cFileName);
    while (FindNextFileW(find, &data));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return names;
  };
  EXPECT_EQ(list(u"*.m4a"), (std::set<std::u16string>{u"a.m4a", u"B.M4A"}));
  EXPECT_EQ(list(u"?.TXT"), (std::set<std::u16string>{u"c.txt"}));
  // "*.*" has to match names without a dot as well, such as sub, and the entries for the folder
  // itself and its parent.
  EXPECT_EQ(list(u"*.*"), (std::set<std::u16string>{u".", u"..", u"a.m4a", u"B.M4A", u"c.txt",
                                                    u"sub", u"big.bin"}));
  EXPECT_TRUE(list(u"*.wav").empty());
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((Win("music") + u"\\BIG.bin").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  // 4 GiB + 7 splits into 1 * 2^32 + 7. The pattern has no wildcard and is spelled in another case
  // than the file on disk.
  EXPECT_EQ(data.nFileSizeHigh, 1u);
  EXPECT_EQ(data.nFileSizeLow, 7u);
  FindClose(find);
  find = FindFirstFileW((Win("music") + u"\\sub").c_str(), &data);
  EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));
  FindClose(find);
}

TEST_F(FileTest, TempFolderTempNamesAndDeleteOnClose) {
  WCHAR temp[MAX_PATH];
  DWORD length = GetTempPathW(MAX_PATH, temp);
  EXPECT_EQ(std::u16string(temp, length), Win("temp") + u"\\");
  // A buffer that is too small gets the size needed, which counts the terminator; a successful
  // call returns the length without it.
  EXPECT_EQ(GetTempPathW(3, temp), length + 1);

  WCHAR first[MAX_PATH], second[MAX_PATH];
  // With 0 as the number the call picks one itself and creates the file, which keeps the second
  // call from getting the same name.
  UINT a = GetTempFileNameW(Win("temp").c_str(), u"pta", 0, first);
  UINT b = GetTempFileNameW(Win("temp").c_str(), u"pta", 0, second);
  EXPECT_NE(a, 0u);
  EXPECT_NE(std::u16string(first), std::u16string(second));
  EXPECT_NE(GetFileAttributesW(first), INVALID_FILE_ATTRIBUTES);
  // A number given by the caller is returned unchanged and becomes the hexadecimal part of the
  // name.
  EXPECT_EQ(GetTempFileNameW(Win("temp").c_str(), u"x", 0x1A2B, first), 0x1A2Bu);
  EXPECT_EQ(std::u16string(first), Win("temp") + u"\\x1A2B.TMP");
  (void)b;

  // The file must be visible under its name while the handle is open and vanish with the close,
  // without a call to delete it.
  HANDLE handle = CreateFileW(Win("gone.tmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(std::filesystem::exists(Native("gone.tmp")));
  CloseHandle(handle);
  EXPECT_FALSE(std::filesystem::exists(Native("gone.tmp")));
}

TEST_F(FileTest, SpecialFoldersLiveUnderTheDataRoot) {
  struct Row {
    int csidl;
    const char* folder;
  } rows[] = {{CSIDL_DESKTOP, "Desktop"},
              {CSIDL_PROGRAMS, "Programs"},
              {CSIDL_PERSONAL, "Documents"},
              {CSIDL_COMMON_PROGRAMS, "CommonPrograms"},
              {CSIDL_APPDATA, "AppData"},
              {CSIDL_LOCAL_APPDATA, "LocalAppData"},
              {CSIDL_PROGRAM_FILES, "ProgramFiles"},
              {CSIDL_PROGRAM_FILESX86, "ProgramFilesX86"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.folder);
    WCHAR path[MAX_PATH];
    // CSIDL_FLAG_CREATE makes the folder on request. That lets the second lookup, which passes
    // FALSE for creation, find it and return the same path.
    EXPECT_EQ(
        SHGetFolderPathW(nullptr, row.csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path),
        S_OK);
    EXPECT_EQ(std::u16string(path), Win(std::string("folders/") + row.folder));
    EXPECT_EQ(std::u16string(path).substr(0, 3), u"C:\\");
    EXPECT_TRUE(std::filesystem::is_directory(Native(std::string("folders/") + row.folder)));
    WCHAR again[MAX_PATH];
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, again, row.csidl, FALSE));
    EXPECT_EQ(std::u16string(again), std::u16string(path));
  }
  WCHAR path[MAX_PATH];
  // A folder number the call doesn't accept must give an error rather than some default path.
  EXPECT_EQ(SHGetFolderPathW(nullptr, 0x77, nullptr, 0, path), E_INVALIDARG);
}

TEST_F(FileTest, CRuntimeFilesFollowThePathRules) {
  mkdir(Native("Crt").c_str(), 0777);
  // The folder on disk is "Crt", so the path has to be matched without case to reach it, while the
  // new file keeps the spelling given here. Get checks both, as it uses the exact native name.
  FILE* file = _wfopen((Win("crt") + u"\\Notes.txt").c_str(), u"wb+");
  ASSERT_NE(file, nullptr);
  fputs("line one\n", file);
  fclose(file);
  EXPECT_EQ(Get("Crt/Notes.txt"), "line one\n");
  struct _stat64 st;
  ASSERT_EQ(_wstat64((Win("CRT") + u"\\notes.TXT").c_str(), &st), 0);
  // "line one" and its newline make 9 bytes; binary mode adds no carriage return.
  EXPECT_EQ(st.st_size, 9);
  EXPECT_EQ(st.st_mode & _S_IFMT, _S_IFREG);
  EXPECT_GT(st.st_mtime, 0);
  ASSERT_EQ(_stat64(pt::Utf16ToUtf8(Win("Crt")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & _S_IFMT, _S_IFDIR);
  FILE* missing = nullptr;
  EXPECT_NE(fopen_s(&missing, pt::Utf16ToUtf8(Win("none.txt")).c_str(), "rb"), 0);
  EXPECT_EQ(missing, nullptr);
}

// In byte mode a line comes back as it is on disk, its CR LF kept, and a line longer than
// the buffer comes in pieces; a folder's name opens nothing to read.
TEST_F(FileTest, CRuntimeLinesReadInByteModeAsTheyStand) {
  // The 17-byte buffer holds 16 characters and a terminator, so the line of 40 comes as 16, 16 and
  // then 8 with its newline. The last line has no newline and is still returned before the null
  // that marks the end.
  Put("Lines.txt", "first\r\n" + std::string(40, 'x') + "\nlast");
  FILE* file = _wfopen(Win("lines.txt").c_str(), u"rb");
  ASSERT_NE(file, nullptr);
  char line[17];
  ASSERT_NE(fgets(line, sizeof(line), file), nullptr);
  EXPECT_EQ(std::string(line), "first\r\n");
  ASSERT_NE(fgets(line, sizeof(line), file), nullptr);
  EXPECT_EQ(std::string(line), std::string(16, 'x'));
  ASSERT_NE(fgets(line, sizeof(line), file), nullptr);
  ASSERT_NE(fgets(line, sizeof(line), file), nullptr);
  EXPECT_EQ(std::string(line), std::string(8, 'x') + "\n");
  ASSERT_NE(fgets(line, sizeof(line), file), nullptr);
  EXPECT_EQ(std::string(line), "last");
  EXPECT_EQ(fgets(line, sizeof(line), file), nullptr);
  fclose(file);
  EXPECT_EQ(_wfopen(Win("no such.txt").c_str(), u"rb"), nullptr);
  mkdir(Native("Folder").c_str(), 0777);
  // Cleared because the failed open just above may have set it. Common POSIX systems let fopen
  // open a folder for reading, so _wfopen has to refuse it explicitly with EACCES.
  errno = 0;
  EXPECT_EQ(_wfopen(Win("folder").c_str(), u"rb"), nullptr);
  EXPECT_EQ(errno, EACCES);
}

TEST_F(FileTest, FileTimesRoundTrip) {
  HANDLE handle = CreateFileW(Win("t.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  // This time lies 0.916416 s past a whole second, so storing it in whole seconds or milliseconds
  // would show in the low half.
  FILETIME set{0x12345600, 0x01D00000};  // a day in 2014
  // Null for the creation and access times leaves those as they are; just the write time is set.
  EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &set));
  FILETIME written{}, created{};
  EXPECT_TRUE(GetFileTime(handle, &created, nullptr, &written));
  EXPECT_EQ(written.dwHighDateTime, set.dwHighDateTime);
  EXPECT_EQ(written.dwLowDateTime, set.dwLowDateTime);
  EXPECT_NE(created.dwHighDateTime, 0u);
  CloseHandle(handle);
}

}  // namespace
