// Slash commands of command-carrying buddies, the pending share records and the remaining
// single-purpose operations, on the running module over the simulated backend.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/SessionServiceOperationsData.h"
#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "vadorar/AppPropData.h"
#include "support/chat/ChatDataManagerTestApi.h"

namespace {

// Keeps the list's order and length, so a comparison with an expected vector also checks the order
// of the commands and catches duplicates. The other two fields of a command are dropped here.
std::vector<std::u16string> Words(const SlashCommandList& commands) {
  std::vector<std::u16string> words;
  for (const tagSlashCommand& command : commands) words.push_back(command.word);
  return words;
}

// Adds nothing to its base; the empty class only gives these tests a suite name of their own.
// GoogleTest builds a new fixture object for each test, so the `service` pointer is set up again
// every time.
class SessionServiceCommandsTest : public pt::test::SessionOperationsFixture {};

// Runs one search per row and checks both outputs, the list and the return value. The group id
// collects commands from several members, while a buddy's own id yields that buddy's commands
// alone.
TEST_F(SessionServiceCommandsTest, TheCommandsOfASessionMatchTheTypedText) {
  const WCHAR* const bots = u"bots@groups.sim.local";
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    const WCHAR* typed;
    // 0 accepts a part of the prefix or word, so "ind" finds "remind". 1 wants prefix and word
    // together: "@HELPER Weather" matches, but "weather" alone does not.
    int exact;
    // Expected words in the order the service returns them; an empty vector also means that the
    // call must return false.
    std::vector<std::u16string> words;
  };
  const Row rows[] = {
      {.name = "empty: every command of every command-carrying member",
       .sessionId = bots,
       .typed = u"",
       .exact = 0,
       .words = {u"weather", u"remind", u"note", u"list"}},
      {.name = "a part of the word",
       .sessionId = bots,
       .typed = u"ind",
       .exact = 0,
       .words = {u"remind"}},
      {.name = "any case", .sessionId = bots, .typed = u"WEA", .exact = 0, .words = {u"weather"}},
      {.name = "within the prefix",
       .sessionId = bots,
       .typed = u"help",
       .exact = 0,
       .words = {u"weather", u"remind"}},
      {.name = "the first character alone is not searched",
       .sessionId = bots,
       .typed = u"@",
       .exact = 0,
       .words = {}},
      {.name = "trailing blanks are dropped",
       .sessionId = bots,
       .typed = u"list  ",
       .exact = 0,
       .words = {u"list"}},
      {.name = "exact: the whole command in any case",
       .sessionId = bots,
       .typed = u"@HELPER Weather",
       .exact = 1,
       .words = {u"weather"}},
      {.name = "exact: a part is no match",
       .sessionId = bots,
       .typed = u"weather",
       .exact = 1,
       .words = {}},
      {.name = "a buddy of its own, in prefix mode",
       .sessionId = u"solo@bots.sim.local",
       .typed = u"sta",
       .exact = 0,
       .words = {u"status", u"start"}},
      {.name = "a session without command-carrying buddies",
       .sessionId = u"pat@sim.local",
       .typed = u"",
       .exact = 0,
       .words = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared inside the loop so that each row starts with an empty list and no earlier match can
    // leak into the comparison.
    SlashCommandList found;
    const bool any =
        service->FindSlashCommands(row.sessionId, found, Vrel::CStringW(row.typed), row.exact);
    EXPECT_EQ(Words(found), row.words);
    // The return value has to agree with the list: true exactly when the row expects at least one
    // word.
    EXPECT_EQ(any, !row.words.empty());
  }
}

TEST_F(SessionServiceCommandsTest, FindingOneCommandCopiesTheOneThatMatched) {
  struct Row {
    const char* name;
    const WCHAR* typed;
    bool found;
    // Compared only when `found` is true, so the row without a match leaves it empty.
    tagSlashCommand command;
  };
  const Row rows[] = {
      // The helper's first command is "weather"; the match is its second.
      {"the second command of the first buddy", u"/remind", true, {u"Remind", u"remind", u"r"}},
      {"two slashes are both removed", u"//remind", true, {u"Remind", u"remind", u"r"}},
      // A command the data set gives without its app is its buddy's.
      {"a later buddy's command", u"/list", true, {u"notes@bots.sim.local", u"list", u""}},
      {"nothing matches", u"/dance", false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The marker text shows whether the call wrote to its output. After a failed search the word
    // must still read "untouched", so a caller's value survives a miss.
    tagSlashCommand command{u"untouched", u"untouched", u"untouched"};
    EXPECT_EQ(
        service->FindSlashCommand(u"bots@groups.sim.local", Vrel::CStringW(row.typed), command),
        row.found);
    if (row.found) {
      EXPECT_EQ(command.first, row.command.first);
      EXPECT_EQ(command.word, row.command.word);
      EXPECT_EQ(command.third, row.command.third);
    } else {
      EXPECT_EQ(command.word, u"untouched");
    }
  }
}

// Creates a record from each row, then reads it back from the data manager by the returned guid,
// so the stored values are checked and not just the call's result.
TEST_F(SessionServiceCommandsTest, APendingRecordTakesItsNameChatTypeAndState) {
  CChatDataManager* data = GetChatDataManager();
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    // Decides the record's initial state, but not as a plain copy: 1 gives 1 and 2 gives 2, while
    // 3 gives 4 and 5 gives 0.
    int kind;
    // An empty string means the name is not compared, not that an empty name is expected.
    std::u16string displayName;
    std::u16string chatType;
    UINT state;
  };
  const Row rows[] = {
      {.name = "a buddy with a second name",
       .sessionId = u"named@sim.local",
       .kind = 1,
       .displayName = u"Nia Named(NN)",
       .chatType = u"chat",
       .state = 1},
      {.name = "a buddy without one: no brackets",
       .sessionId = u"chatty@sim.local",
       .kind = 2,
       .displayName = u"Cara Chat",
       .chatType = u"chat",
       .state = 2},
      {.name = "kind 3 gives state 4",
       .sessionId = u"chatty@sim.local",
       .kind = 3,
       .displayName = u"Cara Chat",
       .chatType = u"chat",
       .state = 4},
      {.name = "kind 5 gives state 0",
       .sessionId = u"chatty@sim.local",
       .kind = 5,
       .displayName = u"Cara Chat",
       .chatType = u"chat",
       .state = 0},
      {.name = "a group with flag B",
       .sessionId = u"flags@groups.sim.local",
       .kind = 1,
       .displayName = u"",
       .chatType = u"groupchat",
       .state = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PendingShareSource source;
    source.sourceText = u"src";
    source.sourceTextB = u"b";
    source.sourceTextC = u"c";
    source.kind = row.kind;
    Vrel::CStringW guid;
    // A fatal assertion, because the lookup below needs the guid. A failure ends the whole test,
    // including the rows still to come.
    ASSERT_TRUE(service->CreatePendingShareRecord(guid, row.sessionId, u"m-1", source));
    // 32 hexadecimal digits and 4 hyphens make 36 characters, so the guid is stored without
    // braces.
    EXPECT_EQ(guid.GetLength(), 36);
    PendingShareRecord record;
    ASSERT_TRUE(data->GetPendingShareRecord(guid, record));
    // The group's display name comes from the session display name, another part's.
    if (!row.displayName.empty()) {
      EXPECT_EQ(std::u16string(record.displayName.GetString()), row.displayName);
    }
    EXPECT_EQ(std::u16string(record.chatType.GetString()), row.chatType);
    EXPECT_EQ(record.state, row.state);
    EXPECT_EQ(std::u16string(record.sessionId.GetString()), row.sessionId);
    EXPECT_EQ(std::u16string(record.messageId.GetString()), u"m-1");
    EXPECT_EQ(std::u16string(record.sourceTextB.GetString()), u"b");
    // The creation time differs on each run, so only its being set is checked.
    EXPECT_GT(record.createdMs, 0);
  }
}

// Follows one record through its life: created under a temporary message id, given a state,
// replayed under the final id, then removed.
TEST_F(SessionServiceCommandsTest, APendingRecordIsReplayedWithItsFinalIdAndRemoved) {
  CChatDataManager* data = GetChatDataManager();
  PendingShareSource source;
  source.sourceText = u"shared text";
  Vrel::CStringW guid;
  ASSERT_TRUE(service->CreatePendingShareRecord(guid, u"pat@sim.local", u"m-temp", source));
  // The state is stored as given, without the translation that `kind` goes through on creation: 9
  // reads back as 9.
  service->SetPendingShareState(guid, 9);
  service->SetPendingShareState(u"unknown-guid", 9);
  PendingShareRecord record;
  ASSERT_TRUE(data->GetPendingShareRecord(guid, record));
  EXPECT_EQ(record.state, 9u);
  EXPECT_FALSE(data->GetPendingShareRecord(u"unknown-guid", record)) << "no record is made";

  // Calls made during setup and creation are already in the log; remembering its length limits the
  // check to what the replay adds.
  size_t before = CallCount();
  service->ReplayPendingShareRecord(guid, u"m-final");
  // Session and text come from the record, but the id is the one passed to the replay: "m-final"
  // appears, not the "m-temp" it was created with.
  EXPECT_EQ(CallsSince(before),
            (std::vector<std::string>{"ReplayShare(pat@sim.local,m-final,shared text)"}));
  before = CallCount();
  service->ReplayPendingShareRecord(u"", u"m-final");
  EXPECT_TRUE(CallsSince(before).empty());

  // A record without a source text is never replayed.
  Vrel::CStringW emptyGuid;
  // The default source leaves the text empty, yet creation still succeeds; it is the replay that
  // sends nothing.
  ASSERT_TRUE(
      service->CreatePendingShareRecord(emptyGuid, u"pat@sim.local", u"m-2", PendingShareSource{}));
  before = CallCount();
  service->ReplayPendingShareRecord(emptyGuid, u"m-final");
  EXPECT_TRUE(CallsSince(before).empty());

  service->RemovePendingShareRecord(guid);
  EXPECT_FALSE(data->GetPendingShareRecord(guid, record));
}

TEST_F(SessionServiceCommandsTest, TheTooltipCountIsKeptOnlyOnceStored) {
  CChatDataManager* data = GetChatDataManager();
  // Later checks are relative to this value, so the test does not depend on the count the module
  // starts with.
  const UINT start = data->GetTooltipDisplayCount();
  EXPECT_TRUE(service->IncrementAppTooltipCount());
  EXPECT_TRUE(service->IncrementAppTooltipCount());
  EXPECT_EQ(ChatDataManagerTestApi::GetTooltipCountLoaded(*data), 1u);
  EXPECT_EQ(data->GetTooltipDisplayCount(), start + 2);
  // Starts at a value no count can have, so a read that left it alone could not pass the
  // comparison below.
  int stored = -1;
  // Reads the property store directly, to show that the increments reached it and not only the
  // manager's own count.
  ASSERT_TRUE(Vrel::GetKavoAppPropData()->GetIntProperty(
      u"client.app.marketplace.tooltips.display.count", stored, u"KavoChat"));
  EXPECT_EQ(stored, static_cast<int>(start + 2));
}

TEST_F(SessionServiceCommandsTest, TheAppValuesComeFromTheServicesObject) {
  Host().App().SetAppValueObject(1, 2, 10, 20);
  EXPECT_EQ(service->GetAppValueA(1, 2), 10);
  EXPECT_EQ(service->GetAppValueB(1, 2), 20);
  // The order of the pair matters: values set for (1, 2) are not found under (2, 1), and the
  // answer falls back to 0.
  EXPECT_EQ(service->GetAppValueA(2, 1), 0) << "no object of that pair";
  // The object for (1, 2) was set above and gave 20, so the 0 that follows comes from the service
  // being gone. This step has to stay after the value checks.
  Host().App().SetHasAppValueService(false);
  EXPECT_EQ(service->GetAppValueB(1, 2), 0) << "no service";
}

TEST_F(SessionServiceCommandsTest, ThePersonalMeetingNeedsTheMeetingControlManager) {
  // No meeting-control manager exists yet in this module, so nothing starts.
  EXPECT_FALSE(service->StartPersonalMeeting());
}

}  // namespace
