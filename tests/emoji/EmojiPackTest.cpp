// The emoji pack on the simulated backend: whether it must be downloaded, its download with
// retries and progress, the unpack of what the server sent (and of what it must not have
// sent), the installed version and the cancel.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emoji/EmojiHelper.h"
#include "emoji/EmojiPackNames.h"
#include "sim/SimFolderZip.h"
#include "support/platform/StringPrinters.h"
#include "emoji/EmojiPackFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/EmojiHelperTestApi.h"

namespace {

using pt::test::EmojiPackFixture;
using pt::test::PackProgressRecorder;

class EmojiPackTest : public EmojiPackFixture {};

TEST_F(EmojiPackTest, TheCheckComparesTheVersionsAndLooksForThePackFiles) {
  struct Row {
    const char* name;
    const char* server;      // the messenger's resource-version text
    const char* installed;   // "emoji.version", null for none
    const char* categories;  // "emoji-categories.json", null for none
    int needed;
    const char16_t* serverVersion;
  };
  const Row rows[] = {
      {.name = "the same version with the files",
       .server = R"({"emojione":{"version":"3"}})",
       .installed = "3",
       .categories = "[]",
       .needed = 0,
       .serverVersion = u"3"},
      {.name = "a newer server version",
       .server = R"({"emojione":{"version":"12"}})",
       .installed = "3",
       .categories = "[]",
       .needed = 1,
       .serverVersion = u"12"},
      {.name = "no version file",
       .server = R"({"emojione":{"version":"12"}})",
       .installed = nullptr,
       .categories = "[]",
       .needed = 1,
       .serverVersion = u"12"},
      {.name = "an empty categories file",
       .server = R"({"emojione":{"version":"3"}})",
       .installed = "3",
       .categories = "",
       .needed = 1,
       .serverVersion = u"3"},
      {.name = "no categories file",
       .server = R"({"emojione":{"version":"3"}})",
       .installed = "3",
       .categories = nullptr,
       .needed = 1,
       .serverVersion = u"3"},
      {.name = "no resource versions: the files decide",
       .server = "",
       .installed = nullptr,
       .categories = "[]",
       .needed = 0,
       .serverVersion = u""},
      {.name = "server text that is no JSON",
       .server = "{emojione",
       .installed = "3",
       .categories = "[]",
       .needed = 1,
       .serverVersion = u""},
      {.name = "no emojione member",
       .server = R"({"other":{"version":"9"}})",
       .installed = nullptr,
       .categories = "[]",
       .needed = 0,
       .serverVersion = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CEmojiHelper helper;
    RemovePackFiles(helper);
    if (row.categories) WritePackFiles(helper, row.categories);
    if (row.installed) {
      ASSERT_TRUE(helper.WritePackVersion(Vrel::CStringW(pt::Utf8ToUtf16(row.installed))));
    }
    SetServerText(row.server);
    Vrel::CStringW version;
    EXPECT_EQ(helper.CheckEmojiPack(version), row.needed);
    EXPECT_EQ(helper.NeedEmojiPack(), row.needed);
    EXPECT_EQ(version, Vrel::CStringW(row.serverVersion));
    // The second pass looked under the fallback folder; either way the flag is back.
    EXPECT_EQ(EmojiHelperTestApi::UsesFallbackFolder(helper), 0);
    if (row.needed) {
      EXPECT_EQ(helper.IsEmojiLoaded(), 0);
    }
  }
}

TEST_F(EmojiPackTest, AnInstalledPackIsNotCheckedAgain) {
  CEmojiHelper helper;
  WritePackFiles(helper);
  SetServerText("");
  Vrel::CStringW version;
  ASSERT_EQ(helper.CheckEmojiPack(version), 0);
  RemovePackFiles(helper);
  SetServerText(R"({"emojione":{"version":"40"}})");
  EXPECT_EQ(helper.CheckEmojiPack(version), 0);
  EXPECT_TRUE(version.IsEmpty());
}

// A version is what may stand in an address and a file name: anything else never leaves
// the check, and a download of it starts nothing and tells the panel there was none.
TEST_F(EmojiPackTest, OnlyDigitsAreAVersion) {
  const char* const texts[] = {"3/../x", "3?a",        "3\r\n", "3\n",         "", " 3", "+3",
                               "-3",     "1234567890", "3.1",   "\xEF\xBC\x93"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    CEmojiHelper helper;
    Json::Value root;
    root["emojione"]["version"] = text;
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    SetServerText(Json::writeString(compact, root));
    Vrel::CStringW version;
    EXPECT_EQ(helper.CheckEmojiPack(version), 1);
    EXPECT_TRUE(version.IsEmpty());
    Host().Messenger().ClearCalls();
    EXPECT_EQ(helper.DownloadEmojiPack(Vrel::CStringW(pt::Utf8ToUtf16(text))), 0);
    EXPECT_EQ(helper.GetPackFailureState(), 2);
    EXPECT_EQ(helper.IsDownloadingEmojiPack(), 0);
    EXPECT_EQ(PackRequests(), 0);
    EXPECT_FALSE(helper.WritePackVersion(Vrel::CStringW(pt::Utf8ToUtf16(text))));
    EXPECT_EQ(helper.ReadPackVersion(), Vrel::CStringW(u"0"));
  }
  EXPECT_TRUE(IsEmojiPackVersion(u"123456789"));
  EXPECT_EQ(EmojiPackVersionNumber(u"0012"), 12u);
}

// The installed version as it stood when each progress record was sent: the pump runs the
// unpack task too, so only the last record's moment lies between the download and the unpack.
class PackVersionRecorder : public PackProgressRecorder {
 public:
  explicit PackVersionRecorder(const CEmojiHelper& helper) : m_helper(helper) {}
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    PackProgressRecorder::OnNotify(id, value1, value2);
    if (id == 260) versions.push_back(m_helper.ReadPackVersion());
  }
  std::vector<Vrel::CStringW> versions;

 private:
  const CEmojiHelper& m_helper;
};

TEST_F(EmojiPackTest, ADownloadedPackIsUnpackedAndItsVersionWrittenAfter) {
  CEmojiHelper helper;
  PackVersionRecorder progress(helper);
  SetServerText(R"({"emojione":{"version":"3"}})");
  Vrel::CStringW version;
  ASSERT_EQ(helper.CheckEmojiPack(version), 1);
  ASSERT_EQ(helper.DownloadEmojiPack(version), 0);
  EXPECT_EQ(helper.IsDownloadingEmojiPack(), 1);
  Pump();
  ASSERT_FALSE(progress.sent.empty());
  const EmojiPackProgress last = progress.sent.back();
  EXPECT_EQ(last.state, 0);
  EXPECT_EQ(last.percent, 100);
  EXPECT_EQ(last.result, 0);
  for (size_t i = 0; i + 1 < progress.sent.size(); ++i) EXPECT_EQ(progress.sent[i].state, 1);
  // Until the unpack has run, the pack still counts as missing and nothing is installed.
  ASSERT_EQ(progress.versions.size(), progress.sent.size());
  EXPECT_EQ(progress.versions.back(), Vrel::CStringW(u"0"));
  DrainTaskQueue();
  EXPECT_EQ(helper.NeedEmojiPack(), 0);
  EXPECT_EQ(helper.IsDownloadingEmojiPack(), 0);
  EXPECT_EQ(helper.ReadPackVersion(), Vrel::CStringW(u"3"));
  EXPECT_TRUE(std::filesystem::is_regular_file(InFolder(helper, "emoji.json")));
  EXPECT_TRUE(std::filesystem::is_regular_file(InFolder(helper, "Emojis/1f642.svg")));
  EXPECT_FALSE(std::filesystem::exists(InFolder(helper, "emojione_low_3.zip")));
  EXPECT_EQ(PackRequests(), 1);
}

TEST_F(EmojiPackTest, AnArchiveThatDoesNotUnpackLeavesThePackNeeded) {
  // The server's "version 5" is a file of ten bytes that is no archive.
  CEmojiHelper helper;
  SetServerText(R"({"emojione":{"version":"5"}})");
  Vrel::CStringW version;
  ASSERT_EQ(helper.CheckEmojiPack(version), 1);
  helper.DownloadEmojiPack(version);
  Pump();
  DrainTaskQueue();
  EXPECT_EQ(helper.NeedEmojiPack(), 1);
  EXPECT_EQ(helper.IsDownloadingEmojiPack(), 0);
  EXPECT_EQ(helper.GetPackFailureState(), 1);
  EXPECT_EQ(helper.ReadPackVersion(), Vrel::CStringW(u"0"));
  EXPECT_FALSE(std::filesystem::exists(InFolder(helper, "emojione_low_5.zip")));
}

TEST_F(EmojiPackTest, AFailingDownloadIsTriedThreeTimesAndReportedOnce) {
  CEmojiHelper helper;
  PackProgressRecorder progress;
  SetServerText(R"({"emojione":{"version":"7"}})");
  Host().Messenger().ClearCalls();
  Vrel::CStringW version;
  ASSERT_EQ(helper.CheckEmojiPack(version), 1);
  helper.DownloadEmojiPack(version);
  Pump();
  EXPECT_EQ(PackRequests(), 3);
  ASSERT_EQ(progress.sent.size(), 1u);
  EXPECT_EQ(progress.sent[0].state, 0);
  EXPECT_EQ(progress.sent[0].percent, 100);
  EXPECT_EQ(progress.sent[0].result, 503);
  EXPECT_EQ(helper.GetPackFailureState(), 1);
  EXPECT_EQ(helper.IsDownloadingEmojiPack(), 0);
  EXPECT_EQ(helper.NeedEmojiPack(), 1);
}

TEST_F(EmojiPackTest, CancelAnswersOneWhileNothingRunsAndEndsARunningDownload) {
  CEmojiHelper helper;
  EXPECT_EQ(helper.CancelEmojiPackDownload(), 1);
  SetServerText(R"({"emojione":{"version":"3"}})");
  Host().Script().HoldDownloads(1);
  helper.DownloadEmojiPack(u"3");
  ASSERT_EQ(helper.IsDownloadingEmojiPack(), 1);
  Pump();
  EXPECT_NE(helper.CancelEmojiPackDownload(), 0);
  EXPECT_EQ(helper.IsDownloadingEmojiPack(), 0);
  EXPECT_EQ(helper.CancelEmojiPackDownload(), 1);
  Host().Script().HoldDownloads(0);
  Pump();
  EXPECT_EQ(helper.NeedEmojiPack(), 1);
}

// ---- archives the server must not have sent ----

class EmojiPackArchiveTest : public EmojiPackFixture {
 protected:
  // A fresh folder to unpack into, and an archive of the entries beside it.
  void SetUp() override {
    EmojiPackFixture::SetUp();
    root_ = std::filesystem::path(pt::DataRoot()) / "unpack-test";
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "into");
  }
  bool Unpack(const std::vector<sim::ZipEntryBytes>& entries) {
    const std::filesystem::path zip = root_ / "pack.zip";
    EXPECT_TRUE(sim::WriteZipArchive(zip.string(), entries));
    CEmojiHelper helper;
    return helper.UnpackEmojiPack(
        Vrel::CStringW(pt::FromNativePath(zip.string()).c_str()),
        Vrel::CStringW(pt::FromNativePath((root_ / "into").string()).c_str()) + u"\\");
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "into"))
      if (entry.is_regular_file())
        names.push_back(std::filesystem::relative(entry.path(), root_ / "into").generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::filesystem::path root_;
};

TEST_F(EmojiPackArchiveTest, ARefusedNameOrSizeRefusesTheWholeArchiveBeforeAnythingIsWritten) {
  const std::string fiveMiB(5 * 1024 * 1024, 'x');
  struct Row {
    const char* name;
    std::vector<sim::ZipEntryBytes> entries;
  };
  const Row rows[] = {
      {"a parent step", {{"emoji.json", "{}"}, {"../x", "out"}}},
      {"a drive", {{"emoji.json", "{}"}, {"C:\\x", "out"}}},
      {"a drive with a slash", {{"emoji.json", "{}"}, {"C:/x", "out"}}},
      {"an absolute name", {{"emoji.json", "{}"}, {"/etc/x", "out"}}},
      {"a parent step inside the pictures", {{"emoji.json", "{}"}, {"Emojis/../../x.svg", "o"}}},
      {"an entry over 4 MiB", {{"emoji.json", "{}"}, {"Emojis/big.svg", fiveMiB}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(Unpack(row.entries));
    EXPECT_TRUE(Written().empty());
    EXPECT_FALSE(std::filesystem::exists(root_ / "x"));
  }
}

TEST_F(EmojiPackArchiveTest, AnArchiveOfTooManyEntriesIsRefused) {
  std::vector<sim::ZipEntryBytes> entries;
  entries.push_back({"emoji.json", "{}"});
  for (int i = 0; i < 20000; ++i) entries.push_back({"Emojis/" + std::to_string(i) + ".svg", ""});
  EXPECT_FALSE(Unpack(entries));
  EXPECT_TRUE(Written().empty());
}

TEST_F(EmojiPackArchiveTest, OnlyThePacksOwnFilesAreTaken) {
  const std::filesystem::path config = root_ / "into" / "ada@sim.local" / "client.config";
  std::filesystem::create_directories(config.parent_path());
  std::ofstream(config) << "[emoji.recent]\n0=:smile:\n";
  EXPECT_TRUE(Unpack({{"emoji.json", "{}"},
                      {"emoji-categories.json", "[]"},
                      {"ada@sim.local\\client.config", "[emoji.recent]\n0=:stolen:\n"},
                      {"ada@sim.local/client.config", "[emoji.recent]\n0=:stolen:\n"},
                      {"Emojis/1f642.svg", "<svg/>"},
                      {"Emojis/1f642.PNG", "png"},
                      {"Emojis/deeper/1f642.svg", "<svg/>"},
                      {"Emojis/run.exe", "MZ"},
                      {"readme.txt", "hi"},
                      {"emojis/1f600.svg", "<svg/>"}}));
  EXPECT_EQ(Written(), (std::vector<std::string>{"Emojis/1f642.PNG", "Emojis/1f642.svg",
                                                 "ada@sim.local/client.config",
                                                 "emoji-categories.json", "emoji.json"}));
  std::ifstream in(config);
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "[emoji.recent]\n0=:smile:\n");
}

}  // namespace
