// The simulated messenger's custom contact groups: a rename is answered at once with a
// request id, the group takes the name and the sink hears the result on the next pump; a
// failure set by the script keeps the name; bad requests are refused at once; the data set
// refuses a group without an id or name and a duplicate id.
#include "MessengerTestSupport.h"

#include <gtest/gtest.h>

#include "sim/SinkTable.h"
#include "sim/messenger/SimMessengerData.h"

#include <json/reader.h>

#include <memory>
#include <string>
#include <vector>

using namespace ns_kavo_messager;

namespace {

// One group, whose key g1 is the id the rename calls use; messengerGroupId is a separate value
// that the tests do not address it by.
constexpr const char* kGroupsData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "customGroups": [{"key": "g1", "name": "Friends", "messengerGroupId": "m1",
                    "members": ["ann@x"]}]
})";

// Keeps a copy of each result, so the tests can look at it after the callback has returned.
struct GroupSink : simtest::RecordingSink {
  int OnCustomGroupResult(const CustomGroupResult& result) override {
    results.push_back(result);
    return 0;
  }
  std::vector<CustomGroupResult> results;
};

class CustomGroupsSimTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kGroupsData; }
  void SetUp() override {
    SimHostTest::SetUp();
    host_->App().GetMessenger()->SetUISink(&sink);
  }
  void TearDown() override {
    // The sink is a member of the fixture, so the messenger must let go of it before the host is
    // torn down.
    host_->App().GetMessenger()->SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  sim::SimMessenger& Messenger() { return host_->Messenger(); }
  GroupSink sink;
};

TEST_F(CustomGroupsSimTest, ARenameAnswersAnIdAndReportsOnTheNextPump) {
  std::u16string id;
  ASSERT_TRUE(Messenger().RenameCustomGroup(u"g1", u"Close friends", id));
  EXPECT_EQ(id, u"group-rename-1");
  EXPECT_TRUE(sink.results.empty());
  // The call was accepted, but the name changes only with the pump, so code that reads it in
  // between still sees the old one.
  EXPECT_EQ(Messenger().GetCustomGroupName(u"g1"), u"Friends");
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.RenameCustomGroup"));
  ASSERT_EQ(sink.results.size(), 1u);
  EXPECT_EQ(sink.results[0].code, 2);
  EXPECT_EQ(sink.results[0].groupId, u"g1");
  EXPECT_EQ(sink.results[0].requestId, id);
  EXPECT_EQ(sink.results[0].result, 0);
  EXPECT_EQ(Messenger().GetCustomGroupName(u"g1"), u"Close friends");
}

TEST_F(CustomGroupsSimTest, AFailureSetByTheScriptReportsItsCodeOnceAndKeepsTheName) {
  // The code is used up by one rename: the first reports 5 and keeps "Friends", the second reports
  // 0 and takes the name.
  host_->Script().FailNextGroupRename(5);
  std::u16string id;
  ASSERT_TRUE(Messenger().RenameCustomGroup(u"g1", u"Other", id));
  Pump();
  ASSERT_EQ(sink.results.size(), 1u);
  EXPECT_EQ(sink.results[0].result, 5);
  EXPECT_EQ(Messenger().GetCustomGroupName(u"g1"), u"Friends");
  ASSERT_TRUE(Messenger().RenameCustomGroup(u"g1", u"Other", id));
  // The failed rename used up number 1, so ids are not given out twice.
  EXPECT_EQ(id, u"group-rename-2");
  Pump();
  EXPECT_EQ(sink.results.back().result, 0);
  EXPECT_EQ(Messenger().GetCustomGroupName(u"g1"), u"Other");
}

TEST_F(CustomGroupsSimTest, AnUnknownGroupOrAnEmptyNameIsRefusedAtOnce) {
  struct Row {
    const char* name;
    const char16_t* group;
    const char16_t* text;
  };
  const Row rows[] = {{"unknown group", u"g9", u"x"},
                      {"empty name", u"g1", u""},
                      {"no group", nullptr, u"x"},
                      {"no name", u"g1", nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts with a value so that the check below shows the refused call clearing it, and not just
    // leaving it empty.
    std::u16string id = u"stale";
    EXPECT_FALSE(Messenger().RenameCustomGroup(row.group, row.text, id));
    EXPECT_TRUE(id.empty());
  }
  // A refusal must not queue a result either; anything queued by one of the four rows would arrive
  // here.
  Pump();
  EXPECT_TRUE(sink.results.empty());
}

// Calls the reader directly on parsed JSON, without a host. A group without members, or with an
// empty list of them, is complete.
TEST(CustomGroupsData, TheDataSetRefusesIncompleteAndDuplicateGroups) {
  struct Row {
    const char* name;
    const char* groups;
    bool ok;
  };
  const Row rows[] = {
      {"complete", R"([{"key": "g1", "name": "A"}, {"key": "g2", "name": "B", "members": []}])",
       true},
      {"no key", R"([{"name": "A"}])", false},
      {"duplicate", R"([{"key": "g1", "name": "A"}, {"key": "g1", "name": "B"}])", false},
      {"members not texts", R"([{"key": "g1", "name": "A", "members": [1]}])", false},
      {"messenger group id not a text", R"([{"key": "g1", "messengerGroupId": 3}])", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string text = std::string(R"({"customGroups": )") + row.groups + "}";
    std::string errs;
    // Fatal, so that a false from the reader below comes from the group rules and never from a
    // text that is not JSON.
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errs)) << errs;
    sim::SimMessengerData data;
    std::string error;
    EXPECT_EQ(sim::ReadSimMessengerData(root, u"me@x", data, error), row.ok) << error;
  }
}

}  // namespace
