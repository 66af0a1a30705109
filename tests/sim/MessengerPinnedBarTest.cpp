// What the simulated messenger answers the pinned bar: a hide that lasts until the next pin,
// a picture's preview request that downloads it and reports the message's file result, a
// snippet's title and package, a text's file list by index and protected content's retry.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "tests/sim/MessengerTestSupport.h"
#include "win32/Path.h"

namespace {

using namespace ns_kavo_messager;

constexpr const char* kPinnedBarData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "ann@x", "pinned": "m-text"}],
  "messages": [
    {"session": "ann@x", "id": "m-text", "sender": "ann@x", "body": "hello", "time": 1},
    {"session": "ann@x", "id": "m-pic", "sender": "ann@x", "kind": 1, "time": 2,
     "file": {"name": "sketch.png"}, "previewFile": "sketch.png"},
    {"session": "ann@x", "id": "m-code", "sender": "ann@x", "kind": 13, "time": 3,
     "snippetTitle": "run.sh.zip", "snippetText": "echo hi\n"},
    {"session": "ann@x", "id": "m-climb", "sender": "ann@x", "kind": 13, "time": 4,
     "snippetTitle": "../../up.sh.zip", "snippetText": "echo up\n"},
    {"session": "ann@x", "id": "m-files", "sender": "ann@x", "kind": 17, "time": 5,
     "files": [{"name": "a.pdf"}, {"name": "b.pdf"}]},
    {"session": "ann@x", "id": "m-locked", "sender": "ann@x", "body": "x", "time": 6,
     "protection": [1, 3], "retryContent": 0},
    {"session": "ann@x", "id": "m-shut", "sender": "ann@x", "body": "x", "time": 7,
     "protection": [1, 3]}
  ]
})";

class MessengerPinnedBarTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kPinnedBarData; }
  IMessengerSession* Ann() { return messenger->GetSessionById(u"ann@x"); }
  IMessengerMessage* Message(const char16_t* id) { return Ann()->GetMessageById(id); }
  static std::string Read(const std::u16string& path) {
    std::ifstream in(pt::ToNativePath(path), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(MessengerPinnedBarTest, AHiddenPinShowsAgainWithTheNextPin) {
  EXPECT_FALSE(Ann()->IsPinnedMessageHidden());
  EXPECT_TRUE(Ann()->HidePinnedMessage());
  EXPECT_TRUE(Ann()->IsPinnedMessageHidden());
  // The same message pinned again counts as a new pin.
  ASSERT_NE(Ann()->PinMessage(Message(u"m-text")->GetServerTime()), 0);
  Pump();
  EXPECT_FALSE(Ann()->IsPinnedMessageHidden());
}

TEST_F(MessengerPinnedBarTest, APreviewRequestDownloadsThePictureAndReportsItsFile) {
  IMessengerMessageFile* file = Message(u"m-pic")->GetFile(0, 0);
  ASSERT_NE(file, nullptr);
  ChatFileInfo info;
  file->GetDescription(info);
  EXPECT_TRUE(info.localPath.empty());
  EXPECT_TRUE(Ann()->RequestFilePreview(u"m-pic", u""));
  EXPECT_FALSE(Ann()->RequestFilePreview(u"m-text", u"")) << "no picture to fetch";
  EXPECT_TRUE(sink.calls.empty()) << "the answer comes on the next pump";
  Pump();
  ASSERT_EQ(sink.Ops(), (std::vector<std::string>{"IKavoMessengerUI::OnMessageSendResult"}));
  EXPECT_EQ(sink.calls[0].texts[1], u"m-pic");
  EXPECT_EQ(sink.calls[0].value, 0);
  file->GetDescription(info);
  EXPECT_FALSE(info.localPath.empty());
  EXPECT_FALSE(Read(info.localPath).empty());
}

TEST_F(MessengerPinnedBarTest, ASnippetKeepsItsContentBesideItsPackageOnlyUnderAPlainTitle) {
  IMessengerMessage* code = Message(u"m-code");
  EXPECT_EQ(std::u16string(code->GetCodeSnippetTitle()), u"run.sh.zip");
  const std::u16string package = code->GetFileReference(0, 0, 0);
  ASSERT_GE(package.size(), 10u);
  EXPECT_EQ(package.substr(package.size() - 10), u"run.sh.zip");
  EXPECT_EQ(Read(package.substr(0, package.size() - 4)), "echo hi\n");
  // A title that climbs keeps its package in the message's folder and writes no content.
  IMessengerMessage* climb = Message(u"m-climb");
  EXPECT_EQ(std::u16string(climb->GetCodeSnippetTitle()), u"../../up.sh.zip");
  const std::u16string inside = climb->GetFileReference(0, 0, 0);
  ASSERT_FALSE(inside.empty());
  EXPECT_NE(inside.find(u"m-climb\\up.sh.zip"), std::u16string::npos);
  EXPECT_TRUE(Read(inside.substr(0, inside.size() - 4)).empty());
}

TEST_F(MessengerPinnedBarTest, AFileListAnswersByIndexAndNothingOutsideIt) {
  IMessengerMessage* files = Message(u"m-files");
  ChatFileInfo info;
  ASSERT_NE(files->GetFile(1, 0), nullptr);
  files->GetFile(1, 0)->GetDescription(info);
  EXPECT_EQ(info.fileName, u"b.pdf");
  EXPECT_EQ(files->GetFile(2, 0), nullptr);
  EXPECT_EQ(files->GetFile(-1, 0), nullptr);
  EXPECT_EQ(files->GetFile(1000000, 0), nullptr);
}

TEST_F(MessengerPinnedBarTest, ARetriedProtectedContentIsReadableWhenTheRetryIsTaken) {
  EXPECT_EQ(Message(u"m-locked")->GetProtectionFlag(), 1);
  EXPECT_EQ(Message(u"m-locked")->GetProtectedContentState(), 3);
  EXPECT_EQ(messenger->RetryMessageContent(u"ann@x", u"m-locked"), 0);
  EXPECT_EQ(Message(u"m-locked")->GetProtectedContentState(), 2);
  EXPECT_NE(messenger->RetryMessageContent(u"ann@x", u"m-shut"), 0);
  EXPECT_EQ(Message(u"m-shut")->GetProtectedContentState(), 3);
  EXPECT_NE(messenger->RetryMessageContent(u"ann@x", u"none"), 0);
}

}  // namespace
