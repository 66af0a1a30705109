// The simulated messenger's received files: a delivered file waits to be downloaded; a
// download reports its progress and its end on the clock, in the order sim/SinkTable.h
// gives, and writes the file; pause, cancel, a scripted error and save-as; the session map
// and the app module's file-type policy.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MessengerTestSupport.h"
#include "host/IFileContentMgr.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "sim/SimAppModule.h"
#include "sim/SinkTable.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using namespace ns_kavo_messager;

// Extends the shared recorder with the file callbacks. Each call keeps the session id, the message
// id and at most one number: the first progress figure or the new state. A failure is recorded
// without a code, so the tests ask the session for the error.
class FileTransferSink final : public simtest::RecordingSink {
 public:
  int OnFileTransferProgress(const WCHAR* s, const WCHAR* m, LONGLONG, int a, int, int) override {
    return Add("OnFileTransferProgress", {s, m}, a);
  }
  int OnFileTransferFailed(const WCHAR* s, const WCHAR* m, LONGLONG) override {
    return Add("OnFileTransferFailed", {s, m});
  }
  int OnFileStateChanged(const WCHAR* s, const WCHAR* m, LONGLONG, int state) override {
    return Add("OnFileStateChanged", {s, m}, state);
  }
};

class MessengerFileTransfers : public SimHostTest {
 protected:
  const char* DataText() const override { return simtest::kSmallData; }
  // The delivery takes effect in the Pump, so the session is looked up after it. Both call records
  // are cleared last, so a test sees only what it causes itself and not the arrival of the file.
  void SetUp() override {
    SimHostTest::SetUp();
    messenger = host_->App().GetMessenger();
    ASSERT_NE(nullptr, messenger);
    messenger->SetUISink(&sink);
    id = host_->Script().DeliverFile(u"ann@x", u"ann@x", u"slides.pdf", 2400000);
    ASSERT_FALSE(id.empty());
    Pump();
    sink.calls.clear();
    sim::SimHost::ClearSinkCalls();
    session = messenger->GetSessionById(u"ann@x");
    ASSERT_NE(nullptr, session);
  }
  void TearDown() override {
    // gtest runs TearDown even when a fatal assertion stopped SetUp, so messenger may still be
    // null here.
    if (messenger) messenger->SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  IMessengerMessage* Message() const { return session->GetMessageById(id.c_str()); }
  // Reads the state kept by the file store, which the tests compare with the message's own state.
  // A missing entry gives -1, which can't be mistaken for the 0 of a file still waiting. The state
  // is read before the entry is handed back, since the pointer should not be used after
  // ReleaseFile.
  int StoreState() {
    IFileContentMgr* store = host_->App().GetFileContentMgr();
    IWebFile* file = store->GetFileForMessage(u"ann@x", Message()->GetLinkedId(), 0, 0);
    const int state = file ? file->GetTransferState() : -1;
    store->ReleaseFile(file);
    return state;
  }
  // Only the first of the five numbers, the transfer state, matters to these tests.
  int MessageState() const {
    int transfer[5] = {};
    Message()->GetTransferInfo(transfer);
    return transfer[0];
  }

  FileTransferSink sink;
  IKavoMessenger* messenger = nullptr;
  IMessengerSession* session = nullptr;
  std::u16string id;
};

TEST_F(MessengerFileTransfers, DeliveredFileWaitsWithItsStoreEntry) {
  IMessengerMessage* message = Message();
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(10, message->GetMessageType());
  EXPECT_EQ(u"slides.pdf", message->GetFileName(0, 0));
  EXPECT_FALSE(message->IsFileOnDisk(0));
  EXPECT_TRUE(message->IsAttachmentUploaded(0));
  EXPECT_EQ(0, MessageState());
  EXPECT_EQ(0, StoreState());
  // Refused: an unknown session or sender, a name without a leaf.
  EXPECT_TRUE(host_->Script().DeliverFile(u"zed@x", u"ann@x", u"a.pdf", 1).empty());
  EXPECT_TRUE(host_->Script().DeliverFile(u"ann@x", u"zed@x", u"a.pdf", 1).empty());
  EXPECT_TRUE(host_->Script().DeliverFile(u"ann@x", u"ann@x", u"..", 1).empty());
}

TEST_F(MessengerFileTransfers, DownloadReportsProgressThenItsEndAndWritesTheFile) {
  ASSERT_TRUE(session->DownloadOrResumeFile(id.c_str(), 0, 0, u"saving"));
  EXPECT_EQ(10, MessageState());
  // Pins the timing down to one step of the clock: nothing has been raised at 499, the progress of
  // 50 comes at 500 and the end at 1000. Meanwhile the state goes from 10 while running to 13 when
  // done, in the message and in the store alike.
  pt::testing::AdvanceClock(499);
  EXPECT_TRUE(sink.calls.empty());
  pt::testing::AdvanceClock(1);
  ASSERT_EQ(1u, sink.calls.size());
  EXPECT_EQ(50, sink.calls[0].value);
  pt::testing::AdvanceClock(500);
  EXPECT_EQ(sim::SinkOpsFor("session.DownloadOrResumeFile"), sim::SimHost::SinkCalls());
  ASSERT_EQ(2u, sink.calls.size());
  EXPECT_EQ(0, sink.calls[1].value);
  EXPECT_EQ(13, MessageState());
  EXPECT_EQ(13, StoreState());
  const std::u16string path = Message()->GetLocalPath();
  // Only the end of the path is compared, because the folder above it depends on where the test
  // runs.
  EXPECT_NE(path.find(u"downloads\\slides.pdf"), std::u16string::npos) << pt::Utf16ToUtf8(path);
  EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(0, session->GetFileTransferError(id.c_str(), 0));

  // Save-as copies the downloaded file and answers at once.
  const std::u16string copy = path + u".copy";
  EXPECT_TRUE(session->SaveFileAs(id.c_str(), copy.c_str(), 0));
  EXPECT_NE(GetFileAttributesW(copy.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MessengerFileTransfers, ScriptedErrorFailsTheNextEndOnly) {
  RunScript(("messenger.FileTransferError \"ann@x\" \"" + pt::Utf16ToUtf8(id) + "\" 1203").c_str());
  // Cleared after the script has run, so that the comparison below covers the download alone.
  sim::SimHost::ClearSinkCalls();
  ASSERT_TRUE(session->DownloadOrResumeFile(id.c_str(), 0, 0, u""));
  pt::testing::AdvanceClock(1000);
  EXPECT_EQ(sim::SinkOpsFor("session.DownloadOrResumeFile.failed"), sim::SimHost::SinkCalls());
  EXPECT_EQ(1203, session->GetFileTransferError(id.c_str(), 0));
  EXPECT_EQ(11, MessageState());
  EXPECT_EQ(11, StoreState());
  // Save-as needs a downloaded file to copy, so after the failed run it is refused.
  EXPECT_FALSE(session->SaveFileAs(id.c_str(), u"C:\\tmp\\x.pdf", 0));

  sim::SimHost::ClearSinkCalls();
  // The scripted error was used up by the first run. Starting again from state 11 must succeed and
  // also reset the stored error from 1203 to 0.
  ASSERT_TRUE(session->DownloadOrResumeFile(id.c_str(), 0, 1, u""));
  pt::testing::AdvanceClock(1000);
  EXPECT_EQ(sim::SinkOpsFor("session.DownloadOrResumeFile"), sim::SimHost::SinkCalls());
  EXPECT_EQ(0, session->GetFileTransferError(id.c_str(), 0));
}

TEST_F(MessengerFileTransfers, PauseAndCancelStopTheRunWithTheirState) {
  // Both rows stop a run halfway and differ in the state left behind: a pause leaves 12, and a
  // cancel goes back to 0 as if the download had never started. The second row starts from the
  // paused file of the first, so the order also covers continuing after a pause.
  struct Row {
    const char* name;
    bool pause;
    int state;
  } rows[] = {{"pause", true, 12}, {"cancel", false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sink.calls.clear();
    sim::SimHost::ClearSinkCalls();
    ASSERT_TRUE(session->DownloadOrResumeFile(id.c_str(), 0, 0, u""));
    pt::testing::AdvanceClock(500);
    ASSERT_EQ(1u, sink.calls.size());
    sim::SimHost::ClearSinkCalls();
    EXPECT_TRUE(row.pause ? session->PauseFileTransfer(id.c_str(), 0)
                          : session->CancelFileTransfer(id.c_str(), 0, 1));
    // A full run takes 1000, so advancing by 2000 would bring out any progress or end still
    // scheduled. The host's record was cleared just before the stop and must therefore hold only
    // the calls of the stop itself.
    pt::testing::AdvanceClock(2000);
    EXPECT_EQ(
        sim::SinkOpsFor(row.pause ? "session.PauseFileTransfer" : "session.CancelFileTransfer"),
        sim::SimHost::SinkCalls());
    EXPECT_EQ(row.state, sink.calls.back().value);
    EXPECT_EQ(row.state, MessageState());
    EXPECT_FALSE(Message()->IsFileOnDisk(0));
  }
  // Nothing runs: a pause has nothing to stop.
  EXPECT_FALSE(session->PauseFileTransfer(id.c_str(), 0));
}

TEST_F(MessengerFileTransfers, SessionMapListsEachSessionsMessages) {
  std::map<std::u16string, IdList> map;
  ASSERT_TRUE(messenger->GetSessionMessageIdMap(map));
  // The count is checked before the lookup because operator[] would silently add an empty entry
  // for a missing session.
  ASSERT_EQ(1u, map.count(u"ann@x"));
  EXPECT_EQ(IdList{id}, map[u"ann@x"]);
}

TEST_F(MessengerFileTransfers, FileTypePolicyByExtensionWithoutCase) {
  IYLPTAppAPI& app = host_->App();
  EXPECT_EQ(1, app.GetFileTypePolicy(u".pdf", u"ann@x"));
  // The rules are set in one case and queried in the other: ".EXE" is asked as ".exe" and ".docm"
  // as ".DOCM". An extension without a rule gets 1, as ".pdf" does before the script and the empty
  // extension does after it.
  RunScript("app.SetFileTypePolicy \".EXE\" 0\napp.SetFileTypePolicy \".docm\" 2");
  EXPECT_EQ(0, app.GetFileTypePolicy(u".exe", u"ann@x"));
  EXPECT_EQ(2, app.GetFileTypePolicy(u".DOCM", u"ann@x"));
  EXPECT_EQ(1, app.GetFileTypePolicy(u"", u"ann@x"));
}

}  // namespace
