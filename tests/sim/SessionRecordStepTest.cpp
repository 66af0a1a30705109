// The script step that delivers one message written with the data set's message fields: it
// arrives as a member's message does, its voice file staged on disk as
// the data set stages one; a bad field or a file outside the data folder is refused.
#include <gtest/gtest.h>

#include <string>

#include "SimHostFixture.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "win32/Utf.h"

namespace {

constexpr const char16_t* kRecordChat = u"alex@sim.local";

class SessionRecordStepTest : public SimHostTest {
 protected:
  ns_kavo_messager::IMessengerMessage* Last() {
    ns_kavo_messager::IMessengerSession* session = host_->Messenger().GetSessionById(kRecordChat);
    return session ? session->GetLastMessage() : nullptr;
  }
};

TEST_F(SessionRecordStepTest, AVoiceRecordArrivesWithItsFileStaged) {
  RunScript(
      "messenger.DeliverSessionRecord \"alex@sim.local\" {sender=\"alex@sim.local\" kind=7 "
      "voiceValue=65 voiceFile=\"memo.opus\" localState=1}");
  ns_kavo_messager::IMessengerMessage* message = Last();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetMessageType(), 7);
  EXPECT_EQ(pt::Utf16ToUtf8(message->GetSenderId()), "alex@sim.local");
  EXPECT_TRUE(message->HasUnreadState());
  int seconds = 0;
  message->GetVoiceValue(seconds);
  EXPECT_EQ(seconds, 65);
  EXPECT_TRUE(message->IsFileOnDisk(0));
  const std::string path = pt::Utf16ToUtf8(message->GetLocalPath());
  EXPECT_NE(path.find("memo.opus"), std::string::npos) << path;
}

// A record without a sender is the session's own notice; the user's own message comes in
// read, with the send state the record gives.
TEST_F(SessionRecordStepTest, TheSenderDefaultsToTheSessionAndTheUsersOwnArrivesRead) {
  RunScript("messenger.DeliverSessionRecord \"alex@sim.local\" {kind=82 body=\"pinned\"}");
  ASSERT_NE(Last(), nullptr);
  EXPECT_EQ(pt::Utf16ToUtf8(Last()->GetSenderId()), "alex@sim.local");
  EXPECT_EQ(Last()->GetMessageType(), 82);
  EXPECT_EQ(pt::Utf16ToUtf8(Last()->GetBody()), "pinned");

  RunScript(
      "messenger.DeliverSessionRecord \"alex@sim.local\" "
      "{sender=\"ada.quill@sim.local\" kind=7 voiceValue=3 state=3}");
  ASSERT_NE(Last(), nullptr);
  EXPECT_EQ(pt::Utf16ToUtf8(Last()->GetSenderId()), "ada.quill@sim.local");
  EXPECT_FALSE(Last()->HasUnreadState());
  EXPECT_EQ(Last()->GetSendState(), 3);
}

TEST_F(SessionRecordStepTest, AnUnknownSessionOrAFileOutsideTheDataFolderDeliversNothing) {
  const int before = host_->Messenger().GetSessionById(kRecordChat)->GetMessageCount();
  EXPECT_TRUE(host_->Script().DeliverSessionRecord(u"nobody@sim.local", {}).empty());
  sim::SimMessageData escaping;
  escaping.kind = 7;
  escaping.voiceFile = u"../sample.json";
  EXPECT_TRUE(host_->Script().DeliverSessionRecord(kRecordChat, escaping).empty());
  Pump();
  EXPECT_EQ(host_->Messenger().GetSessionById(kRecordChat)->GetMessageCount(), before);
}

// A clip the server keeps is on disk only after its download, which the client hears as the
// message's change.
TEST_F(SessionRecordStepTest, AVoiceOnTheServerIsStagedByItsDownload) {
  RunScript(
      "messenger.DeliverSessionRecord \"alex@sim.local\" {sender=\"alex@sim.local\" kind=7 "
      "voiceValue=3 voiceFile=\"memo.opus\" voiceOnServer=true}");
  ns_kavo_messager::IMessengerMessage* message = Last();
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->IsFileOnDisk(0));
  const std::u16string reference = message->GetFileReference(0, 0, 0);
  ASSERT_FALSE(reference.empty());
  ns_kavo_messager::IMessengerSession* session = host_->Messenger().GetSessionById(kRecordChat);
  EXPECT_TRUE(session->DownloadMessageFile(reference.c_str(), message->GetMessageId()));
  EXPECT_FALSE(message->IsFileOnDisk(0)) << "on the next pump";
  Pump();
  EXPECT_TRUE(message->IsFileOnDisk(0));
  EXPECT_NE(pt::Utf16ToUtf8(message->GetLocalPath()).find("memo.opus"), std::string::npos);
  EXPECT_TRUE(message->GetFileReference(0, 0, 0).empty()) << "nothing left to fetch";
}

TEST(SessionRecordStepParseTest, AFieldTheRecordDoesNotHaveIsRefused) {
  sim::ScriptFile file;
  std::string error;
  EXPECT_FALSE(file.Parse("messenger.DeliverSessionRecord \"a@x\" {colour=1}", &error));
  EXPECT_NE(error.find("the record has no field colour"), std::string::npos) << error;
  EXPECT_FALSE(file.Parse("messenger.DeliverSessionRecord \"a@x\" {kind=\"7\"}", &error));
  EXPECT_NE(error.find("field kind"), std::string::npos) << error;
}

}  // namespace
