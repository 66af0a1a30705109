// What a chat's message page reads of the backend: how far a session is read, its one draft
// with its time, the target of a link-preview update and the messages merged into one, the
// availability of a message's file, the messenger's file mode and the app cards this client
// cannot show; the data set's keys for them and their refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/IMessageTemplateMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "sim/DataSet.h"
#include "sim/ScriptFile.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"

namespace {

// Times are µs; the page reads the last read time in ms.
constexpr const char* kMessagePageData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [
    {"id": "ann@x", "draft": {"text": "half a thought", "secondText": "b", "time": 1700}},
    {"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x"]}
  ],
  "messages": [
    {"session": "ann@x", "id": "a-1", "sender": "ann@x", "body": "see x.org", "time": 1000000},
    {"session": "ann@x", "id": "a-2", "sender": "me@x", "body": "ok", "time": 2000000},
    {"session": "ann@x", "id": "a-3", "sender": "ann@x", "body": "", "time": 3000000,
     "kind": 16, "target": "a-1", "read": false},
    {"session": "ann@x", "id": "a-4", "sender": "ann@x", "body": "one", "time": 4000000,
     "merged": ["a-1", "a-2"], "read": false},
    {"session": "ann@x", "id": "a-5", "sender": "ann@x", "body": "", "time": 5000000,
     "kind": 10, "file": {"kind": 1, "name": "gone.pdf", "available": false}},
    {"session": "g@x", "id": "g-1", "sender": "ann@x", "body": "", "time": 1000000,
     "kind": 1, "file": {"kind": 1, "name": "p.png"}}
  ],
  "messenger": {"fileMode": 2}
})";

std::unique_ptr<sim::SimHost> MessagePageHost(const std::string& text) {
  sim::DataSet data;
  std::string error;
  EXPECT_TRUE(data.LoadText(text.c_str(), "page data", &error)) << error;
  return std::make_unique<sim::SimHost>(std::move(data));
}

}  // namespace

TEST(MessagePageData, TheDataSetReachesWhatThePageReads) {
  auto host = MessagePageHost(kMessagePageData);
  ns_kavo_messager::IKavoMessenger& m = host->Messenger();
  EXPECT_EQ(m.GetFileMode(), 2);
  ns_kavo_messager::IMessengerSession* ann = m.GetSessionById(u"ann@x");
  ASSERT_NE(ann, nullptr);

  ns_kavo_messager::IMessengerMessage* update = ann->GetMessageById(u"a-3");
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(std::u16string(update->GetTargetMessageId()), u"a-1");
  EXPECT_EQ(std::u16string(ann->GetMessageById(u"a-1")->GetTargetMessageId()), u"");
  ns_kavo_messager::IdList merged{u"stale"};
  ann->GetMessageById(u"a-4")->GetMergedMessageIds(merged);
  EXPECT_EQ(merged, (ns_kavo_messager::IdList{u"a-1", u"a-2"}));
  ann->GetMessageById(u"a-1")->GetMergedMessageIds(merged);
  EXPECT_TRUE(merged.empty());

  ASSERT_NE(ann->GetMessageById(u"a-5")->GetFile(0, 0), nullptr);
  EXPECT_FALSE(ann->GetMessageById(u"a-5")->GetFile(0, 0)->IsAvailable());
  ns_kavo_messager::IMessengerSession* group = m.GetSessionById(u"g@x");
  ASSERT_NE(group->GetMessageById(u"g-1")->GetFile(0, 0), nullptr);
  EXPECT_TRUE(group->GetMessageById(u"g-1")->GetFile(0, 0)->IsAvailable());
}

// The last read time follows the messages' read state: the message before the oldest
// unread one, every message when none is unread, nothing when the first is unread.
TEST(MessagePageData, TheLastReadTimeFollowsTheReadState) {
  auto host = MessagePageHost(kMessagePageData);
  ns_kavo_messager::IKavoMessenger& m = host->Messenger();
  ns_kavo_messager::IMessengerSession* ann = m.GetSessionById(u"ann@x");
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->GetLastReadTime(), 2000) << "a-3 is the oldest unread";

  ann->GetMessageById(u"a-3")->SetRead();
  EXPECT_EQ(ann->GetLastReadTime(), 3000) << "a-4 is still unread";
  ann->MarkAllRead();
  EXPECT_EQ(ann->GetLastReadTime(), 5000);

  // A session whose first message is unread, and an empty one.
  const std::string firstUnread = std::string(kMessagePageData)
                                      .replace(std::string(kMessagePageData).find("\"see x.org\""),
                                               11, "\"see x.org\", \"read\": false");
  auto second = MessagePageHost(firstUnread);
  EXPECT_EQ(second->Messenger().GetSessionById(u"ann@x")->GetLastReadTime(), 0);
}

// A read position the data set gives stays while single messages are read, moves to the
// newest message when the session is marked read, and is checked as the other times are.
TEST(MessagePageData, AGivenReadPositionMovesOnlyWhenTheSessionIsRead) {
  const std::string base(kMessagePageData);
  const std::string session = "{\"id\": \"ann@x\", ";
  const std::string given = std::string(base).replace(base.find(session), session.size(),
                                                      session + "\"lastReadTime\": 1500000, ");
  auto host = MessagePageHost(given);
  ns_kavo_messager::IMessengerSession* ann = host->Messenger().GetSessionById(u"ann@x");
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->GetLastReadTime(), 1500) << "the data set's, not the read state's 2000";
  ann->GetMessageById(u"a-3")->SetRead();
  EXPECT_EQ(ann->GetLastReadTime(), 1500);
  ann->MarkAllRead();
  EXPECT_EQ(ann->GetLastReadTime(), 5000);

  sim::DataSet data;
  std::string error;
  const std::string negative = std::string(given).replace(given.find("1500000"), 7, "-1");
  EXPECT_FALSE(data.LoadText(negative.c_str(), "page data", &error));
  EXPECT_NE(error.find("sessions[0].lastReadTime: must not be negative"), std::string::npos)
      << error;
}

// One draft per session: taking it, clearing it and only then reading its time keeps the
// time, as the page restores a draft; the writes are logged.
TEST(MessagePageData, TheDraftKeepsItsTimeApartFromItsContent) {
  auto host = MessagePageHost(kMessagePageData);
  sim::SimMessenger& m = host->Messenger();
  ns_kavo_messager::IMessengerSession* ann = m.GetSessionById(u"ann@x");
  ns_kavo_messager::ChatDraftRecord draft;
  ASSERT_TRUE(ann->GetDraft(draft));
  EXPECT_EQ(draft.text, u"half a thought");
  EXPECT_EQ(draft.secondText, u"b");
  EXPECT_EQ(draft.draftTime, 1700);

  ann->SetDraft(ns_kavo_messager::ChatDraftRecord());
  EXPECT_EQ(ann->GetDraftTime(), 1700);
  EXPECT_FALSE(ann->GetDraft(draft));
  EXPECT_EQ(draft.text, u"");
  ann->SetDraftTime(0);
  EXPECT_EQ(ann->GetDraftTime(), 0);

  ns_kavo_messager::ChatDraftRecord next;
  next.text = u"again";
  next.spans.resize(1);
  ann->SetDraft(next);
  ann->SetDraftTime(1800);
  ASSERT_TRUE(ann->GetDraft(draft));
  EXPECT_EQ(draft.text, u"again");
  EXPECT_EQ(draft.spans.size(), 1u);
  EXPECT_EQ(draft.draftTime, 1800);
  ns_kavo_messager::ChatDraftRecord other;
  EXPECT_FALSE(m.GetSessionById(u"g@x")->GetDraft(other)) << "each session keeps its own";

  const std::vector<std::string>& calls = m.Calls().Lines();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"SetDraft(ann@x,)", "SetDraftTime(ann@x,0)",
                                      "SetDraft(ann@x,again)", "SetDraftTime(ann@x,1800)"}));
}

TEST(MessagePageData, TheFileModeAndUnsupportedCardsAreScripted) {
  auto host = MessagePageHost(kMessagePageData);
  ns_kavo_messager::IMessageTemplateMgr* cards = host->App().GetAppTemplateService();
  ASSERT_NE(cards, nullptr);
  EXPECT_FALSE(cards->IsCardUnsupported(u"g@x", u"g-1"));

  sim::ScriptFile script;
  std::string error;
  ASSERT_TRUE(
      script.Parse("app.SetCardUnsupported \"g@x\" \"g-1\" 1\nmessenger.SetFileMode 0\n", &error))
      << error;
  EXPECT_EQ(script.Run(host->Script(), {}), 2u);
  EXPECT_TRUE(cards->IsCardUnsupported(u"g@x", u"g-1"));
  EXPECT_FALSE(cards->IsCardUnsupported(u"ann@x", u"g-1")) << "the card of that session only";
  EXPECT_FALSE(cards->IsCardUnsupported(nullptr, nullptr));
  EXPECT_EQ(host->Messenger().GetFileMode(), 0);

  host->Script().SetCardUnsupported(u"g@x", u"g-1", 0);
  EXPECT_FALSE(cards->IsCardUnsupported(u"g@x", u"g-1"));
}

TEST(MessagePageData, RefusedKeysNameTheirPlace) {
  struct Row {
    const char* name;
    std::string from;
    std::string to;
    const char* error;
  };
  const std::vector<Row> rows = {
      {"a target not held before", "\"target\": \"a-1\"", "\"target\": \"a-4\"",
       "messages[2].target: not an earlier message"},
      {"a merged message not held before", "\"merged\": [\"a-1\", \"a-2\"]",
       "\"merged\": [\"a-1\", \"g-1\"]", "messages[3].merged[1]: not an earlier message"},
      {"a draft time before the epoch", "\"time\": 1700", "\"time\": -1",
       "sessions[0].draft.time: must not be negative"},
      {"availability not a flag", "\"available\": false", "\"available\": 0",
       "messages[4].file.available: expected true or false"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text = kMessagePageData;
    const size_t at = text.find(row.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, row.from.size(), row.to);
    sim::DataSet data;
    std::string error;
    EXPECT_FALSE(data.LoadText(text.c_str(), "edited", &error));
    EXPECT_EQ(error, std::string("edited: ") + row.error);
  }
}
