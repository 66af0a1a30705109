// What the simulated messenger answers the session menus: the removal offer and alert
// permission per buddy, the contact test, the blocked list as group 61, the custom groups of
// the data set with their keys, names and member tests, and their state; bad data refused.

#include "MessengerTestSupport.h"

#include <json/json.h>

#include <memory>
#include <string>

#include "host/IKavoBuddyGroup.h"
#include "host/IMessengerBuddy.h"
#include "sim/messenger/SimMessengerData.h"

namespace {

constexpr const char* kSmfData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"},
              {"jid": "ann@x", "name": "Ann", "removalOffered": true, "removalOnly": true},
              {"jid": "bob@x", "name": "Bob", "alertAllowed": true, "presenceFlagB": true,
               "contact": false},
              {"jid": "cy@x", "name": "Cy", "blocked": true}],
  "sessions": [{"id": "ann@x"}],
  "customGroups": [{"key": "k1", "name": "{b}Friends", "members": ["ann@x"]},
                   {"key": "k2", "name": "Team", "members": ["ann@x", "bob@x"]}],
  "customGroupState": 1
})";

class MessengerSessionMenuFactsTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kSmfData; }
};

TEST_F(MessengerSessionMenuFactsTest, BuddiesAnswerTheirMenuFacts) {
  EXPECT_TRUE(messenger->IsRemovalOffered(u"ann@x"));
  EXPECT_FALSE(messenger->IsRemovalOffered(u"bob@x"));
  EXPECT_TRUE(messenger->IsAlertAllowed(u"bob@x"));
  EXPECT_FALSE(messenger->IsAlertAllowed(u"nobody@x"));
  EXPECT_TRUE(messenger->IsMyContact(u"ann@x"));
  EXPECT_FALSE(messenger->IsMyContact(u"bob@x"));
  EXPECT_TRUE(messenger->IsBuddyBlocked(u"cy@x"));
  EXPECT_FALSE(messenger->IsBuddyBlocked(u"ann@x"));
  ns_kavo_messager::IMessengerBuddy* ann = messenger->GetBuddyWithJid(u"ann@x", 0, 0);
  ns_kavo_messager::IMessengerBuddy* bob = messenger->GetBuddyWithJid(u"bob@x", 0, 0);
  ASSERT_TRUE(ann && bob);
  EXPECT_TRUE(ann->IsRemovalOnly());
  EXPECT_FALSE(bob->IsRemovalOnly());
  EXPECT_TRUE(bob->IsPresenceFlagB());
  EXPECT_EQ(messenger->GetCustomGroupState(), 1);
}

TEST_F(MessengerSessionMenuFactsTest, GroupsAreWalkedByIndexWithBlockedFirst) {
  ASSERT_EQ(messenger->GetBuddyGroupCount(), 3);
  EXPECT_EQ(messenger->GetBuddyGroupAt(0)->GetType(), 61);
  EXPECT_TRUE(messenger->GetBuddyGroupAt(0)->HasBuddy(u"cy@x"));
  EXPECT_EQ(messenger->GetBuddyGroupAt(3), nullptr);
  EXPECT_EQ(messenger->GetBuddyGroupAt(-1), nullptr);
  ns_kavo_messager::IKavoBuddyGroup* friends = messenger->GetBuddyGroupAt(1);
  ns_kavo_messager::IKavoBuddyGroup* team = messenger->GetBuddyGroupAt(2);
  ASSERT_TRUE(friends && team);
  EXPECT_EQ(friends->GetType(), 500);
  std::u16string key;
  friends->GetGroupKeyOut(key);
  EXPECT_EQ(key, u"k1");
  EXPECT_EQ(std::u16string(friends->GetName()), u"{b}Friends");
  EXPECT_EQ(team->GetMemberCount(), 2);
  const struct {
    const char16_t* jid;
    bool exact;
    bool noCase;
  } rows[] = {{u"ann@x", true, true},
              {u"ANN@X", false, true},
              {u"Bob@X", false, true},
              {u"cy@x", false, false},
              {u"", false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.jid, row.jid + std::char_traits<char16_t>::length(row.jid)));
    EXPECT_EQ(team->HasBuddy(row.jid), row.exact);
    EXPECT_EQ(team->HasBuddyNoCase(row.jid), row.noCase);
  }
}

TEST(MessengerSessionMenuFactsDataTest, CustomGroupsMustNameKnownBuddiesAndKeys) {
  const char* texts[] = {
      R"({"buddies": [{"jid": "a@x"}], "customGroups": [{"name": "n"}]})",
      R"({"buddies": [{"jid": "a@x"}], "customGroups": [{"key": "k", "members": ["z@x"]}]})",
      R"({"buddies": [{"jid": "a@x"}], "customGroups": [{"key": "k"}, {"key": "k"}]})",
      R"({"buddies": [{"jid": "a@x"}], "customGroupState": "2"})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Json::Value root;
    std::string errs;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string source = text;
    ASSERT_TRUE(reader->parse(source.data(), source.data() + source.size(), &root, &errs));
    sim::SimMessengerData data;
    std::string error;
    EXPECT_FALSE(sim::ReadSimMessengerData(root, u"", data, error));
    EXPECT_NE(error.find("customGroup"), std::string::npos) << error;
  }
}

}  // namespace
