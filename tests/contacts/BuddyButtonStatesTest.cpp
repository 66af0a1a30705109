// The decisions behind the buttons beside a person: chat and add contact as the backend
// decides them from the contact's data, and the session service's tests the member rows ask
// before they offer the add-contact and more buttons.

#include <gtest/gtest.h>

#include "chat/services/ISessionService.h"
#include "contacts/BuddyButtonStates.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"

namespace {

class BuddyButtonStates : public pt::test::ModuleFixture {
 protected:
  void SignIn() {
    Host().Script().SignIn(0);
    Pump();
  }
  sim::SimBuddy& Buddy(const char16_t* jid) {
    return *static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(jid, 0, 0));
  }
};

struct ButtonRow {
  const char* name;
  const char16_t* jid;
  int decided;
  bool shown;
  bool enabled;
};

TEST_F(BuddyButtonStates, TheChatButtonFollowsTheBuddysAccountAndChatRights) {
  SignIn();
  Buddy(u"bo@sim.local").hiddenFromChat = true;
  const ButtonRow rows[] = {
      {"active contact", u"alex@sim.local", 1, true, true},
      {"disabled account", u"old@sim.local", 1, true, false},
      {"deactivated account", u"lee@sim.local", 1, true, false},
      {"chat not allowed", u"helpdesk@sim.local", 1, true, false},
      {"hidden from chat", u"bo@sim.local", 1, false, false},
      {"unknown person", u"nobody@sim.local", 0, false, false},
      {"empty id", u"", 0, false, false},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    bool shown = true, enabled = true;
    EXPECT_EQ(GetBuddyChatButtonState(row.jid, shown, enabled), row.decided);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(enabled, row.enabled);
  }
}

TEST_F(BuddyButtonStates, TheAddContactButtonShowsExactlyForPeopleWhoMayBeAdded) {
  SignIn();
  const ButtonRow rows[] = {
      {"not a contact yet", u"sam@sim.local", 1, true, true},
      {"already a contact", u"alex@sim.local", 1, false, false},
      {"disabled account", u"old@sim.local", 1, false, false},
      {"unknown person", u"nobody@sim.local", 1, false, false},
      {"the user", u"ada.quill@sim.local", 1, false, false},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    bool shown = !row.shown, enabled = !row.enabled;
    EXPECT_EQ(GetBuddyAddContactButtonState(row.jid, shown, enabled), row.decided);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(enabled, row.enabled);
  }
}

TEST_F(BuddyButtonStates, ContactOptionsAreWithheldForExcludedAndSpecialPeople) {
  SignIn();
  Buddy(u"bo@sim.local").jidExcluded = true;
  Buddy(u"kim@sim.local").specialContact = true;
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->IsContactOptionExcluded(u"bo@sim.local"));
  EXPECT_TRUE(service->IsContactOptionExcluded(u"kim@sim.local"));
  EXPECT_FALSE(service->IsContactOptionExcluded(u"alex@sim.local"));
  EXPECT_FALSE(service->IsContactOptionExcluded(u"nobody@sim.local"));
  EXPECT_FALSE(service->IsContactOptionExcluded(u""));
  EXPECT_FALSE(service->IsContactOptionExcluded(nullptr));
}

}  // namespace
