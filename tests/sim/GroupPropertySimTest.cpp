// The simulated messenger's group properties: the data set's description, the record a
// group fills, a write that takes the whole record and reports the group's change on the next
// pump, and a refused write (unknown group, or the one the script fails) that changes nothing.
#include "MessengerTestSupport.h"

#include <gtest/gtest.h>

#include "host/IMessengerGroup.h"

#include <string>
#include <vector>

using namespace ns_kavo_messager;

namespace {

constexpr const char* kPropertyData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "g@x", "group": true, "name": "Crew", "owner": "me@x", "postingCode": 1,
                "description": "Plans <b>and</b> dates", "members": ["me@x", "ann@x"]}]
})";

struct PropertySink : simtest::RecordingSink {
  int OnGroupMembersAdded(const GroupActionResult& result) override {
    groups.push_back(result.groupId);
    members += result.members.size();
    return 0;
  }
  std::vector<std::u16string> groups;
  size_t members = 0;
};

class GroupPropertySimTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kPropertyData; }
  void SetUp() override {
    SimHostTest::SetUp();
    host_->App().GetMessenger()->SetUISink(&sink);
  }
  void TearDown() override {
    host_->App().GetMessenger()->SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  sim::SimMessenger& Messenger() { return host_->Messenger(); }
  PropertySink sink;
};

TEST_F(GroupPropertySimTest, TheRecordCarriesTheGroupAndAWriteReportsOnTheNextPump) {
  IMessengerGroup* group = Messenger().GetGroupById(u"g@x");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(std::u16string(group->GetDescription()), u"Plans <b>and</b> dates");
  GroupPropertyRecord record;
  group->GetPropertyRecord(record);
  EXPECT_EQ(record.groupId, u"g@x");
  EXPECT_EQ(record.name, u"Crew");
  EXPECT_EQ(record.description, u"Plans <b>and</b> dates");
  EXPECT_EQ(record.postingMode, 1);
  EXPECT_EQ(record.ownerJid, u"me@x");

  record.description = u"New plans";
  record.postingMode = 2;
  record.allowedPosters = {u"ann@x"};
  EXPECT_EQ(Messenger().ModifyGroupProperty(u"g@x", record), 1);
  EXPECT_EQ(std::u16string(group->GetDescription()), u"New plans");
  EXPECT_EQ(group->GetPostingCode(), 2);
  EXPECT_TRUE(group->IsPostingRestricted());
  EXPECT_EQ(std::u16string(group->GetGroupName()), u"Crew");  // passed back unchanged
  EXPECT_TRUE(sink.groups.empty());
  Pump();
  EXPECT_EQ(sink.groups, std::vector<std::u16string>{u"g@x"});
  EXPECT_EQ(sink.members, 0u);

  // Back to everyone: the chosen posters go with the mode that named them.
  group->GetPropertyRecord(record);
  EXPECT_EQ(record.allowedPosters, IdList{u"ann@x"});
  record.postingMode = 0;
  ASSERT_EQ(Messenger().ModifyGroupProperty(u"g@x", record), 1);
  group->GetPropertyRecord(record);
  EXPECT_TRUE(record.allowedPosters.empty());
  EXPECT_FALSE(group->IsPostingRestricted());
}

TEST_F(GroupPropertySimTest, ARefusedWriteChangesNothingAndReportsNothing) {
  IMessengerGroup* group = Messenger().GetGroupById(u"g@x");
  ASSERT_NE(group, nullptr);
  GroupPropertyRecord record;
  group->GetPropertyRecord(record);
  record.description = u"Lost";
  EXPECT_EQ(Messenger().ModifyGroupProperty(u"nobody@x", record), 0);
  EXPECT_EQ(Messenger().ModifyGroupProperty(nullptr, record), 0);
  Messenger().FailNextGroupChange();
  EXPECT_EQ(Messenger().ModifyGroupProperty(u"g@x", record), 0);
  Pump();
  EXPECT_EQ(std::u16string(group->GetDescription()), u"Plans <b>and</b> dates");
  EXPECT_TRUE(sink.groups.empty());
  // The failure lasts for one write only.
  EXPECT_EQ(Messenger().ModifyGroupProperty(u"g@x", record), 1);
  EXPECT_EQ(std::u16string(group->GetDescription()), u"Lost");
}

}  // namespace
