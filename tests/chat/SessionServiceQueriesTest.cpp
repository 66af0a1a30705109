// The session service's lookups and its buddy and group queries, asked of the simulated
// messenger through the running module after sign-in: the two buddy lookups and where they
// differ, the name fallbacks, account states, flags, group roles and the values passed on,
// and the one service instance that keeps working across sign-out and sign-in.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chat/ChatTestText.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSessionService.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerListEntry.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

using pt::test::NoMessenger;
using pt::test::Str;

class SessionServiceQueriesTest : public pt::test::SessionServiceFixture {};

// ---- the core lookups ----

TEST_F(SessionServiceQueriesTest, ASecondStoreJidIsABuddyButNeverAGroup) {
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  ASSERT_NE(messenger, nullptr);
  // This sets the ground for the test: the messenger's own lookup must miss dana@, or the
  // successes below would not show that the service searches further.
  ASSERT_EQ(messenger->GetBuddyWithJid(u"dana@sim.local", 0, 0), nullptr)
      << "only the second store knows her";
  // The full lookup also reaches the second store, which the direct call above does not.
  ns_kavo_messager::IMessengerBuddy* dana = service->GetBuddyByJid(u"dana@sim.local");
  ASSERT_NE(dana, nullptr);
  EXPECT_EQ(std::u16string(dana->GetJid()), u"dana@sim.local");
  EXPECT_TRUE(service->IsBuddy(u"dana@sim.local"));
  // Group and buddy exclude each other for these ids: dana@ is only a buddy, and posting-0@ is
  // only a group. An id in neither store is no buddy.
  EXPECT_FALSE(service->IsGroup(u"dana@sim.local"));
  EXPECT_TRUE(service->IsGroup(u"posting-0@groups.sim.local"));
  EXPECT_FALSE(service->IsBuddy(u"posting-0@groups.sim.local"));
  EXPECT_FALSE(service->IsBuddy(u"nobody@sim.local"));
  EXPECT_FALSE(service->IsBuddy(u""));
}

// The whole id is compared without regard to case, so neither a prefix nor a trailing blank
// matches. Null is a permitted argument and answers false.
TEST_F(SessionServiceQueriesTest, TheContactRequestSessionIsKnownInAnyCaseOnly) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool expected;
  };
  const Row rows[] = {
      {"as written", u"ContactRequestSessionID", true},
      {"lower case", u"contactrequestsessionid", true},
      {"upper case", u"CONTACTREQUESTSESSIONID", true},
      {"a prefix", u"ContactRequestSession", false},
      {"a trailing blank", u"ContactRequestSessionID ", false},
      {"empty", u"", false},
      {"null", nullptr, false},
  };
  for (const Row& row : rows) {
    // The trace uses the row's name rather than its id, because the id is null in the last row.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->IsContactRequestSession(row.id), row.expected);
  }
}

TEST_F(SessionServiceQueriesTest, ChatIsAvailableInEveryMessengerStateButTwo) {
  struct Row {
    const char* name;
    int state;
    bool expected;
  };
  // State 2 is the only one that makes chat unavailable; 0, 1 and 3 all count as available, so
  // this is no "greater than" test.
  for (const Row& row : {Row{"state 0", 0, true}, Row{"state 1", 1, true},
                         Row{"state 2: unavailable", 2, false}, Row{"state 3", 3, true}}) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMessengerState(row.state);
    // The new state is visible at once, with no Pump in between: the service asks the messenger on
    // each call and does not keep an earlier answer.
    EXPECT_EQ(service->IsChatAvailable(), row.expected);
  }
  // State 1 has just been shown to answer true, so the false below can come only from the missing
  // messenger. The guard object works until the end of its scope, here the end of the test.
  Host().Script().SetMessengerState(1);
  NoMessenger none;
  EXPECT_FALSE(service->IsChatAvailable()) << "no messenger";
}

// The host hands out no messenger while nobody is signed in: every operation then answers
// its failure value and changes nothing, and the same instance works again afterwards.
TEST_F(SessionServiceQueriesTest, TheSameServiceWorksAcrossSignOutAndSignIn) {
  // Kept in order to compare identities: the fixture's service pointer is used on both sides of
  // the sign-out and would dangle if the manager replaced its service.
  CChatSessionService* const before = service;
  Host().Script().SignOut();
  Pump();
  // An ASSERT, because every row below calls through the old pointer.
  ASSERT_EQ(pt::test::Service(), before) << "the chat manager keeps its one service";

  const WCHAR* const alex = u"alex@sim.local";
  const WCHAR* const group = u"posting-0@groups.sim.local";
  // The list starts with one entry so that a method which clears its output on failure is caught,
  // not only one that adds to it.
  SessionIdList kept{Vrel::CStringW(u"kept")};
  const SessionIdList keptBefore = kept;
  struct Row {
    const char* name;
    // Returns true when the operation gave its failure value and left its outputs as they should
    // be. A row whose operation returns nothing just returns true; the checks after the loop cover
    // its silence.
    std::function<bool()> sound;
  };
  CChatSessionService& s = *service;
  // Failure does not always read as false. CanChatWithBuddyJid, IsGroupOptionOn and
  // CheckSendAllowedOrAlert answer true without a messenger, and CheckFileSizeLimit answers "not
  // too large". Many arguments are ids that answer otherwise while signed in, such as old@ for
  // IsBuddyDisabled, so a service that kept earlier data would be noticed.
  const Row rows[] = {
      {"GetMessenger", [&] { return s.GetMessenger() == nullptr; }},
      {"IsChatAvailable", [&] { return !s.IsChatAvailable(); }},
      {"GetMyself", [&] { return s.GetMyself() == nullptr; }},
      {"GetMyJid", [&] { return s.GetMyJid().IsEmpty(); }},
      {"GetBuddyByJid", [&] { return s.GetBuddyByJid(alex) == nullptr; }},
      {"GetGroupById", [&] { return s.GetGroupById(group) == nullptr; }},
      {"GetSession", [&] { return s.GetSession(alex, 1) == nullptr; }},
      {"GetMessage", [&] { return s.GetMessage(u"pat@sim.local", u"u-1") == nullptr; }},
      {"IsBuddy", [&] { return !s.IsBuddy(alex); }},
      {"IsGroup", [&] { return !s.IsGroup(group); }},
      {"GetScreenNameByJid",
       [&] {
         // The two outputs behave differently on failure: the name keeps what the caller put in,
         // while the flag is always reset. Starting it at 7, which is neither 0 nor 1, shows that
         // the 0 was really written.
         Vrel::CStringW name(u"given");
         int isSelf = 7;
         return !s.GetScreenNameByJid(u"ada.quill@sim.local", name, isSelf) &&
                name == Vrel::CStringW(u"given") && isSelf == 0;
       }},
      {"GetBuddyDisplayNameByJid", [&] { return s.GetBuddyDisplayNameByJid(alex).IsEmpty(); }},
      {"GetBuddyNameById", [&] { return s.GetBuddyNameById(alex).IsEmpty(); }},
      {"GetBuddyText",
       [&] {
         // Unlike GetScreenNameByJid, this one empties the caller's string when it finds nothing,
         // so both the returned text and the argument are checked.
         Vrel::CStringW text(u"given");
         return s.GetBuddyText(text, u"local@sim.local").IsEmpty() && text.IsEmpty();
       }},
      {"IsBuddyDeactivated", [&] { return !s.IsBuddyDeactivated(u"local@sim.local"); }},
      {"IsBuddyDisabled", [&] { return !s.IsBuddyDisabled(u"old@sim.local"); }},
      {"IsBuddyExternal", [&] { return !s.IsBuddyExternal(u"local@sim.local"); }},
      {"CanChatWithBuddyJid: not refused",
       [&] { return s.CanChatWithBuddyJid(u"local@sim.local"); }},
      {"IsBuddyKindEight", [&] { return !s.IsBuddyKindEight(u"local@sim.local"); }},
      {"IsBuddyFlagA", [&] { return !s.IsBuddyFlagA(u"local@sim.local"); }},
      {"IsBuddyFlagB", [&] { return !s.IsBuddyFlagB(u"local@sim.local"); }},
      {"IsBuddyFlagC", [&] { return !s.IsBuddyFlagC(u"local@sim.local"); }},
      {"IsBuddyFlagD", [&] { return !s.IsBuddyFlagD(u"local@sim.local"); }},
      {"IsBuddyFlagE", [&] { return !s.IsBuddyFlagE(u"local@sim.local"); }},
      {"IsBuddyListExcluded", [&] { return !s.IsBuddyListExcluded(u"excluded@sim.local"); }},
      {"IsBuddyChatEnabled", [&] { return !s.IsBuddyChatEnabled(u"chatty@sim.local"); }},
      {"IsBuddyChatAllowed", [&] { return !s.IsBuddyChatAllowed(u"chatty@sim.local"); }},
      {"IsBuddyBlocked", [&] { return !s.IsBuddyBlocked(u"blocky@sim.local"); }},
      {"IsGroupFlagA", [&] { return !s.IsGroupFlagA(u"flags@groups.sim.local"); }},
      {"IsGroupFlagB", [&] { return !s.IsGroupFlagB(u"flags@groups.sim.local"); }},
      {"IsGroupFlagC", [&] { return !s.IsGroupFlagC(u"flags-c@groups.sim.local"); }},
      {"IsGroupFlagBOnly", [&] { return !s.IsGroupFlagBOnly(u"flags@groups.sim.local"); }},
      {"IsGroupFlagDOpen", [&] { return !s.IsGroupFlagDOpen(u"flags@groups.sim.local"); }},
      {"IsGroupFlagE", [&] { return !s.IsGroupFlagE(u"flags@groups.sim.local"); }},
      {"IsGroupFlagG", [&] { return !s.IsGroupFlagG(u"flags@groups.sim.local"); }},
      {"IsPostingRestricted",
       [&] { return !s.IsPostingRestricted(u"restricted@groups.sim.local"); }},
      {"IsGroupMember", [&] { return !s.IsGroupMember(group, alex); }},
      {"GetGroupOwner", [&] { return s.GetGroupOwner(group).IsEmpty(); }},
      {"IsGroupOwnerOrAdmin", [&] { return !s.IsGroupOwnerOrAdmin(u"bo@sim.local", group); }},
      {"IsGroupOptionOn: on", [&] { return s.IsGroupOptionOn(group); }},
      {"IsAnyGroupMemberMatching", [&] { return !s.IsAnyGroupMemberMatching(1, group); }},
      {"GetGroupValueFor", [&] { return s.GetGroupValueFor(u"flags@groups.sim.local", 5) == 0; }},
      {"GetMessengerCountA", [&] { return s.GetMessengerCountA() == 0; }},
      {"GetMessengerCountB", [&] { return s.GetMessengerCountB() == 0; }},
      {"GetMessengerFlagC", [&] { return !s.GetMessengerFlagC(); }},
      {"QueryMessengerJ", [&] { return s.QueryMessengerJ() == 0; }},
      {"QueryMemberPair", [&] { return !s.QueryMemberPair(1, u"bo@sim.local"); }},
      {"IsIdKnownToMessenger", [&] { return !s.IsIdKnownToMessenger(u"known@sim.local"); }},
      {"SetMessengerPair",
       [&] {
         // Nothing comes back to compare. That no pair reached the messenger is shown by the call
         // log after the loop.
         s.SetMessengerPair(1, 2);
         return true;
       }},
      {"ShowSessionInRecentList", [&] { return !s.ShowSessionInRecentList(u"pat@sim.local"); }},
      {"HideSessionFromRecentList",
       [&] { return !s.HideSessionFromRecentList(u"quinn@sim.local", 1); }},
      {"IsSessionInRecentList", [&] { return !s.IsSessionInRecentList(u"quinn@sim.local"); }},
      {"SetSessionActiveNow",
       [&] {
         s.SetSessionActiveNow(u"pat@sim.local");
         return true;
       }},
      {"StarSession", [&] { return !s.StarSession(u"pat@sim.local"); }},
      {"UnstarSession", [&] { return !s.UnstarSession(u"chatty@sim.local", 1); }},
      {"IsSessionStarred", [&] { return !s.IsSessionStarred(u"chatty@sim.local"); }},
      {"GetChatListSessionIds",
       [&] {
         // The list must come back exactly as it went in, since a failed query may neither clear
         // nor extend it. The starred and blocked lists are held to the same rule, which lets all
         // three rows share one list.
         s.GetChatListSessionIds(kept, 1);
         return kept == keptBefore;
       }},
      {"GetStarredSessionIds",
       [&] { return s.GetStarredSessionIds(kept) == 0 && kept == keptBefore; }},
      {"GetBlockedBuddyJids",
       [&] {
         s.GetBlockedBuddyJids(kept, 0);
         return kept == keptBefore;
       }},
      {"HasBlockedBuddies", [&] { return !s.HasBlockedBuddies(); }},
      {"FindFirstFlaggedEntry", [&] { return s.FindFirstFlaggedEntry() == nullptr; }},
      {"UpdateFlaggedEntryText",
       [&] {
         // Without a messenger there is no flagged entry to find, so the update has to end
         // quietly.
         s.UpdateFlaggedEntryText();
         return true;
       }},
      {"CanPostInSession", [&] { return !s.CanPostInSession(group); }},
      {"CanReplyInSession", [&] { return !s.CanReplyInSession(group); }},
      {"CanPostAs", [&] { return !s.CanPostAs(group, alex); }},
      {"IsSessionRestrictedMode",
       [&] { return !s.IsSessionRestrictedMode(u"content@groups.sim.local"); }},
      {"CheckSendAllowedOrAlert: sending goes on", [&] { return s.CheckSendAllowedOrAlert(alex); }},
      {"CheckFileSizeLimit: not too large", [&] { return !s.CheckFileSizeLimit(INT64_MAX); }},
      {"IsMessengerModeOne", [&] { return !s.IsMessengerModeOne(); }},
  };
  {
    // The block limits the guard's lifetime: it has to be gone before the sign-in below, or the
    // service would still find no messenger there.
    NoMessenger none;
    // Star changes are listened for because StarSession and UnstarSession are among the rows, and
    // a failed change must not be announced.
    pt::test::HubRecorder hub({kNotifySessionStarChanged});
    // Taken after the sign-out, so calls made by the sign-out itself are not held against the
    // rows.
    const size_t calls = CallCount();
    // A failed row does not stop the loop, so one run reports every operation with a wrong failure
    // value.
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      EXPECT_TRUE(row.sound());
    }
    EXPECT_EQ(CallsSince(calls), std::vector<std::string>{}) << "nothing asked of the backend";
    EXPECT_TRUE(hub.Events().empty());
    // CheckSendAllowedOrAlert and CheckFileSizeLimit can show a tip or a dialog while signed in.
    // Without a messenger they must stay silent too.
    EXPECT_TRUE(CNewTipXWndMgr::GetInstance()->GetShownTips().empty());
    EXPECT_EQ(CYLWndContainer::GetInstance()->GetSimpleMessageDialog(), nullptr);
  }

  // The same instance has to find the new messenger without being told, so it may not hold on to
  // the one from before the sign-out.
  Host().Script().SignIn(0);
  Pump();
  ASSERT_EQ(pt::test::Service(), before);
  // One sample from each kind of answer: a buddy, a group, the user's own id and a plain value of
  // the messenger.
  EXPECT_TRUE(service->IsBuddy(alex));
  EXPECT_EQ(Str(service->GetGroupOwner(group)), u"bo@sim.local");
  EXPECT_EQ(Str(service->GetMyJid()), u"ada.quill@sim.local");
  EXPECT_EQ(service->GetMessengerCountA(), 3);
}

// ---- names ----

TEST_F(SessionServiceQueriesTest, TheDisplayNameFallsBackFieldByFieldToTheJid) {
  // The order is screen name, second name field, first name field, then the JID. Pat has no screen
  // name and no second field, so "Patricia" from the first field is shown. The JID stands in only
  // for a buddy that exists; an unknown id gives an empty string and is not echoed back.
  struct Row {
    const char* name;
    const WCHAR* jid;
    const WCHAR* expected;
  };
  const Row rows[] = {
      {"screen name", u"alex@sim.local", u"Alex Rivera"},
      {"second name field", u"quinn@sim.local", u"Q. Lee"},
      {"first name field", u"pat@sim.local", u"Patricia"},
      {"all three empty: the JID", u"nameless@sim.local", u"nameless@sim.local"},
      {"a second-store buddy", u"remote@sim.local", u"Remy Remote"},
      {"unknown", u"nobody@sim.local", u""},
      {"empty", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Str(service->GetBuddyDisplayNameByJid(row.jid)), row.expected);
  }
  // The name lookup takes the screen name only, and also finds people outside the contacts.
  EXPECT_EQ(Str(service->GetBuddyNameById(u"sam@sim.local")), u"Sam Ito");
  // The same pat@ is shown as "Patricia" by the display name above, but here nothing replaces the
  // missing screen name. An empty result therefore does not tell a person without a screen name
  // from an unknown id, as the next line shows.
  EXPECT_EQ(Str(service->GetBuddyNameById(u"pat@sim.local")), u"");
  EXPECT_EQ(Str(service->GetBuddyNameById(u"nobody@sim.local")), u"");
}

TEST_F(SessionServiceQueriesTest, TheScreenNameOfTheUserComesInAnyCaseWithTheSelfFlag) {
  // The return value says whether the person was found, not whether there is a name. Pat is found
  // with an empty name, which overwrites "given"; nobody@ is not found, and "given" stays.
  struct Row {
    const char* name;
    const WCHAR* jid;
    bool found;
    const WCHAR* screenName;
    int isSelf;
  };
  const Row rows[] = {
      {.name = "the user",
       .jid = u"ada.quill@sim.local",
       .found = true,
       .screenName = u"Ada Quill",
       .isSelf = 1},
      {.name = "the user in another case",
       .jid = u"ADA.Quill@Sim.Local",
       .found = true,
       .screenName = u"Ada Quill",
       .isSelf = 1},
      {.name = "a buddy",
       .jid = u"bo@sim.local",
       .found = true,
       .screenName = u"Bo Chen",
       .isSelf = 0},
      {.name = "a second-store buddy",
       .jid = u"remote@sim.local",
       .found = true,
       .screenName = u"Remy Remote",
       .isSelf = 0},
      {.name = "an empty screen name",
       .jid = u"pat@sim.local",
       .found = true,
       .screenName = u"",
       .isSelf = 0},
      {.name = "unknown: the name stays",
       .jid = u"nobody@sim.local",
       .found = false,
       .screenName = u"given",
       .isSelf = 0},
      {.name = "empty", .jid = u"", .found = false, .screenName = u"given", .isSelf = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both outputs are set afresh for each row, because a row that expects "given" could not
    // otherwise be told from one that kept the previous row's name. The 7 is a value that no row
    // expects.
    Vrel::CStringW name(u"given");
    int isSelf = 7;
    EXPECT_EQ(service->GetScreenNameByJid(row.jid, name, isSelf), row.found);
    EXPECT_EQ(Str(name), row.screenName);
    EXPECT_EQ(isSelf, row.isSelf);
  }
}

// ---- the full lookup against the direct one ----

TEST_F(SessionServiceQueriesTest, SecondStoreBuddiesAnswerOnlyTheFullLookupsQuestions) {
  // Both buddies carry the same data; only the second store knows remote@. A plain buddy
  // carries none of it.
  struct Row {
    // Three expected answers for one question, for local@, remote@ and the plain buddy alex@.
    // Since local@ and remote@ carry equal data, a difference between the first two columns can
    // come only from the lookup used.
    const char* name;
    std::function<bool(const WCHAR*)> ask;
    bool local;
    bool remote;
    bool plain;
  };
  CChatSessionService& s = *service;
  // In the rows marked full, local and remote agree; in the direct ones remote is false although
  // its data would say true. False from a direct question can thus also mean that the messenger's
  // own store lacks the buddy. CanChatWithBuddyJid has its columns turned round because its true
  // means "not refused".
  const Row rows[] = {
      {.name = "IsBuddyExternal (full)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyExternal(j); },
       .local = true,
       .remote = true,
       .plain = false},
      {.name = "IsBuddyKindEight (full)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyKindEight(j); },
       .local = true,
       .remote = true,
       .plain = false},
      {.name = "IsBuddyFlagA (full)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyFlagA(j); },
       .local = true,
       .remote = true,
       .plain = false},
      {.name = "IsBuddyFlagB (full)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyFlagB(j); },
       .local = true,
       .remote = true,
       .plain = false},
      {.name = "CanChatWithBuddyJid (full)",
       .ask = [&](const WCHAR* j) { return s.CanChatWithBuddyJid(j); },
       .local = false,
       .remote = false,
       .plain = true},
      {.name = "IsBuddyDeactivated (direct)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyDeactivated(j); },
       .local = true,
       .remote = false,
       .plain = false},
      {.name = "IsBuddyListExcluded (direct)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyListExcluded(j); },
       .local = true,
       .remote = false,
       .plain = false},
      {.name = "IsBuddyFlagC (direct)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyFlagC(j); },
       .local = true,
       .remote = false,
       .plain = false},
      {.name = "IsBuddyFlagD (direct)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyFlagD(j); },
       .local = true,
       .remote = false,
       .plain = false},
      {.name = "IsBuddyFlagE (direct)",
       .ask = [&](const WCHAR* j) { return s.IsBuddyFlagE(j); },
       .local = true,
       .remote = false,
       .plain = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.ask(u"local@sim.local"), row.local);
    // This is the line that notices a question moved from one lookup to the other: the direct rows
    // would turn true and most full ones false.
    EXPECT_EQ(row.ask(u"remote@sim.local"), row.remote);
    EXPECT_EQ(row.ask(u"alex@sim.local"), row.plain);
  }
  // The same string goes through all three calls on purpose, so at the last one it still holds
  // "desk 4" and must be emptied, not merely left alone.
  Vrel::CStringW text(u"given");
  EXPECT_EQ(Str(s.GetBuddyText(text, u"remote@sim.local")), u"desk 9");
  EXPECT_EQ(Str(s.GetBuddyText(text, u"local@sim.local")), u"desk 4");
  EXPECT_EQ(Str(s.GetBuddyText(text, u"nobody@sim.local")), u"") << "emptied when unknown";

  // The account states are the direct lookup's, each its own code.
  EXPECT_TRUE(s.IsBuddyDisabled(u"old@sim.local"));
  // Disabled and deactivated are separate states: old@ is only the first and local@ only the
  // second, so a caller that wants to rule out both has to ask both.
  EXPECT_FALSE(s.IsBuddyDeactivated(u"old@sim.local"));
  EXPECT_FALSE(s.IsBuddyDisabled(u"local@sim.local"));
  // A peer the messenger does not know at all is not refused here.
  EXPECT_TRUE(s.CanChatWithBuddyJid(u"nobody@sim.local"));
  EXPECT_FALSE(s.IsBuddyListExcluded(u""));
}

TEST_F(SessionServiceQueriesTest, ChatPermissionNeedsTheBuddyThePermissionAndNoChatBlock) {
  // The enabled answer needs the permission and no chat block, while the allowed answer looks at
  // the permission alone. For muzzled@, permitted but chat-blocked, that gives false and true.
  struct Row {
    const char* name;
    const WCHAR* jid;
    bool enabled;
    bool allowed;
  };
  // The permission has to be present: bo@ is a known buddy and still gets false twice. A buddy
  // from the second store gets false twice as well, like an unknown id.
  const Row rows[] = {
      {"permitted", u"chatty@sim.local", true, true},
      {"permitted but chat-blocked: the permission decides", u"muzzled@sim.local", false, true},
      {"no permission", u"bo@sim.local", false, false},
      {"only in the second store", u"remote@sim.local", false, false},
      {"unknown", u"nobody@sim.local", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->IsBuddyChatEnabled(row.jid), row.enabled);
    EXPECT_EQ(service->IsBuddyChatAllowed(row.jid), row.allowed);
  }
}

TEST_F(SessionServiceQueriesTest, BlockedBuddiesAreTheMembersOfGroup61ByExactJid) {
  EXPECT_TRUE(service->IsBuddyBlocked(u"blocky@sim.local"));
  EXPECT_TRUE(service->IsBuddyBlocked(u"gone@sim.local")) << "a member, though not active";
  // The comparison is exact, so one capital letter makes the id a stranger. Callers have to pass
  // the JID as the messenger spells it.
  EXPECT_FALSE(service->IsBuddyBlocked(u"Blocky@sim.local"));
  EXPECT_FALSE(service->IsBuddyBlocked(u"alex@sim.local"));
  EXPECT_FALSE(service->IsBuddyBlocked(u""));
}

// ---- groups ----

TEST_F(SessionServiceQueriesTest, GroupMembershipIsCaseSensitive) {
  const WCHAR* const group = u"posting-0@groups.sim.local";
  EXPECT_TRUE(service->IsGroupMember(group, u"alex@sim.local"));
  // Differs from the member above by one capital. Owners, tested next, are matched in any case, so
  // a JID may pass there and fail here.
  EXPECT_FALSE(service->IsGroupMember(group, u"Alex@sim.local"));
  EXPECT_FALSE(service->IsGroupMember(group, u"dana@sim.local"));
  EXPECT_FALSE(service->IsGroupMember(group, u""));
  // An unknown group has no members, even for someone who is a member elsewhere.
  EXPECT_FALSE(service->IsGroupMember(u"nogroup@groups.sim.local", u"alex@sim.local"));
}

TEST_F(SessionServiceQueriesTest, OwnersMatchInAnyCaseAdminsOnlyExactly) {
  struct Row {
    const char* name;
    const WCHAR* group;
    const WCHAR* jid;
    bool expected;
  };
  const Row rows[] = {
      {"no admins: the owner", u"owner-only@groups.sim.local", u"bo@sim.local", true},
      {"no admins: the owner in another case", u"owner-only@groups.sim.local", u"BO@Sim.Local",
       true},
      {"no admins: a member", u"owner-only@groups.sim.local", u"ada.quill@sim.local", false},
      {"an admin", u"posting-0@groups.sim.local", u"kim@sim.local", true},
      {"an admin in another case", u"posting-0@groups.sim.local", u"KIM@sim.local", false},
      {"with admins: the owner in another case", u"posting-0@groups.sim.local", u"Bo@sim.local",
       true},
      {"with admins: a member", u"posting-0@groups.sim.local", u"alex@sim.local", false},
      {"an unknown group", u"nogroup@groups.sim.local", u"bo@sim.local", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The person comes first and the group second here, the reverse of IsGroupMember and
    // CanPostAs. Both are plain string pointers, so a swapped call compiles.
    EXPECT_EQ(service->IsGroupOwnerOrAdmin(row.jid, row.group), row.expected);
  }
  EXPECT_EQ(Str(service->GetGroupOwner(u"posting-0@groups.sim.local")), u"bo@sim.local");
  // Empty stands for "no such group", so it should not be compared with a JID as though it were an
  // owner.
  EXPECT_EQ(Str(service->GetGroupOwner(u"nogroup@groups.sim.local")), u"");
}

TEST_F(SessionServiceQueriesTest, EachGroupFlagIsItsOwnDatumOrCombination) {
  // Every flag is asked of every id, 8 questions for 9 ids, which makes 72 checks. The last two
  // ids are an unknown group and a buddy; they are in none of the sets, so each flag must be false
  // for them.
  const std::vector<const WCHAR*> groups = {
      u"flags@groups.sim.local",
      u"flags-c@groups.sim.local",
      u"ga-only@groups.sim.local",
      u"restricted-ga@groups.sim.local",
      u"restricted-e@groups.sim.local",
      u"restricted@groups.sim.local",
      u"posting-0@groups.sim.local",
      u"nogroup@groups.sim.local",
      u"alex@sim.local",
  };
  struct Row {
    const char* name;
    std::function<bool(const WCHAR*)> ask;
    // Holds strings rather than pointers, so membership goes by the text and not by the address of
    // a literal.
    std::set<std::u16string> trueFor;
  };
  CChatSessionService& s = *service;
  // The sets show how the flags combine. The group flags-c@ has B and C, so it is listed for B but
  // not for "B without C". For G, restricted-ga@ counts and ga-only@ does not: the latter is in no
  // set at all.
  const Row rows[] = {
      {"A", [&](const WCHAR* g) { return s.IsGroupFlagA(g); }, {u"flags@groups.sim.local"}},
      {"B",
       [&](const WCHAR* g) { return s.IsGroupFlagB(g); },
       {u"flags@groups.sim.local", u"flags-c@groups.sim.local"}},
      {"C", [&](const WCHAR* g) { return s.IsGroupFlagC(g); }, {u"flags-c@groups.sim.local"}},
      {"B without C",
       [&](const WCHAR* g) { return s.IsGroupFlagBOnly(g); },
       {u"flags@groups.sim.local"}},
      {"D outside the posting restriction",
       [&](const WCHAR* g) { return s.IsGroupFlagDOpen(g); },
       {u"flags@groups.sim.local"}},
      {"E",
       [&](const WCHAR* g) { return s.IsGroupFlagE(g); },
       {u"flags@groups.sim.local", u"restricted-e@groups.sim.local"}},
      {"G: the variant chosen by whether there are admins",
       [&](const WCHAR* g) { return s.IsGroupFlagG(g); },
       {u"flags@groups.sim.local", u"flags-c@groups.sim.local", u"restricted-ga@groups.sim.local"}},
      {"posting restriction",
       [&](const WCHAR* g) { return s.IsPostingRestricted(g); },
       {u"flags-c@groups.sim.local", u"restricted-ga@groups.sim.local",
        u"restricted-e@groups.sim.local", u"restricted@groups.sim.local"}},
  };
  for (const Row& row : rows) {
    for (const WCHAR* group : groups) {
      SCOPED_TRACE(std::string(row.name) + " of " + pt::Utf16ToUtf8(group));
      // An id absent from the set is expected to be false, not skipped. A group added to the list
      // above is therefore checked against all the flags and must be entered in each set where it
      // belongs.
      EXPECT_EQ(row.ask(group), row.trueFor.count(group) != 0);
    }
  }
}

// ---- values passed on ----

TEST_F(SessionServiceQueriesTest, TheMessengersValuesArePassedOnUnchanged) {
  EXPECT_EQ(service->GetMessengerCountA(), 3);
  EXPECT_EQ(service->GetMessengerCountB(), 4);
  EXPECT_TRUE(service->GetMessengerFlagC());
  EXPECT_EQ(service->QueryMessengerJ(), 1);
  EXPECT_EQ(service->GetGroupValueFor(u"flags@groups.sim.local", 5), 7);
  // An unknown group gives 0, so that result alone does not show that the group exists.
  EXPECT_EQ(service->GetGroupValueFor(u"nogroup@groups.sim.local", 5), 0);

  // The count marks the place in the log, so the comparison sees only what SetMessengerPair sent.
  // The text then pins the order of the two numbers: 4 first, 9 second.
  const size_t before = CallCount();
  service->SetMessengerPair(4, 9);
  EXPECT_EQ(CallsSince(before), std::vector<std::string>{"SetValuePair(4,9)"});

  // These two answers are the ground for the group question below: with 1 as the first value bo@
  // matches and alex@ does not, so a group matches through bo@.
  EXPECT_TRUE(service->QueryMemberPair(1, u"bo@sim.local"));
  EXPECT_FALSE(service->QueryMemberPair(1, u"alex@sim.local"));
  EXPECT_TRUE(service->IsAnyGroupMemberMatching(1, u"posting-0@groups.sim.local"))
      << "bo is a member";
  EXPECT_FALSE(service->IsAnyGroupMemberMatching(1, u"flags-c@groups.sim.local"));
  // The group exists but has no members, and its own id is asked in their place. An unknown group,
  // two lines on, is not treated this way and answers false.
  EXPECT_TRUE(service->IsAnyGroupMemberMatching(1, u"empty@groups.sim.local"))
      << "without members the group's own id is asked";
  EXPECT_FALSE(service->IsAnyGroupMemberMatching(1, u"nogroup@groups.sim.local"));

  EXPECT_TRUE(service->IsGroupOptionOn(u"flags@groups.sim.local"));
  EXPECT_FALSE(service->IsGroupOptionOn(u"posting-0@groups.sim.local"));
  // The option defaults to on: anything that is no known group answers true, where most questions
  // of this service answer false. Only a group that has it switched off, such as posting-0@, gives
  // false.
  EXPECT_TRUE(service->IsGroupOptionOn(u"alex@sim.local")) << "no group: on";
  EXPECT_TRUE(service->IsGroupOptionOn(u"nogroup@groups.sim.local"));
}

// Counts how often the service fetches the messenger.
class CountingService : public CChatSessionService {
 public:
  // GetMessenger is virtual and the service's own methods go through it, so the override sees
  // their fetches and still hands back the real messenger.
  ns_kavo_messager::IKavoMessenger* GetMessenger() override {
    ++fetches;
    return CChatSessionService::GetMessenger();
  }
  int fetches = 0;
};

TEST_F(SessionServiceQueriesTest, AnIdIsKnownOnlyWhileConnectedAndAnEmptyIdAsksNothing) {
  // An instance of its own, not the one held by the chat manager. It reaches the same messenger
  // because the base GetMessenger looks it up on call.
  CountingService counting;
  EXPECT_FALSE(counting.IsIdKnownToMessenger(u""));
  EXPECT_FALSE(counting.IsIdKnownToMessenger(nullptr));
  // Still zero after the empty and the null id: both are turned away before the messenger is
  // fetched, not by the messenger.
  EXPECT_EQ(counting.fetches, 0);
  EXPECT_TRUE(counting.IsIdKnownToMessenger(u"known@sim.local"));
  // One query makes one fetch. A second one would mean that the check and the question might be
  // put to different messengers.
  EXPECT_EQ(counting.fetches, 1);
  // A buddy is not automatically a known id: alex@ is in the contacts and still answers false.
  EXPECT_FALSE(counting.IsIdKnownToMessenger(u"alex@sim.local"));

  Host().Script().DropConnection();
  // The same id was known a moment ago, so the false comes from the connection. No Pump stands
  // between the drop and the question, so the service has to look at the connection itself on
  // every call.
  EXPECT_FALSE(service->IsIdKnownToMessenger(u"known@sim.local")) << "the connection is down";
  Host().Script().RestoreConnection();
  // Known again straight after the restore, so the failed answer was not remembered.
  EXPECT_TRUE(service->IsIdKnownToMessenger(u"known@sim.local"));
  Pump();
}

// ---- the flagged entry ----

TEST_F(SessionServiceQueriesTest, TheFirstFlaggedEntryGetsTheLocalisedText) {
  ns_kavo_messager::IMessengerListEntry* entry = service->FindFirstFlaggedEntry();
  // An ASSERT, since the entry is dereferenced on the next line.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::u16string(entry->GetId()), u"ContactRequestSessionID");
  const size_t before = CallCount();
  service->UpdateFlaggedEntryText();
  // Exactly one call is expected, carrying the id of the entry found above and the text in the
  // user interface's language. Because the whole list is compared, a repeated update or one that
  // touched another entry would fail too.
  EXPECT_EQ(CallsSince(before),
            std::vector<std::string>{"SetListEntryText(ContactRequestSessionID,Contact Requests)"});
}

}  // namespace
