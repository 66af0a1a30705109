// What the messenger answers the compose box's send: the mixed-message mode, a session's
// encryption, the slash-command hand-over and the report of an app's command.

#include "MessengerTestSupport.h"

#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "sim/messenger/SimMessenger.h"

namespace {

constexpr const char* kComposeSendData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"},
              {"jid": "bot@x", "name": "Bot", "robot": true, "commandPrefix": "/jira"}],
  "sessions": [{"id": "ann@x", "encrypted": true}, {"id": "bot@x"}],
  "messenger": {"mixedMode": 1}
})";

class MessengerComposeSendTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kComposeSendData; }
  sim::SimMessenger& Sim() { return static_cast<sim::SimMessenger&>(*messenger); }
  std::vector<std::string> Logged(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& line : Sim().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) out.push_back(line);
    return out;
  }
};

TEST_F(MessengerComposeSendTest, TheDataSetGivesTheModeAndEachSessionsEncryption) {
  EXPECT_EQ(messenger->GetMixedMessageMode(), 1);
  struct Row {
    const char16_t* session;
    bool known;
    bool encrypted;
  } rows[] = {{u"ann@x", true, true}, {u"bot@x", true, false}, {u"nobody@x", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.session));
    ns_kavo_messager::SessionEncryptionRecord record;
    EXPECT_EQ(messenger->GetSessionRecord(row.session, record), row.known);
    EXPECT_EQ(record.encrypted, row.encrypted);
  }
}

TEST_F(MessengerComposeSendTest, ACommandIsLoggedAnsweredAndKeptAsTheLastOne) {
  std::u16string answer = u"stale";
  EXPECT_TRUE(messenger->SendSlashCommand(u"bot@x", u"/jira create", answer, u"bot@x"));
  EXPECT_EQ(answer, u"accepted");
  ns_kavo_messager::tagStringTriple last;
  ASSERT_TRUE(messenger->GetLastUsedSlashCommand(last));
  EXPECT_EQ(last.first, u"bot@x");
  EXPECT_EQ(last.second, u"/jira create");

  // A session the user does not have, or an empty command, is refused.
  EXPECT_FALSE(messenger->SendSlashCommand(u"nobody@x", u"/jira", answer, u"bot@x"));
  EXPECT_EQ(answer, u"");
  EXPECT_FALSE(messenger->SendSlashCommand(u"bot@x", u"", answer, u"bot@x"));

  ns_kavo_messager::tagStringTriple sent;
  sent.first = u"bot@x";
  sent.second = u"/jira create";
  messenger->NotifyCommandSent(sent);
  EXPECT_EQ(Logged("SendSlashCommand"),
            (std::vector<std::string>{"SendSlashCommand(bot@x,/jira create,bot@x)",
                                      "SendSlashCommand(nobody@x,/jira,bot@x)",
                                      "SendSlashCommand(bot@x,,bot@x)"}));
  EXPECT_EQ(Logged("NotifyCommandSent"),
            (std::vector<std::string>{"NotifyCommandSent(bot@x,/jira create,)"}));
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

}  // namespace
