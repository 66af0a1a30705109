// The session service's names, members and contact queries, its searches and name lists,
// and the orderings the chat views sort with, asked of the simulated messenger through the
// running module after sign-in. The user is ada.quill@sim.local ("Ada Quill").

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "chat/input/ChatFileNames.h"
#include "chat/ChatTestText.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatNameOrdering.h"
#include "chat/services/ChatSessionService.h"
#include "host/ContentSearchRequest.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "chat/SessionServiceDataSet.h"
#include "support/module/ModuleFixture.h"
#include "win32/WinUser.h"

namespace {

using ns_kavo_messager::IdList;
using pt::test::NoMessenger;
using pt::test::Str;

// Signs in over a small world of buddies, groups and messages and checks what the session service
// and the sort helpers answer about it. A test edits the simulated messenger directly, asks the
// service, and often compares the whole answer, order included. Output arguments are in places
// filled beforehand, so that a failed call shows whether it leaves them alone or clears them. The
// tests that follow kept orders depend on their steps running in sequence.
constexpr WCHAR kUser[] = u"ada.quill@sim.local";
constexpr WCHAR kMembersTeam[] = u"team@groups.m.sim.local";
constexpr long long kYesterday = 1700000000000000;
// The two times lie 86,400,000,000 apart, one day in microseconds, and repeat the times of the
// messages m-old and m-new in the data below; the recency test checks that they agree.
constexpr long long kToday = 1700086400000000;

// The names are chosen so that wrong orders show: bob has no name and must sort by his second one,
// amy sits in both team and third, and Aaron Xu and Zoe Bu order one way by name and the other by
// id. Old and new are the sessions given a message here. Changing an entry can change several
// expected lists further down.
constexpr char kMembersData[] = R"json({
  "buddies": [
    {"jid": "zed@m.sim.local", "name": "zed Zimmer", "secondName": "ZZ"},
    {"jid": "amy@m.sim.local", "name": "Amy Adams"},
    {"jid": "bob@m.sim.local", "name": "", "secondName": "bob builder", "thirdName": "Robert"},
    {"jid": "cat@m.sim.local", "name": "Cat Cole"},
    {"jid": "dan@m.sim.local", "name": "Dan Dale"},
    {"jid": "eve@m.sim.local", "name": "Eve East"},
    {"jid": "old@m.sim.local", "name": "Olga Old"},
    {"jid": "new@m.sim.local", "name": "Nina New"},
    {"jid": "far@m.sim.local", "name": "Fay Far", "secondName": "F. Far", "secondStore": true},
    {"jid": "xu@store.sim.local", "name": "Aaron Xu", "secondStore": true},
    {"jid": "bu@store.sim.local", "name": "Zoe Bu", "secondStore": true},
    {"jid": "kind8@m.sim.local", "name": "Kim Kind", "kind": 8},
    {"jid": "gone@m.sim.local", "name": "Gil Gone", "accountStatus": 1},
    {"jid": "flaga@m.sim.local", "name": "Fran A", "flags": ["A"]},
    {"jid": "flagb@m.sim.local", "name": "Fred B", "flags": ["B"]},
    {"jid": "blocked@m.sim.local", "name": "Bea Blocked", "blocked": true},
    {"jid": "enabled@m.sim.local", "name": "Ena Enabled", "chatPermission": true},
    {"jid": "closed@m.sim.local", "name": "Clo Closed", "chatAllowed": false}
  ],
  "sessions": [
    {"id": "zed@m.sim.local"},
    {"id": "amy@m.sim.local"},
    {"id": "bob@m.sim.local"},
    {"id": "old@m.sim.local"},
    {"id": "new@m.sim.local"},
    {"id": "team@groups.m.sim.local", "group": true, "name": "The Team",
     "groupFlags": ["F"],
     "members": ["zed@m.sim.local", "ada.quill@sim.local", "amy@m.sim.local",
                 "bob@m.sim.local"]},
    {"id": "others@groups.m.sim.local", "group": true, "name": "Others",
     "members": ["cat@m.sim.local", "dan@m.sim.local", "ada.quill@sim.local"]},
    {"id": "third@groups.m.sim.local", "group": true, "name": "Third",
     "members": ["eve@m.sim.local", "amy@m.sim.local", "ada.quill@sim.local"]},
    {"id": "mixed@groups.m.sim.local", "group": true, "name": "Mixed",
     "members": ["xu@store.sim.local", "zed@m.sim.local", "far@m.sim.local",
                 "amy@m.sim.local", "bu@store.sim.local"]}
  ],
  "messages": [
    {"session": "old@m.sim.local", "id": "m-old", "sender": "old@m.sim.local", "body": "hi",
     "time": 1700000000000000},
    {"session": "new@m.sim.local", "id": "m-new", "sender": "new@m.sim.local", "body": "hi",
     "time": 1700086400000000, "linkedId": "second-1", "auxText": "field text"}
  ]
})json";

std::vector<std::u16string> Strs(const SessionIdList& ids) {
  std::vector<std::u16string> out;
  for (const Vrel::CStringW& id : ids) out.push_back(Str(id));
  return out;
}

// What a sort needs of its comparison, over every pair and triple of `values`: never a
// before a, never both ways, before is transitive, and so is being equal (neither before).
template <class T, class Less>
void ExpectStrictWeakOrdering(const std::vector<T>& values, Less less) {
  // Equality is derived from the comparison itself, so two different values, such as APPLE and
  // apple, count as the same when neither goes before the other.
  const auto same = [&](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_FALSE(less(values[i], values[i])) << "irreflexive at " << i;
    for (size_t j = 0; j < values.size(); ++j) {
      EXPECT_FALSE(less(values[i], values[j]) && less(values[j], values[i]))
          << "asymmetric at " << i << "," << j;
      for (size_t k = 0; k < values.size(); ++k) {
        const std::string at =
            std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
        if (less(values[i], values[j]) && less(values[j], values[k])) {
          EXPECT_TRUE(less(values[i], values[k])) << "transitive at " << at;
        }
        // Transitive equality is what a comparison loses when it treats a missing name as equal to
        // everything: a and c would each equal the empty one and yet be ordered between
        // themselves.
        if (same(values[i], values[j]) && same(values[j], values[k])) {
          EXPECT_TRUE(same(values[i], values[k])) << "equality transitive at " << at;
        }
      }
    }
  }
}

// Adds this file's data to the fixture's own, signs in and keeps the running service at hand.
// Rename and AskEachStepTwice serve the tests of kept orders.
class SessionServiceMembersTest : public pt::test::ModuleFixture {
 protected:
  // Appends to the three lists in root and replaces none of them, so entries from the base set
  // remain and a test must not assume that these buddies are the only ones. False is returned when
  // the JSON above does not parse.
  bool EditDataSet(Json::Value& root) override {
    Json::Value data;
    std::istringstream in(kMembersData);
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &data, &errors)) return false;
    for (const char* list : {"buddies", "sessions", "messages"})
      for (const Json::Value& item : data[list]) root[list].append(item);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp only ends that function, so without this check the code
    // below would go on with a host that may not exist.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    // Sign-in is pumped through before the service is fetched, so that the tests start signed in.
    Pump();
    service = GetChatSessionService();
    ASSERT_NE(service, nullptr);
  }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  ns_kavo_messager::IMessengerBuddy* Buddy(const WCHAR* jid) {
    return Messenger().GetBuddyWithJid(jid, 0, 0);
  }
  // A buddy's new screen name, written into the sim and reported as a server reports it.
  void Rename(const WCHAR* jid, const WCHAR* name) {
    // The name goes straight into the record; the report on the next line is what lets a kept name
    // order notice the change. The jid has to name a buddy of the data set, since the result is
    // dereferenced.
    static_cast<sim::SimBuddy*>(Buddy(jid))->screenName = name;
    Messenger().Sink()->OnBuddiesInfoUpdated({jid});
  }

  // A change to a list the service keeps in name order, and the list wanted after it.
  struct KeptStep {
    const char* name;
    std::function<void()> change;
    const WCHAR* keyword;
    std::vector<std::u16string> expected;
  };
  // Makes each change in turn and asks twice after it: the second answer is the kept one.
  template <size_t N, class Ask>
  void AskEachStepTwice(const KeptStep (&steps)[N], Ask ask) {
    for (const KeptStep& step : steps) {
      SCOPED_TRACE(step.name);
      step.change();
      Pump();
      for (int turn = 0; turn < 2; ++turn) {
        // A new list per turn keeps the first answer from standing in for the second.
        SessionIdList jids;
        ask(step, jids);
        EXPECT_EQ(Strs(jids), step.expected);
      }
    }
  }

  CChatSessionService* service = nullptr;
};

// ---- names and pictures ----

TEST_F(SessionServiceMembersTest, TheUserIsFoundByJidInAnyCase) {
  Vrel::CStringW name, path;
  int isSelf = -1;
  ASSERT_TRUE(service->GetScreenNameByJid(u"ADA.Quill@SIM.local", name, isSelf));
  EXPECT_EQ(Str(name), u"Ada Quill");
  EXPECT_EQ(isSelf, 1);
  ASSERT_TRUE(service->GetScreenNameByJid(u"amy@m.sim.local", name, isSelf));
  EXPECT_EQ(isSelf, 0);

  Messenger().EditBuddy(kUser)->picturePath = u"C:/pics/ada.png";
  Messenger().EditBuddy(u"amy@m.sim.local")->picturePath = u"C:/pics/amy.png";
  EXPECT_TRUE(service->GetAvatarPathByJid(u"Ada.Quill@sim.local", path));
  EXPECT_EQ(Str(path), u"C:/pics/ada.png");
  EXPECT_TRUE(service->GetAvatarPathByJid(u"amy@m.sim.local", path));
  EXPECT_EQ(Str(path), u"C:/pics/amy.png");
  // Preset so that the failed lookup can be seen to leave the path as it was.
  path = u"kept";
  EXPECT_FALSE(service->GetAvatarPathByJid(u"nobody@m.sim.local", path));
  EXPECT_EQ(Str(path), u"kept");
}

TEST_F(SessionServiceMembersTest, TheSessionDisplayNameOfGroupsBuddiesAndTheUser) {
  // For these ids the messenger agrees that the second name may be added. Bob is left out, so his
  // second name, bob builder, does not appear and his empty screen name is returned as it is,
  // still with found true.
  Messenger().Queries().plainIds = {u"zed@m.sim.local", u"amy@m.sim.local", u"far@m.sim.local"};
  Messenger().EditBuddy(kUser)->screenName.clear();
  struct Row {
    const char* name;
    const WCHAR* id;
    int decorate;
    bool found;
    std::u16string expected;
  };
  // Decoration puts the second name in brackets straight after the screen name: zed Zimmer and ZZ
  // give zed Zimmer(ZZ). Without a second name nothing is added, not even empty brackets. An
  // unknown id returns false and leaves the text alone.
  const Row rows[] = {
      {.name = "a group",
       .id = kMembersTeam,
       .decorate = 1,
       .found = true,
       .expected = u"The Team"},
      {.name = "a buddy",
       .id = u"zed@m.sim.local",
       .decorate = 0,
       .found = true,
       .expected = u"zed Zimmer"},
      {.name = "decorated with the second name",
       .id = u"zed@m.sim.local",
       .decorate = 1,
       .found = true,
       .expected = u"zed Zimmer(ZZ)"},
      {.name = "decorated without a second name",
       .id = u"amy@m.sim.local",
       .decorate = 1,
       .found = true,
       .expected = u"Amy Adams"},
      {.name = "not decorated where the messenger says no",
       .id = u"bob@m.sim.local",
       .decorate = 1,
       .found = true,
       .expected = u""},
      {.name = "a second-store buddy without a session",
       .id = u"far@m.sim.local",
       .decorate = 1,
       .found = true,
       .expected = u"Fay Far(F. Far)"},
      {.name = "the user without a screen name: the display name",
       .id = kUser,
       .decorate = 0,
       .found = true,
       .expected = kUser},
      {.name = "unknown",
       .id = u"nobody@m.sim.local",
       .decorate = 1,
       .found = false,
       .expected = u"before"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW name(u"before");
    EXPECT_EQ(service->GetSessionDisplayName(row.id, name, row.decorate), row.found);
    EXPECT_EQ(Str(name), row.expected);
  }
  // While this object lives the service finds no messenger, so even the group that was found above
  // gives false.
  NoMessenger none;
  Vrel::CStringW name;
  EXPECT_FALSE(service->GetSessionDisplayName(kMembersTeam, name, 0));
}

TEST_F(SessionServiceMembersTest, TheContactRecordOfABuddyAndOfTheUser) {
  sim::SimBuddy* zed = Messenger().EditBuddy(u"zed@m.sim.local");
  zed->contactTexts[0] = u"title";
  zed->contactTexts[1] = u"office";
  zed->contactTexts[2] = u"phone";
  zed->contactValue = 7;
  zed->picturePath = u"C:/pics/zed.png";
  for (int i = 0; i < 4; ++i) zed->contactStates[i] = 10 + i;
  ContactInfo info;
  info.stateD = 99;
  ASSERT_TRUE(service->GetBuddyInfo(u"zed@m.sim.local", info));
  EXPECT_EQ(Str(info.displayName), u"zed Zimmer");
  EXPECT_EQ(Str(info.contactTextA), u"title");
  EXPECT_EQ(Str(info.contactTextB), u"office");
  EXPECT_EQ(Str(info.contactTextC), u"phone");
  EXPECT_EQ(info.contactValue, 7u);
  EXPECT_EQ(Str(info.picturePath), u"C:/pics/zed.png");
  EXPECT_EQ(Str(info.secondaryName), u"ZZ");
  EXPECT_EQ(info.stateA, 10u);
  EXPECT_EQ(info.stateD, 13u);

  // Reuses the record filled from zed, so a stateD of 0 proves that the old 13 was wiped. Bob's
  // empty name is replaced by the data's thirdName, Robert, not by his second name, which is what
  // he sorts by.
  ASSERT_TRUE(service->GetBuddyInfo(u"bob@m.sim.local", info));
  EXPECT_EQ(Str(info.displayName), u"Robert") << "screen name, else the first name field";
  EXPECT_EQ(info.stateD, 0u) << "cleared first";

  Messenger().Queries().ownContactValue = 5;
  Messenger().EditBuddy(kUser)->contactTexts[0] = u"own title";
  ASSERT_TRUE(service->GetBuddyInfo(kUser, info));
  EXPECT_EQ(Str(info.contactTextA), u"own title");
  EXPECT_EQ(info.contactValue, 5u);
  EXPECT_EQ(info.stateA, 1u) << "connected";
  EXPECT_EQ(info.stateB + info.stateC + info.stateD, 0u);

  // Unlike the avatar path, which a failed lookup leaves alone, the contact record is emptied even
  // on a miss, so a caller cannot count on keeping old values.
  info.displayName = u"left";
  EXPECT_FALSE(service->GetBuddyInfo(u"nobody@m.sim.local", info));
  EXPECT_TRUE(info.displayName.IsEmpty()) << "cleared even when nothing is found";
}

// ---- members ----

TEST_F(SessionServiceMembersTest, GroupMembersWithAndWithoutAKeyword) {
  struct Row {
    const char* name;
    const WCHAR* id;
    const WCHAR* keyword;
    int sort;
    std::vector<std::u16string> expected;
  };
  // Without a keyword the user closes the group list, sorted or not. With a keyword, even one of
  // blanks alone, the user is left out, although blanks filter nobody else. Words are matched
  // without case and inside names: ADA finds Amy Adams. In the mixed group the second-store
  // members follow by id as bu, far, xu, where their names (Zoe Bu, Fay Far, Aaron Xu) would give
  // the reverse.
  const Row rows[] = {
      {.name = "a group in its order, the user last",
       .id = kMembersTeam,
       .keyword = u"",
       .sort = 0,
       .expected = {u"zed@m.sim.local", u"amy@m.sim.local", u"bob@m.sim.local", kUser}},
      {.name = "sorted by name, the user still last",
       .id = kMembersTeam,
       .keyword = u"",
       .sort = 1,
       .expected = {u"amy@m.sim.local", u"bob@m.sim.local", u"zed@m.sim.local", kUser}},
      {.name = "a keyword never lists the user, even one that matches",
       .id = kMembersTeam,
       .keyword = u"  ADA  ",
       .sort = 1,
       .expected = {u"amy@m.sim.local"}},
      {.name = "every word must match",
       .id = kMembersTeam,
       .keyword = u"amy ADAMS",
       .sort = 0,
       .expected = {u"amy@m.sim.local"}},
      {.name = "a keyword of blanks is none",
       .id = kMembersTeam,
       .keyword = u"   ",
       .sort = 0,
       .expected = {u"zed@m.sim.local", u"amy@m.sim.local", u"bob@m.sim.local"}},
      {.name = "members of the second store alone follow the known ones, by their ids",
       .id = u"mixed@groups.m.sim.local",
       .keyword = u"",
       .sort = 1,
       .expected = {u"amy@m.sim.local", u"zed@m.sim.local", u"bu@store.sim.local",
                    u"far@m.sim.local", u"xu@store.sim.local"}},
      {.name = "one-to-one: the session id even when nothing matches",
       .id = u"zed@m.sim.local",
       .keyword = u"qqq",
       .sort = 1,
       .expected = {u"zed@m.sim.local"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The stale entry must vanish on success, which shows that the list is replaced and not added
    // to.
    SessionIdList jids{Vrel::CStringW(u"stale")};
    ASSERT_TRUE(service->GetSessionMemberJids(row.id, jids, row.keyword, row.sort));
    EXPECT_EQ(Strs(jids), row.expected);
  }
  SessionIdList jids{Vrel::CStringW(u"kept")};
  EXPECT_FALSE(service->GetSessionMemberJids(u"nobody@m.sim.local", jids, u"", 1));
  EXPECT_EQ(Strs(jids), std::vector<std::u16string>{u"kept"});
}

// The sorted member list is kept between requests (the member picker asks at every key); a
// member who joins, leaves or is renamed must reach it. Each step builds on the ones before.
TEST_F(SessionServiceMembersTest, TheSortedMembersFollowJoinsLeavesAndRenames) {
  const std::u16string team(kMembersTeam);
  // Cat Cole lands between bob builder and zed Zimmer, then aaron Z moves zed from last to first.
  // The user stays at the end of each full list, whatever the names do. Asking for the others
  // group in between would expose a kept order that forgot which group it belongs to.
  const KeptStep steps[] = {
      {"as loaded",
       [] {},
       u"",
       {u"amy@m.sim.local", u"bob@m.sim.local", u"zed@m.sim.local", kUser}},
      {"a keyword picks from the same order", [] {}, u"zed", {u"zed@m.sim.local"}},
      {"another group asked in between",
       [&] {
         SessionIdList others;
         service->GetSessionMemberJids(u"others@groups.m.sim.local", others, u"", 1);
       },
       u"",
       {u"amy@m.sim.local", u"bob@m.sim.local", u"zed@m.sim.local", kUser}},
      {"a member joins",
       [&] { Host().Script().MembersAdded(team, kUser, 0, 0, {u"cat@m.sim.local"}); },
       u"",
       {u"amy@m.sim.local", u"bob@m.sim.local", u"cat@m.sim.local", u"zed@m.sim.local", kUser}},
      {"a member renamed to sort first",
       [&] { Rename(u"zed@m.sim.local", u"aaron Z"); },
       u"",
       {u"zed@m.sim.local", u"amy@m.sim.local", u"bob@m.sim.local", u"cat@m.sim.local", kUser}},
      {"a member leaves",
       [&] { Host().Script().MemberRemoved(team, kUser, u"amy@m.sim.local"); },
       u"",
       {u"zed@m.sim.local", u"bob@m.sim.local", u"cat@m.sim.local", kUser}},
  };
  AskEachStepTwice(steps, [this](const KeptStep& step, SessionIdList& jids) {
    EXPECT_TRUE(service->GetSessionMemberJids(kMembersTeam, jids, step.keyword, 1));
  });
}

TEST_F(SessionServiceMembersTest, GroupBuddiesComeFromMarkedGroupsOnceEachInNameOrder) {
  // Only groups with this mark are searched; cat and dan belong to the unmarked others group and
  // so do not turn up.
  Messenger().EditGroup(kMembersTeam)->buddySearch = true;
  Messenger().EditGroup(u"third@groups.m.sim.local")->buddySearch = true;
  const int batches = Messenger().BatchEnds();
  SessionIdList jids;
  // Here the user is sorted in by name, Ada Quill before Amy Adams, and not put last as in a
  // member list.
  service->CollectGroupBuddies(jids, u"");
  EXPECT_EQ(Strs(jids), (std::vector<std::u16string>{kUser, u"amy@m.sim.local", u"bob@m.sim.local",
                                                     u"eve@m.sim.local", u"zed@m.sim.local"}))
      << "the unmarked group's cat and dan are left out; amy is listed once";
  // The two marked groups are handled in one batch, so the count rises by one and not by one per
  // group.
  EXPECT_EQ(Messenger().BatchEnds(), batches + 1);
  // The list still holds the five ids from before, and the search replaces them. The letter e is
  // found in bob's other names (bob builder, Robert), in Eve East and in zed Zimmer; Ada Quill and
  // Amy Adams have none.
  service->CollectGroupBuddies(jids, u"e");
  EXPECT_EQ(Strs(jids), (std::vector<std::u16string>{u"bob@m.sim.local", u"eve@m.sim.local",
                                                     u"zed@m.sim.local"}));
}

// The group buddies' name order is kept between searches too; every step builds on the ones
// before, and each is asked twice so that the kept order answers the second time.
TEST_F(SessionServiceMembersTest, TheGroupBuddiesFollowRenamesJoinsLeavesAndMarks) {
  Messenger().EditGroup(kMembersTeam)->buddySearch = true;
  Messenger().EditGroup(u"third@groups.m.sim.local")->buddySearch = true;
  const std::u16string team(kMembersTeam);
  // Lower-case aaron Z comes before Ada Quill because case is ignored. Eve renamed to AMY adams
  // ties with Amy Adams, and the jids put amy first. Leaving the team does not drop amy while she
  // is still in third; once third loses its mark, she and eve both go, and cat stays through the
  // team.
  const KeptStep steps[] = {
      {"as loaded",
       [] {},
       u"",
       {kUser, u"amy@m.sim.local", u"bob@m.sim.local", u"eve@m.sim.local", u"zed@m.sim.local"}},
      {"a buddy renamed to sort first",
       [&] { Rename(u"zed@m.sim.local", u"aaron Z"); },
       u"",
       {u"zed@m.sim.local", kUser, u"amy@m.sim.local", u"bob@m.sim.local", u"eve@m.sim.local"}},
      {"a member joins a marked group",
       [&] { Host().Script().MembersAdded(team, kUser, 0, 0, {u"cat@m.sim.local"}); },
       u"",
       {u"zed@m.sim.local", kUser, u"amy@m.sim.local", u"bob@m.sim.local", u"cat@m.sim.local",
        u"eve@m.sim.local"}},
      {"equal names by JID",
       [&] { Rename(u"eve@m.sim.local", u"AMY adams"); },
       u"",
       {u"zed@m.sim.local", kUser, u"amy@m.sim.local", u"eve@m.sim.local", u"bob@m.sim.local",
        u"cat@m.sim.local"}},
      {"a member leaves one of her two groups",
       [&] { Host().Script().MemberRemoved(team, kUser, u"amy@m.sim.local"); },
       u"",
       {u"zed@m.sim.local", kUser, u"amy@m.sim.local", u"eve@m.sim.local", u"bob@m.sim.local",
        u"cat@m.sim.local"}},
      {"a group no longer searched",
       [&] { Messenger().EditGroup(u"third@groups.m.sim.local")->buddySearch = false; },
       u"",
       {u"zed@m.sim.local", kUser, u"bob@m.sim.local", u"cat@m.sim.local"}},
  };
  AskEachStepTwice(steps, [this](const KeptStep& step, SessionIdList& jids) {
    service->CollectGroupBuddies(jids, step.keyword);
  });
}

TEST_F(SessionServiceMembersTest, MemberStatesPeerFlagsAndTheGroupJidList) {
  sim::SimSession* team = Messenger().EditGroup(kMembersTeam);
  // Only amy is given a state in the group, so bob's false comes from his absence in this list
  // although he is a member.
  team->memberStates = {u"amy@m.sim.local"};
  team->ownMemberState = true;
  // A one-to-one id is answered true with a null member, while an unknown id is false; in a group
  // an empty member string means the user.
  EXPECT_TRUE(service->QueryGroupMemberState(u"zed@m.sim.local", nullptr)) << "a buddy";
  EXPECT_TRUE(service->QueryGroupMemberState(kMembersTeam, u"amy@m.sim.local"));
  EXPECT_FALSE(service->QueryGroupMemberState(kMembersTeam, u"bob@m.sim.local"));
  EXPECT_TRUE(service->QueryGroupMemberState(kMembersTeam, u"")) << "the user's own state";
  EXPECT_FALSE(service->QueryGroupMemberState(u"nobody@m.sim.local", nullptr));
  EXPECT_TRUE(service->IsGroupFlagF(kMembersTeam));
  EXPECT_FALSE(service->IsGroupFlagF(u"others@groups.m.sim.local"));

  // The flags are raised one at a time: the user's alone changes nothing, and bob's then makes the
  // whole group true. Asked by his own id bob is true, and amy is still false.
  EXPECT_FALSE(service->IsAnyPeerFlagSet(kMembersTeam));
  Messenger().EditBuddy(kUser)->peerFlag = true;
  EXPECT_FALSE(service->IsAnyPeerFlagSet(kMembersTeam)) << "the user's own flag does not count";
  Messenger().EditBuddy(u"bob@m.sim.local")->peerFlag = true;
  EXPECT_TRUE(service->IsAnyPeerFlagSet(kMembersTeam));
  EXPECT_TRUE(service->IsAnyPeerFlagSet(u"bob@m.sim.local"));
  EXPECT_FALSE(service->IsAnyPeerFlagSet(u"amy@m.sim.local"));

  Messenger().Queries().jidListAnswer = 3;
  EXPECT_EQ(service->ForwardGroupJidList(kMembersTeam, u"cat@m.sim.local"), 3);
  ASSERT_EQ(Messenger().JidLists().size(), 1u);
  EXPECT_EQ(Messenger().JidLists()[0].groupId, kMembersTeam);
  EXPECT_EQ(Messenger().JidLists()[0].jids, IdList{u"cat@m.sim.local"});
}

// ---- one-to-one chats and the values passed on ----

TEST_F(SessionServiceMembersTest, WhoTheUserMayStartAChatWith) {
  struct Row {
    const char* name;
    const WCHAR* jid;
    int check;
    bool expected;
  };
  // With check 0 each refused row is refused for the property its name gives. With check 1 the
  // question is turned round: amy, who accepts chats, gives false and closed, who does not, gives
  // true.
  const Row rows[] = {
      {"a plain buddy", u"amy@m.sim.local", 0, true},
      {"unknown", u"nobody@m.sim.local", 0, false},
      {"second store only", u"far@m.sim.local", 0, false},
      {"chat enabled", u"enabled@m.sim.local", 0, false},
      {"checked: accepts chats", u"amy@m.sim.local", 1, false},
      {"checked: does not accept chats", u"closed@m.sim.local", 1, true},
      {"deactivated", u"gone@m.sim.local", 0, false},
      {"flag A", u"flaga@m.sim.local", 0, false},
      {"blocked", u"blocked@m.sim.local", 0, false},
      {"flag B", u"flagb@m.sim.local", 0, false},
      {"kind 8", u"kind8@m.sim.local", 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->CanChatWithBuddy(row.jid, row.check), row.expected);
  }
  NoMessenger none;
  EXPECT_FALSE(service->CanChatWithBuddy(u"amy@m.sim.local", 0));
}

TEST_F(SessionServiceMembersTest, PassThroughQueriesAndTheCommandThatOpensASession) {
  sim::SimMessenger::NameQueries& q = Messenger().Queries();
  q.valueA = 4;
  q.valueB = 5;
  q.valueC = 6;
  EXPECT_EQ(service->QueryMessengerA(1), 4);
  EXPECT_EQ(service->QueryMessengerB(1, 2), 5);
  EXPECT_EQ(service->QueryMessengerC(1), 6);
  struct Row {
    const char* name;
    int answer, state, expected;
  };
  // A messenger answer other than 0, here 9, is returned as it is. When it answers 0 the out value
  // decides: 1 gives 1 and 2 gives 0.
  for (const Row& row :
       {Row{"its answer", 9, 0, 9}, Row{"out value 1", 0, 1, 1}, Row{"out value 2", 0, 2, 0}}) {
    SCOPED_TRACE(row.name);
    q.listAnswer = row.answer;
    q.listState = row.state;
    EXPECT_EQ(service->QueryMessengerListState(1, 2, 3), row.expected);
  }

  sim::SimBuddy* bob = Messenger().EditBuddy(u"bob@m.sim.local");
  bob->statusNumber = 3;
  // 42 comes back as 1: the flag is reduced to yes or no, while the status number 3 is passed on
  // unreduced.
  bob->statusFlags[1] = 42;
  int number = 0, flagA = -1, flagB = -1;
  ASSERT_TRUE(service->GetBuddyStatusInfo(u"bob@m.sim.local", number, flagA, flagB));
  EXPECT_EQ(number, 3);
  EXPECT_EQ(flagA, 0);
  EXPECT_EQ(flagB, 1);
  Vrel::CStringW text;
  ASSERT_TRUE(service->GetBuddySecondaryName(u"bob@m.sim.local", text));
  EXPECT_EQ(Str(text), u"bob builder");
  // The message is looked up by its linked id, second-1, and not by its own id, m-new, which gives
  // an empty text.
  EXPECT_EQ(Str(service->GetMessageFieldText(u"new@m.sim.local", u"second-1")), u"field text");
  EXPECT_TRUE(service->GetMessageFieldText(u"new@m.sim.local", u"m-new").IsEmpty());

  q.commandAnswer = 8;
  q.commandSessionId = u"amy@m.sim.local";
  EXPECT_EQ(service->MessengerCommandAndOpen(u"a", u"b", u"c", 2), 8);
  EXPECT_TRUE(GetPTUIChatManager()->IsCurrentSession(u"amy@m.sim.local"));
  // An empty session id from the command opens nothing, so amy stays current; the command's answer
  // of 8 is returned in both cases.
  q.commandSessionId.clear();
  EXPECT_EQ(service->MessengerCommandAndOpen(u"a", u"b", u"c", 2), 8);
  EXPECT_TRUE(GetPTUIChatManager()->IsCurrentSession(u"amy@m.sim.local"));
}

TEST_F(SessionServiceMembersTest, IdleTimeCountsFromTheLastInput) {
  Advance(5000);
  EXPECT_GE(service->GetUserIdleTime(), 5000u);
  keybd_event('A', 0, 0, 0);
  keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
  EXPECT_LT(service->GetUserIdleTime(), 50u);
  // The count starts again at the key input, so after this step it is exactly 1200 and the earlier
  // 5000 is forgotten.
  Advance(1200);
  EXPECT_EQ(service->GetUserIdleTime(), 1200u);
}

// ---- the @-mention list's people searches ----

TEST_F(SessionServiceMembersTest, TheMentionListSearchesPeople) {
  SessionIdList jids;
  EXPECT_EQ(service->SearchByKeyword(jids, u"ADAMS", 0), 1);
  EXPECT_EQ(Strs(jids), std::vector<std::u16string>{u"amy@m.sim.local"});
  EXPECT_EQ(service->SearchByKeyword(jids, u"no such person", 0), 0);
  EXPECT_TRUE(jids.empty());
  EXPECT_EQ(service->SearchDefaultList(jids, 0), 1);
  EXPECT_GT(jids.size(), 10u);
  for (const Vrel::CStringW& jid : jids) EXPECT_NE(Str(jid), kUser);
  NoMessenger none;
  EXPECT_EQ(service->SearchByKeyword(jids, u"amy", 0), 0);
}

// ---- message and file searches ----

TEST_F(SessionServiceMembersTest, MessageSearchFlagsAndTheSplitOfIds) {
  struct Row {
    const char* name;
    int first, second, third, restrict;
    IdList extra;
    uint64_t flags;
  };
  // In these rows second picks the base: 0 gives 12, 1 gives 1032, or 8 when third is not 0. A
  // first of 1 adds 2. With restrict 0 the search adds 512 when extra ids are given and 256 when
  // there are none, so the last row is 1032 + 2 + 256 = 1290.
  const Row rows[] = {
      {.name = "start",
       .first = 0,
       .second = 0,
       .third = 0,
       .restrict = 1,
       .extra = {},
       .flags = 12},
      {.name = "one session, all",
       .first = 0,
       .second = 1,
       .third = 0,
       .restrict = 1,
       .extra = {},
       .flags = 1032},
      {.name = "one session, narrow",
       .first = 0,
       .second = 1,
       .third = 5,
       .restrict = 1,
       .extra = {},
       .flags = 8},
      {.name = "first adds 2",
       .first = 1,
       .second = 0,
       .third = 0,
       .restrict = 1,
       .extra = {},
       .flags = 14},
      {.name = "unrestricted with extra",
       .first = 0,
       .second = 0,
       .third = 0,
       .restrict = 0,
       .extra = {u"x1"},
       .flags = 12 + 512},
      {.name = "unrestricted without extra",
       .first = 1,
       .second = 1,
       .third = 0,
       .restrict = 0,
       .extra = {},
       .flags = 1032 + 2 + 256},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Messenger().Searches().size();
    EXPECT_EQ(
        service->SearchMessages(u"hello", row.first, row.second, row.third,
                                {Vrel::CStringW(kMembersTeam), Vrel::CStringW(u"amy@m.sim.local"),
                                 Vrel::CStringW(u"stranger@m.sim.local")},
                                {u"c1", u"c2"}, row.restrict, row.extra, 3, 4),
        1);
    ASSERT_EQ(Messenger().Searches().size(), before + 1);
    const auto& search = Messenger().Searches().back();
    EXPECT_EQ(search.request.flags, row.flags);
    // The caller's one list is split by what each id is: the group goes to groupIds, the rest to
    // peopleIds in the order given, even the stranger whom the data above does not list.
    EXPECT_EQ(search.request.groupIds, IdList{kMembersTeam});
    EXPECT_EQ(search.request.peopleIds, (IdList{u"amy@m.sim.local", u"stranger@m.sim.local"}));
    EXPECT_EQ(search.request.callerIds, (IdList{u"c1", u"c2"}));
    EXPECT_EQ(search.request.extraIds, row.restrict ? IdList{} : row.extra);
    EXPECT_EQ(search.request.keyword, u"hello");
    EXPECT_EQ(search.valueA, 3);
    EXPECT_EQ(search.valueB, 4);
  }
  const size_t before = Messenger().Searches().size();
  EXPECT_EQ(service->SearchMessages(u"", 0, 0, 0, {}, {}, 0, {}, 0, 0), 0);
  EXPECT_EQ(Messenger().Searches().size(), before) << "an empty keyword searches nothing";
  EXPECT_EQ(service->SearchNoop(ns_kavo_messager::ContentSearchRequest()), 0);
  EXPECT_EQ(Messenger().Searches().size(), before);
}

TEST_F(SessionServiceMembersTest, ALongKeywordIsCutWithoutSplittingACharacter) {
  const std::u16string a300(300, u'a');
  // A pair of surrogates at units 255 and 256: the cut would fall between them.
  const std::u16string split = std::u16string(255, u'b') + u"\xD83D\xDE00" + u"tail";
  // Here the pair fills units 254 and 255, so it ends right at the cut of 256 and is kept; in
  // split it starts at 255, and cutting at 256 would leave half a character, so only 255 units
  // remain.
  const std::u16string pairBefore = std::u16string(254, u'c') + u"\xD83D\xDE00" + u"tail";
  struct Row {
    const char* name;
    std::u16string keyword;
    std::u16string expected;
  };
  const Row rows[] = {
      {"300 units: the first 256", a300, a300.substr(0, 256)},
      {"exactly 256", a300.substr(0, 256), a300.substr(0, 256)},
      {"a pair across the cut is left out whole", split, split.substr(0, 255)},
      {"a pair just before the cut is kept", pairBefore, pairBefore.substr(0, 256)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(
        service->SearchMessages(Vrel::CStringW(row.keyword.c_str()), 0, 0, 0, {}, {}, 1, {}, 0, 0),
        1);
    EXPECT_EQ(Messenger().Searches().back().request.keyword, row.expected);
  }
}

TEST_F(SessionServiceMembersTest, FileSearchTakesItsListsAndHandsBackTheRequestId) {
  Vrel::CStringW requestId(u"before");
  // Unlike the message search, which splits one list, this call gets groups and people apart and
  // passes each list on in its order.
  EXPECT_EQ(service->SearchFiles(u"report", 0, {u"g1"}, {u"p1", u"p2"}, 7, 8, requestId), 1);
  const auto& search = Messenger().Searches().back();
  EXPECT_EQ(search.request.flags, 0x50u);
  EXPECT_EQ(search.request.groupIds, IdList{u"g1"});
  EXPECT_EQ(search.request.peopleIds, (IdList{u"p1", u"p2"}));
  EXPECT_EQ(search.request.keyword, u"report");
  EXPECT_EQ(search.valueA, 7);
  EXPECT_EQ(Str(requestId), search.requestId);
  EXPECT_FALSE(requestId.IsEmpty());

  // A refused search returns 0 and does not touch the caller's id, so an id from an earlier search
  // survives and the return value has to be looked at first.
  Messenger().Queries().refuseSearches = true;
  requestId = u"kept";
  EXPECT_EQ(service->SearchFiles(u"report", 0, {}, {}, 0, 0, requestId), 0);
  EXPECT_EQ(Str(requestId), u"kept") << "no id came back";
}

// ---- names in one line ----

TEST_F(SessionServiceMembersTest, NamesJoinedShortAndWithAddresses) {
  const std::u16string more = Str(module_res::Text(chat_res::kStringMoreNames));
  ASSERT_FALSE(more.empty());
  const Vrel::CStringW amy(u"amy@m.sim.local"), cat(u"cat@m.sim.local"), dan(u"dan@m.sim.local"),
      eve(u"eve@m.sim.local"), self(kUser);
  const std::u16string a1 = Str(MaskEmailAddress(u"first@example.com"));
  const std::u16string a2 = Str(MaskEmailAddress(u"second@example.org"));
  // The expected texts are built with the masking function itself, so one literal check is needed
  // to show that it masks at all.
  EXPECT_EQ(a1, u"fi**@**");
  const SessionIdList one{Vrel::CStringW(u"first@example.com")};
  const SessionIdList two{Vrel::CStringW(u"first@example.com"),
                          Vrel::CStringW(u"second@example.org")};
  const SessionIdList three{two[0], two[1], Vrel::CStringW(u"third@example.net")};
  struct Row {
    const char* name;
    SessionIdList jids;
    SessionIdList emails;
    bool useShort;
    std::u16string expected;
  };
  // In the short form three names are written whole, and four become the first two and the more
  // text. With addresses the total of people and addresses decides: two are joined by an
  // ampersand, three by a comma and an ampersand, and four are cut to the first two and the more
  // text. Amy with three addresses makes four, hence Amy Adams, the first address and more.
  const Row rows[] = {
      {.name = "short: three names whole",
       .jids = {amy, cat, dan},
       .emails = {},
       .useShort = true,
       .expected = u"Amy Adams, Cat Cole, Dan Dale"},
      {.name = "short: four, the first two and more",
       .jids = {amy, cat, dan, eve},
       .emails = {},
       .useShort = true,
       .expected = u"Amy Adams, Cat Cole" + more},
      {.name = "short: an empty id is skipped",
       .jids = {Vrel::CStringW(), cat},
       .emails = {},
       .useShort = true,
       .expected = u"Cat Cole"},
      {.name = "three or more people: the short form",
       .jids = {amy, cat, dan},
       .emails = one,
       .useShort = false,
       .expected = u"Amy Adams, Cat Cole, Dan Dale"},
      {.name = "nobody", .jids = {}, .emails = two, .useShort = false, .expected = u""},
      {.name = "one and one address",
       .jids = {amy},
       .emails = one,
       .useShort = false,
       .expected = u"Amy Adams & " + a1},
      {.name = "one and two addresses",
       .jids = {amy},
       .emails = two,
       .useShort = false,
       .expected = u"Amy Adams, " + a1 + u" & " + a2},
      {.name = "one and three addresses",
       .jids = {amy},
       .emails = three,
       .useShort = false,
       .expected = u"Amy Adams, " + a1 + more},
      {.name = "the user, another and one address",
       .jids = {self, cat},
       .emails = one,
       .useShort = false,
       .expected = u"Cat Cole, " + a1 + u" & Ada Quill"},
      {.name = "another, the user and two addresses",
       .jids = {cat, self},
       .emails = two,
       .useShort = false,
       .expected = u"Cat Cole, " + a1 + more},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW text;
    // The user is named last whatever the order of the ids: the user and Cat with one address end
    // in Ada Quill, and with two addresses Ada falls into the part that is cut. Three people drop
    // the addresses altogether, and nobody at all gives an empty line even when addresses are
    // there.
    if (row.useShort) service->JoinNamesShort(text, row.jids);
    else service->JoinNames(text, row.jids, row.emails);
    EXPECT_EQ(Str(text), row.expected);
  }
}

// ---- orderings ----

TEST_F(SessionServiceMembersTest, BuddiesByNameAndByRecency) {
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  EXPECT_TRUE(CompareBuddiesByName(Buddy(u"amy@m.sim.local"), Buddy(u"zed@m.sim.local")));
  EXPECT_TRUE(CompareBuddiesByName(Buddy(u"bob@m.sim.local"), Buddy(u"cat@m.sim.local")))
      << "bob sorts by his second name field, without case";
  EXPECT_TRUE(CompareBuddiesByName(Buddy(u"amy@m.sim.local"), nullptr)) << "missing last";
  EXPECT_FALSE(CompareBuddiesByName(nullptr, Buddy(u"amy@m.sim.local")));
  EXPECT_FALSE(CompareBuddiesByName(nullptr, nullptr));
  EXPECT_TRUE(CompareJidsByName(messenger, u"amy@m.sim.local", u"bob@m.sim.local"));
  EXPECT_TRUE(CompareJidsByName(messenger, u"amy@m.sim.local", u"nobody@m.sim.local"));
  EXPECT_FALSE(CompareJidsByName(messenger, u"nobody@m.sim.local", u"amy@m.sim.local"));
  // The type is named because a braced list with nullptr gives nothing to deduce it from; null
  // appears twice so that two missing buddies are compared as equals.
  ExpectStrictWeakOrdering<const ns_kavo_messager::IMessengerBuddy*>(
      {Buddy(u"zed@m.sim.local"), nullptr, Buddy(u"amy@m.sim.local"), Buddy(u"bob@m.sim.local"),
       nullptr},
      CompareBuddiesByName);

  ASSERT_EQ(Messenger().GetSessionById(u"new@m.sim.local")->GetLastMessage()->GetServerTime(),
            kToday);
  ASSERT_EQ(Messenger().GetSessionById(u"old@m.sim.local")->GetLastMessage()->GetServerTime(),
            kYesterday);
  // Recency decides in three steps: the later last message first, then a buddy with a chat before
  // one without, then the name when neither has one. Amy has a session but no message, so old goes
  // before her.
  EXPECT_TRUE(
      CompareBuddiesByRecency(messenger, Buddy(u"new@m.sim.local"), Buddy(u"old@m.sim.local")));
  EXPECT_FALSE(
      CompareBuddiesByRecency(messenger, Buddy(u"old@m.sim.local"), Buddy(u"new@m.sim.local")));
  EXPECT_TRUE(
      CompareBuddiesByRecency(messenger, Buddy(u"old@m.sim.local"), Buddy(u"amy@m.sim.local")))
      << "any chat before none";
  EXPECT_TRUE(
      CompareBuddiesByRecency(messenger, Buddy(u"cat@m.sim.local"), Buddy(u"dan@m.sim.local")))
      << "no chats: by name";
  EXPECT_FALSE(
      CompareBuddiesByRecency(messenger, Buddy(u"dan@m.sim.local"), Buddy(u"cat@m.sim.local")));
}

TEST_F(SessionServiceMembersTest, SessionsByLastMessageAndTheLatestMovedFirst) {
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  struct Row {
    const char* name;
    const WCHAR* a;
    const WCHAR* b;
    bool expected;
  };
  // This order runs opposite to the buddies' recency: the older session comes first and the newer
  // last, with a missing session or one without a message counted as oldest.
  const Row rows[] = {
      {"older first", u"old@m.sim.local", u"new@m.sim.local", true},
      {"newer not first", u"new@m.sim.local", u"old@m.sim.local", false},
      {"a missing first session sorts first", u"nobody@m.sim.local", u"old@m.sim.local", true},
      {"a missing second session sorts last", u"old@m.sim.local", u"nobody@m.sim.local", false},
      {"no last message sorts first", u"amy@m.sim.local", u"old@m.sim.local", true},
      {"equal is not before", u"old@m.sim.local", u"old@m.sim.local", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CompareSessionsByLastMessage(messenger, row.a, row.b), row.expected);
  }

  SessionIdList ids{Vrel::CStringW(u"new@m.sim.local"), Vrel::CStringW(u"amy@m.sim.local"),
                    Vrel::CStringW(u"old@m.sim.local")};
  const SessionIdList unchanged = ids;
  MoveLatestSessionFirst(messenger, ids);
  EXPECT_EQ(Strs(ids), Strs(unchanged));
  SessionIdList moved{Vrel::CStringW(u"amy@m.sim.local"), Vrel::CStringW(u"old@m.sim.local"),
                      Vrel::CStringW(u"zed@m.sim.local"), Vrel::CStringW(u"new@m.sim.local"),
                      Vrel::CStringW(u"bob@m.sim.local")};
  // The latest is lifted out of fourth place and the ones before it move back by one. A swap with
  // the front would put amy fourth and give new, old, zed, amy, bob.
  MoveLatestSessionFirst(messenger, moved);
  EXPECT_EQ(Strs(moved),
            (std::vector<std::u16string>{u"new@m.sim.local", u"amy@m.sim.local", u"old@m.sim.local",
                                         u"zed@m.sim.local", u"bob@m.sim.local"}));
}

TEST(ChatNameOrderingTest, TextsMembersAndKeywordWords) {
  EXPECT_TRUE(CompareNonEmptyTexts(u"apple", u"Banana"));
  EXPECT_FALSE(CompareNonEmptyTexts(u"", u"apple"));
  EXPECT_TRUE(CompareNonEmptyTexts(u"apple", u"")) << "empty last";
  EXPECT_FALSE(CompareNonEmptyTexts(u"", u""));
  EXPECT_FALSE(CompareNonEmptyTexts(u"APPLE", u"apple"));
  // The repeated empty text and the pair APPLE and apple give the check equal values to work on,
  // not just ordered ones.
  ExpectStrictWeakOrdering<Vrel::CStringW>(
      {u"cherry", u"", u"apple", u"Banana", u"APPLE", u""},
      [](const Vrel::CStringW& a, const Vrel::CStringW& b) { return CompareNonEmptyTexts(a, b); });

  int fills = 0;
  // The third part fills the name on demand, when a comparison first needs it. An empty name means
  // not yet filled, so once it is set to same the next comparison reuses it and fills stays at 1.
  SessionMember a{u"id-2", u"", [&](SessionMember& m) {
                    ++fills;
                    m.name = u"same";
                  }};
  SessionMember b{u"id-1", u"SAME", nullptr};
  EXPECT_FALSE(CompareMembersByName(a, b)) << "equal names: by id";
  EXPECT_TRUE(CompareMembersByName(b, a));
  EXPECT_EQ(fills, 1) << "a filled name is kept";
  // The lowest id but the last name: a before c shows that the id counts only between equal names.
  SessionMember c{u"id-0", u"Zed", nullptr};
  EXPECT_TRUE(CompareMembersByName(a, c));

  // The words are added behind what the vector already holds. Runs of blanks give no empty words,
  // and lower case reaches past ASCII: the capital É becomes é.
  std::vector<std::u16string> words{u"kept"};
  SplitKeywordWords(u"  Ada  QUILL \u00C9t\u00E9 ", words);
  EXPECT_EQ(words, (std::vector<std::u16string>{u"kept", u"ada", u"quill", u"\u00E9t\u00E9"}));
}

}  // namespace
