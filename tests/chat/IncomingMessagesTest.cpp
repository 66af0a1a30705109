// The road of an arriving message through the running module on the simulated backend: the
// chat-list mark, the main window, the unread refresh and the chat tab's badge; quiet
// messages; a buddy whose chats stay off the list; thread replies that come before their
// parent and wait in the holder until the thread's data arrives; the result events; and the
// thread option kept as user setting 187.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WaitingReplyHolder.h"
#include "duilib/BubbleOptionUI.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/SessionHostDouble.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::tagStringTriple;

constexpr WCHAR kMainClass[] = u"TKPTMainFrmWndClassEx";
constexpr WCHAR kPostingGroup[] = u"posting-0@groups.sim.local";

// What the message lists hear on 352: the reply record's message id and the thread id, read
// while the record is alive.
class ThreadReplyListener : public INotifcationHandler {
 public:
  ThreadReplyListener() { CNotificationCenter::GetInstance()->AddHandler(352, this); }
  ~ThreadReplyListener() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
    const auto [record, threadId] = HubRead<kNotifyListThreadReply>(value1, value2);
    replies.push_back(record ? std::u16string(record->messageId.View()) : u"?");
    threads.emplace_back(threadId ? threadId : u"");
  }
  std::vector<std::u16string> replies;
  std::vector<std::u16string> threads;
};

// What the message lists hear on 321, 323, 324 and 330: the message record's ids and its
// event value, read while the record is alive, and the second value.
struct HeardRecord {
  UINT id;
  std::u16string sessionId;
  std::u16string messageId;
  int64_t eventValue;
  int value2;
  bool operator==(const HeardRecord&) const = default;
};

class MessageRecordListener : public INotifcationHandler {
 public:
  MessageRecordListener() {
    for (UINT id : {321u, 323u, 324u, 330u})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~MessageRecordListener() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    auto take = [&](auto read) {
      heard.push_back({id, read.value1 ? std::u16string(read.value1->sessionId.View()) : u"?",
                       read.value1 ? std::u16string(read.value1->messageId.View()) : u"?",
                       read.value1 ? read.value1->eventValue : -1, read.value2});
    };
    switch (id) {
      case kNotifyListMessageUpdated:
        take(HubRead<kNotifyListMessageUpdated>(value1, value2));
        break;
      case kNotifyListMessageRefreshed:
        take(HubRead<kNotifyListMessageRefreshed>(value1, value2));
        break;
      case kNotifyListMessageResult: take(HubRead<kNotifyListMessageResult>(value1, value2)); break;
      case kNotifyListMessageFailed5003:
        take(HubRead<kNotifyListMessageFailed5003>(value1, value2));
        break;
      default: break;
    }
  }
  std::vector<HeardRecord> heard;
};

// The shared data without unread messages or open requests, so the badge counts only what a test
// delivers.
class IncomingMessagesTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    pt::test::AddSessionServiceData(root);
    root["messages"] = Json::Value(Json::arrayValue);
    for (Json::Value& session : root["sessions"]) session.removeMember("secondUnread");
    root["pendingRequests"] = Json::Value(Json::arrayValue);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    service = GetChatSessionService();
    ASSERT_NE(service, nullptr);
    main = FindWindowOfClass(kMainClass);
  }
  sim::SimScript& Script() { return Host().Script(); }
  sim::SimThreadDataService& Threads() { return Host().Messenger().Threads(); }
  std::u16string ChatBadge() {
    auto* tab =
        dynamic_cast<DuiLib::CBubbleOptionUI*>(pt::test::UiFindControl(main, u"tbtn_chats"));
    return tab ? std::u16string(tab->GetBubbleText().GetData()) : u"<no tab>";
  }

  CChatSessionService* service = nullptr;
  HWND main = nullptr;
};

TEST_F(IncomingMessagesTest, ABuddysMessageListsTheSessionRaisesTheWindowAndBadgesTheTab) {
  ASSERT_TRUE(IsWindow(main));
  ShowWindow(main, SW_HIDE);
  ASSERT_FALSE(service->IsSessionInRecentList(u"pat@sim.local"));
  pt::test::HubRecorder hub({43, 352});
  Advance(1000);
  ASSERT_EQ(ChatBadge(), u"") << "nothing unread yet";

  ASSERT_FALSE(Script().DeliverMessage(u"pat@sim.local", u"Hello").empty());
  Pump();

  EXPECT_TRUE(service->IsSessionInRecentList(u"pat@sim.local")) << "the messenger's chat-list mark";
  EXPECT_TRUE(IsWindowVisible(main)) << "the main window comes up";
  EXPECT_GE(hub.Count(43), 1);
  EXPECT_EQ(hub.Count(352), 0) << "no thread reply";
  Advance(1000);
  EXPECT_EQ(ChatBadge(), u"1");
}

// A session whose page is open counts as listed: the message goes onto the page and the row
// is refreshed with code 4. Only a chat the
// user does not see alerts (the main window comes up); a quiet message never does.
TEST_F(IncomingMessagesTest, AMessageOfASessionWithAnOpenPageGoesOntoThePage) {
  struct Row {
    const char* name;
    bool seen;   // the page is the current one on the shown chat page
    bool quiet;  // alert mode 2
    bool windowUp;
  };
  const Row rows[] = {
      {"a page the user does not see", false, false, true},
      {"the page the user sees", true, false, true},
      {"a quiet message on a page not seen", false, true, false},
  };
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  ASSERT_TRUE(IsWindow(main));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::test::SessionHostDouble page;
    ChatPageControllerTestApi::AddPage(*pages, u"pat@sim.local", &page);
    if (row.seen) {
      // The alert of a row before left it minimised.
      ShowWindow(main, SW_RESTORE);
      SetActiveWindow(main);
      GetChatUIManager()->OpenChatSession(u"pat@sim.local", 1, 1);
      ASSERT_TRUE(GetChatUIManager()->IsSessionVisible(u"pat@sim.local"));
    } else {
      // The current session's page: hiding the window closes the pages in the background.
      ChatUIManagerTestApi::SetCurrentSessionId(*GetChatUIManager(), u"pat@sim.local");
      ShowWindow(main, SW_HIDE);
    }
    pt::test::HubRecorder hub({43});
    const std::u16string id =
        row.quiet ? Script().DeliverQuietMessage(u"pat@sim.local", u"pat@sim.local", u"psst")
                  : Script().DeliverMessage(u"pat@sim.local", u"Hello");
    ASSERT_FALSE(id.empty());
    Pump();
    ASSERT_EQ(page.added.size(), 1u);
    EXPECT_EQ(page.added[0].messageId, Vrel::CStringW(id.c_str()));
    EXPECT_EQ(page.added[0].arrivalMark, 1);
    EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "OnSessionChanged(4)"), 1);
    EXPECT_GE(hub.Count(43), 1) << "the row is refreshed";
    EXPECT_EQ(IsWindowVisible(main) != FALSE, row.windowUp);
    ChatPageControllerTestApi::CloseAll(*pages);
  }
}

TEST_F(IncomingMessagesTest, AQuietMessageRaisesNothingButStillRefreshes) {
  ASSERT_TRUE(IsWindow(main));
  ShowWindow(main, SW_HIDE);
  pt::test::HubRecorder hub({43});
  ASSERT_FALSE(Script().DeliverQuietMessage(kPostingGroup, u"bo@sim.local", u"psst").empty());
  Pump();
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_TRUE(service->IsSessionInRecentList(kPostingGroup)) << "the row is still added";
  EXPECT_GE(hub.Count(43), 1);
}

TEST_F(IncomingMessagesTest, ASkippedMessageLeavesEverythingAsItWas) {
  pt::test::HubRecorder hub({43, 352});
  ASSERT_FALSE(Script().DeliverSkippedMessage(kPostingGroup, u"bo@sim.local", u"ignored").empty());
  Pump();
  EXPECT_FALSE(service->IsSessionInRecentList(kPostingGroup));
  EXPECT_EQ(hub.Count(43), 0);
}

TEST_F(IncomingMessagesTest, AFlagABuddysReplyStaysOffTheListButReachesTheThreadViews) {
  // The buddy carries flag A; his first message opens the session and is the thread's parent.
  const std::u16string parent = Script().DeliverMessage(u"local@sim.local", u"root");
  ASSERT_FALSE(parent.empty());
  Pump();
  ASSERT_TRUE(service->IsBuddyFlagA(u"local@sim.local"));
  pt::test::HubRecorder hub({43});
  ThreadReplyListener lists;
  const std::u16string reply =
      Script().DeliverThreadReply(u"local@sim.local", u"local@sim.local", parent, u"re");
  Pump();
  EXPECT_FALSE(service->IsSessionInRecentList(u"local@sim.local"));
  EXPECT_EQ(hub.Count(43), 0) << "no refresh";
  EXPECT_EQ(lists.replies, std::vector<std::u16string>{reply});
  EXPECT_EQ(lists.threads, std::vector<std::u16string>{parent});
}

TEST_F(IncomingMessagesTest, RepliesBeforeTheirParentWaitAndComeInIdOrderWithTheThreadData) {
  ASSERT_TRUE(Script().StageThreadParent(kPostingGroup, u"parent-1", u"bo@sim.local", u"root"));
  // Another load of this thread is under way: the holder waits for its report.
  Script().SetThreadLoading(kPostingGroup, u"parent-1", u"load-7");
  pt::test::HubRecorder hub({43});
  ThreadReplyListener lists;
  const std::u16string first =
      Script().DeliverThreadReply(kPostingGroup, u"alex@sim.local", u"parent-1", u"one");
  const std::u16string second =
      Script().DeliverThreadReply(kPostingGroup, u"kim@sim.local", u"parent-1", u"two");
  Pump();
  EXPECT_FALSE(service->IsSessionInRecentList(kPostingGroup)) << "held: no mark";
  EXPECT_EQ(hub.Count(43), 0) << "held: no refresh";
  EXPECT_TRUE(lists.replies.empty()) << "held: nothing for the thread views";
  EXPECT_EQ(Threads().DataRequests(), 0) << "the load under way is not asked for again";

  Script().SetThreadLoading(kPostingGroup, u"parent-1", u"");
  ASSERT_TRUE(Script().DeliverThreadData(kPostingGroup, u"parent-1"));
  Pump();
  std::vector<std::u16string> inIdOrder{first, second};
  std::sort(inIdOrder.begin(), inIdOrder.end());
  EXPECT_EQ(lists.replies, inIdOrder);
  EXPECT_TRUE(service->IsSessionInRecentList(kPostingGroup));
  EXPECT_GE(hub.Count(43), 1);
}

TEST_F(IncomingMessagesTest, TheHolderAsksOncePerThreadAndDropsRepliesWhoseParentNeverCame) {
  struct Row {
    const char* name;
    bool parentOnServer;
    size_t replayed;
  };
  const Row rows[] = {{"the request brings the parent", true, 2},
                      {"the data came without the parent", false, 0}};
  int group = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string session =
        std::u16string(u"posting-") + char16_t(u'1' + group++) + u"@groups.sim.local";
    if (row.parentOnServer) {
      ASSERT_TRUE(Script().StageThreadParent(session, u"p", u"bo@sim.local", u"root"));
    }
    const int requestsBefore = Threads().DataRequests();
    ThreadReplyListener lists;
    Script().DeliverThreadReply(session, u"alex@sim.local", u"p", u"one");
    Script().DeliverThreadReply(session, u"kim@sim.local", u"p", u"two");
    Pump();
    EXPECT_EQ(Threads().DataRequests() - requestsBefore, 1) << "the second add only joins";
    EXPECT_EQ(lists.replies.size(), row.replayed);
    EXPECT_EQ(service->IsSessionInRecentList(session.c_str()), row.replayed != 0);
    // A dropped entry is gone: the parent arriving later replays nothing.
    if (!row.parentOnServer) {
      ASSERT_TRUE(Script().StageThreadParent(session, u"p", u"bo@sim.local", u"root"));
      ASSERT_TRUE(Script().DeliverThreadData(session, u"p"));
      Pump();
      EXPECT_TRUE(lists.replies.empty());
    }
  }
}

// What the page itself holds (replay flags 0) goes straight to its open page once the
// thread's data is there: no row refresh, no alert.
TEST_F(IncomingMessagesTest, APageHeldMessageGoesStraightToTheOpenPage) {
  const std::u16string parent = Script().DeliverMessage(u"quinn@sim.local", u"root");
  Pump();
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  pt::test::SessionHostDouble page;
  ChatPageControllerTestApi::AddPage(*pages, u"quinn@sim.local", &page);
  CWaitingReplyHolder* holder = GetChatUIManager()->GetWaitingReplyHolder();
  ASSERT_NE(holder, nullptr);
  pt::test::HubRecorder hub({43});

  ASSERT_TRUE(Script().StageThreadParent(u"quinn@sim.local", u"late", u"quinn@sim.local", u"p"));
  ASSERT_TRUE(holder->Hold(u"quinn@sim.local", u"late", 0, parent.c_str(), 0, 0));
  EXPECT_TRUE(page.calls.empty()) << "nothing before the data";
  Pump();
  EXPECT_EQ(page.calls, std::vector<std::string>{"AddMessage(" + pt::Utf16ToUtf8(parent) + ")"});
  ASSERT_EQ(page.added.size(), 1u);
  EXPECT_EQ(page.added[0].isUsable, 1u);
  EXPECT_EQ(page.added[0].arrivalMark, 0);
  EXPECT_EQ(hub.Count(43), 0);
  ChatPageControllerTestApi::CloseAll(*pages);
}

TEST_F(IncomingMessagesTest, ResultEventsTellThePendingResultApart) {
  const std::u16string id = Script().DeliverMessage(u"pat@sim.local", u"Hello");
  Pump();
  struct Row {
    const char* name;
    UINT event;
    int result;
    std::vector<std::pair<UINT, int>> expected;  // the list id and its second value
    bool carriesEventValue;                      // 147 fills no event value
  };
  tagStringTriple record;
  record.first = u"pat@sim.local";
  record.second = id;
  record.valueA = 0x0BADF00D;
  record.valueB = 2;
  const int64_t eventValue = (int64_t{2} << 32) | 0x0BADF00D;
  const Row rows[] = {
      {.name = "148 pending",
       .event = 148,
       .result = 5003,
       .expected = {{330, 0}},
       .carriesEventValue = true},
      {.name = "150 pending",
       .event = 150,
       .result = 5003,
       .expected = {{330, 0}},
       .carriesEventValue = true},
      {.name = "149 pending",
       .event = 149,
       .result = 5003,
       .expected = {{323, 0}},
       .carriesEventValue = true},
      {.name = "148 other",
       .event = 148,
       .result = 7,
       .expected = {{324, 7}},
       .carriesEventValue = true},
      {.name = "150 other",
       .event = 150,
       .result = 7,
       .expected = {{324, 7}},
       .carriesEventValue = true},
      {.name = "149 other",
       .event = 149,
       .result = 7,
       .expected = {{323, 1}, {324, 7}},
       .carriesEventValue = true},
      {.name = "147 any",
       .event = 147,
       .result = 7,
       .expected = {{321, 7}, {324, 7}},
       .carriesEventValue = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The lists read the message record the handler filled, never the event's own record.
    MessageRecordListener lists;
    CNotificationCenter::GetInstance()->SendNotification(row.event, row.result,
                                                         reinterpret_cast<LPARAM>(&record));
    std::vector<HeardRecord> expected;
    for (const auto& [list, value] : row.expected)
      expected.push_back(
          {list, u"pat@sim.local", id, row.carriesEventValue ? eventValue : int64_t{0}, value});
    EXPECT_EQ(lists.heard, expected);
  }
  // A message the messenger does not have sends nothing.
  record.second = u"no-such-message";
  pt::test::HubRecorder hub({321, 323, 324, 330});
  for (UINT event : {147u, 148u, 149u, 150u})
    CNotificationCenter::GetInstance()->SendNotification(event, 7,
                                                         reinterpret_cast<LPARAM>(&record));
  EXPECT_TRUE(hub.Events().empty());
}

TEST_F(IncomingMessagesTest, Setting187TurnsTheThreadOptionOnOnlyWithItsUpperHalf) {
  struct Row {
    const char* name;
    int setting;
    bool on;
  };
  const Row rows[] = {{"both halves", 65537, true},
                      {"the lower half only", 1, false},
                      {"the upper half only", 65536, true},
                      {"nothing", 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Vrel::UpdateUserSettingAsInt32(187, row.setting, 0, nullptr));
    Threads().SetThreadOption(!row.on);
    service->ApplyThreadPolicy();
    EXPECT_EQ(Threads().GetThreadOption(), row.on);
  }
}

TEST_F(IncomingMessagesTest, StoringTheThreadOptionWritesBothHalves) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    Threads().SetThreadOption(on);
    service->StoreThreadPolicy();
    int stored = -1;
    ASSERT_TRUE(Vrel::QueryInt32PolicyValueFromMemory(187, stored, nullptr, nullptr));
    EXPECT_EQ(stored, on ? 65537 : 0);
    EXPECT_EQ(Threads().GetThreadOption(), on);
  }
  // The dialog's command 35 stores it the same way.
  Threads().SetThreadOption(true);
  CYLWndContainer::GetInstance()->OnDlgCommand(35, 0, Vrel::CStringW(), 0);
  Pump();
  int stored = -1;
  ASSERT_TRUE(Vrel::QueryInt32PolicyValueFromMemory(187, stored, nullptr, nullptr));
  EXPECT_EQ(stored, 65537);
}

}  // namespace
