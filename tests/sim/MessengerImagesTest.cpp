// What the chat image viewer reaches in the simulated backend: image messages and shared
// image files with their bytes on disk, the downloads of both and what they raise, GIF
// records, starring and the custom-emoji service.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/IFileContentMgr.h"
#include "host/IKavoMessengerUI.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "sim/SimDiskFiles.h"
#include "sim/SinkTable.h"
#include "support/platform/DataRootFixture.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// Null becomes a visible marker, so an expected text such as "112:/w1/100" proves that the first
// argument was an empty string and not null.
std::string Narrow(const WCHAR* text) { return text ? pt::Utf16ToUtf8(text) : "(null)"; }

// Records each call as a text that starts with a number naming the callback, followed by the
// arguments separated by slashes. "96:ann@x/p1/1/0" is OnMessageSendResult for session ann@x and
// message p1, with value 1 and result 0. Callbacks that are not overridden here leave no trace in
// seen.
class ImageSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  int OnMessageSendResult(const WCHAR* s, const WCHAR* m, LONGLONG value, int result) override {
    return Add("96:" + Narrow(s) + "/" + Narrow(m) + "/" + std::to_string(value) + "/" +
               std::to_string(result));
  }
  int OnFileProgress(const WCHAR* a, const WCHAR* b, int percent, int, int) override {
    return Add("112:" + Narrow(a) + "/" + Narrow(b) + "/" + std::to_string(percent));
  }
  int OnFileShareCompleted(const WCHAR* a, const WCHAR* b, INT_PTR result) override {
    return Add("126:" + Narrow(a) + "/" + Narrow(b) + "/" + std::to_string(result));
  }
  int OnFileTransferReset(const WCHAR* a, const WCHAR* b, INT_PTR result) override {
    return Add("127:" + Narrow(a) + "/" + Narrow(b) + "/" + std::to_string(result));
  }
  int OnStarredMessagesChanged() override { return Add("75"); }
  std::vector<std::string> seen;

 private:
  int Add(std::string call) {
    seen.push_back(std::move(call));
    return 0;
  }
};

// Takes a Windows path and converts it for fopen. A missing file and an empty one both give an
// empty string, so the tests use an empty result to mean that nothing was written.
std::string DiskBytes(const std::u16string& windowsPath) {
  std::string bytes;
  if (FILE* f = fopen(pt::ToNativePath(windowsPath).c_str(), "rb")) {
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    fclose(f);
  }
  return bytes;
}

// Gives the expected content of a download. The expectation matters: if the data file could not be
// read, the empty result would equal what DiskBytes returns for a missing target, and a download
// that wrote nothing would pass.
std::string DataBytes(const char16_t* plainName) {
  std::string bytes;
  EXPECT_TRUE(sim::ReadDataFile(plainName, bytes)) << Narrow(plainName);
  return bytes;
}

// A file store entry a test borrows and hands back when it ends.
class Borrowed {
 public:
  // The entry may be null, so test the object with its bool conversion before using the arrow. The
  // destructor passes the pointer to ReleaseFile in either case.
  Borrowed(IFileContentMgr* store, IWebFile* file) : store_(store), file_(file) {}
  ~Borrowed() { store_->ReleaseFile(file_); }
  // A copy would hand the same entry back twice, so copying is ruled out.
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  IWebFile* operator->() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }

 private:
  IFileContentMgr* store_;
  IWebFile* file_;
};

// A message whose file name climbs out of any folder, one on disk, one without a file, a
// shared image file and a GIF record with one variant ready.
constexpr const char* kImageData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x"}, {"jid": "ann@x"}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "p1", "sender": "ann@x", "time": 1000, "kind": 5, "linkedId": "p1-l"},
    {"session": "ann@x", "id": "p2", "sender": "ann@x", "time": 2000, "kind": 1, "linkedId": "p2-l"},
    {"session": "ann@x", "id": "t1", "sender": "ann@x", "time": 3000, "body": "no file"}
  ],
  "files": [
    {"id": "f1", "name": "..\\..\\x.png", "type": 4, "owner": "ann@x", "session": "ann@x",
     "linkedId": "p1-l", "dataFile": "badge.png"},
    {"id": "f2", "name": "photo.jpg", "type": 1, "session": "ann@x", "linkedId": "p2-l",
     "dataFile": "photo.jpg", "onDisk": true},
    {"id": "w1", "name": "poster.png", "type": 4, "owner": "ann@x", "time": 1700000000000,
     "dataFile": "badge.png", "emojiKey": "k1"}
  ],
  "gifs": [{"id": "g1", "files": ["wave.gif", "wave-large.gif"], "ready": [true, false]}]
})";

// Runs each test on kImageData with a sink of its own. The member root is constructed before SetUp
// is called, so the data root is in place by the time the host is used. The session pointer is
// fetched once and shared by the tests.
class MessengerImages : public SimHostTest {
 protected:
  const char* DataText() const override { return kImageData; }
  void SetUp() override {
    SimHostTest::SetUp();
    host_->Messenger().SetUISink(&sink);
    store = host_->App().GetFileContentMgr();
    session = host_->Messenger().GetSessionById(u"ann@x");
    ASSERT_NE(session, nullptr);
  }
  void TearDown() override {
    // The sink dies with the fixture, so it is unregistered first, while the messenger is still
    // reachable through host_.
    host_->Messenger().SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  IMessengerMessage* Message(const char16_t* id) { return session->GetMessageById(id); }

  pt::test::DataRootScope root;
  ImageSink sink;
  IFileContentMgr* store = nullptr;
  IMessengerSession* session = nullptr;
};

}  // namespace

// A name from the data set gives a target's last component only, or nothing.
TEST(SimDiskFiles, ANameGivesItsLeafOnly) {
  struct Row {
    const char16_t* name;
    const char16_t* leaf;
    bool plain;  // a name a data set may give for a file of sim/data/files
  } rows[] = {
      {u"plain.png", u"plain.png", true},
      {u"..\\..\\x.png", u"x.png", false},
      {u"a/b/c.gif", u"c.gif", false},
      {u"C:x.png", u"x.png", false},
      {u"..", u"", false},
      {u"dir\\", u"", false},
      {u"", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Narrow(row.name));
    // Both kinds of slash and the drive colon end a folder part, and ".." has no leaf at all. In
    // these rows a name counts as plain only when it is its own non-empty leaf: "C:x.png" has the
    // leaf x.png, but is not plain itself.
    EXPECT_EQ(sim::LeafName(row.name), row.leaf);
    EXPECT_EQ(sim::IsPlainFileName(row.name), row.plain);
  }
}

TEST_F(MessengerImages, AMessageFileDownloadsIntoTheSimFolderUnderItsLeafOnly) {
  IMessengerMessage* message = Message(u"p1");
  ASSERT_NE(message, nullptr);
  // The file index 1 is used for the store entry, the reference and the on-disk check alike, and
  // it comes back as the value in the report. The failure test below does the same with index 0.
  Borrowed file(store, store->GetFileForMessage(u"ann@x", message->GetLinkedId(), 1, 1));
  ASSERT_TRUE(file);
  EXPECT_FALSE(message->IsFileOnDisk(1));
  const std::u16string reference = message->GetFileReference(1, 1, 0);
  ASSERT_FALSE(reference.empty());

  ASSERT_TRUE(session->DownloadMessageFile(reference.c_str(), u"p1"));
  // The state turns to 10 within the request itself, although the report waits for the Pump. It is
  // 0 again once the file has been written.
  EXPECT_EQ(file->GetTransferState(), 10);
  EXPECT_TRUE(sink.seen.empty()) << "nothing is raised inside the request";
  Pump();
  EXPECT_EQ(sink.seen, std::vector<std::string>{"96:ann@x/p1/1/0"}) << "the file index as value";
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.DownloadMessageFile"));

  // The data set names this file "..\\..\\x.png", so joining the name as it stands would lead out
  // of the downloads folder. Only the leaf x.png may be used. The content comes from badge.png,
  // because dataFile gives the source and name gives the target.
  const std::u16string target = sim::SimDiskFolder("downloads") + u"x.png";
  EXPECT_EQ(pt::WideView(message->GetLocalPath()), target);
  EXPECT_EQ(DiskBytes(target), DataBytes(u"badge.png"));
  EXPECT_TRUE(message->IsFileOnDisk(1));
  EXPECT_TRUE(file->IsOnDisk());
  EXPECT_EQ(pt::WideView(file->GetLocalPath()), target);
  EXPECT_EQ(file->GetTransferState(), 0);
}

TEST_F(MessengerImages, AMessageFileDownloadFailsAsScriptedAndRefusesForeignReferences) {
  Borrowed file(store, store->GetFileForMessage(u"ann@x", u"p1-l", 0, 0));
  ASSERT_TRUE(file);
  // The script makes the next download end with 7. The request is still accepted, and the code
  // arrives as the result in the report, with the state left at 11 and nothing marked as on disk.
  host_->Script().FailNextMessageFileDownload(7);
  ASSERT_TRUE(
      session->DownloadMessageFile(Message(u"p1")->GetFileReference(0, 0, 0).c_str(), u"p1"));
  Pump();
  EXPECT_EQ(sink.seen, std::vector<std::string>{"96:ann@x/p1/0/7"});
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.DownloadMessageFile.failed"));
  EXPECT_EQ(file->GetTransferState(), 11);
  EXPECT_FALSE(file->IsOnDisk());
  EXPECT_FALSE(Message(u"p1")->IsFileOnDisk(0));

  // A reference names the session, the message and the file index, as the handwritten ones in the
  // rows show. It counts only together with the message id passed beside it, so p1's valid
  // reference is refused for p2.
  const std::u16string p1 = Message(u"p1")->GetFileReference(0, 0, 0);
  EXPECT_TRUE(Message(u"t1")->GetFileReference(0, 0, 0).empty()) << "a message without a file";
  struct Row {
    const char* name;
    std::u16string reference;
    const char16_t* messageId;
  } rows[] = {
      {"an unknown message", p1, u"nope"},
      {"another message's reference", p1, u"p2"},
      {"a reference without its index", u"sim-file:ann@x/p1/", u"p1"},
      {"a reference of no message", u"sim-file:bob@x/p1/0", u"p1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sink.seen.clear();
    EXPECT_FALSE(session->DownloadMessageFile(row.reference.c_str(), row.messageId));
    // A refusal is told by the return value alone. Pumping here proves that no report was queued
    // for it either.
    Pump();
    EXPECT_TRUE(sink.seen.empty());
  }
}

TEST_F(MessengerImages, AFileDownloadWritesExactlyThePathGiven) {
  const std::u16string folder = pt::FromNativePath(root.root()) + u"\\viewer-1";
  // The folder is created by the test because the download does not make it; the next test shows
  // that a missing folder ends in a failure.
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const std::u16string path = folder + u"\\poster.png";
  Borrowed file(store, store->GetFileById(u"w1"));
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->IsOnDisk());

  ASSERT_TRUE(store->DownloadFile(u"w1", path.c_str(), u"", 1));
  EXPECT_EQ(file->GetTransferState(), 10);
  EXPECT_TRUE(sink.seen.empty());
  Pump();
  // A shared file belongs to no message, so its reports carry the file id w1 as the second text,
  // with the first one empty. The progress of 100 comes before the completion with result 0.
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"112:/w1/100", "126:/w1/0"}));
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("files.DownloadFile"));
  EXPECT_EQ(DiskBytes(path), DataBytes(u"badge.png"));
  EXPECT_TRUE(file->IsOnDisk());
  // Here the file must land at exactly the path given, unlike a message's file, for which the
  // messenger picks the folder and uses just the leaf of the name.
  EXPECT_EQ(pt::WideView(file->GetLocalPath()), path);
  EXPECT_EQ(file->GetTransferState(), 0);
}

TEST_F(MessengerImages, AFileDownloadFailureResetsTheTransfer) {
  const std::u16string here = pt::FromNativePath(root.root());
  struct Row {
    const char* name;
    int scripted;
    std::u16string path;
    std::string seen;
  } rows[] = {
      {"a scripted failure", 9, here + u"\\poster.png", "127:/w1/9"},
      {"a folder the viewer never made", 0, here + u"\\missing\\poster.png", "127:/w1/5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sink.seen.clear();
    sim::SimHost::ClearSinkCalls();
    host_->Script().FailNextFileDownload(row.scripted);
    // The request is accepted even though the download is bound to fail. The second row also shows
    // that a file left in state 11 by the first can be requested again.
    ASSERT_TRUE(store->DownloadFile(u"w1", row.path.c_str(), u"", 0));
    Pump();
    EXPECT_EQ(sink.seen, std::vector<std::string>{row.seen});
    EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("files.DownloadFile.failed"));
    Borrowed file(store, store->GetFileById(u"w1"));
    EXPECT_EQ(file->GetTransferState(), 11);
    EXPECT_FALSE(file->IsOnDisk());
    EXPECT_TRUE(DiskBytes(row.path).empty());
  }
  sink.seen.clear();
  // An unknown id, an empty path and a null path are refused at once and raise nothing, in
  // contrast to the accepted requests above that fail later with a report.
  EXPECT_FALSE(store->DownloadFile(u"nope", (here + u"\\a.png").c_str(), u"", 0));
  EXPECT_FALSE(store->DownloadFile(u"w1", u"", u"", 0));
  EXPECT_FALSE(store->DownloadFile(u"w1", nullptr, u"", 0));
  Pump();
  EXPECT_TRUE(sink.seen.empty());
}

TEST_F(MessengerImages, GifRecordsAnswerTheirVariantsFromDisk) {
  ns_kavo_messager::GiphyInfoRecord record;
  ASSERT_TRUE(host_->Messenger().GetGiphyInfo(u"g1", record));
  EXPECT_EQ(record.gifId, u"g1");
  EXPECT_TRUE(host_->Messenger().IsGiphyFileReady(u"g1", 0));
  EXPECT_EQ(DiskBytes(record.variantPaths[0]), DataBytes(u"wave.gif"));
  EXPECT_FALSE(host_->Messenger().IsGiphyFileReady(u"g1", 1));
  // The record names a path for each variant whether or not it is ready, so a path alone doesn't
  // prove that the file exists; IsGiphyFileReady tells that. An index past the last variant, here
  // 2, is answered as not ready.
  EXPECT_FALSE(record.variantPaths[1].empty());
  EXPECT_TRUE(DiskBytes(record.variantPaths[1]).empty()) << "a variant not ready is not on disk";
  EXPECT_FALSE(host_->Messenger().IsGiphyFileReady(u"g1", 2));
  EXPECT_FALSE(host_->Messenger().GetGiphyInfo(u"nope", record));
  EXPECT_FALSE(host_->Messenger().IsGiphyFileReady(u"nope", 0));
}

TEST_F(MessengerImages, StarringAndUnstarringRaiseTheStarredMessagesReport) {
  // A message is starred by its server time and not by its id, so the time has to match exactly:
  // one unit later there is no message, and the call returns 0.
  const LONGLONG time = Message(u"p2")->GetServerTime();
  EXPECT_EQ(session->StarMessage(time), 1);
  EXPECT_EQ(session->UnstarMessage(time), 1);
  EXPECT_EQ(session->StarMessage(time + 1), 0) << "no message at that time";
  EXPECT_TRUE(sink.seen.empty());
  Pump();
  // Two changes give two reports; they are not merged although both wait for the same Pump. The
  // failed third call adds none.
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"75", "75"}));
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"messenger.StarMessage", "messenger.UnstarMessage"}));
}

TEST_F(MessengerImages, CustomEmojiAddsAreRecordedAndAnswerTheScript) {
  IStickerMgr* stickers = host_->App().GetStickerMgr();
  ASSERT_NE(stickers, nullptr);
  EXPECT_TRUE(stickers->AddCustomEmoji(u"k1"));
  host_->Script().SetStickerResult(0);
  EXPECT_FALSE(stickers->AddCustomEmojiFile(u"C:\\pics\\x.png"));
  // The second call is recorded although it was scripted to return false, so the record shows what
  // was asked for and not what succeeded.
  EXPECT_EQ(
      host_->App().Stickers().Calls().Lines(),
      (std::vector<std::string>{"AddCustomEmoji(k1)", "AddCustomEmojiFile(C:\\pics\\x.png)"}));
}

// The sample's image messages and files: each on disk where it says, or not.
class SampleImages : public SimHostTest {};

// This fixture does not override DataText, so the data comes from SimHostTest. For each image
// three answers must agree: what the message says, what the store entry says, and whether there
// are bytes at the path. That catches a sample entry marked as on disk whose data file is missing
// or empty.
TEST_F(SampleImages, EachImageIsOnDiskWhereItSays) {
  ns_kavo_messager::IKavoMessenger& messenger = host_->Messenger();
  IFileContentMgr* store = host_->App().GetFileContentMgr();
  struct Row {
    const char16_t* session;
    const char16_t* id;
    int type;
    bool restricted;
    bool onDisk;
  } rows[] = {
      {u"alex@sim.local", u"img-1", 1, false, true},
      {u"alex@sim.local", u"img-2", 5, false, false},
      {u"alex@sim.local", u"img-3", 6, false, true},
      {u"alex@sim.local", u"img-5", 17, false, false},
      {u"design-team@groups.sim.local", u"img-7", 1, true, true},
      {u"design-team@groups.sim.local", u"img-8", 17, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Narrow(row.id));
    IMessengerMessage* m = messenger.GetSessionById(row.session)->GetMessageById(row.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetMessageType(), row.type);
    EXPECT_EQ(m->IsRestricted(), row.restricted);
    EXPECT_EQ(m->IsFileOnDisk(0), row.onDisk);
    Borrowed file(store, store->GetFileForMessage(row.session, m->GetLinkedId(), 0, 0));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->IsOnDisk(), row.onDisk);
    // For messages of type 17 the path is taken from the store entry; the other types give it
    // themselves.
    const std::u16string path(
        pt::WideView(row.type == 17 ? file->GetLocalPath() : m->GetLocalPath()));
    EXPECT_EQ(!DiskBytes(path).empty(), row.onDisk);
  }
  struct GifRow {
    const char16_t* session;
    const char16_t* id;
    bool ready[2];
  } gifs[] = {
      {u"alex@sim.local", u"img-4", {true, false}},
      {u"design-team@groups.sim.local", u"img-6", {true, true}},
      {u"media-lab@groups.sim.local", u"ml-5", {true, true}},
  };
  for (const GifRow& row : gifs) {
    SCOPED_TRACE(Narrow(row.id));
    IMessengerMessage* m = messenger.GetSessionById(row.session)->GetMessageById(row.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetMessageType(), 12);
    ns_kavo_messager::GiphyInfoRecord record;
    ASSERT_TRUE(messenger.GetGiphyInfo(m->GetGifId(), record));
    // Each variant is checked on its own, since a record may have one ready and the other not, as
    // img-4 does. The ready flag must match the presence of bytes at the variant's path.
    for (int v = 0; v < 2; ++v) {
      EXPECT_EQ(messenger.IsGiphyFileReady(m->GetGifId(), v), row.ready[v]);
      EXPECT_EQ(!DiskBytes(record.variantPaths[v]).empty(), row.ready[v]);
    }
  }
  // This file is found by its own id and not through a message. It must be known to the store with
  // its owner, emoji key and time even though it has not been downloaded.
  Borrowed shared(store, store->GetFileById(u"shared-image-1"));
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->GetFileType(), 4);
  EXPECT_EQ(pt::WideView(shared->GetOwnerJid()), u"bo@sim.local");
  EXPECT_EQ(pt::WideView(shared->GetEmojiKey()), u"emoji-poster");
  EXPECT_GT(shared->GetTime(), 0);
  EXPECT_FALSE(shared->IsOnDisk());
}
