// Unpacking archives from other users: entry names are checked step by step under the
// destination, nothing is written outside it, and no entry writes more than it may.

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/input/ZipExtract.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

namespace fs = std::filesystem;

struct ZipEntry {
  std::string name;
  std::string content;
};

class ZipExtractTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    FreshDataRoot::SetUp();
    fs::create_directories(Native("out"));
    fs::create_directories(Native("zips"));
    before_ = Everything();
  }
  std::string Native(const std::string& relative) const { return DataRootPath() + "/" + relative; }
  // The Windows path of a file of the data root, as the module names it.
  std::string Windows(const std::string& relative) const {
    return pt::Utf16ToUtf8(pt::FromNativePath(Native(relative)));
  }

  // An archive of the entries (stored, or deflated when asked) at the relative path.
  std::string WriteZip(const std::string& relative, const std::vector<ZipEntry>& entries,
                       const zip_fileinfo* info = nullptr) {
    zipFile zip = zipOpen64(Native(relative).c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    for (const ZipEntry& entry : entries) {
      EXPECT_EQ(zipOpenNewFileInZip64(zip, entry.name.c_str(), info, nullptr, 0, nullptr, 0,
                                      nullptr, Z_DEFLATED, Z_BEST_SPEED, 0),
                ZIP_OK);
      if (!entry.content.empty())
        zipWriteInFileInZip(zip, entry.content.data(), unsigned(entry.content.size()));
      zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return Windows(relative);
  }

  bool Extract(const std::string& zipPath, const ZipExtractFilter* filter = nullptr) {
    return ExtractZipToFolder({zipPath, Windows("out"), ""}, filter);
  }

  // Every file and folder under the data root, relative to it, but the archives.
  std::vector<std::string> Everything() const {
    std::vector<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(DataRootPath())) {
      const std::string relative = fs::relative(item.path(), DataRootPath()).string();
      if (relative.rfind("zips", 0) == 0) continue;
      found.push_back(relative + (item.is_directory() ? "/" : ""));
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  // What the extractions added anywhere under the data root.
  std::vector<std::string> Written() const {
    std::vector<std::string> added;
    for (const std::string& item : Everything())
      if (!std::binary_search(before_.begin(), before_.end(), item)) added.push_back(item);
    return added;
  }

  std::vector<std::string> before_;
};

TEST_F(ZipExtractTest, EntryNamesLandInsideTheFolderOrAreRefused) {
  struct Row {
    const char* name;
    std::vector<std::string> entries;
    bool flatten;
    std::vector<std::string> allowed;
    bool extracted;
    std::vector<std::string> written;
  };
  const Row rows[] = {
      {.name = "a plain file",
       .entries = {"a.txt"},
       .flatten = false,
       .allowed = {},
       .extracted = true,
       .written = {"out/a.txt"}},
      {.name = "a sub-folder is made",
       .entries = {"d/x"},
       .flatten = false,
       .allowed = {},
       .extracted = true,
       .written = {"out/d/", "out/d/x"}},
      {.name = "every level is made",
       .entries = {"a/b/c/x"},
       .flatten = false,
       .allowed = {},
       .extracted = true,
       .written = {"out/a/", "out/a/b/", "out/a/b/c/", "out/a/b/c/x"}},
      {.name = "a folder entry",
       .entries = {"e/"},
       .flatten = false,
       .allowed = {},
       .extracted = true,
       .written = {"out/e/"}},
      {.name = "flatten joins the steps",
       .entries = {"d/x", "e/"},
       .flatten = true,
       .allowed = {},
       .extracted = true,
       .written = {"out/d-x"}},
      {.name = "a parent step",
       .entries = {"../x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "parent steps the other way",
       .entries = {"..\\..\\x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "a parent step inside",
       .entries = {"a/../../x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "dots alone",
       .entries = {".../x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "a drive",
       .entries = {"C:\\x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "a drive without a root",
       .entries = {"C:x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "a rooted name",
       .entries = {"/x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "a rooted name the other way",
       .entries = {"\\x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "a device",
       .entries = {"d/con.txt"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "characters a name may not hold are cleaned",
       .entries = {"a?b*.txt"},
       .flatten = false,
       .allowed = {},
       .extracted = true,
       .written = {"out/a-b-.txt"}},
      {.name = "direction marks are taken out",
       .entries = {"\xE2\x80\xAEgpj.exe"},
       .flatten = false,
       .allowed = {},
       .extracted = true,
       .written = {"out/gpj.exe"}},
      {.name = "a name of direction marks alone",
       .entries = {"\xE2\x80\xAE\xE2\x81\xA6"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {}},
      {.name = "an allowed extension",
       .entries = {"a.png"},
       .flatten = false,
       .allowed = {".png"},
       .extracted = true,
       .written = {"out/a.png"}},
      {.name = "capitals are another extension",
       .entries = {"a.PNG"},
       .flatten = false,
       .allowed = {".png"},
       .extracted = false,
       .written = {}},
      {.name = "no extension is none allowed",
       .entries = {"png"},
       .flatten = false,
       .allowed = {".png"},
       .extracted = false,
       .written = {}},
      {.name = "a dot of a folder is no extension",
       .entries = {"x.png/a"},
       .flatten = false,
       .allowed = {".png"},
       .extracted = false,
       .written = {}},
      {.name = "an earlier entry stays when a later fails",
       .entries = {"a.txt", "../b.txt"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {"out/a.txt"}},
      {.name = "an entry that cannot be written fails",
       .entries = {"d", "d/x"},
       .flatten = false,
       .allowed = {},
       .extracted = false,
       .written = {"out/d"}},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(Native("out"));
    fs::create_directories(Native("out"));
    std::vector<ZipEntry> entries;
    for (const std::string& name : row.entries) entries.push_back({name, "data"});
    if (!row.entries.empty() && row.entries.back().back() == '/') entries.back().content.clear();
    const std::string zip = WriteZip("zips/" + std::to_string(n++) + ".zip", entries);
    ZipExtractFilter filter;
    filter.largestCount = 100;
    filter.flatten = row.flatten;
    filter.allowedExtensions = row.allowed;
    EXPECT_EQ(Extract(zip, &filter), row.extracted);
    EXPECT_EQ(Written(), row.written);
  }
}

TEST_F(ZipExtractTest, PathsStayInsideStepByStep) {
  struct Row {
    const char16_t* folder;
    const char16_t* name;
    bool inside;
  };
  const Row rows[] = {
      {u"C:\\d\\", u"x", true},
      {u"C:\\d\\", u"a\\\\b", true},
      {u"C:\\d\\", u"..\\x", false},
      {u"C:\\d\\", u"a/../b", false},
      {u"C:\\d\\", u". /x", false},
      {u"C:\\d\\", u"x:stream", false},
      {u"C:\\d\\", u"\\\\server\\share\\x", false},
      {u"C:\\d\\", u"LPT1", false},
      {u"C:\\d\\", u"", false},
      {u"", u"x", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IsPathInsideFolder(row.folder, row.name), row.inside) << pt::Utf16ToUtf8(row.name);
  const std::u16string folder = u"C:\\d\\";
  const std::u16string longest(kZipJoinedPathLimit - folder.size(), u'a');
  EXPECT_TRUE(IsPathInsideFolder(folder.c_str(), longest.c_str()));
  EXPECT_FALSE(IsPathInsideFolder(folder.c_str(), (longest + u"a").c_str()));
}

TEST_F(ZipExtractTest, FilesThatAreNoArchiveAreRefused) {
  std::ofstream(Native("zips/text.zip")) << "not an archive";
  EXPECT_FALSE(Extract(Windows("zips/text.zip")));
  EXPECT_FALSE(Extract(Windows("zips/missing.zip")));
  EXPECT_EQ(Written(), std::vector<std::string>{});
}

TEST_F(ZipExtractTest, TooManyEntriesAreRefusedBeforeAnyIsWritten) {
  std::vector<ZipEntry> entries;
  for (int i = 0; i < 10000; ++i) entries.push_back({"f" + std::to_string(i), ""});
  const std::string zip = WriteZip("zips/many.zip", entries);
  ZipExtractFilter filter;
  filter.largestCount = 9999;
  EXPECT_FALSE(Extract(zip, &filter));
  EXPECT_EQ(Written(), std::vector<std::string>{});
  filter.largestCount = 10000;
  EXPECT_TRUE(Extract(zip, &filter));
  EXPECT_TRUE(fs::exists(Native("out/f9999")));
}

TEST_F(ZipExtractTest, AnEntryLargerThanItsHeaderSaysWritesNothing) {
  // 1 GiB of zeros deflated to about a megabyte, under a header that claims 100 bytes.
  std::vector<unsigned char> deflated;
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  const std::vector<unsigned char> zeros(1 << 20, 0);
  std::vector<unsigned char> chunk(1 << 16);
  for (int mib = 0; mib < 1024; ++mib) {
    z.next_in = const_cast<unsigned char*>(zeros.data());
    z.avail_in = unsigned(zeros.size());
    const int flush = mib == 1023 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = chunk.data();
      z.avail_out = unsigned(chunk.size());
      deflate(&z, flush);
      deflated.insert(deflated.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  zipFile zip = zipOpen64(Native("zips/bomb.zip").c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(zipOpenNewFileInZip2(zip, "zeros.bin", nullptr, nullptr, 0, nullptr, 0, nullptr,
                                 Z_DEFLATED, Z_BEST_SPEED, 1),
            ZIP_OK);
  zipWriteInFileInZip(zip, deflated.data(), unsigned(deflated.size()));
  uLong wholeCrc = 0;
  for (int mib = 0; mib < 1024; ++mib) wholeCrc = crc32(wholeCrc, zeros.data(), uInt(zeros.size()));
  zipCloseFileInZipRaw(zip, 100, wholeCrc);
  zipClose(zip, nullptr);

  ZipExtractFilter filter;
  filter.largestCount = 1;
  filter.largestEntry = 1 << 20;
  EXPECT_FALSE(Extract(Windows("zips/bomb.zip"), &filter));
  EXPECT_FALSE(Extract(Windows("zips/bomb.zip"))) << "refused without a filter too";
  EXPECT_EQ(Written(), std::vector<std::string>{});

  // A header whose checksum matches its claim: no more than the claimed 100 bytes come out.
  {
    zipFile claimed = zipOpen64(Native("zips/claimed2.zip").c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(claimed, nullptr);
    ASSERT_EQ(zipOpenNewFileInZip2(claimed, "zeros.bin", nullptr, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_BEST_SPEED, 1),
              ZIP_OK);
    zipWriteInFileInZip(claimed, deflated.data(), unsigned(deflated.size()));
    zipCloseFileInZipRaw(claimed, 100, crc32(0, zeros.data(), 100));
    zipClose(claimed, nullptr);
  }
  EXPECT_TRUE(Extract(Windows("zips/claimed2.zip"), &filter));
  EXPECT_EQ(fs::file_size(Native("out/zeros.bin")), 100u);
  fs::remove(Native("out/zeros.bin"));

  // An honest header larger than the filter allows is refused before reading.
  const std::string big(2048, 'x');
  filter.largestEntry = 1024;
  EXPECT_FALSE(Extract(WriteZip("zips/big.zip", {{"big.txt", big}}), &filter));
  EXPECT_EQ(Written(), std::vector<std::string>{});
}

TEST_F(ZipExtractTest, AWrittenEntryTakesItsTimeFromTheArchive) {
  zip_fileinfo info{};
  info.tmz_date = {0, 30, 10, 17, 4, 2020};  // 17 May 2020 10:30:00, local time
  const std::string zip = WriteZip("zips/dated.zip", {{"a.txt", "data"}}, &info);
  ASSERT_TRUE(Extract(zip));
  const std::u16string path = pt::FromNativePath(Native("out/a.txt"));
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME created{}, accessed{}, written{};
  ASSERT_TRUE(GetFileTime(file, &created, &accessed, &written));
  CloseHandle(file);
  FILETIME local{}, expected{};
  const WORD dosDate = WORD(((2020 - 1980) << 9) | (5 << 5) | 17);
  const WORD dosTime = WORD((10 << 11) | (30 << 5));
  ASSERT_TRUE(DosDateTimeToFileTime(dosDate, dosTime, &local));
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &expected));
  EXPECT_EQ(written.dwLowDateTime, expected.dwLowDateTime);
  EXPECT_EQ(written.dwHighDateTime, expected.dwHighDateTime);
  std::ifstream in(Native("out/a.txt"));
  std::string content;
  in >> content;
  EXPECT_EQ(content, "data");
}

}  // namespace

namespace {

TEST_F(ZipExtractTest, NamedEntriesOnlyAndNothingWrittenWhenOneIsNot) {
  ZipExtractFilter filter;
  filter.largestCount = 3;
  filter.allowedNames = {"a.dll", "a.dll.p7s"};
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    bool extracted;
  };
  const std::vector<Case> cases = {
      {"the named files", {{"a.dll", "x"}, {"a.dll.p7s", "y"}}, true},
      {"one more after them", {{"a.dll", "x"}, {"b.txt", "z"}}, false},
      {"a named file in a folder", {{"d/a.dll", "x"}}, false},
      {"another case", {{"A.dll", "x"}}, false},
      {"a parent step", {{"../a.dll", "x"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Native("out"));
    fs::create_directories(Native("out"));
    EXPECT_EQ(Extract(WriteZip(std::string("zips/") + c.what + ".zip", c.entries), &filter),
              c.extracted);
    if (c.extracted) {
      EXPECT_EQ(Written(), (std::vector<std::string>{"out/a.dll", "out/a.dll.p7s"}));
    } else {
      EXPECT_EQ(Written(), std::vector<std::string>{});
    }
  }
}

}  // namespace
