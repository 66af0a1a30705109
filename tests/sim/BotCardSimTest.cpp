// A bot's card as the simulated backend delivers it: the document's bytes in base64 inside a
// "robot" element, in a kind-11 message from the bot of the one-to-one session, arriving as
// any other message; and the base64 writer the wrapping uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SimAppUtility.h"
#include "sim/SimDiskFiles.h"
#include "sim/SinkTable.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

constexpr char16_t kBot[] = u"standup-bot@sim.local";

TEST(Base64WriterTest, PadsEachTailAndReadsBack) {
  struct Row {
    std::string bytes;
    const char* text;
  };
  const Row rows[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const Row& row : rows) {
    EXPECT_EQ(sim::EncodeBase64(row.bytes), row.text) << row.text;
    std::string back;
    ASSERT_TRUE(sim::DecodeBase64(sim::EncodeBase64(row.bytes), back));
    EXPECT_EQ(back, row.bytes) << row.text;
  }
}

class BotCardSimTest : public SimHostTest {
 protected:
  ns_kavo_messager::IMessengerMessage* Message(const std::u16string& id) {
    ns_kavo_messager::IMessengerSession* session = host_->Messenger().GetSessionById(kBot);
    return session ? session->GetMessageById(id.c_str()) : nullptr;
  }
};

TEST_F(BotCardSimTest, ACardArrivesAsTheBotsKind11MessageWithItsDocumentInBase64) {
  struct : ns_kavo_messager::IKavoMessengerUI {
  } sink;
  host_->Messenger().SetUISink(&sink);
  for (const char16_t* file : {u"standup-card.xml", u"standup-plain.xml"}) {
    sim::SimHost::ClearSinkCalls();
    const std::u16string id = host_->Script().DeliverBotCard(kBot, file);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Message(id), nullptr) << "the message arrives on the next pump";
    Pump();
    ns_kavo_messager::IMessengerMessage* message = Message(id);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetMessageType(), 11);
    EXPECT_EQ(std::u16string(message->GetSenderId()), kBot);

    const std::string body = pt::Utf16ToUtf8(std::u16string(message->GetBody()));
    const std::string open = "<robot>", close = "</robot>";
    ASSERT_GT(body.size(), open.size() + close.size());
    ASSERT_EQ(body.substr(0, open.size()), open);
    ASSERT_EQ(body.substr(body.size() - close.size()), close);
    std::string decoded, expected;
    ASSERT_TRUE(sim::DecodeBase64(
        body.substr(open.size(), body.size() - open.size() - close.size()), decoded));
    ASSERT_TRUE(sim::ReadDataFile(file, expected));
    EXPECT_EQ(decoded, expected);

    EXPECT_EQ(sim::SinkOpsForAll({"messenger.DeliverBotCard"}), sim::SimHost::SinkCalls());
  }
  host_->Messenger().SetUISink(nullptr);
}

TEST_F(BotCardSimTest, OnlyABotsSessionAndAPlainDataFileDeliver) {
  struct Row {
    const char16_t* session;
    const char16_t* file;
  };
  const Row rows[] = {
      {u"design-team@groups.sim.local", u"standup-card.xml"},  // a group, no bot
      {u"alex@sim.local", u"standup-card.xml"},                // a person
      {u"nobody@sim.local", u"standup-card.xml"},              // no such session
      {kBot, u"no-such-card.xml"},
      {kBot, u"../data/sample.json"},
      {kBot, u""},
  };
  for (const Row& row : rows)
    EXPECT_TRUE(host_->Script().DeliverBotCard(row.session, row.file).empty())
        << pt::Utf16ToUtf8(std::u16string(row.session)) << " "
        << pt::Utf16ToUtf8(std::u16string(row.file));
  sim::SimHost::ClearSinkCalls();
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

}  // namespace
