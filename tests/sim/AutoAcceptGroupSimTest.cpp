// The simulated messenger's "AutoAccept" contact group and the app module's switch for its
// options: changes land at once and are logged, a change that changes nothing or names
// another group is refused, and the contact entry is the buddy's contact mark.
#include "MessengerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kAutoAcceptData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "app": {"autoAcceptOption": false},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann", "autoAccept": true},
              {"jid": "bob@x", "name": "Bob"}, {"jid": "cy@x", "name": "Cy", "contact": false}],
  "sessions": [{"id": "ann@x"}]
})";

class AutoAcceptGroupSimTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kAutoAcceptData; }
  sim::SimMessenger& Messenger() { return host_->Messenger(); }
  std::vector<std::string> GroupCalls() {
    std::vector<std::string> out;
    for (const std::string& line : Messenger().Calls().Lines())
      if (line.find("BuddyToGroup") != std::string::npos ||
          line.find("BuddyFromGroup") != std::string::npos)
        out.push_back(line);
    return out;
  }
};

TEST_F(AutoAcceptGroupSimTest, ChangesLandAtOnceAndEachRequestIsLogged) {
  EXPECT_TRUE(Messenger().IsAutoAccepted(u"ann@x"));
  EXPECT_FALSE(Messenger().IsAutoAccepted(u"bob@x"));
  EXPECT_TRUE(Messenger().AddBuddyToGroup(u"bob@x", u"AutoAccept"));
  EXPECT_TRUE(Messenger().IsAutoAccepted(u"bob@x"));
  EXPECT_FALSE(Messenger().AddBuddyToGroup(u"bob@x", u"AutoAccept"));  // already in it
  EXPECT_TRUE(Messenger().RemoveBuddyFromGroup(u"ann@x", u"AutoAccept"));
  EXPECT_FALSE(Messenger().IsAutoAccepted(u"ann@x"));
  EXPECT_FALSE(Messenger().RemoveBuddyFromGroup(u"ann@x", u"AutoAccept"));
  EXPECT_FALSE(Messenger().AddBuddyToGroup(u"cy@x", u"Friends"));  // no such group
  EXPECT_FALSE(Messenger().AddBuddyToGroup(u"nobody@x", u"AutoAccept"));
  EXPECT_FALSE(Messenger().AddBuddyToGroup(nullptr, u"AutoAccept"));
  EXPECT_FALSE(Messenger().IsAutoAccepted(nullptr));
  EXPECT_EQ(GroupCalls(), (std::vector<std::string>{
                              "AddBuddyToGroup(bob@x,AutoAccept)",
                              "AddBuddyToGroup(bob@x,AutoAccept)",
                              "RemoveBuddyFromGroup(ann@x,AutoAccept)",
                              "RemoveBuddyFromGroup(ann@x,AutoAccept)",
                              "AddBuddyToGroup(cy@x,Friends)",
                              "AddBuddyToGroup(nobody@x,AutoAccept)",
                              "AddBuddyToGroup((null),AutoAccept)",
                          }));
}

TEST_F(AutoAcceptGroupSimTest, TheContactEntryAndTheAppSwitch) {
  EXPECT_TRUE(Messenger().HasContactEntry(u"bob@x"));
  EXPECT_FALSE(Messenger().HasContactEntry(u"cy@x"));
  EXPECT_FALSE(Messenger().HasContactEntry(u"nobody@x"));
  EXPECT_FALSE(host_->App().IsAutoAcceptOptionEnabled());
}

}  // namespace
