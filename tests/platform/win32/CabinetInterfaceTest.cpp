// The built-in "Cabinet.dll" on its own, with callbacks over the C run-time: what each
// notification carries, and the conversions its callers lean on.
#include <cstdlib>
#include <fstream>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "testing/Cabinets.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

void* CabAlloc(ULONG size) { return std::malloc(size); }
void CabFree(void* p) { std::free(p); }
// The library joins folder and file name into one narrow path. The tests build the folder as
// UTF-8, so it has to be decoded as UTF-8 here; _wopen's -1 on failure is also what the library
// takes as a failed open.
INT_PTR CabOpen(char* path, int flags, int mode) {
  return _wopen(pt::Utf8ToUtf16(path).c_str(), flags, mode);
}
// A failed _read gives -1, which the cast turns into the largest UINT, the value the library reads
// as an error. A short count or 0 passes through as the end of the file.
UINT CabRead(INT_PTR fd, void* buffer, UINT count) {
  return static_cast<UINT>(_read(static_cast<int>(fd), buffer, count));
}
UINT CabWrite(INT_PTR fd, void* buffer, UINT count) {
  return static_cast<UINT>(_write(static_cast<int>(fd), buffer, count));
}
int CabClose(INT_PTR fd) { return _close(static_cast<int>(fd)); }
LONG CabSeek(INT_PTR fd, LONG offset, int origin) {
  return _lseek(static_cast<int>(fd), offset, origin);
}

// A copy of one notification. The name is held as a string of its own because the library's
// pointer is good only during the callback.
struct Seen {
  FDINOTIFICATIONTYPE type;
  std::string name;
  LONG cb;
  USHORT date, time, attribs;
};
// CabNotify reaches its results through these two globals, as the tests pass no user pointer to
// FDICopy. Both must be set before the copy starts: CabNotify writes through g_seen without a null
// test. It points at a test's local vector, so each test clears it when done.
std::vector<Seen>* g_seen = nullptr;
std::string g_out;

// The result means something different for each type: for fdintCOPY_FILE it is the descriptor to
// write to (0 would skip the file, -1 would stop), for fdintCLOSE_FILE_INFO nonzero means success,
// and for the rest 0 means go on.
INT_PTR CabNotify(FDINOTIFICATIONTYPE type, PFDINOTIFICATION n) {
  g_seen->push_back({type, n->psz1 ? n->psz1 : "", n->cb, n->date, n->time, n->attribs});
  // Every entry goes to the same g_out and truncates what was there, so after several entries just
  // the last one's bytes remain.
  if (type == fdintCOPY_FILE)
    return _wopen(pt::FromNativePath(g_out).c_str(), _O_CREAT | _O_TRUNC | _O_RDWR | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
  // The library leaves closing the output to the callback, so the descriptor opened for
  // fdintCOPY_FILE is closed here.
  if (type == fdintCLOSE_FILE_INFO) return _close(static_cast<int>(n->hf)) == 0;
  return 0;
}

class CabinetInterfaceTest : public pt::test::FreshDataRoot {};

TEST_F(CabinetInterfaceTest, NotificationsCarryTheArchivesOwnNameBytesAndFields) {
  std::vector<Seen> seen;
  g_seen = &seen;
  g_out = DataRootPath() + "/out.bin";
  std::string raw = "dir/\xE9t\xE9.txt";  // 1252 bytes, not UTF-8
  std::string cabinet = pt::testing::MakeCabinet({{raw, "body", 0x1234, 0x5678, 0x21}});
  std::ofstream(DataRootPath() + "/a.cab", std::ios::binary) << cabinet;
  ERF erf = {};
  HFDI fdi = FDICreate(&CabAlloc, &CabFree, &CabOpen, &CabRead, &CabWrite, &CabClose, &CabSeek,
                       cpuUNKNOWN, &erf);
  ASSERT_NE(fdi, nullptr);
  // The folder ends in a backslash because the library puts the file name straight after it,
  // without adding a separator.
  std::string folder = pt::Utf16ToUtf8(pt::FromNativePath(DataRootPath())) + "\\";
  // A writable array, since FDICopy takes its strings as plain char pointers.
  char name[] = "a.cab";
  EXPECT_TRUE(FDICopy(fdi, name, folder.data(), 0, &CabNotify, nullptr, nullptr));
  EXPECT_FALSE(erf.fError);
  // One entry gives three notifications: the cabinet itself, the file about to be copied, and the
  // file to close.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].type, fdintCABINET_INFO);
  EXPECT_EQ(seen[0].name, "");
  EXPECT_EQ(seen[1].type, fdintCOPY_FILE);
  EXPECT_EQ(seen[1].name, raw);
  // The size is that of the unpacked data: "body" is 4 bytes.
  EXPECT_EQ(seen[1].cb, 4);
  EXPECT_EQ(seen[1].date, 0x1234);
  EXPECT_EQ(seen[1].time, 0x5678);
  EXPECT_EQ(seen[1].attribs, 0x21);
  EXPECT_EQ(seen[2].type, fdintCLOSE_FILE_INFO);
  std::ifstream in(g_out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "body");

  // A missing archive is told as such.
  char missing[] = "missing.cab";
  // The same context and error record serve a second copy. The record was clear after the first
  // one, so the error checked below comes from this call.
  EXPECT_FALSE(FDICopy(fdi, missing, folder.data(), 0, &CabNotify, nullptr, nullptr));
  EXPECT_TRUE(erf.fError);
  EXPECT_EQ(erf.erfOper, FDIERROR_CABINET_NOT_FOUND);
  EXPECT_TRUE(FDIDestroy(fdi));
  g_seen = nullptr;
}

// Each entry keeps its own fields whatever order the archive writes them in, and two entries
// of one name make no archive (the library would keep one file for both).
TEST_F(CabinetInterfaceTest, TestCabinetsPairFieldsByNameAndRefuseDuplicates) {
  std::vector<Seen> seen;
  g_seen = &seen;
  g_out = DataRootPath() + "/out.bin";
  // The names are out of alphabetical order and no two entries share a field value, so fields
  // attached to the wrong name would show.
  std::string cabinet = pt::testing::MakeCabinet({{"zeta.txt", "z", 0x1111, 0x0001, 0x01},
                                                  {"alpha/b.txt", "a", 0x2222, 0x0002, 0x20},
                                                  {"mid.txt", "m", 0x3333, 0x0003, 0x02}});
  ASSERT_FALSE(cabinet.empty());
  std::ofstream(DataRootPath() + "/n.cab", std::ios::binary) << cabinet;
  ERF erf = {};
  HFDI fdi = FDICreate(&CabAlloc, &CabFree, &CabOpen, &CabRead, &CabWrite, &CabClose, &CabSeek,
                       cpuUNKNOWN, &erf);
  ASSERT_NE(fdi, nullptr);
  std::string folder = pt::Utf16ToUtf8(pt::FromNativePath(DataRootPath())) + "\\";
  char name[] = "n.cab";
  EXPECT_TRUE(FDICopy(fdi, name, folder.data(), 0, &CabNotify, nullptr, nullptr));
  EXPECT_TRUE(FDIDestroy(fdi));
  g_seen = nullptr;
  // Keyed by name, so the comparison does not depend on the order in which the archive lists its
  // entries.
  std::map<std::string, std::tuple<int, int, int>> fields;
  for (const auto& s : seen)
    if (s.type == fdintCOPY_FILE) fields[s.name] = {s.date, s.time, s.attribs};
  EXPECT_EQ(fields, (std::map<std::string, std::tuple<int, int, int>>{
                        {"zeta.txt", {0x1111, 0x0001, 0x01}},
                        {"alpha/b.txt", {0x2222, 0x0002, 0x20}},
                        {"mid.txt", {0x3333, 0x0003, 0x02}}}));

  EXPECT_TRUE(pt::testing::MakeCabinet({{"same.txt", "1"}, {"same.txt", "2"}}).empty());
  // Both separators count as one: d/x and d\x are the same name inside an archive, so this pair is
  // a duplicate too.
  EXPECT_TRUE(pt::testing::MakeCabinet({{"d/x", "1"}, {"d\\x", "2"}}).empty());
}

// A DOS date holds the year since 1980 from bit 9, the month from bit 5 and the day below; a time
// holds the hour from bit 11, the minute from bit 5 and half the seconds below. So 0x0021 is 1 <<
// 5 | 1, 1 January 1980, and a seconds field of 15 means 30 while 30 would mean 60 and is refused.
TEST(FileTimes, DosDateTimeToFileTime) {
  const struct {
    const char* name;
    WORD date, time;
    BOOL ok;
    // Counts of 100 nanoseconds since the start of 1601, as in a FILETIME.
    uint64_t ticks;
  } rows[] = {
      {"1980-01-01 00:00:00", 0x0021, 0x0000, TRUE, 119600064000000000ull},
      {"2021-06-15 10:20:30", ((2021 - 1980) << 9) | (6 << 5) | 15, (10 << 11) | (20 << 5) | 15,
       TRUE, 132682260300000000ull},
      {"2000-02-29, a leap day", (20 << 9) | (2 << 5) | 29, 0, TRUE, 125962560000000000ull},
      {"2001-02-29", (21 << 9) | (2 << 5) | 29, 0, FALSE, 0},
      {"month 0", (1 << 9) | 1, 0, FALSE, 0},
      {"month 13", (1 << 9) | (13 << 5) | 1, 0, FALSE, 0},
      {"day 0", (1 << 9) | (1 << 5), 0, FALSE, 0},
      {"hour 24", 0x0021, 24 << 11, FALSE, 0},
      {"minute 60", 0x0021, 60 << 5, FALSE, 0},
      {"second 60", 0x0021, 30, FALSE, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FILETIME out = {};
    EXPECT_EQ(DosDateTimeToFileTime(row.date, row.time, &out), row.ok);
    // The output is compared just for accepted rows; what a refused call leaves in it is not part
    // of the test.
    if (row.ok) {
      EXPECT_EQ((static_cast<uint64_t>(out.dwHighDateTime) << 32) | out.dwLowDateTime, row.ticks);
    }
  }
}

TEST(FileTimes, LocalFileTimeFollowsTheProcessZone) {
  const char* old = getenv("TZ");
  // The text is copied because setenv may invalidate what getenv returned. Afterwards the old
  // pointer serves only to tell whether the variable was set.
  std::string saved = old ? old : "";
  setenv("TZ", "UTC-2", 1);  // two hours east of universal time
  // Makes the C library read the changed variable; the conversion below depends on the zone it
  // then holds.
  tzset();
  FILETIME local = {}, universal = {};
  ASSERT_TRUE(DosDateTimeToFileTime(0x0021, 12 << 11, &local));  // 1980-01-01 12:00
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &universal));
  uint64_t a = (static_cast<uint64_t>(local.dwHighDateTime) << 32) | local.dwLowDateTime;
  uint64_t b = (static_cast<uint64_t>(universal.dwHighDateTime) << 32) | universal.dwLowDateTime;
  // Noon two hours east is 10:00 universal time, so local is ahead by 7200 seconds of 10,000,000
  // ticks each.
  EXPECT_EQ(a - b, 2ull * 3600 * 10000000);
  // An unset variable and an empty one can mean different zones, so one that was not set is
  // removed again.
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST(CodePages, Western1252) {
  const struct {
    const char* name;
    std::string bytes;
    std::u16string wide;
  } rows[] = {
      {"ascii", "abc", u"abc"},
      {"latin-1 range", "\xE9\xFF\xA0", u"\u00E9\u00FF\u00A0"},
      {"the 0x80 block", "\x80\x8A\x9F\x99", u"\u20AC\u0160\u0178\u2122"},
      {"undefined bytes stay control characters", "\x81\x8D\x8F\x90\x9D",
       u"\u0081\u008D\u008F\u0090\u009D"},
      {"utf-8 bytes are two characters", "\xC3\xA9", u"\u00C3\u00A9"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    WCHAR out[16] = {};
    // The flag asks for failure on invalid input, so the row of undefined bytes also shows that
    // these are not counted as invalid.
    int n = MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, row.bytes.data(),
                                static_cast<int>(row.bytes.size()), out, 16);
    // A failed conversion gives an empty string here and so differs from every row's expected
    // text.
    EXPECT_EQ(std::u16string(out, n > 0 ? n : 0), row.wide);
  }
  // A null buffer of size 0 asks for the needed length, which would be 1 for a converted page; 0
  // means that this code page is refused.
  EXPECT_EQ(MultiByteToWideChar(1251, 0, "a", 1, nullptr, 0), 0);
}

TEST_F(CabinetInterfaceTest, DescriptorFunctionsReadWriteAndSeek) {
  std::u16string path = pt::FromNativePath(DataRootPath() + "/d.bin");
  int fd = _wopen(path.c_str(), _O_CREAT | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(_write(fd, "hello world", 11), 11);
  EXPECT_EQ(_lseek(fd, 6, SEEK_SET), 6);
  char buffer[8] = {};
  // From offset 6 of 11 bytes just 5 are left, so a request for 8 comes back short.
  EXPECT_EQ(_read(fd, buffer, 8), 5);
  EXPECT_EQ(std::string(buffer, 5), "world");
  EXPECT_EQ(_lseek(fd, 0, SEEK_END), 11);
  // 7 is none of the three seek origins.
  EXPECT_EQ(_lseek(fd, 0, 7), -1);
  EXPECT_EQ(_close(fd), 0);
  EXPECT_EQ(_close(fd), -1);
  std::u16string missing = pt::FromNativePath(DataRootPath() + "/none/x.bin");
  EXPECT_EQ(_wopen(missing.c_str(), _O_RDONLY), -1);
  // It is the folder that does not exist, hence a missing path and not a missing file.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

}  // namespace
