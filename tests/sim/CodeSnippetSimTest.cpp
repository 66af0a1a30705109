// The simulated backend's side of code snippets: the code editor component's address (with
// the checksum of the package the build packed) and its download, a sent snippet holding its
// package, and the answers to edits of a snippet's file (the request id the edit gave, done or
// refused as the data set marks the message).

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppSink.h"
#include "host/MessageItemRecords.h"
#include "sim/SimComponents.h"
#include "sim/SinkTable.h"
#include "support/platform/BuildPaths.h"
#include "tests/sim/SimHostFixture.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

namespace fs = std::filesystem;

// Binary mode and the stream buffer iterators keep the bytes as they are, white space and line
// ends included. A file that cannot be opened gives an empty string, so a caller that needs
// content has to check for it.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the digest in small letters, the high half of each byte first: the byte 0xAF becomes
// "af". An MD5 digest has 16 bytes, so the text has 32 characters.
std::string Md5Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE] = {};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    static const char kDigits[] = "0123456789abcdef";
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

// Puts each answer into one line of kind, address and result, so that a single comparison covers
// the values and the number of answers.
class AddressSink : public IYLPTAppSink {
 public:
  int OnDownloadFinished(LPARAM kind, const WCHAR* address, LPARAM, const WCHAR*,
                         int result) override {
    addresses.push_back(std::to_string(kind) + " " + pt::Utf16ToUtf8(pt::WideString(address)) +
                        " " + std::to_string(result));
    return 1;
  }
  std::vector<std::string> addresses;
};

// The three callbacks write into one list, which keeps the order between them visible: a test can
// tell that the last progress came before the finish.
class MessengerSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  int OnDownloadProgress(INT_PTR, int percent, int, int) override {
    seen.push_back("progress " + std::to_string(percent));
    return 0;
  }
  int OnDownloadFinished(INT_PTR, int result) override {
    seen.push_back("finished " + std::to_string(result));
    return 0;
  }
  // An answer becomes, for example, "edit <request id> 0 ann@x/snip": the id, the result, then
  // session and message.
  int OnFileMessageEditResult(const WCHAR* requestId, INT_PTR, INT_PTR result, INT_PTR, INT_PTR,
                              const WCHAR* sessionId, const WCHAR* messageId, LONGLONG) override {
    seen.push_back("edit " + pt::Utf16ToUtf8(pt::WideString(requestId)) + " " +
                   std::to_string(result) + " " + pt::Utf16ToUtf8(pt::WideString(sessionId)) + "/" +
                   pt::Utf16ToUtf8(pt::WideString(messageId)));
    return 0;
  }
  std::vector<std::string> seen;
};

class CodeSnippetSimTest : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // next line would go on with a host that may not exist.
    if (HasFatalFailure()) return;
    host_->Messenger().SetUISink(&sink);
  }
  void TearDown() override {
    // The messenger holds a bare pointer to the fixture's member, so it is taken back before the
    // host is torn down. The check covers a set-up that failed before there was a host.
    if (host_) host_->Messenger().SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  MessengerSink sink;
};

TEST_F(CodeSnippetSimTest, TheComponentAddressCarriesThePackagesChecksumAndServesIt) {
  // The expected checksum is computed from the package itself, so a changed package needs no
  // change here.
  const std::string package = Bytes(fs::path(pt::test::BinDir()) / "CodeSnippet.zip");
  ASSERT_FALSE(package.empty()) << "the build packs the component's package";
  const std::string address =
      "https://files.example.com/CodeSnippet.zip?checkSum=" + Md5Hex(package);

  AddressSink app;
  // app is local to this test, so the pointer is cleared again below, before the object goes out
  // of scope.
  host_->App().SetSink(&app);
  std::u16string requestId;
  host_->App().GetAppUtility()->RequestComponentDownloadUrl(sim::kCodeEditorComponentKind,
                                                            requestId);
  Pump();
  host_->App().SetSink(nullptr);
  // The whole list is compared, so a second answer would fail as well. The 5 is the kind that was
  // asked for and the 0 the result.
  EXPECT_EQ(app.addresses, std::vector<std::string>{"5 " + address + " 0"});

  // The download table serves the package in steps, whole.
  const std::u16string target = pt::FromNativePath(pt::DataRoot() + "/CodeSnippet.zip");
  std::u16string downloadId;
  ASSERT_TRUE(host_->Messenger().DownloadFileByUrl(pt::Utf8ToUtf16(address).c_str(), target.c_str(),
                                                   1, downloadId, 0, 0));
  // Cleared after the request and before the pump, so that the calls compared below are those the
  // download makes while it is pumped.
  sim::SimHost::ClearSinkCalls();
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.DownloadFileByUrl"));
  // Three is the least that shows steps: one progress short of 100, then 100, then the finish. The
  // check is fatal because the next lines index from the end.
  ASSERT_GE(sink.seen.size(), 3u);
  EXPECT_NE(sink.seen.front(), "progress 100");
  EXPECT_EQ(sink.seen[sink.seen.size() - 2], "progress 100");
  EXPECT_EQ(sink.seen.back(), "finished 0");
  EXPECT_EQ(Bytes(pt::ToNativePath(target)), package);

  // Without the checksum the address is no address of the server.
  EXPECT_FALSE(host_->Messenger().DownloadFileByUrl(sim::kCodeEditorPackageAddress, target.c_str(),
                                                    1, downloadId, 0, 0));
}

constexpr const char* kEditData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "snip", "sender": "me@x", "kind": 13, "time": 1000000,
     "snippetTitle": "old.sh.zip"},
    {"session": "ann@x", "id": "locked", "sender": "me@x", "kind": 13, "time": 2000000,
     "snippetTitle": "locked.sh.zip", "editResult": 491}
  ]
})";

// Takes over the sink and its set-up and changes only the data set. In it, snip accepts edits and
// locked carries the result 491.
class SnippetEditSimTest : public CodeSnippetSimTest {
 protected:
  const char* DataText() const override { return kEditData; }
  ns_kavo_messager::IMessengerMessage* Message(const char16_t* id) {
    ns_kavo_messager::IMessengerSession* session = host_->Messenger().GetSessionById(u"ann@x");
    // Null when the session is not there, so a caller should check before using the message.
    return session ? session->GetMessageById(id) : nullptr;
  }
  // An edit of the message to a package the edit window built, in a folder of the user's.
  static ns_kavo_messager::SnippetEditRequest EditRequest(const char16_t* messageId) {
    const fs::path folder = fs::path(pt::DataRoot()) / "work";
    fs::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the request is made.
    std::ofstream(folder / "new.sh.zip", std::ios::binary) << "PK new";
    ns_kavo_messager::SnippetEditRequest request;
    request.sessionId = u"ann@x";
    request.messageId = messageId;
    request.kind = 2;
    request.localPath = pt::FromNativePath((folder / "new.sh.zip").string());
    request.fileName = u"new.sh.zip";
    return request;
  }
};

TEST_F(SnippetEditSimTest, AnEditIsAnsweredWithItsOwnIdAndTheSnippetHoldsTheNewPackage) {
  ns_kavo_messager::SnippetEditRequest request = EditRequest(u"snip");
  std::u16string first, second;
  ASSERT_TRUE(host_->Messenger().EditFileMessage(request, first));
  // The same request is sent twice with nothing changed; each call still gets its own id, and the
  // answers come in the order of the calls.
  ASSERT_TRUE(host_->Messenger().EditFileMessage(request, second));
  EXPECT_NE(first, second);
  EXPECT_TRUE(sink.seen.empty()) << "nothing is answered inside the request";
  Pump();
  EXPECT_EQ(sink.seen,
            (std::vector<std::string>{"edit " + pt::Utf16ToUtf8(first) + " 0 ann@x/snip",
                                      "edit " + pt::Utf16ToUtf8(second) + " 0 ann@x/snip"}));
  ns_kavo_messager::IMessengerMessage* message = Message(u"snip");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(std::u16string(message->GetCodeSnippetTitle()), u"new.sh.zip");
  const std::u16string held = message->GetFileReference(0, 0, 0);
  // The message must hold a path other than the user's file, yet with the same bytes: the
  // messenger keeps a package of its own.
  EXPECT_NE(held, request.localPath);
  Vrel::CStringA bytes;
  ASSERT_TRUE(vrel_fs_read(held.c_str(), bytes));
  EXPECT_EQ(bytes.Str(), "PK new");
}

TEST_F(SnippetEditSimTest, AMarkedMessageRefusesAndAnUnreadablePackageIsNoRequest) {
  ns_kavo_messager::SnippetEditRequest request = EditRequest(u"locked");
  std::u16string id;
  // A refusal by the data set is not a refused request: the call succeeds and gives an id, and the
  // 491 arrives with the answer. The title stays as it was.
  ASSERT_TRUE(host_->Messenger().EditFileMessage(request, id));
  Pump();
  EXPECT_EQ(sink.seen,
            std::vector<std::string>{"edit " + pt::Utf16ToUtf8(id) + " 491 ann@x/locked"});
  EXPECT_EQ(std::u16string(Message(u"locked")->GetCodeSnippetTitle()), u"locked.sh.zip");

  sink.seen.clear();
  // snip takes edits, so the only thing left to refuse the request for is the path that cannot be
  // read.
  request.messageId = u"snip";
  request.localPath = u"C:\\no\\such\\new.sh.zip";
  EXPECT_FALSE(host_->Messenger().EditFileMessage(request, id));
  // The id still held the value of the first edit, so the failed call must have cleared it.
  EXPECT_TRUE(id.empty());
  Pump();
  EXPECT_TRUE(sink.seen.empty());
  EXPECT_EQ(std::u16string(Message(u"snip")->GetCodeSnippetTitle()), u"old.sh.zip");
}

}  // namespace
