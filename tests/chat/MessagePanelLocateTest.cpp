// Jumps to one message of an open chat on the signed-in sim: a loaded message highlighted as
// the jump's reason asks, a message the list does not hold shown in the context list around
// it, the main list back when the context list closes.

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>

#include "MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageContextList.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/MessageContextListTestApi.h"

namespace {

constexpr WCHAR kLocateChat[] = u"locate@sim.local";
constexpr long long kLocateTimeUs = 1700400000000000;
constexpr int kLocateMessages = 60;

std::u16string LocateId(int n) {
  const std::string id = "lx-" + std::to_string(n);
  return std::u16string(id.begin(), id.end());
}

class MessagePanelLocateTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value buddy;
    buddy["jid"] = "locate@sim.local";
    buddy["name"] = "Lo Cate";
    root["buddies"].append(buddy);
    Json::Value session;
    session["id"] = "locate@sim.local";
    root["sessions"].append(session);
    for (int i = 0; i < kLocateMessages; ++i) {
      Json::Value m;
      m["session"] = "locate@sim.local";
      m["id"] = "lx-" + std::to_string(i);
      m["sender"] = "locate@sim.local";
      m["body"] = "message " + std::to_string(i);
      m["time"] = Json::Int64(kLocateTimeUs + i * 1000000LL);
      m["read"] = true;
      root["messages"].append(m);
    }
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(kLocateChat);
    ASSERT_NE(page, nullptr);
    panel = page->GetPanel();
    ASSERT_NE(panel, nullptr);
    CListUIEx* list = panel->GetMessageList();
    list->SetPos(list->GetPos());
    list->SetScrollPos({0, list->GetScrollRange().cy});
    list->SetPos(list->GetPos());
  }
  static ChatMessageInfo Record(int n) {
    ChatMessageInfo record;
    EXPECT_TRUE(GetSessionService()->GetMessageRecord(kLocateChat, LocateId(n).c_str(), record));
    return record;
  }

  CChatMsgController* page = nullptr;
  CChatMsgPanel* panel = nullptr;
};

TEST_F(MessagePanelLocateTest, ALoadedMessageIsHighlightedAsTheJumpsReasonAsks) {
  struct Row {
    const char* name;
    int message;
    int reason;
    bool expanded;     // its thread opened
    bool highlighted;  // its own mark shown
  };
  const Row rows[] = {
      {.name = "1 opens the thread",
       .message = kLocateMessages - 1,
       .reason = CChatMsgPanel::kJumpOpenThread,
       .expanded = true,
       .highlighted = false},
      {.name = "2 needs a comment",
       .message = kLocateMessages - 2,
       .reason = CChatMsgPanel::kJumpSelectComment,
       .expanded = false,
       .highlighted = false},
      {.name = "4 marks the item",
       .message = kLocateMessages - 3,
       .reason = CChatMsgPanel::kJumpMarkItem,
       .expanded = false,
       .highlighted = true},
      {.name = "5 only highlights",
       .message = kLocateMessages - 4,
       .reason = CChatMsgPanel::kJumpMarkedUnread,
       .expanded = false,
       .highlighted = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* item = dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(LocateId(row.message)));
    ASSERT_NE(item, nullptr) << "the message is loaded";
    ASSERT_EQ(page->SetJumpTarget(Record(row.message), row.reason), 1);
    EXPECT_EQ(panel->GetContextList(), nullptr) << "found in the main list";
    EXPECT_TRUE(ChatMsgPanelTestApi::IsHighlightPending(*panel));
    Advance(CChatMsgPanel::kHighlightDelayMs - 1);
    // The newest message is the list's last replyable one, whose thread is open already.
    EXPECT_FALSE((item->IsExpanded() && !item->IsLastReplyable()) || item->IsHighlighted())
        << "nothing before the delay";
    Advance(1);
    EXPECT_EQ(item->IsExpanded(), row.expanded || item->IsLastReplyable());
    EXPECT_EQ(item->IsHighlighted(), row.highlighted);
    EXPECT_TRUE(ChatMsgPanelTestApi::GetHighlightTarget(*panel).messageId.IsEmpty())
        << "the target is used up";
  }
}

TEST_F(MessagePanelLocateTest, AnUnloadedMessageOpensTheContextListAroundIt) {
  const int target = 5;
  ASSERT_EQ(panel->FindMessageItem(LocateId(target)), nullptr) << "older than the first page";
  CListUIEx* main = panel->GetMessageList();
  ASSERT_TRUE(panel->IsAtBottom());

  ASSERT_EQ(page->SetJumpTarget(Record(target), CChatMsgPanel::kJumpMarkItem), 1);
  CMessageContextList* context = panel->GetContextList();
  ASSERT_NE(context, nullptr);
  EXPECT_FALSE(main->IsVisible());
  EXPECT_TRUE(context->IsVisible());
  EXPECT_FALSE(panel->IsAtBottom()) << "the main list's end is not on screen";
  EXPECT_TRUE(Find(panel, u"btn_jump_to_recent_msgs")->IsVisible());

  // Both pages came from the local messages at once: the anchor's item is there.
  IAddMessageHandler* builder = context->GetItemBuilder();
  ASSERT_NE(builder, nullptr);
  CMessageItemBase* anchor = builder->FindItem(kLocateChat, LocateId(target).c_str(), context);
  ASSERT_NE(anchor, nullptr);
  EXPECT_NE(builder->FindItem(kLocateChat, LocateId(0).c_str(), context), nullptr);
  EXPECT_NE(builder->FindItem(kLocateChat, LocateId(target + 20).c_str(), context), nullptr);
  EXPECT_TRUE(MessageContextListTestApi::IsLocatePending(*context));
  context->SetPos(main->GetPos());
  Advance(CMessageContextList::kLocateDelayMs - 1);
  EXPECT_FALSE(anchor->IsHighlighted());
  Advance(1);
  EXPECT_TRUE(anchor->IsHighlighted()) << "highlighted once its page arrived";
  EXPECT_FALSE(context->HasAnchor()) << "the locate is over";

  // Back to the main list; the context list goes with the window's next round.
  EXPECT_TRUE(panel->CloseMessageContext());
  EXPECT_EQ(panel->GetContextList(), nullptr);
  EXPECT_TRUE(main->IsVisible());
  Pump();
  panel->UpdateNewMessagesTip(false);
  EXPECT_FALSE(Find(panel, u"btn_jump_to_recent_msgs")->IsVisible());
  EXPECT_TRUE(panel->IsAtBottom());
}

// The user's own message sent while an older part of the chat is shown (a snippet, a GIF, a
// voice message): the host's scroll after it closes the context list and shows the new row.
TEST_F(MessagePanelLocateTest, AnOwnMessageAddedWhileBrowsingHistoryIsBroughtIntoView) {
  CListUIEx* main = panel->GetMessageList();
  ASSERT_EQ(page->SetJumpTarget(Record(5), CChatMsgPanel::kJumpMarkItem), 1);
  ASSERT_NE(panel->GetContextList(), nullptr);
  panel->GetContextList()->SetPos(main->GetPos());
  Pump();

  Vrel::CStringW sentId, linkedId;
  ASSERT_TRUE(GetSessionService()->SendMessage(kLocateChat, u"sent while browsing", sentId,
                                               linkedId, {}, {}, {}, 0, 0, 0, {}));
  ChatMessageInfo record;
  ASSERT_TRUE(GetSessionService()->GetMessageRecord(kLocateChat, sentId.GetString(), record));
  page->AddMessage(record);
  page->ScrollToLatest();
  Pump();

  EXPECT_EQ(panel->GetContextList(), nullptr);
  EXPECT_TRUE(main->IsVisible());
  EXPECT_EQ(panel->GetLastMessageId().GetString(), std::u16string(sentId.GetString()));
  EXPECT_TRUE(panel->IsAtBottom());
  EXPECT_TRUE(panel->IsMessageVisible(sentId));
}

TEST_F(MessagePanelLocateTest, ClosingWithoutAContextListOnlyAnswersTrue) {
  CListUIEx* main = panel->GetMessageList();
  const int count = main->GetCount();
  EXPECT_TRUE(panel->CloseMessageContext());
  EXPECT_TRUE(main->IsVisible());
  EXPECT_EQ(main->GetCount(), count);
  EXPECT_EQ(panel->GetContextList(), nullptr);
}

TEST_F(MessagePanelLocateTest, TheNewestIdAndTheCountComeFromTheMainList) {
  EXPECT_EQ(panel->GetLastMessageId().GetString(), LocateId(kLocateMessages - 1));
  EXPECT_EQ(panel->GetMessageCount(), panel->GetMessageList()->GetCount());
  // The helper of a list not shown as the context list is the main list's.
  EXPECT_EQ(&panel->GetVisibleListHelper(panel->GetMessageList()), &panel->GetListHelper());
  EXPECT_EQ(&panel->GetVisibleListHelper(nullptr), &panel->GetListHelper());
}

// ---- jumps by time: a pin notice names its message by time only ----

// The chat ends with a pin notice whose link names a loaded message out of view.
constexpr int kPinnedMessage = kLocateMessages - 18;
constexpr WCHAR kPinNoticeId[] = u"lx-pin";

class MessagePanelPinJumpTest : public MessagePanelLocateTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    MessagePanelLocateTest::EditDataSet(root);
    Json::Value notice;
    notice["session"] = "locate@sim.local";
    notice["id"] = "lx-pin";
    notice["kind"] = 82;
    notice["sender"] = "locate@sim.local";
    notice["body"] =
        "Lo pinned {a pin_msg " + std::to_string(TimeOf(kPinnedMessage)) + "}a message{/a}.";
    notice["time"] = Json::Int64(TimeOf(kLocateMessages));
    notice["read"] = true;
    root["messages"].append(notice);
    return true;
  }
  static long long TimeOf(int n) { return kLocateTimeUs + n * 1000000LL; }
  static ChatMessageInfo AtTime(long long time) {
    ChatMessageInfo record;
    record.sessionId = kLocateChat;
    record.jumpTime = time;
    return record;
  }
  CListUIEx* Shown() const {
    CMessageContextList* context = panel->GetContextList();
    return context && context->IsVisible() ? context : panel->GetMessageList();
  }
  // The id of the item a jump landed on, after the highlight delay: in the main list, or in
  // the context list once its pages and its own delay are over.
  std::u16string Landed() {
    Advance(CChatMsgPanel::kHighlightDelayMs);
    if (CMessageContextList* context = panel->GetContextList()) {
      context->SetPos(panel->GetMessageList()->GetPos());
      Advance(CMessageContextList::kLocateDelayMs);
    }
    CListUIEx* shown = Shown();
    for (int i = 0; shown && i < shown->GetCount(); ++i) {
      auto* item = dynamic_cast<CMessageItemBase*>(shown->GetItemAt(i));
      if (item && item->IsHighlighted()) return item->GetMessageId().GetString();
    }
    return u"";
  }
};

TEST_F(MessagePanelPinJumpTest, APinLinkScrollsToItsMessageOutOfView) {
  const Vrel::CStringW pinned = LocateId(kPinnedMessage).c_str();
  ASSERT_NE(panel->FindMessageItem(pinned), nullptr) << "the pinned message is loaded";
  ASSERT_FALSE(panel->IsMessageVisible(pinned)) << "but out of view";
  auto* notice = dynamic_cast<CSystemMsgItemUI*>(panel->FindMessageItem(kPinNoticeId));
  ASSERT_NE(notice, nullptr);
  DuiLib::CControlUI* link = notice->FindSubControl(u"link_sys_msg");
  ASSERT_NE(link, nullptr);

  link->GetManager()->SendNotify(link, DUI_MSGTYPE_LINK, 0);
  EXPECT_EQ(panel->GetContextList(), nullptr) << "found in the loaded list";
  EXPECT_EQ(Landed(), std::u16string(pinned.GetString()));
  CListUIEx* main = panel->GetMessageList();
  main->SetPos(main->GetPos());
  EXPECT_TRUE(panel->IsMessageVisible(pinned));
  EXPECT_FALSE(panel->IsAtBottom());
}

TEST_F(MessagePanelPinJumpTest, AJumpByTimeLandsOnTheMessageAtOrNextAfterIt) {
  struct Case {
    const char* name;
    long long time;
    int landsOn;  // -1: no message lies at or after the time
    bool context;
  };
  const Case cases[] = {
      {"a loaded message's own time", TimeOf(kLocateMessages - 5), kLocateMessages - 5, false},
      {"between two loaded messages", TimeOf(kLocateMessages - 6) + 500000, kLocateMessages - 5,
       false},
      {"an unloaded message's time", TimeOf(5), 5, true},
      {"between two unloaded messages", TimeOf(5) + 500000, 6, true},
      {"older than the whole chat", kLocateTimeUs - 10000000, 0, true},
      {"within the first millisecond", 1, 0, true},
      {"newer than the whole chat", TimeOf(kLocateMessages + 5), -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(page->SetJumpTarget(AtTime(c.time), CChatMsgPanel::kJumpMarkItem), 1);
    const std::u16string landed = Landed();
    EXPECT_EQ(landed, c.landsOn < 0 ? u"" : LocateId(c.landsOn));
    EXPECT_EQ(panel->GetContextList() != nullptr, c.context);
    // A highlight stays on its item: the next case looks for its own.
    if (!landed.empty()) {
      if (CMessageItemBase* item =
              Shown() == panel->GetMessageList() ? panel->FindMessageItem(landed.c_str()) : nullptr)
        item->SetHighlighted(false);
    }
    EXPECT_TRUE(panel->CloseMessageContext());
    Pump();
  }
}

}  // namespace
