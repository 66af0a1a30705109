// The messenger's chat state: the chat-list and star marks and their lists, the entry list,
// the sessions' writes as the request log shows them, unread counters kept as counts, the
// script's bulk and the server clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerListEntry.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SinkTable.h"
#include "tests/sim/SimHostFixture.h"
#include "vadorar/Time.h"

namespace {

using namespace ns_kavo_messager;

// Sessions stand out of id order and ann's messages out of time order, so a test that expects
// sorted answers cannot pass on load order alone. g@x is in the messenger's own chat list but
// carries no mark, ann@x is in both, and new@x is only prepared. The expected values of several
// tests rest on these marks, so a change here has to be followed there.
constexpr const char* kMarksData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x"}, {"jid": "bob@x"},
              {"jid": "cy@x"}],
  "sessions": [
    {"id": "cy@x", "chatList": true},
    {"id": "bob@x", "starMark": 1},
    {"id": "ann@x", "chatList": true, "starMark": 3},
    {"id": "g@x", "group": true, "members": ["me@x", "ann@x"]},
    {"id": "new@x", "group": true, "prepared": true}
  ],
  "messages": [
    {"session": "ann@x", "id": "a3", "sender": "ann@x", "time": 3000, "read": false},
    {"session": "ann@x", "id": "a1", "sender": "ann@x", "time": 1000, "read": false},
    {"session": "ann@x", "id": "a2", "sender": "me@x", "time": 2000}
  ],
  "messenger": {"chatList": ["g@x", "ann@x"],
                "listEntries": [{"id": "g@x", "flagged": true}, {"id": "bob@x"}]}
})";

class ChatStateTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kMarksData; }
  sim::SimMessenger& M() { return host_->Messenger(); }
  // Returns the live log by reference, and it grows with each logged call. The tests that compare
  // several lines therefore copy the tail after their writes are done.
  const std::vector<std::string>& Calls() { return M().Calls().Lines(); }
};

// Each row reads the loaded marks, flips the chat-list mark, sets the star to 5 and reads both
// back. For ann@x the mark goes from listed to not listed and the star from 3 to 5. The rows share
// one messenger, which works because each of them touches only its own session.
TEST_F(ChatStateTest, MarksAreReadAndWrittenPerSessionAndUnknownOnesRefused) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool listed;
    int star;
    // Decides what the writes return and whether they stick: for an unknown id the reads stay at
    // false and 0 after the writes.
    bool known;
  };
  const Row rows[] = {
      {.name = "listed and starred", .id = u"ann@x", .listed = true, .star = 3, .known = true},
      {.name = "starred only", .id = u"bob@x", .listed = false, .star = 1, .known = true},
      {.name = "a group with neither", .id = u"g@x", .listed = false, .star = 0, .known = true},
      {.name = "a prepared session", .id = u"new@x", .listed = false, .star = 0, .known = true},
      {.name = "unknown", .id = u"nobody@x", .listed = false, .star = 0, .known = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(M().IsInChatList(row.id), row.listed);
    EXPECT_EQ(M().GetStarMark(row.id), row.star);
    EXPECT_EQ(M().SetInChatList(row.id, !row.listed), row.known);
    // The star's setter answers with a number, 1 for done and 0 for refused, where the chat-list
    // setter's answer is compared with a bool.
    EXPECT_EQ(M().SetStarMark(row.id, 5), row.known ? 1 : 0);
    EXPECT_EQ(M().IsInChatList(row.id), row.known && !row.listed);
    EXPECT_EQ(M().GetStarMark(row.id), row.known ? 5 : 0);
    const std::string id = pt::Utf16ToUtf8(row.id);
    // The two getters ran after the two setters, yet the setters' lines must still be the last
    // ones, so reading a mark must not add to the log.
    const std::vector<std::string> tail(Calls().end() - 2, Calls().end());
    // A refused write is logged like an accepted one: the row for nobody@x expects its two lines
    // as well. For ann@x they are "SetInChatList(ann@x,0)" and "SetStarMark(ann@x,5)".
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "SetInChatList(" + id + "," + (row.listed ? "0" : "1") + ")",
                        "SetStarMark(" + id + ",5)"}));
  }
}

TEST_F(ChatStateTest, TheListsComeInIdOrderAfterTheMessengersOwn) {
  // The old entry must be gone afterwards: this call replaces the list's content, while
  // AppendChatListIds below adds to what is there. The returned number is the count of starred
  // sessions.
  IdList starred{u"left over"};
  EXPECT_EQ(M().GetStarredSessionIds(starred), 2);
  EXPECT_EQ(starred, (IdList{u"ann@x", u"bob@x"}));
  // A prepared session can be starred and then counts in the list, and a star of 0 takes bob@x
  // out, so the count stays 2 with a different pair.
  M().SetStarMark(u"new@x", 1);
  M().SetStarMark(u"bob@x", 0);
  EXPECT_EQ(M().GetStarredSessionIds(starred), 2);
  EXPECT_EQ(starred, (IdList{u"ann@x", u"new@x"}));

  IdList chat{u"kept"};
  M().AppendChatListIds(chat);
  // ann@x comes twice because the messenger's list and the marked sessions are joined without
  // removing duplicates. The messenger's part keeps its own order, g@x before ann@x, and is not
  // sorted.
  EXPECT_EQ(chat, (IdList{u"kept", u"g@x", u"ann@x", u"ann@x", u"cy@x"}))
      << "the messenger's list, then the marked sessions in id order";
}

// The chat list's order is kept between requests; each change of the sessions or of a mark
// must reach it, so that every answer is what walking and sorting the sessions afresh gives.
TEST_F(ChatStateTest, TheListKeptInOrderFollowsEveryChangeOfSessionsAndMarks) {
  struct Step {
    const char* name;
    std::function<void(sim::SimMessenger&)> change;
    IdList marked;  // after the messenger's own list, "g@x" and "ann@x"
  };
  // The steps build on each other: each one starts from the marks and sessions the step before it
  // left, so moving or dropping one changes what the later ones must expect.
  const Step steps[] = {
      {"as loaded", [](sim::SimMessenger&) {}, {u"ann@x", u"cy@x"}},
      {"a mark set between others",
       [](sim::SimMessenger& m) { m.SetInChatList(u"bob@x", true); },
       {u"ann@x", u"bob@x", u"cy@x"}},
      {"a mark cleared",
       [](sim::SimMessenger& m) { m.SetInChatList(u"cy@x", false); },
       {u"ann@x", u"bob@x"}},
      {"a mark set again changes nothing",
       [](sim::SimMessenger& m) { m.SetInChatList(u"bob@x", true); },
       {u"ann@x", u"bob@x"}},
      {"a prepared session marked",
       [](sim::SimMessenger& m) { m.SetInChatList(u"new@x", true); },
       {u"ann@x", u"bob@x", u"new@x"}},
      {"a session added first in order, then marked",
       [](sim::SimMessenger& m) {
         // The new session sorts before all the others, so a kept order that only appended would
         // put it last. Adding it and marking it are two separate changes, and both have to reach
         // the list.
         m.AddBulkSession(u"aa@x", 1);
         m.SetInChatList(u"aa@x", true);
       },
       {u"aa@x", u"ann@x", u"bob@x", u"new@x"}},
      {"a session added unmarked",
       [](sim::SimMessenger& m) { m.AddBulkSession(u"zed@x", 1); },
       {u"aa@x", u"ann@x", u"bob@x", u"new@x"}},
      {"a marked session removed",
       [](sim::SimMessenger& m) { m.RemoveSession(u"bob@x"); },
       {u"aa@x", u"ann@x", u"new@x"}},
      {"listed bulk sessions built",
       [](sim::SimMessenger& m) { m.BuildListedSessions(2, 0); },
       {u"aa@x", u"ann@x", u"bulk-0@sim.local", u"bulk-1@sim.local", u"new@x"}},
  };
  // No fresh host is made between the steps, so a kept order that missed one change would show in
  // that step or a later one.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(M());
    // The messenger's own two ids are the fixed head of the answer in all the steps; only the
    // marked part after them varies.
    IdList expected{u"g@x", u"ann@x"};
    expected.insert(expected.end(), step.marked.begin(), step.marked.end());
    // Asked twice: the second answer comes from the kept order alone.
    for (int ask = 0; ask < 2; ++ask) {
      // The list has to be new for each ask, because AppendChatListIds adds to it; with a shared
      // one the second answer would follow the first and the comparison would fail.
      IdList listed;
      M().AppendChatListIds(listed);
      EXPECT_EQ(listed, expected);
    }
  }
  // A session deleted leaves the messenger's own list as well as the marked ones.
  M().DeleteSession(u"ann@x", 0, 0);
  IdList listed;
  M().AppendChatListIds(listed);
  // Before the deletion the answer had seven ids, ann@x among them twice. Both are gone now, which
  // leaves five.
  EXPECT_EQ(listed, (IdList{u"g@x", u"aa@x", u"bulk-0@sim.local", u"bulk-1@sim.local", u"new@x"}));
}

// The contact-request session and the channels under the posting restriction store their
// star inverted; the starred list reads it the same way.
constexpr const char* kInvertedStarsData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x"},
              {"jid": "ContactRequestSessionID"}],
  "sessions": [
    {"id": "ann@x", "starMark": 1},
    {"id": "plain@x", "group": true, "members": ["me@x"]},
    {"id": "news@x", "group": true, "postingRestricted": true, "members": ["me@x"]},
    {"id": "quiet@x", "group": true, "postingRestricted": true, "starMark": 1,
     "members": ["me@x"]},
    {"id": "ContactRequestSessionID", "starMark": 1}
  ]
})";

// The same fixture over a data set where the stored star and the shown one differ for some
// sessions.
class InvertedStarsTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kInvertedStarsData; }
};

// Loaded, ann@x with 1 is starred as usual, news@x with 0 is starred because it is restricted, and
// quiet@x and the contact requests with 1 are not.
TEST_F(InvertedStarsTest, TheStarredListReadsTheInvertedMarks) {
  sim::SimMessenger& m = host_->Messenger();
  IdList starred;
  m.GetStarredSessionIds(starred);
  EXPECT_EQ(starred, (IdList{u"ann@x", u"news@x"})) << "stored 0 on a restricted channel";
  // SetStarMark takes the value as it is stored, without inverting it: 0 stars the contact
  // requests, 1 takes the star from news@x, and 1 stars the ordinary group plain@x.
  m.SetStarMark(u"ContactRequestSessionID", 0);
  m.SetStarMark(u"news@x", 1);
  m.SetStarMark(u"plain@x", 1);
  m.GetStarredSessionIds(starred);
  // Id order compares character codes, so the capital C comes before the small a.
  EXPECT_EQ(starred, (IdList{u"ContactRequestSessionID", u"ann@x", u"plain@x"}));
}

// Two lookups differ on purpose of their callers: GetSessionById and the walk by index leave a
// prepared session out, while FindSession returns it. For an ordinary session both give the same
// object.
TEST_F(ChatStateTest, APreparedSessionIsFoundOnlyAsTheChatListFindsIt) {
  EXPECT_EQ(M().GetSessionById(u"new@x"), nullptr);
  ASSERT_NE(M().FindSession(u"new@x"), nullptr);
  EXPECT_EQ(M().FindSession(u"nobody@x"), nullptr);
  EXPECT_EQ(M().FindSession(u"ann@x"), M().GetSessionById(u"ann@x"));
  for (int i = 0; i < M().GetSessionCount(); ++i)
    EXPECT_NE(std::u16string(M().GetSessionAt(i)->GetSessionId()), u"new@x");
  // Its first message makes it one of the user's.
  SendMessageRequest request;
  // Sending is addressed by id, so it reaches a session that GetSessionById does not return yet.
  request.sessionId = u"new@x";
  request.bodyText = u"hello";
  SendMessageResult result;
  ASSERT_EQ(M().SendChatMessage(request, result), SendChat_Accepted);
  EXPECT_EQ(M().GetSessionById(u"new@x"), M().FindSession(u"new@x"));
  Pump();
}

TEST_F(ChatStateTest, TheEntryListKeepsTheTextTheModuleGaveIt) {
  ASSERT_EQ(M().GetListEntryCount(), 2);
  // The valid indexes are 0 and 1; one past the end and a negative index both give null instead of
  // reading outside the list.
  EXPECT_EQ(M().GetListEntryAt(2), nullptr);
  EXPECT_EQ(M().GetListEntryAt(-1), nullptr);
  IMessengerListEntry* flagged = M().GetListEntryAt(0);
  ASSERT_TRUE(flagged->IsFlagged());
  flagged->SetText(u"Mentions");
  // The text is set through the entry and read back by id, from the messenger and from the script,
  // so the three must share one stored text.
  EXPECT_EQ(M().ListEntryText(u"g@x"), u"Mentions");
  EXPECT_EQ(host_->Script().ListEntryText(u"g@x"), u"Mentions");
  // An entry that was never given a text answers with an empty one.
  EXPECT_EQ(M().ListEntryText(u"bob@x"), u"");
  EXPECT_EQ(Calls().back(), "SetListEntryText(g@x,Mentions)");
}

TEST_F(ChatStateTest, SessionWritesAndPassThroughsAreLoggedWithTheirArguments) {
  IMessengerSession* ann = M().GetSessionById(u"ann@x");
  ann->SetActiveTime(123456);
  ann->SetSessionValue(4);
  ann->ClearUnreadState();
  M().SetValuePair(7, 8);
  // Index 0 is a1, though the data set lists a3 first, because messages are held in time order.
  // The log line below names a1 for that reason.
  ann->GetMessageAt(0)->SetFlag(1);
  // Five writes give five lines in call order. A line begins with the session's id only when the
  // call was made on a session or its message; SetValuePair has none.
  const std::vector<std::string> tail(Calls().end() - 5, Calls().end());
  EXPECT_EQ(tail, (std::vector<std::string>{"SetActiveTime(ann@x,123456)",
                                            "SetSessionValue(ann@x,4)", "ClearUnreadState(ann@x)",
                                            "SetValuePair(7,8)", "SetFlag(ann@x,a1,1)"}));
  EXPECT_EQ(M().ValuePairs(), (std::vector<std::pair<int, int>>{{7, 8}}));
  // ClearUnreadState did more than write a log line: ann@x was loaded with two unread messages.
  EXPECT_EQ(ann->GetUnreadCount(), 0);
}

TEST_F(ChatStateTest, UnreadCountsFollowArrivalAndReadingInServerTimeOrder) {
  IMessengerSession* ann = M().GetSessionById(u"ann@x");
  ASSERT_EQ(ann->GetMessageCount(), 3);
  EXPECT_EQ(std::u16string(ann->GetMessageAt(0)->GetMessageId()), u"a1");
  EXPECT_EQ(std::u16string(ann->GetLastMessage()->GetMessageId()), u"a3");
  // a1 and a3 are marked as not read. a2 is the user's own message without a read mark and does
  // not count.
  EXPECT_EQ(ann->GetUnreadCount(), 2);

  ann->GetMessageById(u"a1")->SetRead();
  ann->GetMessageById(u"a1")->SetRead();  // once read stays read: counted once
  EXPECT_EQ(ann->GetUnreadCount(), 1);
  host_->Script().DeliverMessage(u"ann@x", u"one more");
  host_->Script().DeliverMessage(u"ann@x", u"and another");
  Pump();
  // One was left after a1 was read, and the two arrivals make three. The count is checked only
  // after the pump.
  EXPECT_EQ(ann->GetUnreadCount(), 3);
  EXPECT_EQ(std::u16string(ann->GetLastMessage()->GetBody()), u"and another");
  EXPECT_TRUE(ann->MarkAllRead());
  EXPECT_EQ(ann->GetUnreadCount(), 0);
  // The count and the messages' own state must agree, so a counter simply set to 0 would not be
  // enough.
  for (int i = 0; i < ann->GetMessageCount(); ++i)
    EXPECT_FALSE(ann->GetMessageAt(i)->HasUnreadState());
  EXPECT_EQ(Calls().back(), "MarkAllRead(ann@x)");
  Pump();
}

TEST_F(ChatStateTest, BulkSessionsAndMessagesArePlainReadSessionsOfNewBuddies) {
  const int before = M().GetSessionCount();
  // The numbering goes on from one call to the next: the first makes bulk-0 to bulk-2 with four
  // messages each, the second bulk-3 and bulk-4. Without the second argument the sessions get no
  // messages.
  host_->Script().BuildSessions(3, 4);
  host_->Script().BuildSessions(2);
  EXPECT_EQ(M().GetSessionCount(), before + 5);
  for (const char16_t* jid : {u"bulk-0@sim.local", u"bulk-2@sim.local", u"bulk-4@sim.local"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(jid));
    ASSERT_NE(M().GetBuddyWithJid(jid, 0, 0), nullptr);
    IMessengerSession* session = M().GetSessionById(jid);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->GetPeerBuddy(), M().GetBuddyWithJid(jid, 0, 0));
    EXPECT_EQ(session->GetUnreadCount(), 0);
  }
  IMessengerSession* first = M().GetSessionById(u"bulk-0@sim.local");
  ASSERT_EQ(first->GetMessageCount(), 4);
  // The senders alternate, beginning with the other side: message 0 is the buddy's, message 1 the
  // user's.
  EXPECT_EQ(std::u16string(first->GetMessageAt(0)->GetSenderId()), u"bulk-0@sim.local");
  EXPECT_EQ(std::u16string(first->GetMessageAt(1)->GetSenderId()), u"me@x");
  EXPECT_EQ(M().GetSessionById(u"bulk-4@sim.local")->GetMessageCount(), 0);

  EXPECT_TRUE(host_->Script().BuildMessages(u"g@x", 50));
  EXPECT_FALSE(host_->Script().BuildMessages(u"nobody@x", 5));
  IMessengerSession* group = M().GetSessionById(u"g@x");
  // Fatal, because the loop and the fixed index 17 below need the messages to be there.
  ASSERT_EQ(group->GetMessageCount(), 50);
  for (int i = 1; i < group->GetMessageCount(); ++i)
    ASSERT_LT(group->GetMessageAt(i - 1)->GetServerTime(), group->GetMessageAt(i)->GetServerTime());
  EXPECT_EQ(std::u16string(group->GetMessageAt(0)->GetSenderId()), u"ann@x");
  // Finding a message by id must lead to the same object as its index does, also in the middle of
  // a bulk.
  EXPECT_EQ(group->GetMessageById(group->GetMessageAt(17)->GetMessageId()),
            group->GetMessageAt(17));
  EXPECT_EQ(Pump(), 0u) << "no sink hears of the bulk";
}

TEST_F(ChatStateTest, TheServerClockRunsAheadByTheOffsetUntilTheHostGoes) {
  host_->Script().SetServerClockOffset(90 * 1000000LL);
  // The comparison is exact, so it relies on the clock not moving between the two reads.
  EXPECT_EQ(Vrel::Time::MM_Svr_Now() - Vrel::Time::Now(), 90 * 1000000LL);
  host_->Uninstall();
  // host_ is null from here on, so nothing after this may go through M().
  host_.reset();
  EXPECT_EQ(Vrel::Time::MM_Svr_Now(), Vrel::Time::Now());
}

}  // namespace
