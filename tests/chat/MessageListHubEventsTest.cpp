// The backend events a chat's message list hears from the hub, on the signed-in sim with the
// design team's chat open: the pinned look follows the session's pinned message, a cleared
// history takes its rows away from the top, reactions shown again build a row's reaction row
// only in a list that shows reactions, and events with missing or odd values change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/SessionGiphyMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/UnsupportMessagesHelper.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "host/MessengerRecords.h"
#include "duilib/ListUI.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/GiphyMsgItemTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/chat/MessageItemHeaderTestApi.h"

namespace {

constexpr WCHAR kHubEventsDesign[] = u"design-team@groups.sim.local";

class MessageListHubEventsTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kHubEventsDesign);
    ASSERT_NE(panel, nullptr);
    list = dynamic_cast<DuiLib::CListUI*>(panel->FindSubControl(u"chat_msg_panel_msg_list"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetCount(), 3);
  }
  CMessageItemBase* Row(const WCHAR* messageId) {
    return panel->GetListHelper().FindMessageItem(messageId);
  }
  sim::SimSession* Session() {
    return dynamic_cast<sim::SimSession*>(Host().Messenger().FindSession(kHubEventsDesign));
  }
  // The message rows in list order, by id: what an event that misses must leave alone.
  std::vector<std::u16string> RowIds() const {
    std::vector<std::u16string> ids;
    for (int i = 0; i < list->GetCount(); ++i)
      if (auto* row = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i)))
        ids.emplace_back(row->GetMessageId().GetString());
    return ids;
  }
  std::vector<std::u16string> PinnedRows() const {
    std::vector<std::u16string> ids;
    for (int i = 0; i < list->GetCount(); ++i)
      if (auto* row = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i)))
        if (row->IsShownAsPinned()) ids.emplace_back(row->GetMessageId().GetString());
    return ids;
  }
  // The sort times of the content rows (those with a message and a time), in list order.
  std::vector<int64_t> ContentTimes() const {
    std::vector<int64_t> times;
    for (int i = 0; i < list->GetCount(); ++i) {
      auto* row = dynamic_cast<CMessageItemBase*>(list->GetItemAt(i));
      if (row && row->GetItemType() != CMessageItemBase::kItemNotice &&
          row->GetMessageSortTime() > 0)
        times.push_back(row->GetMessageSortTime());
    }
    return times;
  }

  CChatMsgPanel* panel = nullptr;
  DuiLib::CListUI* list = nullptr;
};

TEST_F(MessageListHubEventsTest, ThePinnedLookFollowsTheSessionsPinnedMessageOnly) {
  // A stray mark goes with the first pin event, whatever it says.
  CMessageItemBase* stray = Row(u"dt-follow");
  ASSERT_NE(stray, nullptr);
  stray->SetPinned(true, true, false);
  struct Case {
    const char* name;
    UINT id;
    const char16_t* pinned;  // the session's pinned message
    std::vector<std::u16string> shown;
  };
  // In turn: each case starts from the marks the one before left.
  const Case cases[] = {
      {"the pinned message", kNotifyMessagePinned, u"m-4", {u"m-4"}},
      {"another message pinned", kNotifyMessagePinned, u"dt-edited", {u"dt-edited"}},
      {"no pinned message", kNotifyMessageUnpinned, u"", {}},
      {"pinned again", kNotifyPinStateChanged, u"m-4", {u"m-4"}},
      {"a message the list does not hold", kNotifyMessagePinned, u"m-nowhere", {}},
      {"pinned once more", kNotifyMessageUnpinned, u"dt-follow", {u"dt-follow"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session()->pinned = c.pinned;
    CNotificationCenter::GetInstance()->SendNotification(c.id, 0, 0);
    EXPECT_EQ(PinnedRows(), c.shown);
  }
}

TEST_F(MessageListHubEventsTest, AClearedHistoryTakesItsRowsFromTheTopUpToItsTime) {
  const std::vector<int64_t> times = ContentTimes();
  ASSERT_GT(times.size(), 4u);
  const std::vector<std::u16string> before = RowIds();
  // The cleared time falls after the third content row.
  const int64_t between = times[2];
  struct Case {
    const char* name;
    const WCHAR* session;
    LONGLONG upTo;
    bool changes;  // rows leave
  };
  const Case cases[] = {
      {"another chat's history", u"alex@sim.local", between, false},
      {"the session in another case", u"DESIGN-TEAM@groups.sim.local", LONGLONG(times[0]) - 1,
       false},
      {"before 1970", kHubEventsDesign, -1000, false},
      {"at the largest time", kHubEventsDesign, LLONG_MAX, false},
      {"before every row", kHubEventsDesign, LONGLONG(times[0]) - 1, false},
      {"between two rows", kHubEventsDesign, between, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LONGLONG range[2] = {0, c.upTo};
    SendHub<kNotifyListFilesOutdated>(c.session, range);
    if (!c.changes) {
      EXPECT_EQ(RowIds(), before);
      continue;
    }
    // The rows up to the time left; every later row stayed, in its place.
    EXPECT_EQ(ContentTimes(), std::vector<int64_t>(times.begin() + 3, times.end()));
  }
}

TEST_F(MessageListHubEventsTest, AHistoryClearedPastEveryRowEmptiesTheList) {
  const LONGLONG range[2] = {0, LONGLONG(ContentTimes().back()) + 1};
  SendHub<kNotifyListFilesOutdated>(kHubEventsDesign, range);
  EXPECT_TRUE(ContentTimes().empty());
}

TEST_F(MessageListHubEventsTest, ReactionsShownAgainBuildTheRowsReactionRowOnlyWhereShown) {
  IAddMessageHandler* builder = panel->GetListHelper().GetItemBuilder();
  ASSERT_NE(builder, nullptr);
  struct Case {
    const char* name;
    const WCHAR* messageId;
    const char16_t* session;
    int reactionOption;  // the builder's reaction refresh; 0 shows no reactions
    bool built;
  };
  const Case cases[] = {
      {.name = "a list without reactions",
       .messageId = u"dt-follow",
       .session = kHubEventsDesign,
       .reactionOption = 0,
       .built = false},
      {.name = "another chat's message",
       .messageId = u"dt-follow",
       .session = u"alex@sim.local",
       .reactionOption = 1,
       .built = false},
      {.name = "the chat's message",
       .messageId = u"dt-follow",
       .session = kHubEventsDesign,
       .reactionOption = 1,
       .built = true},
  };
  // Rows built while the builder shows reactions make their reaction row at once; built
  // without, they have none until the reactions are shown again.
  builder->SetItemOptionA(0);
  panel->GetListHelper().RebuildMessageItem(list, Row(u"dt-follow"), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(Row(c.messageId));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(MessageItemHeaderTestApi::GetReactionRow(*row), nullptr);
    builder->SetItemOptionA(c.reactionOption);
    tagStringTriple pair;
    pair.first = c.session;
    pair.second = c.messageId;
    SendHub<kNotifyListReactionsShown>(&pair, 0);
    EXPECT_EQ(MessageItemHeaderTestApi::GetReactionRow(*row) != nullptr, c.built);
  }
  builder->SetItemOptionA(1);
}

TEST_F(MessageListHubEventsTest, EventsWithMissingOrOddValuesChangeNothing) {
  const std::vector<std::u16string> before = RowIds();
  const std::vector<std::u16string> pinned = PinnedRows();
  // Every id the list hears, with both values empty.
  for (UINT id :
       {321u, 322u, 323u, 324u, 200u, 199u, 203u, 325u, 326u, 327u, 328u, 329u, 330u, 331u, 333u,
        334u, 335u, 336u, 338u, 340u, 341u, 342u, 343u, 344u, 346u, 347u, 348u, 350u, 351u, 352u,
        353u, 349u, 311u, 259u, 267u, 248u, 264u, 268u, 26u,  223u, 229u, 191u, 393u, 395u, 396u}) {
    SCOPED_TRACE(id);
    CNotificationCenter::GetInstance()->SendNotification(id, 0, 0);
    EXPECT_EQ(RowIds(), before);
    EXPECT_EQ(PinnedRows(), pinned);
  }
  // Records whose strings are empty.
  ChatMessageInfo noIds;
  SendHub<kNotifyListThreadReply>(&noIds, u"");
  SendHub<kNotifyListThreadReply>(&noIds, nullptr);
  const tagStringTriple emptyPair;
  SendHub<kNotifyListAppCardWithdrawn>(&emptyPair, 0);
  SendHub<kNotifyListAppCardReplaced>(&emptyPair, 0);
  SendHub<kNotifyListLinkPreviewsReady>(&emptyPair, 0);
  const UnsupportMessageEvent emptyEvent;
  SendHub<kNotifyListUnsupportedResolved>(&emptyEvent, 0);
  const ThreadUnreadEvent noThread;
  SendHub<kNotifyThreadUnreadChanged>(&noThread, 1);
  SendHub<kNotifyListThreadRootRemoved>(kHubEventsDesign, u"");
  SendHub<kNotifyListReactionsChanged>(1, u"");
  SendHub<kNotifyListFilesOutdated>(kHubEventsDesign, nullptr);
  // A pending key the data manager does not know.
  SendHub<kNotifyMessageCommand1>(u"no-such-key", 0);
  EXPECT_EQ(RowIds(), before);
}

TEST_F(MessageListHubEventsTest, ADecisionAboutAHeldMessageSendsReportsOrDropsItsCheck) {
  struct Case {
    const char* name;
    const char16_t* checkSession;  // the session the check was kept for
    int code;
    int resent;     // times the row sent its message again
    int reports;    // reports the messenger got
    bool released;  // the kept check is gone
  };
  const Case cases[] = {
      // The row reports only a check it keeps itself; this one was kept by the service.
      {.name = "send anyway",
       .checkSession = kHubEventsDesign,
       .code = 0,
       .resent = 1,
       .reports = 0,
       .released = true},
      {.name = "report",
       .checkSession = kHubEventsDesign,
       .code = 1,
       .resent = 0,
       .reports = 1,
       .released = true},
      {.name = "ask again",
       .checkSession = kHubEventsDesign,
       .code = 2,
       .resent = 0,
       .reports = 1,
       .released = true},
      {.name = "an unknown decision",
       .checkSession = kHubEventsDesign,
       .code = 7,
       .resent = 0,
       .reports = 0,
       .released = true},
      {.name = "the session in capitals",
       .checkSession = u"DESIGN-TEAM@GROUPS.SIM.LOCAL",
       .code = 1,
       .resent = 0,
       .reports = 1,
       .released = true},
      {.name = "another chat's check",
       .checkSession = u"alex@sim.local",
       .code = 0,
       .resent = 0,
       .reports = 0,
       .released = false},
  };
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);
  ASSERT_NE(Row(u"dt-failed"), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrel::CStringW key;
    service->RecordContentCheck(key, c.checkSession, u"dt-failed", tagMsgCheckInfo());
    const size_t reports = Host().Messenger().ContentReports().size();
    pt::test::HubRecorder resent({kNotifyMessageResent});
    SendHub<kNotifyMessageCommand1>(key.GetString(), c.code);
    EXPECT_EQ(resent.Count(kNotifyMessageResent), c.resent);
    EXPECT_EQ(Host().Messenger().ContentReports().size() - reports, size_t(c.reports));
    EXPECT_EQ(GetChatDataManager()->FindPendingContentCheck(key) == nullptr, c.released);
    if (!c.released) service->RemovePendingRequest(key);
  }
}

TEST_F(MessageListHubEventsTest, AMessageDeletedButKeptIsUnstarredAndItsRowStays) {
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);
  struct Case {
    const char* name;
    const WCHAR* session;
    bool unstarred;
  };
  const Case cases[] = {
      {"another chat's message", u"alex@sim.local", false},
      {"the chat's message", kHubEventsDesign, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service->SetMessageStarred(kHubEventsDesign, u"dt-follow", true);
    Pump();
    ASSERT_TRUE(service->IsMessageStarred(kHubEventsDesign, u"dt-follow"));
    const std::vector<std::u16string> before = RowIds();
    SendHub<kNotifyListThreadRootRemoved>(c.session, u"dt-follow");
    Pump();
    EXPECT_EQ(!service->IsMessageStarred(kHubEventsDesign, u"dt-follow"), c.unstarred);
    EXPECT_EQ(RowIds(), before) << "the row is built again in its place";
  }
}

}  // namespace

// The design team's GIF twice: two rows that can wait for the same GIF.
class MessageListGifEventsTest : public MessageListHubEventsTest {
 protected:
  // Both GIF rows newer than every other message of the team, so the first page holds them
  // whatever else the sample adds to it.
  bool EditDataSet(Json::Value& root) override {
    int64_t newest = 0;
    for (const Json::Value& message : root["messages"])
      if (message["session"].asString() == "design-team@groups.sim.local")
        newest = std::max(newest, message["time"].asInt64());
    for (Json::Value& message : root["messages"]) {
      if (message["id"].asString() != "img-6") continue;
      message["time"] = newest + 1000000;
      Json::Value again = message;
      again["id"] = "img-6b";
      again["time"] = newest + 2000000;
      root["messages"].append(again);
      return true;
    }
    return false;
  }
};

TEST_F(MessageListGifEventsTest, AGifAnswerGoesToTheFirstRowWaitingForItsKeyOnly) {
  auto gifRow = [&](const WCHAR* id) { return dynamic_cast<CSessionGiphyMsgItemUI*>(Row(id)); };
  ns_kavo_messager::GiphyInfoRecord gif;
  ASSERT_TRUE(Host().Messenger().GetGiphyInfo(u"gif-2", gif));
  struct Case {
    const char* name;
    int result;            // the file's answer; -1: the content's answer
    const WCHAR* session;  // the answer's session
    int state;             // the first row's GIF state afterwards
    bool taken;            // the first row stopped waiting and took the answer
  };
  const Case cases[] = {
      {.name = "another chat's file",
       .result = 0,
       .session = u"alex@sim.local",
       .state = 0,
       .taken = false},
      {.name = "the file failed",
       .result = 3,
       .session = kHubEventsDesign,
       .state = CSessionGiphyMsgItemUI::kGifFailed,
       .taken = false},
      {.name = "the file, the session in another case",
       .result = 0,
       .session = u"DESIGN-TEAM@groups.sim.local",
       .state = CSessionGiphyMsgItemUI::kGifShown,
       .taken = true},
      {.name = "another chat's content",
       .result = -1,
       .session = u"alex@sim.local",
       .state = 0,
       .taken = false},
      {.name = "the content",
       .result = -1,
       .session = kHubEventsDesign,
       .state = CSessionGiphyMsgItemUI::kGifShown,
       .taken = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSessionGiphyMsgItemUI* first = gifRow(u"img-6");
    CSessionGiphyMsgItemUI* second = gifRow(u"img-6b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (CSessionGiphyMsgItemUI* row : {first, second}) {
      row->UpdateMessage(row->GetMessageId(), Vrel::CStringW(u"gif-2"));
      row->SetWaitingGifKey(Vrel::CStringW(u"gif-2"));
      row->SetGifState(0);
    }
    if (c.result >= 0) {
      ns_kavo_messager::GiphyDownloadAnswer answer;
      answer.result = c.result;
      answer.requestId = u"GIF-2";
      answer.sessionId = c.session;
      SendHub<kNotifyListWaitingRequestEnded>(&answer, 0);
    } else {
      tagStringQuad content;
      content.first = u"GIF-2";
      content.second = c.session;
      // The record's answer names the message and its GIF.
      content.third = u"img-6";
      content.fourth = u"gif-2";
      SendHub<kNotifyReactionChanged>(&content, 0);
    }
    EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*first), c.state);
    EXPECT_EQ(first->GetWaitingGifKey().IsEmpty(), c.taken);
    if (c.taken) {
      EXPECT_EQ(first->GetGifId(), Vrel::CStringW(u"gif-2"));
    }
    // The second row still waits, untouched.
    EXPECT_EQ(second->GetWaitingGifKey(), Vrel::CStringW(u"gif-2"));
    EXPECT_EQ(GiphyMsgItemTestApi::GetGifState(*second), 0);
  }
}

TEST_F(MessageListHubEventsTest, ABackendReplyShowsUnderItsRootWithoutReopeningTheChat) {
  auto* root = dynamic_cast<CMessageThreadItem*>(Row(u"m-5"));
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->GetCommentItemCount(), 0);
  // The reply's record and the thread data's changed replies both reach the list.
  Host().Script().DeliverThreadReply(kHubEventsDesign, u"bo@sim.local", u"m-5", u"Me too.");
  Pump();
  Advance(CMessageThreadItem::kRefreshDelayMs);
  Pump();
  root = dynamic_cast<CMessageThreadItem*>(Row(u"m-5"));
  ASSERT_NE(root, nullptr);
  EXPECT_GT(root->GetCommentItemCount(), 0);
}
