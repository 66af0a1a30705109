// The simulated messenger's downloads by address: what each kind of address raises, in the
// order sim/SinkTable.h gives, and what it writes.

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/IAppUtility.h"

#include "host/IKavoMessengerUI.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "support/platform/DataRootFixture.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Path.h"

namespace {

// Turns each callback into one short text, so a single vector comparison checks the kind, order
// and arguments of the calls. A progress call for download 1 with 30, 3 and 10 becomes
// "p1:30/3/10"; "a" marks an abort and "f" a finish with its result.
class DownloadSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  int OnDownloadProgress(INT_PTR id, int w1, int w2, int w3) override {
    seen.push_back("p" + std::to_string(id) + ":" + std::to_string(w1) + "/" + std::to_string(w2) +
                   "/" + std::to_string(w3));
    return 0;
  }
  int OnDownloadAborted(INT_PTR id) override {
    seen.push_back("a" + std::to_string(id));
    return 0;
  }
  int OnDownloadFinished(INT_PTR id, int result) override {
    seen.push_back("f" + std::to_string(id) + ":" + std::to_string(result));
    return 0;
  }
  std::vector<std::string> seen;
};

class MessengerDownloads : public SimHostTest {
 protected:
  // The base class must be set up first, because host_ is used right after it. The member root
  // already exists by then, as gtest constructs the fixture object before calling SetUp, so target
  // can be built from its folder.
  void SetUp() override {
    SimHostTest::SetUp();
    messenger = &host_->Messenger();
    messenger->SetUISink(&sink);
    target = pt::FromNativePath(root.root()) + u"\\out.bin";
  }
  // The sink is a member of this fixture, so the messenger must let go of it before the fixture is
  // destroyed, and while host_ can still be used.
  void TearDown() override {
    messenger->SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  // A file that can't be opened gives the same empty string as an empty file. Comparing with a
  // non-empty text therefore also proves that the file was written.
  std::string Contents() const {
    std::string bytes;
    if (FILE* f = fopen(pt::ToNativePath(target).c_str(), "rb")) {
      char buffer[256];
      size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
      fclose(f);
    }
    return bytes;
  }

  pt::test::DataRootScope root;
  DownloadSink sink;
  sim::SimMessenger* messenger = nullptr;
  std::u16string target;
};

}  // namespace

TEST_F(MessengerDownloads, EachAddressRaisesItsRow) {
  struct Row {
    const char* name;
    const char16_t* address;
    const char* tableRow;
    std::vector<std::string> seen;
  } rows[] = {
      {"a file in four steps",
       u"https://files.example.com/emoji-pack.zip",
       "messenger.DownloadFileByUrl",
       {"p1:30/3/10", "p1:60/6/10", "p1:90/9/10", "p1:100/10/10", "f1:0"}},
      {"a failure",
       u"https://files.example.com/missing.png",
       "messenger.DownloadFileByUrl.failed",
       {"f2:404"}},
      {"an abort",
       u"https://files.example.com/dropped.png",
       "messenger.DownloadFileByUrl.aborted",
       {"a3"}},
  };
  // The rows depend on their order, because download ids count up within one messenger: the first
  // row expects id 1, the second 2 and the third 3. A new row in the middle shifts the ids
  // expected after it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sink.seen.clear();
    sim::SimHost::ClearSinkCalls();
    std::u16string id;
    ASSERT_TRUE(messenger->DownloadFileByUrl(row.address, target.c_str(), 1, id, 0, 0));
    EXPECT_TRUE(sink.seen.empty()) << "nothing is raised inside the request";
    Pump();
    EXPECT_EQ(sink.seen, row.seen);
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor(row.tableRow));
  }
  // All three rows were given the same target, so this also shows that the failed and the aborted
  // download left the first row's bytes untouched.
  EXPECT_EQ(Contents(), "emoji pack");
}

TEST_F(MessengerDownloads, RefusedAddressesCancelsHoldsAndScriptedFailures) {
  std::u16string id;
  for (const char16_t* address :
       {u"https://files.example.com/unknown.png", u"ftp://files.example.com/picture.gif", u""}) {
    EXPECT_FALSE(messenger->DownloadFileByUrl(address, target.c_str(), 1, id, 0, 0));
    // A refused request must not hand out an id. The variable is shared by the three addresses, so
    // an id set by one of them would still show up in the next pass.
    EXPECT_TRUE(id.empty());
  }
  // A held download writes every step, then waits; a cancel ends it without its finish.
  host_->Script().HoldDownloads(1);
  ASSERT_TRUE(messenger->DownloadFileByUrl(u"https://files.example.com/emoji-pack.zip",
                                           target.c_str(), 1, id, 0, 0));
  Pump();
  // The four calls are the progress steps; a completed run would have added a finish as the fifth.
  // Since the hold keeps the download running, its id is still listed and the first cancel
  // succeeds, while the second finds nothing to cancel. Lifting the hold afterwards must not bring
  // the finish back.
  EXPECT_EQ(sink.seen.size(), 4u);
  EXPECT_EQ(messenger->RunningDownloads(), std::vector<std::u16string>{id});
  EXPECT_TRUE(messenger->CancelDownloadByUrl(id.c_str()));
  EXPECT_FALSE(messenger->CancelDownloadByUrl(id.c_str()));
  host_->Script().HoldDownloads(0);
  Pump();
  EXPECT_EQ(sink.seen.size(), 4u);

  sink.seen.clear();
  host_->Script().FailNextDownload(7);
  ASSERT_TRUE(messenger->DownloadFileByUrl(u"https://files.example.com/emoji-pack.zip",
                                           target.c_str(), 1, id, 0, 0));
  Pump();
  // A scripted failure skips the progress steps and reports only the finish with the scripted
  // code. The sink receives the id as a number and the request returns it as UTF-16 text; copying
  // it character by character into a narrow string works because decimal digits are ASCII.
  EXPECT_EQ(sink.seen, std::vector<std::string>{"f" + std::string(id.begin(), id.end()) + ":7"});
}

// The emoji pack's address serves sim/data/emoji-pack zipped anew, so the archive holds what
// the folder holds; the server announces its version and the download server's address.
TEST_F(MessengerDownloads, APackFolderIsServedZippedWithItsVersionAnnounced) {
  std::u16string id;
  ASSERT_TRUE(messenger->DownloadFileByUrl(u"https://files.example.com/emoji/3/emojione_low_3.zip",
                                           target.c_str(), 1, id, 0, 0));
  Pump();
  ASSERT_FALSE(sink.seen.empty());
  // Only the last call is compared, so the test does not depend on how many progress steps the
  // archive takes.
  EXPECT_EQ(sink.seen.back(), "f" + std::string(id.begin(), id.end()) + ":0");
  unzFile zip = unzOpen64(pt::ToNativePath(target).c_str());
  ASSERT_NE(zip, nullptr);
  std::vector<std::string> names;
  // The loop ends on any result other than UNZ_OK, which includes minizip's end-of-list code after
  // the last entry.
  for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
    char name[256] = {};
    unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
    names.push_back(name);
  }
  unzClose(zip);
  EXPECT_NE(std::find(names.begin(), names.end(), "emoji.json"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "emoji-categories.json"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Emojis/1f642.svg"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Emojis/1f44d-1f3ff.svg"), names.end());

  // The announced version matches the 3 in the address downloaded above. The script can replace
  // the whole text, as the empty object below shows.
  EXPECT_EQ(messenger->GetResourceVersions(), R"({"emojione":{"version":"3"}})");
  host_->Script().SetResourceVersions(u"{}");
  EXPECT_EQ(messenger->GetResourceVersions(), "{}");
  IAppUtility* utility = host_->App().GetAppUtility();
  ASSERT_NE(utility, nullptr);
  EXPECT_EQ(std::u16string(utility->GetWebServerAddress(0)), u"https://files.example.com");
  EXPECT_EQ(std::u16string(utility->GetWebServerAddress(1)), u"");
}
