// The cabinet extractor over the stand-in's "Cabinet.dll": archives written with the test
// helpers, read back through the extractor's own callbacks.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/CabinetExtract.h"
#include "support/module/CabinetExtractTestApi.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Cabinets.h"
#include "testing/Desktop.h"
#include "testing/Process.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

namespace fs = std::filesystem;
using pt::testing::CabinetEntry;
using pt::testing::MakeCabinet;

std::string ReadAll(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Listing(const std::string& root) {
  std::set<std::string> out;
  for (auto& entry : fs::recursive_directory_iterator(root))
    out.insert(fs::relative(entry.path(), root).string());
  return out;
}

class CabinetExtractTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    pt::testing::UseManualClock();
    fs::create_directories(Native("in"));
  }

  std::string Native(const std::string& relative) const { return DataRootPath() + "/" + relative; }
  std::u16string Windows(const std::string& relative) const {
    return pt::FromNativePath(Native(relative));
  }

  // Writes the archive under "in/" and answers its Windows path.
  std::u16string Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Native("in/" + name), std::ios::binary) << bytes;
    return Windows("in/" + name);
  }

  BOOL Extract(Cabinet::CExtract& extract, const std::u16string& archive,
               const std::string& target = "out") const {
    return extract.ExtractFile(archive.c_str(), Windows(target).c_str());
  }
};

TEST_F(CabinetExtractTest, NamesAreDecodedAsMarkedAndFilesLandBelowTheTarget) {
  struct Row {
    const char* name;
    std::string raw;
    uint16_t attribs;
    std::string expected;  // native relative path below the target
  };
  const Row rows[] = {
      {"utf8 marked", "caf\xC3\xA9.txt", 0x80, "caf\xC3\xA9.txt"},
      {"code page 1252", "caf\xE9 \x80.txt", 0, "caf\xC3\xA9 \xE2\x82\xAC.txt"},
      {"1252 bytes that would be utf8", "\xC3\xA9.txt", 0, "\xC3\x83\xC2\xA9.txt"},
      {"forward slashes", "a/b/c.txt", 0, "a/b/c.txt"},
      {"backslashes", "d\\e.txt", 0, "d/e.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string target = std::string("out/") + row.name;
    Cabinet::CExtract extract;
    ASSERT_TRUE(extract.Create());
    auto archive = Put("names.cab",
                       MakeCabinet({{row.raw, "body of " + row.raw, 0x5A21, 0x6000, row.attribs}}));
    EXPECT_TRUE(Extract(extract, archive, target));
    EXPECT_EQ(ReadAll(Native(target + "/" + row.expected)), "body of " + row.raw);
  }
}

TEST_F(CabinetExtractTest, TimesAndTheFourAttributesAreRestored) {
  // 2021-06-15 10:20:30, local unless marked universal.
  const uint16_t date = ((2021 - 1980) << 9) | (6 << 5) | 15;
  const uint16_t time = (10 << 11) | (20 << 5) | 15;
  Cabinet::CExtract extract;
  ASSERT_TRUE(extract.Create());
  auto archive =
      Put("attrs.cab", MakeCabinet({{"ro.txt", "r", date, time, FILE_ATTRIBUTE_READONLY},
                                    {"hs.txt", "h", date, time,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | 0x40},
                                    {"utc.txt", "u", date, time, 0x100 | FILE_ATTRIBUTE_ARCHIVE},
                                    {"plain.txt", "p", date, time, 0}}));
  ASSERT_TRUE(Extract(extract, archive));

  EXPECT_EQ(GetFileAttributesW(Windows("out/ro.txt").c_str()) & 0x27, FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(GetFileAttributesW(Windows("out/hs.txt").c_str()) & 0x27,
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_EQ(GetFileAttributesW(Windows("out/utc.txt").c_str()) & 0x27,
            static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));

  FILETIME local, universal;
  ASSERT_TRUE(DosDateTimeToFileTime(date, time, &local));
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &universal));
  auto seconds = [](const FILETIME& t) {
    return static_cast<int64_t>(
               ((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000000) -
           11644473600;
  };
  struct stat st;
  ASSERT_EQ(stat(Native("out/plain.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, seconds(universal));
  ASSERT_EQ(stat(Native("out/utc.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, seconds(local));
  // An earlier extraction's read-only file is replaced, not refused.
  EXPECT_TRUE(Extract(extract, archive));
}

// Many small files into one folder, with a file of the same name in another case already
// there and one replaced behind the extractor between two runs: every file lands whole, the
// existing spelling is kept.
TEST_F(CabinetExtractTest, TenThousandSmallFilesLandWholeWhileTheFolderChangesBehind) {
  std::vector<CabinetEntry> entries;
  for (int i = 0; i < 10000; ++i)
    entries.push_back({"many/f" + std::to_string(i) + ".txt", "file " + std::to_string(i)});
  auto archive = Put("many.cab", MakeCabinet(entries));
  fs::create_directories(Native("out/many"));
  std::ofstream(Native("out/many/F17.TXT")) << "old";
  Cabinet::CExtract extract;
  ASSERT_TRUE(extract.Create());
  ASSERT_TRUE(Extract(extract, archive));
  EXPECT_EQ(Listing(Native("out/many")).size(), 10000u);
  EXPECT_EQ(ReadAll(Native("out/many/F17.TXT")), "file 17");
  EXPECT_EQ(ReadAll(Native("out/many/f9999.txt")), "file 9999");

  fs::remove(Native("out/many/f5000.txt"));
  fs::rename(Native("out/many/F17.TXT"), Native("out/many/f17.txt"));
  std::ofstream(Native("out/many/F42.txt.tmp"));
  ASSERT_TRUE(Extract(extract, archive));
  EXPECT_EQ(Listing(Native("out/many")).size(), 10001u);
  EXPECT_EQ(ReadAll(Native("out/many/f5000.txt")), "file 5000");
  EXPECT_EQ(ReadAll(Native("out/many/f17.txt")), "file 17");
}

struct MemoryRecord {
  std::u16string path;
  std::string bytes;
};
std::vector<MemoryRecord>* g_memory = nullptr;

void RecordAfterCopy(const WCHAR* path, const BYTE* memory, uint64_t size, DWORD_PTR) {
  g_memory->push_back({path, memory ? std::string(reinterpret_cast<const char*>(memory), size)
                                    : std::string("<disk>")});
}

TEST_F(CabinetExtractTest, MemoryModeHandsEachFileToTheAfterCopyHookWhateverTheCase) {
  for (const char16_t* target : {u"MEMORY\\", u"memory", u"Memory\\"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(target));
    std::vector<MemoryRecord> seen;
    g_memory = &seen;
    Cabinet::CExtract extract;
    extract.SetAfterCopyHook(&RecordAfterCopy);
    ASSERT_TRUE(extract.Create());
    std::string big(100000, 'x');
    auto archive = Put("mem.cab", MakeCabinet({{"a.txt", "first"}, {"b.bin", big}, {"e", ""}}));
    auto before = Listing(DataRootPath());
    EXPECT_TRUE(extract.ExtractFile(archive.c_str(), target));
    EXPECT_EQ(Listing(DataRootPath()), before);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].bytes, "first");
    EXPECT_EQ(seen[1].bytes, big);
    EXPECT_EQ(seen[2].bytes, "");
    EXPECT_EQ(seen[0].path.substr(seen[0].path.size() - 5), u"a.txt");
    g_memory = nullptr;
  }
}

struct ProgressReport {
  DWORD written;
  float percent;
};
std::vector<ProgressReport>* g_reports = nullptr;

void RecordProgress(const WCHAR*, const WCHAR*, DWORD, DWORD written, float percent, DWORD_PTR) {
  g_reports->push_back({written, percent});
}

// Each write of the interface takes 150 ms of the manual clock.
class SlowWriter : public Cabinet::CExtract {
 public:
  int Write(int handle, const void* buffer, UINT count) override {
    pt::testing::ElapseBusy(150);
    if (abortAfter && --abortAfter == 0) Abort();
    return CExtract::Write(handle, buffer, count);
  }
  int abortAfter = 0;
};

TEST_F(CabinetExtractTest, ProgressIsReportedAtTheIntervalAndAtTheEnd) {
  std::vector<ProgressReport> reports;
  g_reports = &reports;
  SlowWriter extract;
  extract.SetProgressHook(&RecordProgress);
  ASSERT_TRUE(extract.Create());
  // Four writes of the interface: 32768 each, then 1696.
  auto archive = Put("p.cab", MakeCabinet({{"p.bin", std::string(100000, 'p')}, {"zero", ""}}));
  ASSERT_TRUE(Extract(extract, archive));
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0].written, 0u);
  EXPECT_FLOAT_EQ(reports[0].percent, 0.0f);
  EXPECT_EQ(reports[1].written, 65536u);  // 300 ms after the start
  EXPECT_FLOAT_EQ(reports[1].percent, 65.536f);
  EXPECT_EQ(reports[2].written, 100000u);
  EXPECT_FLOAT_EQ(reports[2].percent, 100.0f);
  // An empty file is done from its start.
  EXPECT_EQ(reports[3].written, 0u);
  EXPECT_FLOAT_EQ(reports[3].percent, 100.0f);
  g_reports = nullptr;
}

TEST_F(CabinetExtractTest, AnAbortMidFileKeepsEarlierFilesAndDeletesTheOpenOne) {
  SlowWriter extract;
  extract.abortAfter = 3;  // the second write of the second file
  ASSERT_TRUE(extract.Create());
  auto archive = Put("a.cab", MakeCabinet({{"one.txt", "one"},
                                           {"two.bin", std::string(70000, 't')},
                                           {"three.txt", "three"}}));
  EXPECT_FALSE(Extract(extract, archive));
  EXPECT_EQ(ReadAll(Native("out/one.txt")), "one");
  EXPECT_FALSE(fs::exists(Native("out/two.bin")));
  EXPECT_FALSE(fs::exists(Native("out/three.txt")));
}

TEST_F(CabinetExtractTest, AHostileNameIsSkippedAndReportedAndTheRestIsExtracted) {
  const struct {
    const char* name;
    std::string raw;
  } rows[] = {
      {"parent", "..\\evil.txt"},      {"parent after a folder", "a/../../evil.txt"},
      {"parent as the name", "a\\.."}, {"rooted backslash", "\\evil.txt"},
      {"rooted slash", "/evil.txt"},   {"drive", "C:evil.txt"},
      {"stream", "ok.txt:hidden"},     {"folder only", "sub\\"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(Native("out"));
    Cabinet::CExtract extract;
    ASSERT_TRUE(extract.Create());
    auto archive = Put("h.cab", MakeCabinet({{"first.txt", "kept"},
                                             {row.raw, "evil"},
                                             {"sub/last.txt", "after"},
                                             {"../../twice.txt", "evil"},
                                             {"end.txt", "end"}}));
    auto before = Listing(DataRootPath());
    EXPECT_FALSE(Extract(extract, archive));
    EXPECT_EQ(CabinetExtractTestApi::GetError(extract), 8u);
    EXPECT_EQ(CabinetExtractTestApi::GetSystemError(extract), 123u);
    EXPECT_EQ(CabinetExtractTestApi::GetRefusedEntries(extract), 2u);
    auto after = Listing(DataRootPath());
    before.insert({"out", "out/first.txt", "out/sub", "out/sub/last.txt", "out/end.txt"});
    EXPECT_EQ(after, before);
    EXPECT_EQ(ReadAll(Native("out/first.txt")), "kept");
    EXPECT_EQ(ReadAll(Native("out/sub/last.txt")), "after");
    EXPECT_EQ(ReadAll(Native("out/end.txt")), "end");

    // The next extraction starts with a clean report.
    fs::remove_all(Native("out"));
    EXPECT_TRUE(Extract(extract, Put("ok.cab", MakeCabinet({{"ok.txt", "ok"}}))));
    EXPECT_EQ(CabinetExtractTestApi::GetError(extract), 0u);
    EXPECT_EQ(CabinetExtractTestApi::GetRefusedEntries(extract), 0u);
  }
}

std::vector<std::u16string>* g_infos = nullptr;

void RecordInfo(const WCHAR* next, const WCHAR*, const WCHAR*, USHORT, USHORT, DWORD_PTR) {
  g_infos->push_back(next);
}

TEST_F(CabinetExtractTest, ContinuingArchivesAreExtractedInTurn) {
  std::vector<std::u16string> infos;
  g_infos = &infos;
  std::string first = MakeCabinet({{"one.txt", "1"}});
  pt::testing::SetNextCabinet(&first, "two.cab", "disk 2");
  Put("one.cab", first);
  Put("two.cab", MakeCabinet({{"two.txt", "2"}}));
  Cabinet::CExtract extract;
  extract.SetCabinetInfoHook(&RecordInfo);
  ASSERT_TRUE(extract.Create());
  EXPECT_TRUE(Extract(extract, Windows("in/one.cab")));
  EXPECT_EQ(ReadAll(Native("out/one.txt")), "1");
  EXPECT_EQ(ReadAll(Native("out/two.txt")), "2");
  EXPECT_EQ(infos, (std::vector<std::u16string>{u"two.cab", u""}));
  g_infos = nullptr;
}

TEST_F(CabinetExtractTest, ANextArchiveThatIsNoPlainNameOrLoopsIsNotFollowed) {
  const struct {
    const char* name;
    const char* next;
    DWORD error;
  } rows[] = {
      {"parent folder", "..\\two.cab", 8},
      {"sub folder", "sub\\two.cab", 8},
      {"drive", "C:two.cab", 8},
      {"dot dot", "..", 8},
      {"itself", "self.cab", FDIERROR_WRONG_CABINET},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string self = MakeCabinet({{"one.txt", "1"}});
    pt::testing::SetNextCabinet(&self, row.next, "");
    auto archive = Put("self.cab", self);
    fs::remove_all(Native("out"));
    Cabinet::CExtract extract;
    ASSERT_TRUE(extract.Create());
    EXPECT_FALSE(Extract(extract, archive));
    EXPECT_EQ(CabinetExtractTestApi::GetError(extract), row.error);
    // This archive's own files are extracted all the same.
    EXPECT_EQ(ReadAll(Native("out/one.txt")), "1");
  }
}

TEST_F(CabinetExtractTest, AFileSplitAcrossArchivesFailsWithTheInterfaceError) {
  std::string first = MakeCabinet({{"whole.txt", "w"}, {"split.bin", "part"}});
  pt::testing::SetNextCabinet(&first, "two.cab", "");
  pt::testing::SetEntryFolder(&first, 1, 0xFFFE);
  auto archive = Put("split.cab", first);
  Cabinet::CExtract extract;
  ASSERT_TRUE(extract.Create());
  EXPECT_FALSE(Extract(extract, archive));
  EXPECT_EQ(CabinetExtractTestApi::GetError(extract), static_cast<DWORD>(FDIERROR_WRONG_CABINET));
  EXPECT_EQ(ReadAll(Native("out/whole.txt")), "w");
  EXPECT_FALSE(fs::exists(Native("out/split.bin")));
}

TEST_F(CabinetExtractTest, DamagedArchivesFailCleanly) {
  std::string good = MakeCabinet({{"a.txt", std::string(5000, 'a')}, {"b.txt", "b"}});
  std::string encrypted = good, foreign = good, version = good, corrupt = good;
  pt::testing::SetCabinetSignature(&encrypted, "CRYP");
  pt::testing::SetCabinetSignature(&foreign, "PK\x03\x04");
  version[25] = 2;
  for (size_t i = good.size() - 20; i < good.size(); ++i)
    corrupt[i] = static_cast<char>(~corrupt[i]);
  const struct {
    const char* name;
    std::string bytes;
    DWORD error;  // the extractor's own error; 0 when only the interface reports one
  } rows[] = {
      {"encrypted", encrypted, 1008},
      {"not a cabinet", foreign, 2},
      {"empty file", "", 0},
      {"three bytes", "MSC", 0},
      {"header only", good.substr(0, 36), 0},
      {"cut in the file table", good.substr(0, 50), 0},
      {"cut in the data", good.substr(0, good.size() / 2), 0},
      {"unknown version", version, 0},
      {"damaged data", corrupt, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(Native("out"));
    auto archive = Put("bad.cab", row.bytes);
    Cabinet::CExtract extract;
    ASSERT_TRUE(extract.Create());
    EXPECT_FALSE(Extract(extract, archive));
    EXPECT_EQ(CabinetExtractTestApi::GetError(extract), row.error);
    EXPECT_FALSE(fs::exists(Native("out/b.txt")));
  }
}

TEST_F(CabinetExtractTest, IsCabinetAnswersForArchivesOnly) {
  Cabinet::CExtract extract;
  ASSERT_TRUE(extract.Create());
  std::string next = MakeCabinet({{"a", "1"}, {"b", "2"}});
  pt::testing::SetNextCabinet(&next, "n.cab", "");
  FDICABINETINFO info = {};
  EXPECT_TRUE(extract.IsCabinet(Put("n.cab", next).c_str(), &info));
  EXPECT_EQ(info.cFiles, 2);
  EXPECT_EQ(info.cFolders, 1);
  EXPECT_TRUE(info.hasnext);
  EXPECT_FALSE(info.hasprev);
  EXPECT_FALSE(extract.IsCabinet(Put("t.txt", "just some text, long enough").c_str()));
  EXPECT_FALSE(extract.IsCabinet(Windows("in/missing.cab").c_str()));
}

TEST_F(CabinetExtractTest, ShortPathsAreRefused) {
  auto archive = Put("x.cab", MakeCabinet({{"a", "1"}}));
  const struct {
    const char* name;
    std::u16string archive, target;
  } rows[] = {
      {"no folder", u"x.cab", Windows("out")},
      {"one letter name", Windows("in/x"), Windows("out")},
      {"short target", archive, u"C:"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Cabinet::CExtract extract;
    ASSERT_TRUE(extract.Create());
    EXPECT_FALSE(extract.ExtractFile(row.archive.c_str(), row.target.c_str()));
    EXPECT_EQ(CabinetExtractTestApi::GetError(extract), 1002u);
  }
}

TEST_F(CabinetExtractTest, OneExtractorPerThreadAndOnlyOnItsOwn) {
  Cabinet::CExtract first;
  ASSERT_TRUE(first.Create());
  {
    Cabinet::CExtract second;
    EXPECT_FALSE(second.Create());
    EXPECT_EQ(CabinetExtractTestApi::GetError(second), 1012u);
  }
  auto archive = Put("x.cab", MakeCabinet({{"a.txt", "1"}}));
  BOOL extracted = TRUE, created = TRUE;
  DWORD extractError = 0, createError = 0;
  std::thread([&] {
    extracted = first.ExtractFile(archive.c_str(), Windows("out").c_str());
    extractError = CabinetExtractTestApi::GetError(first);
    Cabinet::CExtract other;  // made here, but created on this thread: its own thread
    created = other.Create();
    createError = CabinetExtractTestApi::GetError(other);
  }).join();
  EXPECT_FALSE(extracted);
  EXPECT_EQ(extractError, 1011u);
  EXPECT_TRUE(created);
  EXPECT_EQ(createError, 0u);
  // The refused extractor left the slot to the first, which still works.
  EXPECT_TRUE(Extract(first, archive));
}

TEST_F(CabinetExtractTest, AMissingExportOrLoaderFailsCreate) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> removed;
    BOOL created;
    DWORD error, lastError;
  } rows[] = {
      {"FDICopy removed", {{"Cabinet.dll", "FDICopy"}}, FALSE, 1000, 0},
      {"extended loader in neither module",
       {{"kernel32.dll", "LoadLibraryExW"}, {"Kernelbase.dll", "LoadLibraryExW"}},
       TRUE,
       0,
       0},
      {"extended loader only in the second", {{"kernel32.dll", "LoadLibraryExW"}}, TRUE, 0, 0},
      {"no loader at all",
       {{"kernel32.dll", "LoadLibraryExW"},
        {"Kernelbase.dll", "LoadLibraryExW"},
        {"kernel32.dll", "LoadLibraryW"},
        {"Kernelbase.dll", "LoadLibraryW"}},
       FALSE,
       1000,
       ERROR_CALL_NOT_IMPLEMENTED},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (auto& [module, name] : row.removed) pt::testing::RemoveBuiltinExport(module, name);
    SetLastError(0);
    {
      Cabinet::CExtract extract;
      EXPECT_EQ(extract.Create(), row.created);
      EXPECT_EQ(CabinetExtractTestApi::GetError(extract), row.error);
      if (row.lastError) {
        EXPECT_EQ(GetLastError(), row.lastError);
      }
      if (row.created) {
        EXPECT_TRUE(Extract(extract, Put("x.cab", MakeCabinet({{"a.txt", "1"}}))));
      }
    }
    for (auto& [module, name] : row.removed) pt::testing::RestoreBuiltinExport(module, name);
  }
}

// An interface that claims a size and then writes more than it claimed.
PFNWRITE g_write = nullptr;
LONG g_claimed = 0;
UINT g_firstWrite = 0, g_secondWrite = 0;

HFDI CapturingCreate(PFNALLOC alloc, PFNFREE free, PFNOPEN open, PFNREAD read, PFNWRITE write,
                     PFNCLOSE close, PFNSEEK seek, int cpu, PERF erf) {
  g_write = write;
  return FDICreate(alloc, free, open, read, write, close, seek, cpu, erf);
}

BOOL OverlongCopy(HFDI, char*, char*, int, PFNFDINOTIFY notify, PFNFDIDECRYPT, void*) {
  FDINOTIFICATION n = {};
  char name[] = "a.bin";
  n.psz1 = name;
  n.cb = g_claimed;
  INT_PTR handle = notify(fdintCOPY_FILE, &n);
  if (handle == -1 || handle == 0) return FALSE;
  std::string bytes(64, 'x');
  g_firstWrite = g_write(handle, bytes.data(), static_cast<UINT>(g_claimed) + 2);
  g_secondWrite = g_write(handle, bytes.data(), 1);
  return g_secondWrite != static_cast<UINT>(-1);
}

TEST_F(CabinetExtractTest, MemoryNeverGrowsPastTheClaimedSizeOrTheCap) {
  pt::testing::ReplaceBuiltinExport("Cabinet.dll", "FDICreate",
                                    reinterpret_cast<FARPROC>(&CapturingCreate));
  pt::testing::ReplaceBuiltinExport("Cabinet.dll", "FDICopy",
                                    reinterpret_cast<FARPROC>(&OverlongCopy));
  const struct {
    const char* name;
    LONG claimed;
    UINT firstWrite;
  } rows[] = {
      {"two bytes over fit, the third does not", 10, 12},
      {"an empty file takes two", 0, 2},
      {"a claim over 256 MiB", 300 << 20, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    g_claimed = row.claimed;
    g_firstWrite = g_secondWrite = 0;
    Cabinet::CExtract extract;
    ASSERT_TRUE(extract.Create());
    EXPECT_FALSE(extract.ExtractFile(Put("x.cab", "unused").c_str(), u"MEMORY\\"));
    EXPECT_EQ(CabinetExtractTestApi::GetError(extract), 1009u);
    EXPECT_EQ(g_firstWrite, row.firstWrite);
    if (row.firstWrite) {
      EXPECT_EQ(g_secondWrite, static_cast<UINT>(-1));
      EXPECT_EQ(CabinetExtractTestApi::GetMemoryUsed(extract), row.firstWrite);
    }
  }
  pt::testing::RestoreBuiltinExport("Cabinet.dll", "FDICreate");
  pt::testing::RestoreBuiltinExport("Cabinet.dll", "FDICopy");
}

TEST_F(CabinetExtractTest, TheThreadSlotCanBeFreedAndTakenAnew) {
  DWORD taken = Cabinet::ThreadSlot();
  ASSERT_NE(taken, TLS_OUT_OF_INDEXES);
  EXPECT_EQ(Cabinet::ThreadSlot(), taken);
  Cabinet::FreeThreadSlot();
  EXPECT_EQ(Cabinet::CurrentThreadSlot(), TLS_OUT_OF_INDEXES);
  Cabinet::CExtract extract;
  EXPECT_TRUE(extract.Create());
  EXPECT_NE(Cabinet::CurrentThreadSlot(), TLS_OUT_OF_INDEXES);
  EXPECT_TRUE(Extract(extract, Put("x.cab", MakeCabinet({{"a.txt", "1"}}))));
}

}  // namespace
