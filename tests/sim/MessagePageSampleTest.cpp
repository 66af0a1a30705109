// What a chat's message page reads of the sample: alex's chat and the design team's hold a
// message of every kind the page tells apart, the design team's oldest messages are the
// server's only, and alex's page still ends with its pictures and its three texts. Also the
// bulk sessions of the benchmarks and the thread-data service's pages over both stores where
// the two meet at one time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "host/ThreadDataUI.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::tagMsgLoadParam;
using ns_kavo_messager::tagMsgLoadResult;

constexpr char16_t kPageAlex[] = u"alex@sim.local";
constexpr char16_t kPageDesign[] = u"design-team@groups.sim.local";

std::string PageIds(const tagMsgLoadResult& result) {
  std::string line;
  for (const auto& entry : result.Messages)
    line += (line.empty() ? "" : " ") + pt::Utf16ToUtf8(entry.MessageId.View());
  return line;
}

tagMsgLoadParam PageQuery(const char16_t* session, const char16_t* anchor, UINT count) {
  tagMsgLoadParam query;
  query.SessionId = session;
  query.AnchorMsgId = anchor;
  query.Count = count;
  query.Direction = 1;
  return query;
}

// Counts the fetched pages the service reports.
class PageSyncCounter : public ns_kavo_messager::ThreadDataUI {
 public:
  int OnThreadsSynced(INT_PTR, INT_PTR) override {
    ++pages;
    return 0;
  }
  int pages = 0;
};

class MessagePageSampleTest : public SimHostTest {
 protected:
  ns_kavo_messager::IMessengerSession* Session(const char16_t* id) {
    return host_->Messenger().GetSessionById(id);
  }
  ns_kavo_messager::IMessengerMessage* Message(const char16_t* session, const char16_t* id) {
    ns_kavo_messager::IMessengerSession* s = Session(session);
    return s ? s->GetMessageById(id) : nullptr;
  }
  sim::SimThreadDataService& Threads() { return host_->Messenger().Threads(); }
};

}  // namespace

TEST_F(MessagePageSampleTest, TheTwoChatsHoldEveryKindThePageTellsApart) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* id;
    int type;
  };
  const Row rows[] = {
      {"a member added", kPageDesign, u"dt-n20", 20},
      {"a member removed", kPageDesign, u"dt-n21", 21},
      {"renamed", kPageDesign, u"dt-n22", 22},
      {"left", kPageDesign, u"dt-n23", 23},
      {"joined", kPageDesign, u"dt-n24", 24},
      {"an admin", kPageDesign, u"dt-n25", 25},
      {"posting rules", kPageDesign, u"dt-n26", 26},
      {"a pin", kPageDesign, u"dt-n27", 27},
      {"a pending contact request", kPageDesign, u"dt-n28", 28},
      {"one member notice", kPageDesign, u"dt-70", 70},
      {"two member notices", kPageDesign, u"dt-71", 71},
      {"a link preview's update", kPageDesign, u"dt-preview", 16},
      {"a bot card", kPageDesign, u"dt-bot", 11},
      {"an app card", kPageDesign, u"dt-card", 14},
      {"a code snippet", kPageDesign, u"dt-code", 13},
      {"a voice message", kPageDesign, u"dt-voice", 2},
      {"a file", kPageDesign, u"dt-file", 10},
      {"a file kept elsewhere", kPageDesign, u"dt-drive", 15},
      {"a call", kPageDesign, u"call-50", 50},
      {"a call, 51", kPageDesign, u"call-51", 51},
      {"a missed call", kPageDesign, u"call-52", 52},
      {"a call, 53", kPageDesign, u"call-53", 53},
      {"a call, 54", kPageDesign, u"call-54", 54},
      {"a call, 55", kPageDesign, u"call-55", 55},
      {"a voice note", kPageDesign, u"voice-1", 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ns_kavo_messager::IMessengerMessage* message = Message(row.session, row.id);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetMessageType(), row.type);
    EXPECT_TRUE(message->IsUsable());
  }

  // The update names its target, a text of the same chat.
  EXPECT_EQ(std::u16string(Message(kPageDesign, u"dt-preview")->GetTargetMessageId()), u"dt-link");
  EXPECT_NE(Message(kPageDesign, u"dt-link"), nullptr);
  // The user's own message whose sending failed, and one this client cannot show.
  ns_kavo_messager::IMessengerMessage* failed = Message(kPageDesign, u"dt-failed");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->GetSendState(), 4);
  EXPECT_EQ(std::u16string(failed->GetSenderId()), host_->Data().User().jid);
  EXPECT_FALSE(Message(kPageDesign, u"dt-unusable")->IsUsable());
  // A reply in the chat with its root; the root's comments stay in its thread.
  ns_kavo_messager::IMessengerMessage* reply = Message(kPageDesign, u"dt-reply");
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->IsThreadReply());
  EXPECT_EQ(std::u16string(reply->GetThreadId()), u"m-4");
  EXPECT_TRUE(Message(kPageDesign, u"m-4")->IsThreadRoot());
  EXPECT_EQ(Message(kPageDesign, u"m-4")->GetCommentCount(), 3)
      << "the reply and the two comments that name the root";
  EXPECT_EQ(reply->GetCommentCount(), 0);
  ns_kavo_messager::IMessengerMessage* comment = Message(kPageDesign, u"m-6");
  ASSERT_NE(comment, nullptr) << "a comment, found by id";
  EXPECT_EQ(std::u16string(comment->GetThreadId()), u"m-4");
  // The file the server no longer keeps, and the one it does.
  ns_kavo_messager::IMessengerMessageFile* gone = Message(kPageDesign, u"dt-drive")->GetFile(0, 0);
  ASSERT_NE(gone, nullptr);
  EXPECT_FALSE(gone->IsAvailable());
  ns_kavo_messager::IMessengerMessageFile* kept = Message(kPageDesign, u"dt-file")->GetFile(0, 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->IsAvailable());
}

TEST_F(MessagePageSampleTest, AlexsChatStillEndsWithItsPicturesAndItsThreeTexts) {
  ns_kavo_messager::IMessengerSession* alex = Session(kPageAlex);
  ASSERT_NE(alex, nullptr);
  std::vector<std::u16string> ids;
  for (int i = 0; i < alex->GetMessageCount(); ++i)
    ids.push_back(alex->GetMessageAt(i)->GetMessageId());
  const std::vector<std::u16string> tail = {u"img-1", u"img-2", u"img-3", u"img-4",
                                            u"img-5", u"m-1",   u"m-2",   u"m-3"};
  ASSERT_GE(ids.size(), tail.size());
  EXPECT_EQ(
      std::vector<std::u16string>(ids.end() - static_cast<std::ptrdiff_t>(tail.size()), ids.end()),
      tail);
  EXPECT_EQ(alex->GetUnreadCount(), 1);
  // The newest page is local whole: nothing of alex's chat waits on the server.
  tagMsgLoadResult page;
  ASSERT_TRUE(Threads().LoadMessages(PageQuery(kPageAlex, u"", 20), page));
  EXPECT_TRUE(page.IsComplete());
  EXPECT_EQ(page.Messages.size(), ids.size());
}

TEST_F(MessagePageSampleTest, TheDesignTeamsOldestMessagesComeFromTheServer) {
  ns_kavo_messager::IMessengerSession* design = Session(kPageDesign);
  ASSERT_NE(design, nullptr);
  for (const char16_t* id : {u"dt-s1", u"dt-s2", u"dt-s3"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    EXPECT_EQ(design->GetMessageById(id), nullptr);
    EXPECT_TRUE(Threads().IsOnServer(id));
  }
  tagMsgLoadResult newest;
  ASSERT_TRUE(Threads().LoadMessages(PageQuery(kPageDesign, u"", 20), newest));
  EXPECT_TRUE(newest.IsComplete()) << "the first page is the local store's";
  ASSERT_EQ(newest.Messages.size(), 20u);

  // The page older than the oldest local message reaches the server's store.
  const std::u16string oldest = pt::WideString(design->GetMessageAt(0)->GetMessageId());
  EXPECT_EQ(oldest, u"dt-n20");
  // The fetched page goes to the callback registered when it was asked.
  PageSyncCounter synced;
  Threads().SetUICallback(&synced);
  tagMsgLoadResult older;
  ASSERT_TRUE(Threads().LoadMessages(PageQuery(kPageDesign, oldest.c_str(), 21), older));
  EXPECT_EQ(PageIds(older), "dt-n20");
  EXPECT_EQ(older.Flags & tagMsgLoadResult::kFlagSyncFromFirst,
            tagMsgLoadResult::kFlagSyncFromFirst);
  EXPECT_EQ(pt::Utf16ToUtf8(older.PendingSyncMsgId.View()), "dt-s3");
  Pump();
  Threads().SetUICallback(nullptr);
  EXPECT_EQ(synced.pages, 1);
  EXPECT_NE(design->GetMessageById(u"dt-s1"), nullptr) << "fetched by the sync";
}

TEST_F(MessagePageSampleTest, ABulkSessionHasItsCountAndTheNewestOfThePeerUnread) {
  struct Row {
    const char* name;
    int count;
    int unread;
    int expectedUnread;
  };
  const Row rows[] = {
      {"all read", 10, 0, 0},
      {"some unread", 1000, 40, 40},
      {"more unread than the peer wrote", 5, 9, 3},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string jid = u"page-bulk-" + pt::Utf8ToUtf16(std::to_string(n++)) + u"@sim.local";
    sim::SimSession& session = host_->Messenger().AddBulkSession(jid, row.count, row.unread);
    EXPECT_EQ(session.GetMessageCount(), row.count);
    EXPECT_EQ(session.GetUnreadCount(), row.expectedUnread);
    int unread = 0;
    for (int i = 0; i < session.GetMessageCount(); ++i) {
      ns_kavo_messager::IMessengerMessage* m = session.GetMessageAt(i);
      if (!m->HasUnreadState()) continue;
      ++unread;
      EXPECT_EQ(std::u16string(m->GetSenderId()), jid) << "only the peer's are unread";
    }
    EXPECT_EQ(unread, row.expectedUnread);
    EXPECT_NE(host_->Messenger().GetBuddyWithJid(jid.c_str(), 0, 0), nullptr);
  }
  // The newest page of a large one is its last messages, oldest first.
  sim::SimSession& large = host_->Messenger().AddBulkSession(u"page-large@sim.local", 20000);
  tagMsgLoadResult page;
  ASSERT_TRUE(Threads().LoadMessages(PageQuery(u"page-large@sim.local", u"", 80), page));
  ASSERT_EQ(page.Messages.size(), 80u);
  EXPECT_EQ(pt::WideString(page.Messages.front().MessageId.GetString()),
            pt::WideString(large.GetMessageAt(20000 - 80)->GetMessageId()));
  EXPECT_EQ(pt::WideString(page.Messages.back().MessageId.GetString()),
            pt::WideString(large.GetLastMessage()->GetMessageId()));
}

namespace {

// Local and server messages at the same server times: at one time the local one comes first.
constexpr const char* kPageTiesData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x"}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "s1", "sender": "ann@x", "time": 1000000, "server": true},
    {"session": "ann@x", "id": "l1", "sender": "ann@x", "time": 1000000},
    {"session": "ann@x", "id": "s2", "sender": "me@x", "time": 2000000, "server": true},
    {"session": "ann@x", "id": "l2", "sender": "me@x", "time": 2000000},
    {"session": "ann@x", "id": "l3", "sender": "ann@x", "time": 3000000},
    {"session": "ann@x", "id": "s3", "sender": "ann@x", "time": 4000000, "server": true},
    {"session": "ann@x", "id": "l4", "sender": "ann@x", "time": 5000000}
  ]
})";

class MessagePageTiesTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kPageTiesData; }
};

}  // namespace

TEST_F(MessagePageTiesTest, PagesOverBothStoresKeepTheLocalMessageFirstAtOneTime) {
  // The order is l1 s1 l2 s2 l3 s3 l4; each page answers its local messages and names the
  // server message nearest its boundary.
  struct Row {
    const char* name;
    const char16_t* anchor;
    LONGLONG anchorTime;
    UINT direction;
    UINT count;
    std::string local;
    std::string boundary;
  };
  const Row rows[] = {
      {.name = "the newest",
       .anchor = u"",
       .anchorTime = 0,
       .direction = 1,
       .count = 3,
       .local = "l3 l4",
       .boundary = "s3"},
      {.name = "every message",
       .anchor = u"",
       .anchorTime = 0,
       .direction = 1,
       .count = 10,
       .local = "l1 l2 l3 l4",
       .boundary = "s3"},
      {.name = "older, ending at a local message",
       .anchor = u"l2",
       .anchorTime = 0,
       .direction = 1,
       .count = 2,
       .local = "l2",
       .boundary = "s1"},
      {.name = "older, ending at a server message",
       .anchor = u"s2",
       .anchorTime = 0,
       .direction = 1,
       .count = 3,
       .local = "l2",
       .boundary = "s2"},
      {.name = "newer, from a server message",
       .anchor = u"s1",
       .anchorTime = 0,
       .direction = 2,
       .count = 3,
       .local = "l2",
       .boundary = "s1"},
      {.name = "newer, from a local message",
       .anchor = u"l1",
       .anchorTime = 0,
       .direction = 2,
       .count = 3,
       .local = "l1 l2",
       .boundary = "s1"},
      {.name = "older from a time",
       .anchor = u"",
       .anchorTime = 2000,
       .direction = 1,
       .count = 2,
       .local = "l2",
       .boundary = "s2"},
      {.name = "newer from a time",
       .anchor = u"",
       .anchorTime = 2000,
       .direction = 2,
       .count = 3,
       .local = "l2 l3",
       .boundary = "s2"},
      {.name = "local only",
       .anchor = u"l4",
       .anchorTime = 0,
       .direction = 1,
       .count = 1,
       .local = "l4",
       .boundary = ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagMsgLoadParam query = PageQuery(u"ann@x", row.anchor, row.count);
    query.Direction = row.direction;
    query.AnchorTime = row.anchorTime;
    // A held sync leaves the server's messages where they are for the next row.
    host_->Messenger().Threads().HoldSync();
    tagMsgLoadResult page;
    ASSERT_TRUE(host_->Messenger().Threads().LoadMessages(query, page));
    EXPECT_EQ(PageIds(page), row.local);
    const Vrel::CStringW& boundary =
        row.direction == 1 ? page.PendingSyncMsgId : page.PendingSyncMsgId2;
    EXPECT_EQ(pt::Utf16ToUtf8(boundary.View()), row.boundary);
    Pump();
  }
  EXPECT_EQ(host_->Messenger().GetSessionById(u"ann@x")->GetMessageCount(), 4);
}

// Each range a text row draws covers the words it is meant for, read back as the row reads
// them: style ends are inclusive, span and mention ends exclusive.
TEST_F(MessagePageSampleTest, TheDesignTeamsTextRowsCarryTheirRangesOverTheirWords) {
  auto piece = [](const ns_kavo_messager::IMessengerMessage* m, long long start, long long end) {
    return std::u16string(pt::WideView(m->GetBody()))
        .substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  };
  auto* styled = Message(kPageDesign, u"dt-styles");
  ASSERT_NE(styled, nullptr);
  EXPECT_TRUE(styled->AllowsRichText());
  ns_kavo_messager::StyleRangeMap styles;
  styled->GetStyleRanges(styles);
  const struct {
    long long mask;
    const char16_t* words;
  } masks[] = {{1, u"bold"}, {2, u"calm"}, {4, u"old logo"}, {8, u"Bring your sketches"}};
  for (const auto& row : masks) {
    SCOPED_TRACE(row.mask);
    ASSERT_EQ(styles[row.mask].size(), 1u);
    const auto& range = styles[row.mask][0];
    EXPECT_EQ(piece(styled, range.rangeStart, range.rangeEnd + 1), row.words);
  }

  auto* emoji = Message(kPageDesign, u"dt-emoji");
  ASSERT_NE(emoji, nullptr);
  std::vector<ns_kavo_messager::StyleSpan> spans;
  ASSERT_TRUE(emoji->GetSpans(spans));
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(piece(emoji, spans[0].start, spans[0].end), u"\U00100010") << "built-in emoji 16";
  EXPECT_NE(std::u16string(pt::WideView(emoji->GetBody())).find(u"https://"), std::u16string::npos);

  const struct {
    const char16_t* id;
    const char16_t* jid;
  } mentions[] = {{u"dt-at-me", u"ada.quill@sim.local"},
                  {u"dt-at-all", u"design-team@groups.sim.local.atall"}};
  for (const auto& row : mentions) {
    auto* m = Message(kPageDesign, row.id);
    ASSERT_NE(m, nullptr);
    ns_kavo_messager::MentionList list;
    m->GetMentions(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].jid, row.jid);
    EXPECT_EQ(piece(m, list[0].start, list[0].end).substr(0, 1), u"@");
  }

  // The follow-up comes from the same sender within 300 s; the old client's message keeps
  // its range but may not be formatted.
  auto* alone = Message(kPageDesign, u"dt-emoji-only");
  auto* follow = Message(kPageDesign, u"dt-follow-up");
  ASSERT_NE(alone, nullptr);
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(std::u16string(pt::WideView(alone->GetSenderId())),
            std::u16string(pt::WideView(follow->GetSenderId())));
  EXPECT_LT(follow->GetServerTime() - alone->GetServerTime(), 300LL * 1000 * 1000);
  auto* plain = Message(kPageDesign, u"dt-plain-client");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->AllowsRichText());
}
