// A session's kept unread counts (all, badge, priority, the mentions of the user and of
// everyone, the jump ids and the read position) against a walk over its messages, after
// each step of arrivals, reads, deletes, edits and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "tests/sim/MessengerTestSupport.h"

namespace {

// The user; a group with read and unread messages: a plain one, a mention of the user, one
// of everyone, and one that breaks through the mute.
constexpr const char* kKeptData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [
    {"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x"]}
  ],
  "messages": [
    {"session": "g@x", "id": "g-1", "sender": "ann@x", "body": "old", "time": 1000000},
    {"session": "g@x", "id": "g-2", "sender": "ann@x", "body": "plain", "time": 2000000,
     "read": false},
    {"session": "g@x", "id": "g-3", "sender": "ann@x", "body": "@Me", "time": 3000000,
     "read": false, "mentions": [{"jid": "me@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "g@x", "id": "g-4", "sender": "ann@x", "body": "@all", "time": 4000000,
     "read": false, "mentions": [{"jid": "g@x", "start": 0, "end": 4, "type": 2}]},
    {"session": "g@x", "id": "g-5", "sender": "ann@x", "body": "urgent", "time": 5000000,
     "read": false, "overridesMute": true}
  ]
})";

std::u16string Lower(std::u16string text) {
  for (char16_t& c : text)
    if (c < 128) c = static_cast<char16_t>(std::tolower(static_cast<int>(c)));
  return text;
}

// What a session should answer, counted from its messages one by one.
struct Walked {
  int unread = 0;
  int priority = 0;
  int badge = 0;
  bool atMe = false;
  bool atAll = false;
  ns_kavo_messager::IdList jumpIds;
  LONGLONG lastReadMs = 0;
};

Walked Walk(const sim::SimSession& session, bool dotOnly) {
  Walked w;
  const std::u16string self = Lower(session.SelfJid());
  const std::u16string id = session.GetSessionId();
  bool readSoFar = true;
  for (const auto& message : session.Messages()) {
    const bool unread = message->HasUnreadState();
    if (unread) readSoFar = false;
    if (readSoFar) w.lastReadMs = message->GetServerTime() / 1000;
    if (!unread) continue;
    ++w.unread;
    ns_kavo_messager::MentionList mentions;
    message->GetMentions(mentions);
    bool me = false;
    bool all = false;
    bool everyone = false;
    for (const auto& mention : mentions) {
      me = me || (!self.empty() && Lower(mention.jid) == self);
      all = all || mention.jid == id || mention.jid == id + u".atall";
      everyone = everyone || (mention.type == 2 && Lower(mention.jid) == Lower(id));
    }
    if (me || message->OverridesMute()) ++w.priority;
    w.atMe = w.atMe || me;
    w.atAll = w.atAll || all;
    if (me || everyone) w.jumpIds.push_back(message->GetMessageId());
  }
  w.badge = dotOnly ? 0 : std::max(w.unread - w.priority, 0);
  return w;
}

class UnreadCountsKeptTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kKeptData; }
  sim::SimSession& Group() {
    return *static_cast<sim::SimSession*>(host_->Messenger().GetSessionById(u"g@x"));
  }
  sim::SimMessage& Message(const char16_t* id) { return *Group().Find(id); }
  void ExpectKeptEqualsWalk() {
    sim::SimSession& g = Group();
    const Walked w = Walk(g, g.unreadDotOnly);
    EXPECT_EQ(g.GetUnreadCount(), w.unread);
    EXPECT_EQ(g.GetPriorityUnreadCount(), w.priority);
    EXPECT_EQ(g.GetUnreadBadgeCount(), w.badge);
    EXPECT_EQ(g.HasUnreadAtMe(), w.atMe);
    EXPECT_EQ(g.HasUnreadAtAll(), w.atAll);
    ns_kavo_messager::IdList jumps;
    EXPECT_EQ(g.GetJumpMessageIds(jumps), !w.jumpIds.empty());
    EXPECT_EQ(jumps, w.jumpIds);
    EXPECT_EQ(g.GetLastReadTime(), w.lastReadMs);
  }
};

TEST_F(UnreadCountsKeptTest, EachStepLeavesTheCountsAWalkGives) {
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  auto arrive = [this](const char16_t* mentioned) {
    if (mentioned) host_->Script().DeliverMention(u"g@x", u"ann@x", mentioned, u"hey");
    else host_->Script().DeliverSessionMessage(u"g@x", u"ann@x", u"hey");
    Pump();
  };
  const Step steps[] = {
      {"the data set", [] {}},
      {"a plain arrival", [&] { arrive(nullptr); }},
      {"a mention of the user arrives", [&] { arrive(u"me@x"); }},
      {"a mention of everyone arrives", [&] { arrive(u"g@x"); }},
      {"the plain unread message read", [&] { Message(u"g-2").SetRead(); }},
      {"the user's mention read", [&] { Message(u"g-3").SetRead(); }},
      {"the message read again", [&] { Message(u"g-3").SetRead(); }},
      {"an unread mention of everyone deleted",
       [&] {
         host_->Script().DeleteMessage(u"g@x", u"g-4");
         Pump();
       }},
      {"a read message deleted",
       [&] {
         host_->Script().DeleteMessage(u"g@x", u"g-1");
         Pump();
       }},
      {"an unread message's mentions edited to the user, in another case",
       [&] {
         Message(u"g-5").Edit().mentions = {{u"ME@x", 0, 1, 1}};
         Group().OnMentionsChanged(Message(u"g-5"));
       }},
      {"an older message arrives unread behind the read ones",
       [&] {
         auto older = std::make_unique<sim::SimMessage>();
         older->id = u"g-0";
         older->senderJid = u"ann@x";
         older->time = older->serverTime = 500000;
         older->Edit().mentions = {{u"me@x", 0, 1, 1}};
         older->SetUnread(true);
         Group().Append(std::move(older));
       }},
      {"the user's JID changes", [&] { Group().SetSelfJid(u"ann@x"); }},
      {"the JID back", [&] { Group().SetSelfJid(u"me@x"); }},
      {"unread from the third message on",
       [&] { ASSERT_TRUE(Group().MarkUnreadFromMessage(Group().Messages()[2]->id.c_str())); }},
      {"muted: only a dot", [&] { Group().unreadDotOnly = true; }},
      {"the session read", [&] { Group().MarkAllRead(); }},
      {"unread again from the first message",
       [&] { ASSERT_TRUE(Group().MarkUnreadFromMessage(Group().Messages()[0]->id.c_str())); }},
      {"every unread state cleared", [&] { Group().ClearUnreadState(); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    ExpectKeptEqualsWalk();
  }
}

TEST_F(UnreadCountsKeptTest, TheDataSetsMessagesCountAsTheyStand) {
  sim::SimSession& g = Group();
  EXPECT_EQ(g.GetUnreadCount(), 4);
  EXPECT_EQ(g.GetPriorityUnreadCount(), 2) << "the mention of the user and the override";
  EXPECT_EQ(g.GetUnreadBadgeCount(), 2);
  EXPECT_TRUE(g.HasUnreadAtMe());
  EXPECT_TRUE(g.HasUnreadAtAll());
  ns_kavo_messager::IdList jumps;
  ASSERT_TRUE(g.GetJumpMessageIds(jumps));
  EXPECT_EQ(jumps, (ns_kavo_messager::IdList{u"g-3", u"g-4"}));
  EXPECT_EQ(g.GetLastReadTime(), 1000) << "g-1 is read, g-2 the first unread";
}

}  // namespace
