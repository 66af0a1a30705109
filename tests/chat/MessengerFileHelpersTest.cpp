// The buddy and file helpers of the chat views on the running module: a buddy's name down to
// its JID, a file's owner, the share time of a file in a session, the file's state and
// status flag, and the two policy tests, each with its neutral answer when the backend
// object is missing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/MessengerFileHelpers.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/YLPTUI.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

using sim::SimFileShare;

constexpr WCHAR kFileHelpersMe[] = u"ada.quill@sim.local";
constexpr WCHAR kFileHelpersAlex[] = u"alex@sim.local";
constexpr WCHAR kFileHelpersTeam[] = u"design-team@groups.sim.local";
constexpr WCHAR kFileHelpersStarred[] = u"special_session_starred_msgs";
constexpr long long kFileHelpersShareTime = 1700000000000;  // a share time, ms since 1970
constexpr long long kFileHelpersFileTime = 1690000000000;

class MessengerFileHelpersTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    auto buddy = [&root](const char* jid, const char* name, const char* second, const char* third) {
      Json::Value b;
      b["jid"] = jid;
      b["name"] = name;
      b["secondName"] = second;
      b["thirdName"] = third;
      b["email"] = jid;
      root["buddies"].append(b);
    };
    buddy("names.all@sim.local", "Screen", "Second", "Third");
    buddy("names.second@sim.local", "", "Second", "Third");
    buddy("names.third@sim.local", "", "", "Third");
    buddy("names.none@sim.local", "", "", "");
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  sim::SimFileData& File(const char16_t* id) {
    sim::SimFileData* file = Host().App().FileContent().Edit(id);
    EXPECT_NE(file, nullptr);
    return *file;
  }
  static ns_kavo_messager::IMessengerBuddy* Buddy(const WCHAR* jid) {
    ns_kavo_messager::IKavoMessenger* messenger = GetYLPTUI()->GetMessenger();
    return messenger ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  }
};

TEST_F(MessengerFileHelpersTest, TheDataSetsFileAnswersItsSharesStateAndWebId) {
  ScopedFileObject file(u"file-1");
  ASSERT_TRUE(file);
  EXPECT_EQ(std::u16string(file.Get()->GetFileId()), u"web-file-1");
  EXPECT_EQ(file.Get()->GetState(), 2);
  const IMessengerFileShareList* shares = file.Get()->GetShareList();
  ASSERT_NE(shares, nullptr);
  ASSERT_EQ(shares->GetCount(), 2);
  EXPECT_EQ(shares->GetAt(2), nullptr);
  EXPECT_EQ(shares->GetAt(-1), nullptr);
  // The peer's share into the one-to-one chat is recorded under the user's own JID.
  EXPECT_EQ(FindFileShareInSession(file.Get(), kFileHelpersAlex, 0, INT64_MAX), 1699980000000);
  EXPECT_EQ(FindFileShareInSession(file.Get(), kFileHelpersTeam, 0, INT64_MAX), 1699985000000);
  EXPECT_EQ(FindFileShareInSession(file.Get(), u"", 0, INT64_MAX), 1699985000000);

  // Taking the file back from the group drops that share too.
  std::u16string answer;
  ASSERT_TRUE(Host().App().FileContent().UnshareFile(u"file-1", {kFileHelpersTeam}, answer));
  EXPECT_EQ(shares->GetCount(), 1);
  EXPECT_EQ(FindFileShareInSession(file.Get(), kFileHelpersTeam, 0, INT64_MAX), 0);
}

TEST_F(MessengerFileHelpersTest, AShareInOneSessionMatchesInsideTheInclusiveRange) {
  struct Row {
    const char* name;
    std::vector<SimFileShare> shares;
    const WCHAR* session;
    long long from, to;
    long long expected;
  };
  const Row rows[] = {
      {.name = "a share exactly at from",
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .session = kFileHelpersTeam,
       .from = kFileHelpersShareTime,
       .to = kFileHelpersShareTime + 10,
       .expected = kFileHelpersShareTime},
      {.name = "a share exactly at to",
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .session = kFileHelpersTeam,
       .from = kFileHelpersShareTime - 10,
       .to = kFileHelpersShareTime,
       .expected = kFileHelpersShareTime},
      {.name = "one unit before from",
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .session = kFileHelpersTeam,
       .from = kFileHelpersShareTime + 1,
       .to = kFileHelpersShareTime + 10,
       .expected = 0},
      {.name = "one unit after to",
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .session = kFileHelpersTeam,
       .from = kFileHelpersShareTime - 10,
       .to = kFileHelpersShareTime - 1,
       .expected = 0},
      {.name = "the session compared without case",
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .session = u"DESIGN-TEAM@Groups.sim.local",
       .from = 0,
       .to = kFileHelpersShareTime,
       .expected = kFileHelpersShareTime},
      {.name = "the first match in the backend's order wins",
       .shares = {{u"bo@sim.local", kFileHelpersShareTime - 5},
                  {kFileHelpersTeam, kFileHelpersShareTime + 2},
                  {kFileHelpersTeam, kFileHelpersShareTime + 1}},
       .session = kFileHelpersTeam,
       .from = 0,
       .to = kFileHelpersShareTime + 9,
       .expected = kFileHelpersShareTime + 2},
      {.name = "one-to-one: a share under the user's own JID is the peer's",
       .shares = {{u"ADA.QUILL@sim.local", kFileHelpersShareTime}},
       .session = kFileHelpersAlex,
       .from = 0,
       .to = kFileHelpersShareTime,
       .expected = kFileHelpersShareTime},
      {.name = "group: a share under the user's own JID is not the group's",
       .shares = {{kFileHelpersMe, kFileHelpersShareTime}},
       .session = kFileHelpersTeam,
       .from = 0,
       .to = kFileHelpersShareTime,
       .expected = 0},
      {.name = "another session's share",
       .shares = {{u"bo@sim.local", kFileHelpersShareTime}},
       .session = kFileHelpersAlex,
       .from = 0,
       .to = kFileHelpersShareTime,
       .expected = 0},
      {.name = "the starred id is compared exactly: its capitals name a session",
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .session = u"SPECIAL_SESSION_STARRED_MSGS",
       .from = 0,
       .to = kFileHelpersShareTime,
       .expected = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimFileData& data = File(u"file-1");
    data.hasShareList = true;
    data.shares = row.shares;
    ScopedFileObject file(u"file-1");
    EXPECT_EQ(FindFileShareInSession(file.Get(), row.session, row.from, row.to), row.expected);
  }
}

TEST_F(MessengerFileHelpersTest, AcrossSessionsTheLatestShareOrTheFilesOwnTime) {
  struct Row {
    const char* name;
    bool hasList;
    std::vector<SimFileShare> shares;
    long long from, to;
    long long expected;
  };
  const Row rows[] = {
      {.name = "the latest share in the range, in any session",
       .hasList = true,
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime},
                  {kFileHelpersMe, kFileHelpersShareTime + 30},
                  {u"bo@sim.local", kFileHelpersShareTime + 20}},
       .from = 0,
       .to = kFileHelpersShareTime + 100,
       .expected = kFileHelpersShareTime + 30},
      {.name = "shares past the range are not the latest",
       .hasList = true,
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime},
                  {kFileHelpersMe, kFileHelpersShareTime + 30}},
       .from = 0,
       .to = kFileHelpersShareTime + 29,
       .expected = kFileHelpersShareTime},
      {.name = "a zero time is no share",
       .hasList = true,
       .shares = {{kFileHelpersTeam, 0}},
       .from = -5,
       .to = kFileHelpersShareTime,
       .expected = 0},
      {.name = "shares all outside the range",
       .hasList = true,
       .shares = {{kFileHelpersTeam, kFileHelpersShareTime}},
       .from = kFileHelpersShareTime + 1,
       .to = kFileHelpersShareTime + 2,
       .expected = 0},
      {.name = "no share list: the file's own time",
       .hasList = false,
       .shares = {},
       .from = kFileHelpersShareTime,
       .to = kFileHelpersShareTime,
       .expected = kFileHelpersFileTime},
      {.name = "an empty share list: the file's own time",
       .hasList = true,
       .shares = {},
       .from = kFileHelpersShareTime,
       .to = kFileHelpersShareTime,
       .expected = kFileHelpersFileTime},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimFileData& data = File(u"file-1");
    data.time = kFileHelpersFileTime;
    data.hasShareList = row.hasList;
    data.shares = row.shares;
    ScopedFileObject file(u"file-1");
    for (const WCHAR* session : {kFileHelpersStarred, u""}) {
      EXPECT_EQ(FindFileShareInSession(file.Get(), session, row.from, row.to), row.expected);
    }
  }
  EXPECT_EQ(FindFileShareInSession(nullptr, kFileHelpersStarred, 0, kFileHelpersShareTime), 0);
}

TEST_F(MessengerFileHelpersTest, ABuddysNameFallsBackDownToItsJid) {
  struct Row {
    const WCHAR* jid;
    std::u16string expected;
  };
  const Row rows[] = {
      {u"names.all@sim.local", u"Screen"},
      {u"names.second@sim.local", u"Second"},
      {u"names.third@sim.local", u"Third"},
      {u"names.none@sim.local", u"names.none@sim.local"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.jid));
    ASSERT_NE(Buddy(row.jid), nullptr);
    EXPECT_EQ(std::u16string(GetBuddyDisplayName(Buddy(row.jid)).View()), row.expected);
  }
  EXPECT_TRUE(GetBuddyDisplayName(nullptr).IsEmpty());
}

TEST_F(MessengerFileHelpersTest, AFilesOwnerByNameAndWhetherItIsTheUser) {
  struct Row {
    const char* name;
    std::u16string owner;
    std::optional<std::u16string> ownerName;  // unset: the lookup's case rule decides
    bool mine;
  };
  const Row rows[] = {
      {"a buddy's file", kFileHelpersAlex, u"Alex Rivera", false},
      {"the user's own file", kFileHelpersMe, u"Ada Quill", true},
      {"the user's JID in other capitals", u"Ada.Quill@SIM.local", std::nullopt, true},
      {"an owner the messenger does not know", u"gone@sim.local", u"", false},
      {"no owner", u"", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    File(u"img-file-1").owner = row.owner;
    ScopedFileObject file(u"img-file-1");
    if (row.ownerName) {
      EXPECT_EQ(std::u16string(GetFileOwnerName(file.Get()).View()), *row.ownerName);
    }
    EXPECT_EQ(IsFileOwnedByMe(u"img-file-1"), row.mine);
  }
  EXPECT_TRUE(GetFileOwnerName(nullptr).IsEmpty());
  EXPECT_FALSE(IsFileOwnedByMe(u"no-such-file"));
  EXPECT_FALSE(IsFileOwnedByMe(nullptr));
}

TEST_F(MessengerFileHelpersTest, StatesOneFourAndFiveAreBusy) {
  for (int state = 0; state <= 7; ++state) {
    SCOPED_TRACE(state);
    File(u"file-2").state = state;
    EXPECT_EQ(IsFileStateBusy(u"file-2"), state == 1 || state == 4 || state == 5);
  }
  File(u"file-2").statusFlag = true;
  EXPECT_TRUE(GetFileStatusFlag(u"file-2"));
  File(u"file-2").statusFlag = false;
  EXPECT_FALSE(GetFileStatusFlag(u"file-2"));
  EXPECT_FALSE(IsFileStateBusy(u"no-such-file"));
  EXPECT_FALSE(GetFileStatusFlag(u"no-such-file"));
}

TEST_F(MessengerFileHelpersTest, APolicyBlocksWhenRestrictedAndNotOnlyByTheSecondaryRule) {
  struct Row {
    const char* name;
    bool restricted;
    bool secondary;
    bool blocked;
    bool restrictedWithSecond;
  };
  const Row rows[] = {
      {.name = "no rule",
       .restricted = false,
       .secondary = false,
       .blocked = false,
       .restrictedWithSecond = false},
      {.name = "restricted only",
       .restricted = true,
       .secondary = false,
       .blocked = true,
       .restrictedWithSecond = false},
      {.name = "secondary only",
       .restricted = false,
       .secondary = true,
       .blocked = false,
       .restrictedWithSecond = false},
      {.name = "both",
       .restricted = true,
       .secondary = true,
       .blocked = false,
       .restrictedWithSecond = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetFileRestriction(u"C:\\f.pdf", row.restricted, row.secondary);
    EXPECT_EQ(IsFileBlockedByPolicy(u"C:\\f.pdf"), row.blocked);
    EXPECT_EQ(IsFileRestrictedWithSecondTest(u"C:\\f.pdf"), row.restrictedWithSecond);
  }
  EXPECT_FALSE(IsFileBlockedByPolicy(nullptr));
}

TEST_F(MessengerFileHelpersTest, WithoutTheMessengerEveryHelperGivesItsNeutralAnswer) {
  File(u"file-1").time = kFileHelpersFileTime;
  File(u"file-1").state = 4;
  Host().Script().SetFileRestriction(u"C:\\f.pdf", true, false);
  ASSERT_TRUE(IsFileStateBusy(u"file-1"));
  ASSERT_TRUE(IsFileBlockedByPolicy(u"C:\\f.pdf"));
  ns_kavo_messager::IMessengerBuddy* alex = Buddy(kFileHelpersAlex);
  ASSERT_NE(alex, nullptr);
  // Borrowed while the app module is there, so that it goes back to the store after.
  ScopedFileObject file(u"file-1");
  ASSERT_TRUE(file);
  ASSERT_EQ(FindFileShareInSession(file.Get(), kFileHelpersStarred, 0, INT64_MAX), 1699985000000);
  {
    pt::test::NoMessenger none;
    ASSERT_EQ(GetYLPTUI()->GetMessenger(), nullptr);
    EXPECT_EQ(FindFileShareInSession(file.Get(), kFileHelpersStarred, 0, INT64_MAX), 0);
    EXPECT_EQ(FindFileShareInSession(file.Get(), kFileHelpersTeam, 0, INT64_MAX), 0);
    EXPECT_TRUE(GetFileOwnerName(file.Get()).IsEmpty());
    EXPECT_TRUE(GetBuddyDisplayName(alex).IsEmpty());
    EXPECT_FALSE(IsFileOwnedByMe(u"img-file-2"));
    EXPECT_FALSE(IsFileStateBusy(u"file-1"));
    EXPECT_FALSE(IsFileBlockedByPolicy(u"C:\\f.pdf"));
    EXPECT_FALSE(IsFileRestrictedWithSecondTest(u"C:\\f.pdf"));
  }
}

}  // namespace
