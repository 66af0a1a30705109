// The data set's keys of a message page's sending side: who stays out of mention lists,
// whose chats are encrypted end to end, and the refusals of the keys' wrong uses; then the
// script's switch for voice messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "SimHostFixture.h"
#include "sim/DataSet.h"
#include "sim/ScriptFile.h"
#include "sim/SimHost.h"

namespace {

constexpr const char* kSendingSideData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [
    {"jid": "me@x", "name": "Me"},
    {"jid": "ann@x", "name": "Ann", "specialMember": true, "encryptionState": 2},
    {"jid": "bob@x", "name": "Bob", "mentionExcluded": true}
  ],
  "sessions": [
    {"id": "ann@x"},
    {"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x"], "encrypted": true},
    {"id": "h@x", "group": true, "name": "H", "members": ["me@x", "bob@x"]}
  ]
})";

TEST(SendingSideDataTest, TheKeysReachTheBuddiesAndGroups) {
  sim::DataSet data;
  std::string error;
  ASSERT_TRUE(data.LoadText(kSendingSideData, "sending side", &error)) << error;
  auto host = std::make_unique<sim::SimHost>(std::move(data));
  ns_kavo_messager::IKavoMessenger& m = host->Messenger();
  struct Row {
    const WCHAR* jid;
    bool special;
    bool excluded;
    int encryption;
  };
  const Row rows[] = {
      {u"ann@x", true, false, 2}, {u"bob@x", false, true, 0}, {u"me@x", false, false, 0}};
  for (const Row& row : rows) {
    ns_kavo_messager::IMessengerBuddy* buddy = m.GetBuddyWithJid(row.jid, 0, 0);
    ASSERT_NE(buddy, nullptr);
    EXPECT_EQ(buddy->IsSpecialMember(), row.special);
    EXPECT_EQ(buddy->IsExcludedFromMentions(), row.excluded);
    EXPECT_EQ(buddy->GetEncryptionState(0), row.encryption);
  }
  ASSERT_NE(m.GetGroupById(u"g@x"), nullptr);
  EXPECT_TRUE(m.GetGroupById(u"g@x")->IsEncrypted());
  EXPECT_FALSE(m.GetGroupById(u"h@x")->IsEncrypted());
}

TEST(SendingSideDataTest, WrongUsesAreRefusedWithTheirKeyPath) {
  struct Row {
    const char* from;
    const char* to;
    const char* error;
  };
  const Row rows[] = {
      {R"("encryptionState": 2)", R"("encryptionState": "2")",
       "buddies[1].encryptionState: expected an integer"},
      {R"("mentionExcluded": true)", R"("mentionExcluded": 1)",
       "buddies[2].mentionExcluded: expected true or false"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    std::string text = kSendingSideData;
    const size_t at = text.find(row.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(row.from).size(), row.to);
    sim::DataSet data;
    std::string error;
    EXPECT_FALSE(data.LoadText(text, "edited", &error));
    EXPECT_EQ(error, std::string("edited: ") + row.error);
  }
}

class SendingSideScriptTest : public SimHostTest {};

TEST_F(SendingSideScriptTest, TheScriptTurnsVoiceMessagesOffAndOn) {
  ns_kavo_messager::IKavoMessenger& m = host_->Messenger();
  struct Row {
    const char* line;
    bool takes;
  };
  const Row rows[] = {{"messenger.SetCanSendVoice 0\n", false},
                      {"messenger.SetCanSendVoice 1\n", true}};
  for (const Row& row : rows) {
    sim::ScriptFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(row.line, &error)) << error;
    EXPECT_EQ(file.Run(host_->Script(), {}), 1u);
    EXPECT_EQ(m.CanSendVoiceMessage(u"alex@sim.local"), row.takes) << row.line;
  }
  // A session the user does not have takes none.
  EXPECT_FALSE(m.CanSendVoiceMessage(u"nobody@sim.local"));
  EXPECT_FALSE(m.CanSendVoiceMessage(nullptr));
}

}  // namespace
