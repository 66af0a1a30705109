// A command-carrying buddy of the data set: its prefix and its commands, a command that names
// no app being the buddy's own, and the command used last as the data set keeps it.

#include "MessengerTestSupport.h"

#include <string>

#include "host/IMessengerBuddy.h"
#include "host/MessengerRecords.h"

namespace {

constexpr const char* kSlashCommandsData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"},
              {"jid": "bot@x", "name": "Bot", "robot": true, "flags": ["E"],
               "commandPrefix": "standup",
               "commands": [{"first": "bot@x", "word": "today [what]", "third": "Post"},
                            {"word": "skip", "third": "Skip today"}]}],
  "sessions": [{"id": "bot@x"}],
  "messenger": {"lastSlashCommand": {"app": "bot@x", "command": "/standup skip",
                                     "description": "Skip today"}}
})";

class SlashCommandsDataTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kSlashCommandsData; }
};

TEST_F(SlashCommandsDataTest, ACommandWithoutItsAppIsItsBuddysAndTheLastOneIsKept) {
  ns_kavo_messager::IMessengerBuddy* bot = messenger->GetBuddyWithJid(u"bot@x", 0, 0);
  ASSERT_NE(bot, nullptr);
  EXPECT_TRUE(bot->GetFlagE());
  EXPECT_EQ(std::u16string(bot->GetCommandPrefix()), u"standup");
  std::vector<ns_kavo_messager::tagSlashCommand> commands;
  bot->GetSlashCommands(commands);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].word, u"today [what]");
  EXPECT_EQ(commands[1].first, u"bot@x");
  EXPECT_EQ(commands[1].third, u"Skip today");
  ns_kavo_messager::tagStringTriple last;
  ASSERT_TRUE(messenger->GetLastUsedSlashCommand(last));
  EXPECT_EQ(last.first, u"bot@x");
  EXPECT_EQ(last.second, u"/standup skip");
  EXPECT_EQ(last.third, u"Skip today");
}

}  // namespace
