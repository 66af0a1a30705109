// The message page's loading and paging on the running module over the simulated backend:
// the queries each loader asks of the thread-data service, the ids it hands the panel's list
// handler (a recording one, through the test API), the server's answers, the trim, the
// user's own session and the jump target.
#include <gtest/gtest.h>

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/SessionPagesFixture.h"
#include "chat/messages/ChatMsgController.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/NotificationIds.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimThreadDataService.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/PTUIPageControllerTestApi.h"
#include "support/platform/StringPrinters.h"
#include "support/chat/ChatSyncThreadRequestTestApi.h"

namespace {

using pt::test::RecordingMessageHandler;

constexpr long long kLoadingBaseTimeUs = 1700100000000000;

// `count` messages of the session, a second apart from `first` on, ids prefix-0, prefix-1...
void AddLoadingMessages(Json::Value& root, const std::string& session, const std::string& sender,
                        const std::string& prefix, int count, long long first, bool read,
                        int kind = 0, bool server = false) {
  for (int i = 0; i < count; ++i) {
    Json::Value m;
    m["session"] = session;
    m["id"] = prefix + "-" + std::to_string(i);
    m["sender"] = sender;
    m["body"] = "message " + std::to_string(i);
    m["time"] = Json::Int64(first + static_cast<long long>(i) * 1000000);
    m["read"] = read;
    if (kind) m["kind"] = kind;
    if (server) m["server"] = true;
    root["messages"].append(m);
  }
}

void AddLoadingPeer(Json::Value& root, const std::string& jid) {
  Json::Value buddy;
  buddy["jid"] = jid;
  root["buddies"].append(buddy);
  Json::Value session;
  session["id"] = jid;
  root["sessions"].append(session);
}

class ChatMsgLoadingTest : public pt::test::SessionPagesFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    SessionPagesFixture::EditDataSet(root);
    for (const char* jid :
         {"reader3@sim.local", "reader25@sim.local", "reader40@sim.local", "pager@sim.local",
          "hidden@sim.local", "server@sim.local", "silent@sim.local", "fresh@sim.local"})
      AddLoadingPeer(root, jid);
    const long long t = kLoadingBaseTimeUs;
    AddLoadingMessages(root, "reader3@sim.local", "reader3@sim.local", "r3", 3, t, false);
    AddLoadingMessages(root, "reader25@sim.local", "reader25@sim.local", "r25", 25, t, false);
    AddLoadingMessages(root, "reader40@sim.local", "reader40@sim.local", "r40", 40, t, false);
    AddLoadingMessages(root, "pager@sim.local", "pager@sim.local", "p", 45, t, true);
    // Forty link-preview updates older than the five messages the list shows.
    AddLoadingMessages(root, "hidden@sim.local", "hidden@sim.local", "h16", 40, t, true, 16);
    AddLoadingMessages(root, "hidden@sim.local", "hidden@sim.local", "h", 5, t + 100000000, true);
    // Twenty messages only the server keeps, older than the twenty-five of the local store.
    AddLoadingMessages(root, "server@sim.local", "server@sim.local", "s-old", 20, t, true, 0, true);
    AddLoadingMessages(root, "server@sim.local", "server@sim.local", "s", 25, t + 100000000, true);
    // Unread messages only the server keeps yet: the newest page comes with the server's
    // answer.
    AddLoadingMessages(root, "fresh@sim.local", "fresh@sim.local", "f", 5, t, false, 0, true);
    // The user's own session: notices of the backend between notes.
    const std::string self = "ada.quill@sim.local";
    AddLoadingMessages(root, self, "pat@sim.local", "note-a", 1, t, true);
    AddLoadingMessages(root, self, "pat@sim.local", "notice-a", 1, t + 1000000, true, 20);
    AddLoadingMessages(root, self, "pat@sim.local", "note-b", 1, t + 2000000, true);
    AddLoadingMessages(root, self, "pat@sim.local", "notice-b", 1, t + 3000000, true, 21);
    AddLoadingMessages(root, self, "pat@sim.local", "note-c", 1, t + 4000000, true);
    return true;
  }
  void SetUp() override {
    SessionPagesFixture::SetUp();
    tree = std::make_unique<DuiLib::CContainerUI>();
  }
  void TearDown() override {
    for (auto& page : controllers)
      if (page->GetPanel()) ChatMsgControllerTestApi::SetHandler(*page->GetPanel(), nullptr);
    controllers.clear();
    tree.reset();
    SessionPagesFixture::TearDown();
  }

  // A page of the session with its panel in a tree, its list handler the recording one.
  CChatMsgController& NewPage(const char16_t* sessionId) {
    const UINT id = CChatMsgController::kFirstControllerId + static_cast<UINT>(controllers.size());
    controllers.push_back(std::make_unique<CChatMsgController>(nullptr, id));
    CChatMsgController& page = *controllers.back();
    page.SetSessionId(sessionId);
    DuiLib::CControlUI* panel = CPTUIPageControllerTestApi::CreatePanel(page, &pm);
    EXPECT_NE(panel, nullptr);
    tree->Add(panel);
    pm.InitControls(panel, tree.get());  // as a window's tree initialises it
    EXPECT_NE(page.GetPanel()->GetMessageList(), nullptr);
    ChatMsgControllerTestApi::SetHandler(*page.GetPanel(), &handler);
    return page;
  }
  DuiLib::CControlUI* List(CChatMsgController& page) { return page.GetPanel()->GetMessageList(); }

  sim::SimThreadDataService& Threads() { return Host().Messenger().Threads(); }
  std::vector<std::string> Queries() {
    std::vector<std::string> loads;
    for (const std::string& line : Threads().Calls().Lines())
      if (line.rfind("LoadMessages(", 0) == 0) loads.push_back(line);
    return loads;
  }
  size_t QueryCount() { return Queries().size(); }
  std::vector<std::string> QueriesSince(size_t before) {
    std::vector<std::string> all = Queries();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  static std::vector<Vrel::CStringW> Ids(const std::string& prefix, int from, int to) {
    std::vector<Vrel::CStringW> ids;
    for (int i = from; i < to; ++i)
      ids.emplace_back(pt::Utf8ToUtf16(prefix + "-" + std::to_string(i)).c_str());
    return ids;
  }

  DuiLib::CPaintManagerUI pm;
  std::unique_ptr<DuiLib::CContainerUI> tree;  // owns the panels
  std::vector<std::unique_ptr<CChatMsgController>> controllers;
  RecordingMessageHandler handler;
};

}  // namespace

TEST_F(ChatMsgLoadingTest, TheNewestPageHoldsTwiceTheUnreadBetweenTwentyAndEighty) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char* query;
    int shown;
  };
  const Row rows[] = {
      {"3 unread", u"reader3@sim.local", "LoadMessages(reader3@sim.local,20,,0,0,1)", 3},
      {"25 unread", u"reader25@sim.local", "LoadMessages(reader25@sim.local,50,,0,0,1)", 25},
      {"40 unread", u"reader40@sim.local", "LoadMessages(reader40@sim.local,80,,0,0,1)", 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    handler = RecordingMessageHandler();
    CChatMsgController& page = NewPage(row.session);
    const size_t before = QueryCount();
    pt::test::HubRecorder hub({kNotifySessionUpdated});
    EXPECT_EQ(page.LoadNewestMessages(), 1);
    EXPECT_EQ(QueriesSince(before), std::vector<std::string>{row.query});
    EXPECT_EQ(static_cast<int>(handler.added.size()), row.shown);
    EXPECT_EQ(hub.Count(kNotifySessionUpdated), 1);
  }
}

TEST_F(ChatMsgLoadingTest, TheFirstLoadRunsOnceAfterTheFirstActivationWithFailedMessages) {
  CChatMsgController& page = NewPage(u"pager@sim.local");
  const size_t before = QueryCount();
  page.OnActivate();
  page.OnDeactivate();
  page.OnActivate();
  EXPECT_TRUE(page.IsLoadBusy()) << "the first load is armed";
  Advance(CChatMsgController::kFirstLoadDelayMs);
  EXPECT_EQ(QueriesSince(before),
            std::vector<std::string>{"LoadMessages(pager@sim.local,20,,0,0,1)"});
  EXPECT_EQ(handler.added, Ids("p", 25, 45));
  EXPECT_EQ(handler.clears, 1) << "the list is cleared before the page";
  EXPECT_FALSE(page.IsLoadBusy());
  EXPECT_FALSE(ChatMsgControllerTestApi::IsFailedRetryTimerArmed(page));
}

TEST_F(ChatMsgLoadingTest, OlderPagesAnchorAtTheOldestItemAndDropTheAnchorAgain) {
  CChatMsgController& page = NewPage(u"pager@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  ASSERT_EQ(handler.added, Ids("p", 25, 45));
  ASSERT_TRUE(page.HasOlderMessages());
  EXPECT_NE(ChatMsgControllerTestApi::ViewMoreItem(*page.GetPanel()), nullptr);

  handler.given.clear();
  handler.added.clear();
  const size_t before = QueryCount();
  EXPECT_EQ(page.LoadMoreMessages(), 1);
  EXPECT_EQ(QueriesSince(before),
            std::vector<std::string>{"LoadMessages(pager@sim.local,21,p-25,0,0,1)"});
  // The anchor came back with its page and made no second row.
  std::vector<Vrel::CStringW> given = Ids("p", 5, 26);
  EXPECT_EQ(handler.given, given);
  EXPECT_EQ(handler.added, Ids("p", 5, 25));
  EXPECT_EQ(page.GetOldestLoadedMsgId(), Vrel::CStringW(u"p-5"));

  // The last five: no link above them any more.
  handler.added.clear();
  EXPECT_EQ(page.LoadMoreMessages(), 1);
  EXPECT_EQ(handler.added, Ids("p", 0, 5));
  EXPECT_FALSE(page.HasOlderMessages());
  EXPECT_EQ(ChatMsgControllerTestApi::ViewMoreItem(*page.GetPanel()), nullptr);
}

TEST_F(ChatMsgLoadingTest, AnEmptyListLoadsTheNewestPageInstead) {
  struct Row {
    const char* name;
    const char16_t* session;
    int result;
    const char* query;
  };
  const Row rows[] = {
      {"messages to show", u"pager@sim.local", 1, "LoadMessages(pager@sim.local,20,,0,0,1)"},
      // A one-to-one chat without messages shows its placeholder instead.
      {"none at all", u"silent@sim.local", 0, "LoadMessages(silent@sim.local,20,,0,0,1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController& page = NewPage(row.session);
    const size_t before = QueryCount();
    EXPECT_EQ(page.LoadMoreMessages(), row.result);
    EXPECT_EQ(QueriesSince(before), std::vector<std::string>{row.query});
  }
}

TEST_F(ChatMsgLoadingTest, PagesOfHiddenMessagesAloneAreFetchedAtMostTenTimes) {
  CChatMsgController& page = NewPage(u"hidden@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  // The newest page skips nothing itself: the updates are the list handler's to drop.
  ASSERT_EQ(handler.added, Ids("h", 0, 5));
  handler.added.clear();
  const size_t before = QueryCount();
  EXPECT_EQ(page.LoadMoreMessages(), 1);
  const std::vector<std::string> asked = QueriesSince(before);
  ASSERT_EQ(asked.size(), static_cast<size_t>(CChatMsgController::kMaxOlderPasses));
  EXPECT_EQ(asked[0], "LoadMessages(hidden@sim.local,21,h-0,0,0,1)");
  EXPECT_EQ(asked[1], "LoadMessages(hidden@sim.local,21,h16-20,0,0,1)");
  EXPECT_EQ(asked.back(), "LoadMessages(hidden@sim.local,21,h16-0,0,0,1)");
  EXPECT_TRUE(handler.added.empty()) << "nothing is shown after the tenth pass";
  // The next older page goes on from the oldest update seen.
  EXPECT_EQ(ChatMsgControllerTestApi::OlderAnchorId(page), Vrel::CStringW(u"h16-0"));
}

TEST_F(ChatMsgLoadingTest, AnOlderPageFromTheServerShowsTheLoadingItemThenThePage) {
  CChatMsgController& page = NewPage(u"server@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  ASSERT_EQ(handler.added, Ids("s", 5, 25));
  handler.added.clear();
  handler.given.clear();

  EXPECT_EQ(page.LoadMoreMessages(), 1);
  EXPECT_NE(ChatMsgControllerTestApi::LoadingItem(*page.GetPanel()), nullptr);
  EXPECT_TRUE(handler.given.empty()) << "nothing shows before the server answers";
  EXPECT_EQ(ChatMsgControllerTestApi::Request(page).LoadedIds(), Ids("s", 0, 6));
  EXPECT_TRUE(page.IsLoadBusy());

  Pump();
  EXPECT_EQ(ChatMsgControllerTestApi::LoadingItem(*page.GetPanel()), nullptr);
  std::vector<Vrel::CStringW> shown = Ids("s-old", 5, 20);
  for (const Vrel::CStringW& id : Ids("s", 0, 5)) shown.push_back(id);
  EXPECT_EQ(handler.added, shown);
  EXPECT_FALSE(page.IsLoadBusy());
}

TEST_F(ChatMsgLoadingTest, AThreadsSyncedNoticeWithoutItsRecordsChangesNothing) {
  CChatMsgController& page = NewPage(u"server@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  handler.added.clear();
  ASSERT_EQ(page.LoadMoreMessages(), 1);
  ASSERT_TRUE(page.IsLoadBusy());
  // A broken notice from the backend: no query, no result.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyThreadsSynced, 0, 0);
  EXPECT_TRUE(page.IsLoadBusy());
  EXPECT_NE(ChatMsgControllerTestApi::LoadingItem(*page.GetPanel()), nullptr);
  EXPECT_TRUE(handler.added.empty());
  Pump();
  EXPECT_FALSE(page.IsLoadBusy()) << "the real answer still lands";
  EXPECT_FALSE(handler.added.empty());
}

TEST_F(ChatMsgLoadingTest, AHeldServerSyncIsAskedAgainAfterItsTimeOut) {
  CChatMsgController& page = NewPage(u"server@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  handler.added.clear();
  Host().Script().HoldSync();
  ASSERT_EQ(page.LoadMoreMessages(), 1);
  Pump();
  EXPECT_TRUE(handler.added.empty());
  const size_t before = QueryCount();
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs);
  EXPECT_EQ(QueriesSince(before),
            std::vector<std::string>{"LoadMessages(server@sim.local,21,s-5,0,0,1)"});
  Pump();
  EXPECT_EQ(handler.added.size(), 20u);
  EXPECT_FALSE(page.IsLoadBusy());
}

TEST_F(ChatMsgLoadingTest, AGivenUpSyncStillShowsTheLoadedIdsAndAnotherRequestsAnswerNothing) {
  CChatMsgController& page = NewPage(u"server@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  Host().Script().HoldSync();
  ASSERT_EQ(page.LoadMoreMessages(), 1);
  handler.given.clear();
  handler.added.clear();
  CChatSyncThreadRequest& own = ChatMsgControllerTestApi::Request(page);
  const ns_kavo_messager::tagMsgLoadParam query = ChatSyncThreadRequestTestApi::PendingQuery(own);

  // Another request's answer, whole and with ids, changes nothing.
  CChatSyncThreadRequest other;
  ns_kavo_messager::tagMsgLoadResult answer;
  answer.Messages.push_back({Vrel::CStringW(u"s-old-3"), 0, 0});
  page.OnSyncResult(query, answer, 0, &other);
  page.OnSyncResult(query, ns_kavo_messager::tagMsgLoadResult(), 1, &other);
  EXPECT_TRUE(handler.given.empty());
  EXPECT_EQ(own.LoadedIds(), Ids("s", 0, 6));

  // Its own request gave up: the ids it had from the local store show.
  page.OnSyncResult(query, ns_kavo_messager::tagMsgLoadResult(), 1, &own);
  EXPECT_EQ(handler.added, Ids("s", 0, 5)) << "s-5 is in the list already";
  EXPECT_TRUE(own.LoadedIds().empty());
  EXPECT_TRUE(own.IsIdle());
}

TEST_F(ChatMsgLoadingTest, TheServersNewestPageMarksTheShownSessionReadAndRefreshesThePeer) {
  CChatMsgController& page = NewPage(u"fresh@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  ASSERT_TRUE(page.IsLoadBusy());
  // The peer's account went while the page waited for the server.
  Host().Messenger().EditBuddy(u"fresh@sim.local")->accountStatus =
      ns_kavo_messager::BuddyAccount_Deactivated;
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
  Pump();
  EXPECT_FALSE(page.IsLoadBusy());
  EXPECT_EQ(handler.pages.size(), 1u);
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 1);
  EXPECT_NE(page.GetPanel()->GetNoticeMask() & CChatMsgPanel::kNoticeReasonB, 0);
}

TEST_F(ChatMsgLoadingTest, TrimmingAtTheBottomKeepsTheNewest160) {
  struct Row {
    const char* name;
    int items;
    int force;
    std::vector<int> trims;
  };
  const Row rows[] = {
      {"200 items", 200, 0, {40}},
      {"161 items", 161, 0, {1}},
      {"160 items stay", 160, 0, {}},
      {"forced, 170 items", 170, 1, {10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    handler = RecordingMessageHandler();
    CChatMsgController& page = NewPage(u"pager@sim.local");
    handler.Fill(List(page), u"pager@sim.local", row.items);
    ASSERT_EQ(page.IsScrolledToBottom(), 1);
    EXPECT_EQ(page.TrimMessages(row.force), 1);
    EXPECT_EQ(handler.trims, row.trims);
    EXPECT_EQ(page.GetPanel()->GetItemCount(), std::min(row.items, CChatMsgController::kTrimKeep));
  }
}

TEST_F(ChatMsgLoadingTest, WhileALoadIsBusyNothingIsTrimmed) {
  CChatMsgController& page = NewPage(u"pager@sim.local");
  handler.Fill(List(page), u"pager@sim.local", 200);
  page.Reload();
  ASSERT_TRUE(page.IsLoadBusy());
  EXPECT_EQ(page.TrimMessages(1), 1);
  EXPECT_TRUE(handler.trims.empty());
  EXPECT_EQ(handler.sortModes, std::vector<int>{0}) << "reload sets the sort mode again";
  EXPECT_EQ(page.GetPanel()->GetItemCount(), 0) << "reload clears the list at once";
}

TEST_F(ChatMsgLoadingTest, TheUsersOwnSessionNeverShowsTheBackendsNotices) {
  CChatMsgController& page = NewPage(u"ada.quill@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  EXPECT_EQ(handler.added, (std::vector<Vrel::CStringW>{u"note-a-0", u"note-b-0", u"note-c-0"}));
  EXPECT_EQ(ChatMsgControllerTestApi::HeldNoticeId(page), Vrel::CStringW(u"notice-a-0"));
  // The held-back notice is later than the list's first note: paging goes on from it.
  EXPECT_EQ(page.GetOldestLoadedMsgId(), Vrel::CStringW(u"notice-a-0"));

  // One handed over on its own is held back too.
  ChatMessageInfo notice;
  ASSERT_TRUE(service->GetMessageRecord(u"ada.quill@sim.local", u"notice-b-0", notice));
  EXPECT_EQ(page.AddMessage(notice), 0);
  EXPECT_EQ(handler.given.size(), 3u);

  page.ClearMessages();
  EXPECT_TRUE(ChatMsgControllerTestApi::HeldNoticeId(page).IsEmpty());
  // Another session's notices are shown.
  CChatMsgController& other = NewPage(u"pat@sim.local");
  notice.sessionId = u"pat@sim.local";
  EXPECT_EQ(other.AddMessage(notice), 1);
}

TEST_F(ChatMsgLoadingTest, AJumpTargetInTheListIsScrolledToAndCleared) {
  CChatMsgController& page = NewPage(u"pager@sim.local");
  ASSERT_EQ(page.LoadNewestMessages(), 1);
  struct Row {
    const char* name;
    const char16_t* id;
    bool armFirstLoad;
    bool kept;
  };
  const Row rows[] = {
      {"in the list", u"p-30", false, false},
      {"not loaded: the messages around it are asked", u"p-3", false, false},
      {"not loaded while the first load is armed", u"p-3", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.armFirstLoad) page.ArmFirstLoadTimer(CChatMsgController::kFirstLoadDelayMs);
    ChatMessageInfo target;
    target.sessionId = u"pager@sim.local";
    target.messageId = row.id;
    EXPECT_EQ(page.SetJumpTarget(target, 0), 1);
    EXPECT_EQ(ChatMsgControllerTestApi::JumpTarget(page).messageId.IsEmpty(), !row.kept);
  }
}
