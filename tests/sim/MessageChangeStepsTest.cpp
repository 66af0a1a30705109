// The script's changes to messages already listed, as the server makes them: another device
// edits a message, deletes one, or a buddy answers one in its thread. Each raises the sink
// calls the sink table names for it, on the next pump and never inside the request, and the
// data changes with that pump; an edit of a message or session the sim does not have raises
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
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
    {"session": "ann@x", "id": "a-3", "sender": "ann@x", "body": "root", "time": 3000000}
  ]
})";

class MessageChangeStepsTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kChangeStepsData; }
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
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.DeliverThreadReply"), sim::SimHost::SinkCalls());
  EXPECT_EQ(Message(u"a-3")->GetCommentCount(), before + 1);
  EXPECT_TRUE(Message(u"a-3")->IsThreadRoot());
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
