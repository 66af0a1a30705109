// The backend operations the module's dialog answers reach: each changes the simulated data
// as a server would, refuses what the data does not allow, and is recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "sim/SimScript.h"
#include "tests/sim/SimHostFixture.h"

namespace {

using ns_kavo_messager::IdList;

constexpr const char* kDialogData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [
    {"jid": "me@x"}, {"jid": "ann@x"}, {"jid": "bob@x"},
    {"jid": "new@x", "contact": false},
    {"jid": "gone@x", "contact": false, "accountStatus": 2, "barred": true}
  ],
  "sessions": [
    {"id": "ann@x", "subject": "Lunch"},
    {"id": "team@g", "group": true, "name": "Team", "flags": 5, "starred": true,
     "members": ["me@x", "ann@x", "bob@x"]},
    {"id": "old@g", "group": true, "name": "Old", "members": ["ann@x"]}
  ],
  "meetings": [{"number": 111, "topic": "Sync"}, {"number": 222}],
  "files": [{"id": "f1", "path": "C:\\files\\a.pdf", "sessions": ["ann@x", "team@g"]}]
})";

class DialogAnswersTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kDialogData; }
  sim::SimMessenger& Messenger() { return host_->Messenger(); }
  ns_kavo_messager::IMessengerGroup* Group(const char16_t* id) {
    return Messenger().GetGroupById(id);
  }
};

TEST_F(DialogAnswersTest, GroupsAreTheGroupSessionsWithTheirData) {
  ASSERT_NE(Group(u"team@g"), nullptr);
  EXPECT_EQ(std::u16string(Group(u"team@g")->GetGroupName()), u"Team");
  EXPECT_EQ(Group(u"team@g")->GetMembers(), (IdList{u"me@x", u"ann@x", u"bob@x"}));
  EXPECT_EQ(Group(u"team@g")->GetOptionFlags(), 5u);
  EXPECT_EQ(Group(u"ann@x"), nullptr) << "a one-to-one session is no group";
  EXPECT_EQ(Group(u"nobody@g"), nullptr);

  std::u16string text;
  EXPECT_TRUE(Messenger().GetSessionById(u"ann@x")->QuerySecondText(text));
  EXPECT_EQ(text, u"Lunch");
  EXPECT_FALSE(Messenger().GetSessionById(u"team@g")->QuerySecondText(text));
  EXPECT_TRUE(Messenger().IsSessionStarred(u"team@g"));
  EXPECT_FALSE(Messenger().IsSessionStarred(u"ann@x"));
}

TEST_F(DialogAnswersTest, LeavingAndJoiningAGroupChangeItsMembers) {
  std::u16string name;
  EXPECT_TRUE(Messenger().GetSessionById(u"team@g")->IsMember());
  EXPECT_FALSE(Messenger().CheckGroup(u"team@g", name)) << "the user is still in it";
  EXPECT_TRUE(Messenger().LeaveSession(u"team@g", 0));
  EXPECT_FALSE(Messenger().GetSessionById(u"team@g")->IsMember());
  EXPECT_EQ(Group(u"team@g")->GetMembers(), (IdList{u"ann@x", u"bob@x"}));
  EXPECT_FALSE(Messenger().LeaveSession(u"team@g", 0)) << "already left";

  ASSERT_TRUE(Messenger().CheckGroup(u"team@g", name));
  EXPECT_EQ(name, u"Team");
  EXPECT_TRUE(Messenger().JoinGroup(u"team@g", 1, 1));
  EXPECT_TRUE(Messenger().GetSessionById(u"team@g")->IsMember());
  EXPECT_EQ(Group(u"team@g")->GetMembers(), (IdList{u"ann@x", u"bob@x", u"me@x"}));
  EXPECT_FALSE(Messenger().JoinGroup(u"team@g", 1, 1)) << "already in it";
  EXPECT_FALSE(Messenger().LeaveSession(u"ann@x", 0)) << "no group to leave";

  // A group listed without the user is one the user has left.
  EXPECT_FALSE(Messenger().GetSessionById(u"old@g")->IsMember());
  EXPECT_EQ(Messenger().Calls().Lines(),
            (std::vector<std::string>{"LeaveSession(team@g,0)", "LeaveSession(team@g,0)",
                                      "JoinGroup(team@g,1,1)", "JoinGroup(team@g,1,1)",
                                      "LeaveSession(ann@x,0)"}));
}

TEST_F(DialogAnswersTest, RemovedSessionsAreGone) {
  EXPECT_TRUE(Messenger().RemoveSession(u"ann@x"));
  EXPECT_EQ(Messenger().GetSessionById(u"ann@x"), nullptr);
  EXPECT_FALSE(Messenger().RemoveSession(u"ann@x"));
  EXPECT_TRUE(Messenger().RemoveSessions(IdList{u"nobody", u"old@g"}));
  EXPECT_EQ(Messenger().GetSessionById(u"old@g"), nullptr);
  EXPECT_EQ(Group(u"old@g"), nullptr);
  EXPECT_FALSE(Messenger().RemoveSessions(IdList{u"nobody"}));
  EXPECT_NE(Messenger().GetSessionById(u"team@g"), nullptr);
}

TEST_F(DialogAnswersTest, AGroupUpdateWritesOnlyWhatTheDataAllows) {
  const IdList members{u"me@x", u"bob@x"};
  EXPECT_EQ(Messenger().UpdateGroup(u"team@g", u"Core", members, 0x25), 0);
  EXPECT_EQ(std::u16string(Group(u"team@g")->GetGroupName()), u"Core");
  EXPECT_EQ(Group(u"team@g")->GetMembers(), members);
  EXPECT_EQ(Group(u"team@g")->GetOptionFlags(), 0x25u);

  EXPECT_EQ(Messenger().UpdateGroup(u"team@g", u"X", IdList{u"stranger@x"}, 0),
            sim::SimMessenger::kUnknownMember);
  EXPECT_EQ(std::u16string(Group(u"team@g")->GetGroupName()), u"Core")
      << "a refusal changes nothing";
  EXPECT_EQ(Messenger().UpdateGroup(u"nobody@g", u"X", members, 0),
            sim::SimMessenger::kNoSuchGroup);
  EXPECT_EQ(Messenger().UpdateGroup(u"ann@x", u"X", members, 0), sim::SimMessenger::kNoSuchGroup);

  EXPECT_TRUE(Messenger().RemoveGroupMembers(u"team@g", IdList{u"bob@x", u"ann@x"}));
  EXPECT_EQ(Group(u"team@g")->GetMembers(), (IdList{u"me@x"}));
  EXPECT_FALSE(Messenger().RemoveGroupMembers(u"nobody@g", IdList{u"me@x"}));
}

TEST_F(DialogAnswersTest, OnlyAnActiveStrangerCanBecomeAContact) {
  struct Row {
    const char16_t* jid;
    bool available;
  };
  for (const Row& row : {Row{u"new@x", true}, Row{u"ann@x", false}, Row{u"me@x", false},
                         Row{u"gone@x", false}, Row{u"nobody@x", false}}) {
    SCOPED_TRACE(std::string(row.jid, row.jid + std::char_traits<char16_t>::length(row.jid)));
    EXPECT_EQ(Messenger().IsBuddyAvailable(row.jid), row.available);
  }
  EXPECT_TRUE(Messenger().AddContact(u"new@x", 1));
  EXPECT_FALSE(Messenger().IsBuddyAvailable(u"new@x")) << "now a contact";
  EXPECT_FALSE(Messenger().AddContact(u"new@x", 1));
}

TEST_F(DialogAnswersTest, ABuddyIsBarredAsTheDataOrTheScriptSays) {
  EXPECT_TRUE(Messenger().IsBuddyBarred(u"gone@x"));
  EXPECT_FALSE(Messenger().IsBuddyBarred(u"ann@x"));
  EXPECT_FALSE(Messenger().IsBuddyBarred(u"nobody@x"));
  EXPECT_FALSE(Messenger().IsBuddyBarred(nullptr));
  EXPECT_TRUE(host_->Script().SetBuddyBarred(u"ann@x", 1));
  EXPECT_TRUE(Messenger().IsBuddyBarred(u"ann@x"));
  EXPECT_TRUE(host_->Script().SetBuddyBarred(u"gone@x", 0));
  EXPECT_FALSE(Messenger().IsBuddyBarred(u"gone@x"));
  EXPECT_FALSE(host_->Script().SetBuddyBarred(u"nobody@x", 1));
}

TEST_F(DialogAnswersTest, ADeletedMeetingIsGone) {
  sim::SimMeetingItemMgr& meetings = host_->App().MeetingItems();
  ASSERT_EQ(host_->App().GetMeetingItemMgr(), &meetings);
  EXPECT_TRUE(meetings.DeleteMeetingItem(111, u"UIDelete"));
  EXPECT_EQ(meetings.Find(111), nullptr);
  EXPECT_FALSE(meetings.DeleteMeetingItem(111, u"UIDelete"));
  EXPECT_FALSE(meetings.DeleteMeetingItem(0, u"UIDelete"));
  ASSERT_NE(meetings.Find(222), nullptr);
  EXPECT_EQ(meetings.Calls().Lines(), (std::vector<std::string>{"DeleteMeetingItem(111,UIDelete)",
                                                                "DeleteMeetingItem(111,UIDelete)",
                                                                "DeleteMeetingItem(0,UIDelete)"}));
}

TEST_F(DialogAnswersTest, AnUnsharedFileLosesThatShareOnly) {
  sim::SimFileContentMgr& files = host_->App().FileContent();
  std::u16string answer;
  ASSERT_TRUE(files.QueryFileText(u"f1", answer));
  EXPECT_EQ(answer, u"C:\\files\\a.pdf");
  EXPECT_FALSE(files.QueryFileText(u"f9", answer));
  EXPECT_TRUE(files.UnshareFile(u"f1", IdList{u"team@g"}, answer));
  EXPECT_FALSE(answer.empty());
  EXPECT_EQ(files.Find(u"f1")->sessions, (std::vector<std::u16string>{u"ann@x"}));
  EXPECT_FALSE(files.UnshareFile(u"f9", IdList{u"ann@x"}, answer));
}

}  // namespace
