/*
 * The tests stage files in folders and watch what the code editor component manager makes of them.
 * The fixture signs in and prepares three folders; a test puts the library, its signature or a
 * property file into them, calls EnsureLoaded, and reads back the library handle and the base
 * property set. The manager is one shared object that keeps what it has loaded, so tables of cases
 * destroy it before each row. The last test leaves the files aside and follows the request for the
 * download address, whose answers arrive when the message loop is pumped.
 */
#include "chat/input/snippet/SourceCodeEditMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "module/CodeEditorComponentFacts.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/SourceCodeEditMgrTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/DevRoot.h"
#include "testing/ComponentVersion.h"
#include "testing/Process.h"
#include "testing/Trust.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace fs = std::filesystem;

namespace {

constexpr char kComponentUrl[] = "https://downloads.sim.local/code-editor.zip";

// The component's folders as the manager looks for them: A, the per-user data folder; B,
// the shared program folder; and the host program's own folder.
class SourceCodeEditMgrTest : public pt::test::ModuleFixture {
 protected:
  // Puts the address under key "5" of the data set before the sim starts serving it. The address
  // test at the end expects this same text back from GetDownloadAddress.
  bool EditDataSet(Json::Value& root) override {
    root["app"]["componentUrls"]["5"] = kComponentUrl;
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the lines below would use a host that may not exist.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    folderA = fs::path(DataRootPath()) / "folders" / "Documents";
    folderB = fs::path(DataRootPath()) / "folders" / "StartMenu" / "Kavo" / "bin";
    programFolder = fs::path(DataRootPath()) / "app";
    // The folders must exist first: neither copy_file nor an ofstream creates a missing parent
    // directory.
    for (const fs::path& folder : {folderA, folderB, programFolder}) fs::create_directories(folder);
    // What counts is the folder part of the path; no file named "host" is created. TearDown resets
    // the override, so a later test does not inherit a path below this data root.
    pt::testing::SetExecutablePath((programFolder / "host").string());
  }
  void TearDown() override {
    pt::testing::ResetExecutablePath();
    ModuleFixture::TearDown();
  }

  static fs::path BuiltComponent() { return fs::path(pt::test::BinDir()) / "SciLexer.dll"; }
  // The built component with its signature, as the download window leaves it.
  static void StageSigned(const fs::path& folder) {
    // Overwriting is needed because the property file test stages into folder B once per row, and
    // copy_file fails on an existing target without this option.
    fs::copy_file(BuiltComponent(), folder / "SciLexer.dll", fs::copy_options::overwrite_existing);
    // The signature's name is the library's full name with ".p7s" appended, so the extension is
    // added to the string and does not replace ".dll".
    fs::copy_file(BuiltComponent().string() + ".p7s", (folder / "SciLexer.dll.p7s").string(),
                  fs::copy_options::overwrite_existing);
  }
  static void StageProperties(const fs::path& folder) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the manager can look for it.
    std::ofstream(folder / "Embedded.properties") << "tab.size=4\n";
  }

  // Asks the accessor on each use instead of keeping a reference, because the tests destroy the
  // manager between steps.
  CSourceCodeEditMgr& Manager() { return GetSourceCodeEditMgr(); }
  HMODULE Library() { return SourceCodeEditMgrTestApi::Library(Manager()); }

  fs::path folderA, folderB, programFolder;
};

// Loads the certificate and key that the build signs with. A failed load shows in IsValid, or
// later when SignFile is asserted.
pt::testing::TestCert DevelopmentSigner() {
  return pt::testing::LoadCert(pt::test::DevSigningDir() + "/signing.pem",
                               pt::test::DevSigningDir() + "/signing.key");
}

TEST_F(SourceCodeEditMgrTest, OnlyASignedComponentOfVersion443OrLaterIsLoaded) {
  const pt::testing::TestCert dev = DevelopmentSigner();
  ASSERT_TRUE(dev.IsValid());
  static const pt::testing::TestCert otherRoot = pt::testing::MakeRootCert({"Other Root", "", ""});
  const pt::testing::TestCert other = pt::testing::MakeLeafCert({"Other Maker", "", ""}, otherRoot);
  // The other root is made trusted on purpose. The row signed by the other maker is then refused
  // for who signed it, not because its chain ends in an unknown root.
  ASSERT_TRUE(pt::testing::TrustRoot(DataRootPath(), otherRoot, "other-root.pem"));
  enum class Signer { kNone, kDevelopment, kOther };
  struct Row {
    const char* name;
    WORD a, b, c, d;
    Signer signer;
    bool withRecord;
    bool loaded;
    // A library refused for its version returns before the property set is touched; one
    // never loaded leaves the search of the property file to run.
    bool propertiesRead;
  };
  const Row rows[] = {
      {.name = "4.4.2.9",
       .a = 4,
       .b = 4,
       .c = 2,
       .d = 9,
       .signer = Signer::kDevelopment,
       .withRecord = true,
       .loaded = false,
       .propertiesRead = false},
      {.name = "4.3.9.9",
       .a = 4,
       .b = 3,
       .c = 9,
       .d = 9,
       .signer = Signer::kDevelopment,
       .withRecord = true,
       .loaded = false,
       .propertiesRead = false},
      {.name = "4.4.3.0",
       .a = 4,
       .b = 4,
       .c = 3,
       .d = 0,
       .signer = Signer::kDevelopment,
       .withRecord = true,
       .loaded = true,
       .propertiesRead = true},
      {.name = "4.5.0.0",
       .a = 4,
       .b = 5,
       .c = 0,
       .d = 0,
       .signer = Signer::kDevelopment,
       .withRecord = true,
       .loaded = true,
       .propertiesRead = true},
      {.name = "unsigned 4.5.0.0",
       .a = 4,
       .b = 5,
       .c = 0,
       .d = 0,
       .signer = Signer::kNone,
       .withRecord = true,
       .loaded = false,
       .propertiesRead = true},
      {.name = "signed by another maker",
       .a = 4,
       .b = 5,
       .c = 0,
       .d = 0,
       .signer = Signer::kOther,
       .withRecord = true,
       .loaded = false,
       .propertiesRead = true},
      {.name = "no version record",
       .a = 0,
       .b = 0,
       .c = 0,
       .d = 0,
       .signer = Signer::kDevelopment,
       .withRecord = false,
       .loaded = false,
       .propertiesRead = false},
  };
  // Staged once for all rows, so the outcome of each row depends on the library alone.
  StageProperties(folderA);
  const fs::path library = folderA / "SciLexer.dll";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Drops the library and the properties kept from the row before. Otherwise a row that must
    // fail could still see an earlier row's success.
    DestroySourceCodeEditMgr();
    fs::remove(library.string() + ".p7s");
    const std::u16string from = pt::FromNativePath(BuiltComponent().string());
    const std::u16string to = pt::FromNativePath(library.string());
    ASSERT_TRUE(row.withRecord
                    ? pt::testing::CopyWithFileVersion(from, to, row.a, row.b, row.c, row.d)
                    : pt::testing::CopyWithoutVersionRecord(from, to));
    // Signing comes after the copy, since writing the version changes the bytes that the signature
    // covers.
    if (row.signer != Signer::kNone) {
      ASSERT_TRUE(
          pt::testing::SignFile(library.string(), row.signer == Signer::kOther ? other : dev));
    }
    EXPECT_EQ(Manager().EnsureLoaded(), row.loaded);
    EXPECT_EQ(Library() != nullptr, row.loaded);
    // Get answers an empty string for a key that is not set, which is how a property file left
    // unread shows here.
    EXPECT_EQ(Manager().BaseProperties().Get("tab.size"), row.propertiesRead ? "4" : "");
  }
}

TEST_F(SourceCodeEditMgrTest, APropertyFileInAnyOfTheThreeFoldersCompletesTheLoad) {
  struct Row {
    const char* name;
    const fs::path& propertyFolder;
  };
  // The library stays in folder B while the property file moves through all three folders, so the
  // two files are shown to be searched for independently of each other.
  const Row rows[] = {
      {"folder A", folderA}, {"folder B", folderB}, {"the program's folder", programFolder}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DestroySourceCodeEditMgr();
    // All three folders are cleared, because the file of the row before would complete the load at
    // once and spoil the two failing calls.
    for (const fs::path& folder : {folderA, folderB, programFolder})
      fs::remove(folder / "Embedded.properties");
    StageSigned(folderB);
    // The second call shows that a half-finished load can be repeated: it still answers false and
    // does not drop the library.
    for (int call = 0; call < 2; ++call) EXPECT_FALSE(Manager().EnsureLoaded());
    EXPECT_NE(Library(), nullptr) << "the library stays loaded without a property file";
    StageProperties(row.propertyFolder);
    EXPECT_TRUE(Manager().EnsureLoaded());
    EXPECT_EQ(Manager().BaseProperties().Get("tab.size"), "4");
    // The staged file holds just tab.size, so PLAT_WIN must have been set by code and not read
    // from disk.
    EXPECT_EQ(Manager().BaseProperties().Get("PLAT_WIN"), "1");
  }
}

TEST_F(SourceCodeEditMgrTest, WithoutALibraryThePropertyFileIsStillReadAndALaterCallLoads) {
  StageProperties(folderA);
  // The call answers false for want of a library, yet the properties it read are kept for the next
  // call.
  EXPECT_FALSE(Manager().EnsureLoaded());
  EXPECT_EQ(Manager().BaseProperties().Get("tab.size"), "4");
  StageSigned(folderA);
  EXPECT_TRUE(Manager().EnsureLoaded());
  // Once loaded, nothing is looked for again: the files may go.
  fs::remove(folderA / "Embedded.properties");
  fs::remove(folderA / "SciLexer.dll.p7s");
  EXPECT_TRUE(Manager().EnsureLoaded());
}

// The host asks the object it holds; the script staged the component as the download
// window leaves it.
TEST_F(SourceCodeEditMgrTest, TheModuleTellsTheHostWhatItLoadedFromTheStagedFolder) {
  auto* facts = dynamic_cast<ICodeEditorComponentFacts*>(Module());
  ASSERT_NE(facts, nullptr);
  // Asking before anything is staged must give an empty answer, not a failure.
  ICodeEditorComponentFacts::Component component = facts->GetCodeEditorComponent();
  EXPECT_FALSE(component.loaded);
  EXPECT_TRUE(component.version.empty() && component.folder.empty() &&
              component.propertiesPath.empty());

  ASSERT_TRUE(Host().Script().StageComponent(u"SciLexer.dll"));
  EXPECT_FALSE(facts->GetCodeEditorComponent().loaded) << "no property file yet";
  ASSERT_TRUE(Host().Script().StageComponent(u"Embedded.properties"));
  // Each version word in its place: the high pair first. The loaded copy goes first.
  DestroySourceCodeEditMgr();
  // The words 4, 5, 0 and 12 are chosen so that a swap shows: with the two pairs exchanged the
  // text would read 0.12.4.5. This copy replaces the staged library, so it has to be signed anew
  // below.
  ASSERT_TRUE(pt::testing::CopyWithFileVersion(
      pt::FromNativePath(BuiltComponent().string()),
      pt::FromNativePath((folderA / "SciLexer.dll").string()), 4, 5, 0, 12));
  ASSERT_TRUE(pt::testing::SignFile((folderA / "SciLexer.dll").string(), DevelopmentSigner()));
  // The manager was destroyed and EnsureLoaded is not called here, so the query itself brings
  // about the load.
  component = facts->GetCodeEditorComponent();
  EXPECT_TRUE(component.loaded);
  EXPECT_EQ(pt::Utf16ToUtf8(component.version), "4.5.0.12");
  // The folder is reported with a trailing slash, while the property path below names the file
  // itself.
  EXPECT_EQ(pt::ToNativePath(component.folder), folderA.string() + "/");
  EXPECT_EQ(pt::ToNativePath(component.propertiesPath), (folderA / "Embedded.properties").string());
  // The data set's own property file, with its language list.
  EXPECT_EQ(Manager().BaseProperties().Get("snippet.languages"), "Text|.txt|C++|.cpp|Python|.py");
}

TEST_F(SourceCodeEditMgrTest, OnlyTheAnswerToTheLatestAddressRequestCounts) {
  pt::test::HubRecorder hub({kNotifyDownloadFinished});
  // Remembers how many lines the sink had at this point, so each later call returns just the
  // answers that arrived since.
  auto answers = [this, before = Host().App().SinkAnswers().Lines().size()] {
    const std::vector<std::string>& lines = Host().App().SinkAnswers().Lines();
    return std::vector<std::string>(lines.begin() + before, lines.end());
  };
  EXPECT_TRUE(Manager().GetDownloadAddress().IsEmpty());
  const std::u16string first = SourceCodeEditMgrTestApi::PendingRequestId(Manager()).GetString();
  // Asking again while the first request is open starts a second one, and its id takes the place
  // of the first as the pending id.
  EXPECT_TRUE(Manager().GetDownloadAddress().IsEmpty());
  const std::u16string second = SourceCodeEditMgrTestApi::PendingRequestId(Manager()).GetString();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(answers(), std::vector<std::string>{})
      << "the answers come later, not inside the request";
  Pump();
  EXPECT_EQ(answers(),
            (std::vector<std::string>{"OnDownloadFinished(0)", "OnDownloadFinished(1)"}));
  // Both answers reached the sink, but one event was sent: the first answer no longer matched the
  // pending id. The accepted answer also clears that id, as the next check shows.
  EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{kNotifyDownloadFinished, 0, 0}}));
  EXPECT_TRUE(SourceCodeEditMgrTestApi::PendingRequestId(Manager()).IsEmpty());
  EXPECT_EQ(pt::Utf16ToUtf8(Manager().GetDownloadAddress().GetString()), kComponentUrl);
  Pump();
  EXPECT_EQ(answers().size(), 2u) << "a known address asks nothing";
}

}  // namespace
