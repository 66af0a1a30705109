// What the simulated messenger tells of a new message in an open chat: whom it mentions, its
// place in its thread, and the thread time the thread-data service keeps for a thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "sim/DataSet.h"
#include "sim/SimHost.h"

namespace {

using ns_kavo_messager::IMessengerMessage;

constexpr const char* kArrivalsData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x"]}],
  "messages": [
    {"session": "g@x", "id": "to-me", "sender": "ann@x", "time": 100,
     "mentions": [{"jid": "me@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "g@x", "id": "to-all", "sender": "ann@x", "time": 200,
     "mentions": [{"jid": "g@x", "start": 0, "end": 3, "type": 2}]},
    {"session": "g@x", "id": "to-all-atall", "sender": "ann@x", "time": 300,
     "mentions": [{"jid": "g@x.atall", "start": 0, "end": 3, "type": 2}]},
    {"session": "g@x", "id": "group-not-everyone", "sender": "ann@x", "time": 400,
     "mentions": [{"jid": "g@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "g@x", "id": "to-ann", "sender": "me@x", "time": 500,
     "mentions": [{"jid": "ann@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "g@x", "id": "root", "sender": "ann@x", "time": 600, "threadTime": 4321},
    {"session": "g@x", "id": "reply", "sender": "ann@x", "time": 700, "thread": "root",
     "threadReply": true, "threadPosition": 7}
  ]
})";

std::unique_ptr<sim::SimHost> ArrivalsHost() {
  sim::DataSet data;
  std::string error;
  EXPECT_TRUE(data.LoadText(kArrivalsData, "arrivals data", &error)) << error;
  return std::make_unique<sim::SimHost>(std::move(data));
}

TEST(MessengerArrivalsTest, MentionsOfTheUserAndOfEveryoneComeFromTheMessagesMentions) {
  auto host = ArrivalsHost();
  ns_kavo_messager::IMessengerSession* group = host->Messenger().GetSessionById(u"g@x");
  ASSERT_NE(group, nullptr);
  struct Row {
    const WCHAR* id;
    bool me;
    bool all;
  };
  const Row rows[] = {{u"to-me", true, false},        {u"to-all", false, true},
                      {u"to-all-atall", false, true}, {u"group-not-everyone", false, false},
                      {u"to-ann", false, false},      {u"root", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.id, row.id + std::char_traits<char16_t>::length(row.id)));
    IMessengerMessage* message = group->GetMessageById(row.id);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MentionsMe(), row.me);
    EXPECT_EQ(message->MentionsAll(), row.all);
  }
}

TEST(MessengerArrivalsTest, AThreadReplyKnowsItsPlaceAndTheServiceItsThreadsTime) {
  auto host = ArrivalsHost();
  ns_kavo_messager::IMessengerSession* group = host->Messenger().GetSessionById(u"g@x");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetMessageById(u"reply")->HasThreadPosition(), 7);
  EXPECT_EQ(group->GetMessageById(u"root")->HasThreadPosition(), 0);
  ns_kavo_messager::IThreadDataService* threads = host->Messenger().GetThreadDataService();
  ASSERT_NE(threads, nullptr);
  EXPECT_EQ(threads->GetThreadTimeById(u"g@x", u"root"), 4321);
  EXPECT_EQ(threads->GetThreadTimeById(u"g@x", u"no-thread"), 0);
  EXPECT_EQ(threads->GetThreadTimeById(nullptr, u"root"), 0);
}

}  // namespace
