// The script's changes to messages already listed, as the server makes them: another device
// edits a message, deletes one, a buddy answers one in its thread, a member pins or unpins
// one, or the files of a time range become outdated. Each raises the sink calls the sink
// table names for it, on the next pump and never inside the request, and the data changes
// with that pump; an edit of a message or session the sim does not have raises nothing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/MessengerRecords.h"
#include "host/ThreadDataUI.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "MessengerTestSupport.h"
#include "win32/Utf.h"

namespace {

constexpr const char* kChangeStepsData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "a-1", "sender": "ann@x", "body": "see @Ann, bold", "time": 1000000,
     "mentions": [{"jid": "ann@x", "start": 4, "end": 8, "type": 1}],
     "styleRanges": {"1": [{"start": 10, "end": 14}]}},
    {"session": "ann@x", "id": "a-2", "sender": "ann@x", "body": "two", "time": 2000000},
    {"session": "ann@x", "id": "a-3", "sender": "ann@x", "body": "root", "time": 3000000},
    {"session": "ann@x", "id": "r-1", "sender": "me@x", "body": "listed reply", "time": 3100000,
     "thread": "a-3", "threadReply": true},
    {"session": "ann@x", "id": "c-1", "sender": "ann@x", "body": "comment", "time": 3200000,
     "thread": "a-3"},
    {"session": "ann@x", "id": "a-4", "sender": "ann@x", "body": "short thread", "time": 4000000,
     "mentions": [{"jid": "ann@x", "start": 0, "end": 5, "type": 1}]},
    {"session": "ann@x", "id": "r-4", "sender": "me@x", "body": "only reply", "time": 4100000,
     "thread": "a-4", "threadReply": true}
  ],
  "pins": {"starred": [{"session": "ann@x", "msg": "a-3"}]}
})";

// The thread-data service's reports, with what their values name.
class ThreadStateRecorder : public ns_kavo_messager::ThreadDataUI {
 public:
  std::vector<std::u16string> states;  // "session/thread" of each changed thread
  int OnThreadStateChanged(INT_PTR value, INT_PTR state) override {
    states.push_back(pt::WideString(reinterpret_cast<const WCHAR*>(value)) + u"/" +
                     pt::WideString(reinterpret_cast<const WCHAR*>(state)));
    return 0;
  }
};

// The messenger sink's reports these steps raise beyond the recording sink's, with their
// values.
class ChangeStepsSink : public simtest::RecordingSink {
 public:
  std::vector<std::u16string> heard;
  int OnMessageUpdated(const WCHAR* s, const WCHAR* m, int result) override {
    heard.push_back(u"updated " + pt::WideString(s) + u"/" + pt::WideString(m) + u" " +
                    pt::Utf8ToUtf16(std::to_string(result)));
    return 0;
  }
  int OnMessagePinned(const ns_kavo_messager::PinEventRecord& event) override {
    return Pin(u"pinned ", event);
  }
  int OnMessageUnpinned(const ns_kavo_messager::PinEventRecord& event) override {
    return Pin(u"unpinned ", event);
  }
  int OnFilesOutdated(const ns_kavo_messager::IdList& ids, int from, int to) override {
    std::u16string line = u"outdated";
    for (const std::u16string& id : ids) line += u" " + id;
    heard.push_back(line + u" " +
                    pt::Utf8ToUtf16(std::to_string(from) + ".." + std::to_string(to)));
    return 0;
  }

 private:
  int Pin(const std::u16string& what, const ns_kavo_messager::PinEventRecord& event) {
    const std::u16string time = event.pinned.empty()
                                    ? u"none"
                                    : pt::Utf8ToUtf16(std::to_string(event.pinned[0].serverTime));
    heard.push_back(what + event.sessionId + u" by " + event.actorJid + u" at " + time);
    return 0;
  }
};

class MessageChangeStepsTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kChangeStepsData; }
  void SetUp() override {
    simtest::MessengerTest::SetUp();
    if (HasFatalFailure()) return;
    messenger->SetUISink(&steps);
    host_->Messenger().Threads().SetUICallback(&threads);
  }
  void TearDown() override {
    host_->Messenger().Threads().SetUICallback(nullptr);
    simtest::MessengerTest::TearDown();
  }
  ChangeStepsSink steps;
  ThreadStateRecorder threads;
  ns_kavo_messager::IMessengerSession* Ann() { return messenger->GetSessionById(u"ann@x"); }
  ns_kavo_messager::IMessengerMessage* Message(const char16_t* id) {
    return Ann()->GetMessageById(id);
  }
};

TEST_F(MessageChangeStepsTest, AnEditReplacesTextMentionsAndStylesWithTheServersReport) {
  sim::SimHost::ClearSinkCalls();
  host_->Script().EditMessage(u"ann@x", u"a-1", u"plain now");
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "nothing inside the request";
  EXPECT_EQ(u"see @Ann, bold", pt::WideString(Message(u"a-1")->GetBody()));
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.EditMessage"), sim::SimHost::SinkCalls());
  ns_kavo_messager::IMessengerMessage* edited = Message(u"a-1");
  EXPECT_EQ(u"plain now", pt::WideString(edited->GetBody()));
  ns_kavo_messager::MentionList mentions;
  edited->GetMentions(mentions);
  EXPECT_TRUE(mentions.empty());
  ns_kavo_messager::StyleRangeMap styles;
  edited->GetStyleRanges(styles);
  EXPECT_TRUE(styles.empty()) << "the old text's ranges would mark the new text";
  EXPECT_GT(edited->GetAuxTime(), 0) << "the message carries the time of its edit";
}

TEST_F(MessageChangeStepsTest, ADeletionIsHeardWhileTheMessageIsThereAndDropsItOnThatPump) {
  sim::SimHost::ClearSinkCalls();
  host_->Script().DeleteMessage(u"ann@x", u"a-2");
  EXPECT_NE(Message(u"a-2"), nullptr) << "nothing inside the request";
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.DeleteMessage"), sim::SimHost::SinkCalls());
  EXPECT_EQ(Message(u"a-2"), nullptr);
  EXPECT_NE(Message(u"a-1"), nullptr);
}

TEST_F(MessageChangeStepsTest, AReplyCountsOnItsParentWithTheArrival) {
  const int before = Message(u"a-3")->GetCommentCount();
  sim::SimHost::ClearSinkCalls();
  const std::u16string reply =
      host_->Script().DeliverThreadReply(u"ann@x", u"ann@x", u"a-3", u"re");
  ASSERT_FALSE(reply.empty());
  EXPECT_EQ(Message(u"a-3")->GetCommentCount(), before) << "nothing inside the request";
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.DeliverThreadReply"), sim::SimHost::SinkCalls());
  EXPECT_EQ(Message(u"a-3")->GetCommentCount(), before + 1);
  EXPECT_TRUE(Message(u"a-3")->IsThreadRoot());
  // The reply's record is settled, then its thread's replies changed: session and root.
  EXPECT_EQ(steps.heard, (std::vector<std::u16string>{u"updated ann@x/" + reply + u" 0"}));
  EXPECT_EQ(threads.states, (std::vector<std::u16string>{u"ann@x/a-3"}));
}

// What a deletion leaves: a reply or comment leaves its thread and its root's count, a root
// with replies stays as its thread's placeholder, and a root whose last reply went is an
// ordinary message again. Rows run in order on the same data.
TEST_F(MessageChangeStepsTest, ADeletionInAThreadKeepsOnlyARootThatStillHasReplies) {
  struct Row {
    const char* name;
    const char16_t* deleted;
    bool kept;
    const char16_t* root;  // whose count the row checks; null: none
    int rootCount;
    const char16_t* firstLeft;  // the root's comment that is its thread's first now; null: none
  };
  const Row rows[] = {
      {.name = "a root with replies",
       .deleted = u"a-3",
       .kept = true,
       .root = u"a-3",
       .rootCount = 2,
       .firstLeft = nullptr},
      {.name = "its listed reply",
       .deleted = u"r-1",
       .kept = false,
       .root = u"a-3",
       .rootCount = 1,
       .firstLeft = u"c-1"},
      {.name = "its comment",
       .deleted = u"c-1",
       .kept = false,
       .root = u"a-3",
       .rootCount = 0,
       .firstLeft = nullptr},
      {.name = "the only reply of another root",
       .deleted = u"r-4",
       .kept = false,
       .root = u"a-4",
       .rootCount = 0,
       .firstLeft = nullptr},
      {.name = "that root, without replies now",
       .deleted = u"a-4",
       .kept = false,
       .root = nullptr,
       .rootCount = 0,
       .firstLeft = nullptr},
  };
  sim::SimThreadDataService& threadData = host_->Messenger().Threads();
  ASSERT_TRUE(threadData.HasCommentsBefore(u"ann@x", u"a-3", u"c-1"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimHost::ClearSinkCalls();
    host_->Script().DeleteMessage(u"ann@x", row.deleted);
    EXPECT_NE(Message(row.deleted), nullptr) << "nothing inside the request";
    Pump();
    EXPECT_EQ(sim::SinkOpsFor("messenger.DeleteMessage"), sim::SimHost::SinkCalls());
    EXPECT_EQ(Message(row.deleted) != nullptr, row.kept);
    if (row.root) {
      EXPECT_EQ(Message(row.root)->GetCommentCount(), row.rootCount);
    }
    if (row.firstLeft) {
      EXPECT_FALSE(threadData.HasCommentsBefore(u"ann@x", row.root, row.firstLeft));
    }
  }
  // The kept root is still its thread's root, withdrawn, without its text and its star.
  ns_kavo_messager::IMessengerMessage* root = Message(u"a-3");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsThreadRoot());
  EXPECT_TRUE(root->IsWithdrawn());
  EXPECT_EQ(u"", pt::WideString(root->GetBody()));
  EXPECT_FALSE(host_->Messenger().IsMessageStarred(u"ann@x", root->GetServerTime()));
  EXPECT_EQ(nullptr, threadData.HasLocalMessage(u"ann@x", u"c-1")) << "the comment is gone";
}

// A member's pin and unpin reach the sink with the message's server time; the session's
// pinned message follows, and unpinning another message leaves the pin alone.
TEST_F(MessageChangeStepsTest, PinsAndUnpinsChangeThePinnedMessageWithTheirReport) {
  const std::u16string a1Time = pt::Utf8ToUtf16(std::to_string(Message(u"a-1")->GetServerTime()));
  struct Row {
    const char* name;
    bool pin;
    const char16_t* message;
    const char* request;
    const char16_t* pinnedAfter;
    const char16_t* pinnerAfter;
  };
  const Row rows[] = {
      {.name = "a pin",
       .pin = true,
       .message = u"a-1",
       .request = "messenger.PinMessage",
       .pinnedAfter = u"a-1",
       .pinnerAfter = u"ann@x"},
      {.name = "an unpin of another message",
       .pin = false,
       .message = u"a-2",
       .request = "messenger.UnpinMessage",
       .pinnedAfter = u"a-1",
       .pinnerAfter = u"ann@x"},
      {.name = "the pinned message's unpin",
       .pin = false,
       .message = u"a-1",
       .request = "messenger.UnpinMessage",
       .pinnedAfter = u"",
       .pinnerAfter = u""},
  };
  auto* session = dynamic_cast<sim::SimSession*>(Ann());
  ASSERT_NE(session, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimHost::ClearSinkCalls();
    steps.heard.clear();
    const bool taken = row.pin ? host_->Script().PinMessage(u"ann@x", u"ann@x", row.message)
                               : host_->Script().UnpinMessage(u"ann@x", u"ann@x", row.message, 0);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "nothing inside the request";
    Pump();
    EXPECT_EQ(sim::SinkOpsFor(row.request), sim::SimHost::SinkCalls());
    ASSERT_EQ(steps.heard.size(), 1u);
    if (std::u16string(row.message) == u"a-1") {
      EXPECT_EQ(steps.heard[0], (row.pin ? u"pinned" : u"unpinned") +
                                    std::u16string(u" ann@x by ann@x at ") + a1Time);
    }
    EXPECT_EQ(pt::WideString(Ann()->GetPinnedMessageId()), row.pinnedAfter);
    EXPECT_EQ(session->pinner, row.pinnerAfter);
  }
  sim::SimHost::ClearSinkCalls();
  EXPECT_FALSE(host_->Script().PinMessage(u"ann@x", u"ann@x", u"no-such"));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "an unknown message raises nothing";
}

// Outdated files name every session of the request with the range as the server gives it,
// its extremes too.
TEST_F(MessageChangeStepsTest, OutdatedFilesReachTheSinkWithTheirSessionsAndRange) {
  struct Row {
    const char* name;
    int from;
    int to;
    const char16_t* heard;
  };
  const Row rows[] = {
      {"a range", 10, 20, u"outdated ann@x bob@x 10..20"},
      {"before 1970 to the latest time", INT_MIN, INT_MAX,
       u"outdated ann@x bob@x -2147483648..2147483647"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimHost::ClearSinkCalls();
    steps.heard.clear();
    host_->Script().FilesOutdated(row.from, row.to, {u"ann@x", u"bob@x"});
    EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "nothing inside the request";
    Pump();
    EXPECT_EQ(sim::SinkOpsFor("messenger.FilesOutdated"), sim::SimHost::SinkCalls());
    EXPECT_EQ(steps.heard, (std::vector<std::u16string>{row.heard}));
  }
}

TEST_F(MessageChangeStepsTest, AnEditOfWhatTheSimDoesNotHaveRaisesNothing) {
  struct Case {
    const char* name;
    const char16_t* session;
    const char16_t* message;
  };
  const Case cases[] = {
      {"an unknown message", u"ann@x", u"no-such"},
      {"an unknown session", u"bob@x", u"a-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimHost::ClearSinkCalls();
    host_->Script().EditMessage(c.session, c.message, u"x");
    Pump();
    EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  }
  EXPECT_EQ(u"see @Ann, bold", pt::WideString(Message(u"a-1")->GetBody()));
}

}  // namespace
