// The parts of the data set that refer to one another (group members, threads) and the
// edition's answers of the app module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/DataSet.h"

namespace {

TEST(DataSetRelationsTest, TheSampleHasGroupMembersAThreadAndEditionSettings) {
  sim::DataSet data;
  std::string error;
  ASSERT_TRUE(data.LoadFile(sim::DataSet::DefaultPath(), &error)) << error;
  const sim::SimMessengerData& m = data.Messenger();
  const sim::SimSessionData* group = nullptr;
  for (const auto& s : m.sessions)
    if (s.group) group = &s;
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->members.empty());
  int comments = 0;
  for (const auto& message : m.messages) comments += message.thread.empty() ? 0 : 1;
  EXPECT_GT(comments, 0);
  ASSERT_TRUE(data.App().editionSettings.has_value());
}

// A user, three buddies, a one-to-one session and a group with two members.
std::string WithMessages(const std::string& sessions, const std::string& messages) {
  return R"({"user": {"jid": "me"},
             "buddies": [{"jid": "me"}, {"jid": "a"}, {"jid": "b"}],
             "sessions": )" +
         sessions + R"(, "messages": )" + messages + "}";
}

const char* const kSessions =
    R"([{"id": "a"}, {"id": "g", "group": true, "members": ["me", "a"]}, {"id": "open", "group": true}])";

struct Row {
  const char* name;
  std::string text;
  const char* error;  // a part of the error; null: the data set loads
};

TEST(DataSetRelationsTest, MembersAndThreadsMustAgreeWithTheRest) {
  const Row rows[] = {
      {"members of a group", WithMessages(kSessions, "[]"), nullptr},
      {"a member writes in the group",
       WithMessages(kSessions, R"([{"session": "g", "id": "1", "sender": "a"}])"), nullptr},
      {"anyone writes in a group without a member list",
       WithMessages(kSessions, R"([{"session": "open", "id": "1", "sender": "b"}])"), nullptr},
      {"a comment on an earlier message",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a"},
                                  {"session": "a", "id": "2", "sender": "me", "thread": "1"},
                                  {"session": "a", "id": "3", "sender": "a", "thread": "1"}])"),
       nullptr},
      {"members of a one-to-one session", WithMessages(R"([{"id": "a", "members": ["a"]}])", "[]"),
       "sessions[0].members: only a group has members"},
      {"a member who is no buddy",
       WithMessages(R"([{"id": "g", "group": true, "members": ["me", "zed"]}])", "[]"),
       "sessions[0].members[1]: unknown buddy"},
      {"a member twice",
       WithMessages(R"([{"id": "g", "group": true, "members": ["a", "a"]}])", "[]"),
       "sessions[0].members[1]: duplicate"},
      {"members not an array",
       WithMessages(R"([{"id": "g", "group": true, "members": "a"}])", "[]"),
       "sessions[0].members: expected an array"},
      {"a member that is not a text",
       WithMessages(R"([{"id": "g", "group": true, "members": [7]}])", "[]"),
       "sessions[0].members[0]: expected a string"},
      {"an empty member", WithMessages(R"([{"id": "g", "group": true, "members": [""]}])", "[]"),
       "sessions[0].members[0]: must not be empty"},
      {"a sender outside the group",
       WithMessages(kSessions, R"([{"session": "g", "id": "1", "sender": "b"}])"),
       "messages[0].sender: not a member of the group"},
      {"a thread of no message",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a", "thread": "9"}])"),
       "messages[0].thread: not an earlier message"},
      {"a thread of a later message",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a", "thread": "2"},
                                  {"session": "a", "id": "2", "sender": "a"}])"),
       "messages[0].thread: not an earlier message"},
      {"a thread of its own",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a", "thread": "1"}])"),
       "messages[0].thread: not an earlier message"},
      {"a thread in another session",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a"},
                                  {"session": "g", "id": "2", "sender": "a", "thread": "1"}])"),
       "messages[1].thread: a message of another session"},
      {"a comment on a comment",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a"},
                                  {"session": "a", "id": "2", "sender": "a", "thread": "1"},
                                  {"session": "a", "id": "3", "sender": "a", "thread": "2"}])"),
       "messages[2].thread: a comment has no thread of its own"},
      {"a thread that is not a text",
       WithMessages(kSessions, R"([{"session": "a", "id": "1", "sender": "a", "thread": 1}])"),
       "messages[0].thread: expected a string"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::DataSet data;
    std::string error;
    const bool loaded = data.LoadText(row.text, "rel.json", &error);
    if (!row.error) {
      EXPECT_TRUE(loaded) << error;
      continue;
    }
    EXPECT_FALSE(loaded);
    EXPECT_NE(error.find(std::string("rel.json: ") + row.error), std::string::npos) << error;
  }
}

TEST(DataSetRelationsTest, EditionAnswersAndTheirErrors) {
  sim::DataSet data;
  std::string error;
  ASSERT_TRUE(data.LoadText(R"({"app": {"editionFlag": 3, "editionMenuFlag": 1,
                                        "editionNoticeText": "Notice",
                                        "editionSettings": {"value": 7, "type": 1}}})",
                            "edition.json", &error))
      << error;
  EXPECT_EQ(data.App().editionFlag, 3);
  EXPECT_EQ(data.App().editionMenuFlag, 1);
  EXPECT_EQ(data.App().editionNoticeText, u"Notice");
  ASSERT_TRUE(data.App().editionSettings.has_value());
  EXPECT_EQ(data.App().editionSettings->value, 7);
  EXPECT_EQ(data.App().editionSettings->type, 1);

  ASSERT_TRUE(data.LoadText(R"({"app": {}})", "edition.json", &error)) << error;
  EXPECT_FALSE(data.App().editionSettings.has_value());
  EXPECT_EQ(data.App().editionNoticeText, u"");

  const Row rows[] = {
      {"settings not an object", R"({"app": {"editionSettings": 1}})",
       "app.editionSettings: expected an object"},
      {"value not a number", R"({"app": {"editionSettings": {"value": "1"}}})",
       "app.editionSettings.value: expected an integer"},
      {"type not a number", R"({"app": {"editionSettings": {"type": true}}})",
       "app.editionSettings.type: expected an integer"},
      {"menu flag not a number", R"({"app": {"editionMenuFlag": 1.5}})",
       "app.editionMenuFlag: expected an integer"},
      {"notice not a text", R"({"app": {"editionNoticeText": 3}})",
       "app.editionNoticeText: expected a string"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(data.LoadText(row.text, "edition.json", &error));
    EXPECT_NE(error.find(std::string("edition.json: ") + row.error), std::string::npos) << error;
  }
  // A refused file keeps what was loaded before.
  EXPECT_FALSE(data.App().editionSettings.has_value());
}

}  // namespace
