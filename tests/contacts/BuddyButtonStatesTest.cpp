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

// Signing in is a separate step that each test calls itself, before it changes any buddy's data.
class BuddyButtonStates : public pt::test::ModuleFixture {
 protected:
  void SignIn() {
    Host().Script().SignIn(0);
    Pump();
  }
  sim::SimBuddy& Buddy(const char16_t* jid) {
    // The pointer is dereferenced directly, so jid must name a buddy the simulated messenger
    // holds. Tests of unknown people pass the id straight to the function under test instead.
    return *static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(jid, 0, 0));
  }
};

// One row serves both button tests. The field decided is the function's return value, kept apart
// from the two flags because a button can be decided and still be hidden.
struct ButtonRow {
  const char* name;
  const char16_t* jid;
  int decided;
  bool shown;
  bool enabled;
};

TEST_F(BuddyButtonStates, TheChatButtonFollowsTheBuddysAccountAndChatRights) {
  SignIn();
  // This row's condition is set by hand, and it has to be set before the loop asks for the state.
  Buddy(u"bo@sim.local").hiddenFromChat = true;
  // Being hidden from chat removes the button, while a disabled or deactivated account or a
  // missing chat right leaves it visible but disabled. An unknown or empty id returns 0 with both
  // flags off.
  const ButtonRow rows[] = {
      {.name = "active contact",
       .jid = u"alex@sim.local",
       .decided = 1,
       .shown = true,
       .enabled = true},
      {.name = "disabled account",
       .jid = u"old@sim.local",
       .decided = 1,
       .shown = true,
       .enabled = false},
      {.name = "deactivated account",
       .jid = u"lee@sim.local",
       .decided = 1,
       .shown = true,
       .enabled = false},
      {.name = "chat not allowed",
       .jid = u"helpdesk@sim.local",
       .decided = 1,
       .shown = true,
       .enabled = false},
      {.name = "hidden from chat",
       .jid = u"bo@sim.local",
       .decided = 1,
       .shown = false,
       .enabled = false},
      {.name = "unknown person",
       .jid = u"nobody@sim.local",
       .decided = 0,
       .shown = false,
       .enabled = false},
      {.name = "empty id", .jid = u"", .decided = 0, .shown = false, .enabled = false},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Both flags start true, so the rows that expect false prove the function writes them, even
    // when it returns 0.
    bool shown = true, enabled = true;
    EXPECT_EQ(GetBuddyChatButtonState(row.jid, shown, enabled), row.decided);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(enabled, row.enabled);
  }
}

TEST_F(BuddyButtonStates, TheAddContactButtonShowsExactlyForPeopleWhoMayBeAdded) {
  SignIn();
  // Here an unknown person counts as decided and returns 1, unlike for the chat button. In these
  // rows shown and enabled go together: the button is either usable or absent.
  const ButtonRow rows[] = {
      {.name = "not a contact yet",
       .jid = u"sam@sim.local",
       .decided = 1,
       .shown = true,
       .enabled = true},
      {.name = "already a contact",
       .jid = u"alex@sim.local",
       .decided = 1,
       .shown = false,
       .enabled = false},
      {.name = "disabled account",
       .jid = u"old@sim.local",
       .decided = 1,
       .shown = false,
       .enabled = false},
      {.name = "unknown person",
       .jid = u"nobody@sim.local",
       .decided = 1,
       .shown = false,
       .enabled = false},
      {.name = "the user",
       .jid = u"ada.quill@sim.local",
       .decided = 1,
       .shown = false,
       .enabled = false},
  };
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each flag starts as the opposite of what is expected, so one left untouched fails the row.
    // For sam both start false and must become true; for alex both start true and must become
    // false.
    bool shown = !row.shown, enabled = !row.enabled;
    EXPECT_EQ(GetBuddyAddContactButtonState(row.jid, shown, enabled), row.decided);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(enabled, row.enabled);
  }
}

TEST_F(BuddyButtonStates, ContactOptionsAreWithheldForExcludedAndSpecialPeople) {
  SignIn();
  // The two marks go on different people, which shows that either one alone is enough to withhold
  // the options.
  Buddy(u"bo@sim.local").jidExcluded = true;
  Buddy(u"kim@sim.local").specialContact = true;
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->IsContactOptionExcluded(u"bo@sim.local"));
  EXPECT_TRUE(service->IsContactOptionExcluded(u"kim@sim.local"));
  EXPECT_FALSE(service->IsContactOptionExcluded(u"alex@sim.local"));
  // Exclusion needs a known person who carries a mark, so unknown, empty and null ids all answer
  // false.
  EXPECT_FALSE(service->IsContactOptionExcluded(u"nobody@sim.local"));
  EXPECT_FALSE(service->IsContactOptionExcluded(u""));
  EXPECT_FALSE(service->IsContactOptionExcluded(nullptr));
}

}  // namespace
