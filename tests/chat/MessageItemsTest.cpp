// The least message rows on the running module after a sign-in: the line a header row shows
// (sender, time and summary, the name left out while merged), the failed mark, the thread
// part's replies by id and its reposition mark by the activity time, the snapshot that moves
// them to a replacing row, the notice, link, call and unloadable-thread rows' lines, and the
// list operations of the row base.

#include <gtest/gtest.h>

#include <string>

#include "chat/ChatRecordsFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/IncomingCallMsgItemUI.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/threads/MessageNotLoadableThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "support/chat/MessageNotLoadableThreadItemTestApi.h"

namespace {

// Milliseconds, as the row gives it; the backend keeps microseconds.
constexpr int64_t kMessageItemsThreadTime = 1700000555000;

class MessageItemsTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    AddMessage(root, "alex@sim.local", "items-thread", "alex@sim.local",
               "root of a thread")["threadTime"] = Json::Int64(kMessageItemsThreadTime * 1000);
    AddMessage(root, "alex@sim.local", "items-failed", "ada.quill@sim.local", "lost")["state"] = 4;
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    list = new CListUIEx;
    pm.AttachDialog(list);
  }

  ChatMessageInfo Record(const char16_t* id) {
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record)) << U8(std::u16string(id));
    return record;
  }

  // A text row filled as the list's builder fills it.
  CTextMsgItemUI* TextRow(const ChatMessageInfo& record, const char16_t* name) {
    auto* row = new CTextMsgItemUI(&pm, nullptr, nullptr);
    EXPECT_TRUE(list->Add(row));
    row->SetSenderJid(record.senderJid);
    row->SetSessionId(record.sessionId);
    row->SetSenderName(name);
    row->SetTimes(record.sendTime, record.serverTime);
    row->SetMessageRecord(record);
    return row;
  }

  static std::u16string Line(DuiLib::CContainerUI* row) {
    DuiLib::CControlUI* line = row->FindSubControl(u"lb_item_line");
    return line ? std::u16string(line->GetText().GetData()) : u"<no line>";
  }

  DuiLib::CPaintManagerUI pm;
  CListUIEx* list = nullptr;  // owned by pm
};

TEST_F(MessageItemsTest, HeaderRowShowsSenderTimeAndSummaryAndNoNameWhileMerged) {
  const ChatMessageInfo record = Record(u"m-1");
  Vrel::CStringW time;
  FormatMessageTimestamp(record.sendTime, time);
  ASSERT_FALSE(time.IsEmpty());
  const std::u16string sep = u" \u00B7 ";
  const std::u16string body = u"Morning! Do you have the slides?";

  CTextMsgItemUI* row = TextRow(record, u"Alex Rivera");
  struct Case {
    const char* name;
    bool merged;
    int64_t sentTime;
    std::u16string line;
  };
  const Case cases[] = {
      {"own header", false, record.sendTime,
       u"Alex Rivera" + sep + std::u16string(time.GetString()) + sep + body},
      {"merged into the row before", true, record.sendTime,
       std::u16string(time.GetString()) + sep + body},
      {"no time", false, 0, u"Alex Rivera" + sep + body},
      {"time -1", false, -1, u"Alex Rivera" + sep + body},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row->SetMergedWithPrevious(c.merged);
    row->SetTimes(c.sentTime, 0);
    EXPECT_EQ(std::u16string(row->GetDisplayText().GetString()), c.line);
    // The header names the sender and the time; the line under it holds the summary.
    EXPECT_EQ(Line(row), body);
  }
  EXPECT_FALSE(row->IsSendFailedMessage());
}

TEST_F(MessageItemsTest, FailedRecordMarksTheRowFailedUntilItsRecordIsNot) {
  ChatMessageInfo record = Record(u"items-failed");
  CTextMsgItemUI* row = TextRow(record, u"Ada Quill");
  EXPECT_TRUE(row->IsSendFailedMessage());
  EXPECT_EQ(row->GetMessageType(), CMessageItemBase::kMessageTypeSendFailed);
  record.state = 1;
  row->SetMessageRecord(record);
  EXPECT_FALSE(row->IsSendFailedMessage());
}

TEST_F(MessageItemsTest, ThreadActivityFollowsTheThreadTimeRecordedWhenCleared) {
  // The local mark counts only while thread-unread tracking is off.
  SetThreadUnreadLevel(0);
  // A message the thread-data service knows an activity time of.
  CTextMsgItemUI* known = TextRow(Record(u"items-thread"), u"Alex Rivera");
  EXPECT_EQ(known->GetThreadTime(), kMessageItemsThreadTime);
  EXPECT_FALSE(known->HasThreadActivity());
  known->SetThreadActivity(false);
  EXPECT_FALSE(known->HasThreadActivity());

  // Without one the activity time is the sent time; a new time makes the row move.
  ChatMessageInfo loose;
  loose.messageId = u"not-in-the-store";
  loose.sessionId = kAlex;
  loose.sendTime = 1700000000;
  CTextMsgItemUI* row = TextRow(loose, u"Alex Rivera");
  EXPECT_EQ(row->GetThreadTime(), 1700000000000);
  row->SetThreadActivity(false);
  EXPECT_FALSE(row->HasThreadActivity());
  row->SetTimes(1700000060, 0);
  EXPECT_TRUE(row->HasThreadActivity());
  row->SetThreadActivity(false);
  EXPECT_FALSE(row->HasThreadActivity());
  row->SetThreadActivity(true);
  EXPECT_TRUE(row->HasThreadActivity());
}

TEST_F(MessageItemsTest, NextRowShowsItsOwnHeaderAgainAndRowsKnowTheirList) {
  CTextMsgItemUI* first = TextRow(Record(u"m-1"), u"Alex Rivera");
  CTextMsgItemUI* second = TextRow(Record(u"m-1"), u"Alex Rivera");
  second->SetMergedWithPrevious(true);
  EXPECT_EQ(first->GetOwnerList(), list);
  first->RefreshNextItem();
  EXPECT_FALSE(second->IsMergedWithPrevious());
  second->RefreshNextItem();  // the last row: nothing follows

  CTextMsgItemUI detached(&pm, nullptr, nullptr);
  EXPECT_EQ(detached.GetOwnerList(), nullptr);
  EXPECT_FALSE(detached.IsShownEnough());
  detached.RefreshNextItem();
}

TEST_F(MessageItemsTest, NoticeLinkCallAndUnloadableRowsShowTheirOwnText) {
  // The notice row from its layout, made by the page's builder for its class.
  class NoticeCallback : public DuiLib::IDialogBuilderCallback {
   public:
    DuiLib::CControlUI* CreateControl(LPCTSTR name) override {
      return Vrel::CStringW(name) == u"SystemMsgItem" ? new CSystemMsgItemUI : nullptr;
    }
    DuiLib::CControlUI* CreateControlEx(LPCTSTR name, DuiLib::CPaintManagerUI*) override {
      return CreateControl(name);
    }
  } noticeCallback;
  DuiLib::CDialogBuilder builder;
  auto* notice = dynamic_cast<CSystemMsgItemUI*>(builder.Create(
      DuiLib::STRINGorID(chat_res::kLayoutSystemMsgItem), u"XML", &noticeCallback, &pm));
  ASSERT_NE(notice, nullptr);
  notice->SetText(u"Today");
  ASSERT_TRUE(list->Add(notice));
  DuiLib::CControlUI* noticeLabel = notice->FindSubControl(u"lb_systemMsg");
  ASSERT_NE(noticeLabel, nullptr);
  EXPECT_EQ(std::u16string(noticeLabel->GetText().GetData()), u"Today");
  EXPECT_EQ(notice->GetDisplayText(), u"Today");
  EXPECT_EQ(notice->GetFixedHeight(), 28);

  struct LinkSink : ILinkActionItemSink {
    void OnLinkAction(CLinkActionItem* row) override { clicked = row ? row->GetKind() : -2; }
    int clicked = -1;
  } linkSink;
  auto* link = new CLinkActionItem(&pm, nullptr, &linkSink);
  ASSERT_TRUE(list->Add(link));
  link->SetKind(CLinkActionItem::kKindViewMore);
  link->SetText(module_res::Text(chat_res::kStringViewMoreMessages));
  EXPECT_EQ(link->GetDisplayText(), module_res::Text(chat_res::kStringViewMoreMessages));
  DuiLib::CControlUI* linkLabel = link->FindSubControl(u"lb_systemlink");
  ASSERT_NE(linkLabel, nullptr);
  pm.SendNotify(linkLabel, DUI_MSGTYPE_LINK);
  EXPECT_EQ(linkSink.clicked, CLinkActionItem::kKindViewMore);
  // Another control's link is not the row's.
  linkSink.clicked = -1;
  pm.SendNotify(noticeLabel, DUI_MSGTYPE_LINK);
  EXPECT_EQ(linkSink.clicked, -1);

  auto* call = new CIncomingCallMsgItemUI(&pm, nullptr);
  ASSERT_TRUE(list->Add(call));
  call->SetSenderName(u"Alex Rivera");
  call->SetText(u"Missed call");
  EXPECT_EQ(std::u16string(call->GetDisplayText().GetString()), u"Alex Rivera \u00B7 Missed call");

  auto* unloadable = new CMessageNotLoadableThreadItem(&pm, nullptr);
  ASSERT_TRUE(list->Add(unloadable));
  struct Look {
    const char* name;
    bool deleted;
    UINT text;
  };
  const Look looks[] = {{"deleted", true, chat_res::kStringThreadRootDeleted},
                        {"error", false, chat_res::kStringThreadRootNotLoadable}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    unloadable->SetDeletedLook(look.deleted);
    EXPECT_EQ(unloadable->GetDisplayText(), module_res::Text(look.text));
    ASSERT_NE(MessageNotLoadableThreadItemTestApi::GetNoticeLabel(*unloadable), nullptr);
    EXPECT_EQ(
        std::u16string(
            MessageNotLoadableThreadItemTestApi::GetNoticeLabel(*unloadable)->GetText().GetData()),
        std::u16string(module_res::Text(look.text).GetString()));
  }
}

// The link row's sink may remove the row while the row hears its click.
TEST_F(MessageItemsTest, LinkRowRemovedByItsOwnClickIsNotTouchedAfterwards) {
  struct RemovingSink : ILinkActionItemSink {
    void OnLinkAction(CLinkActionItem*) override {
      list->Remove(item);
      ++clicks;
    }
    CListUIEx* list = nullptr;
    DuiLib::CControlUI* item = nullptr;
    int clicks = 0;
  } sink;
  auto* link = new CLinkActionItem(&pm, nullptr, &sink);
  ASSERT_TRUE(list->Add(link));
  link->SetText(u"View more");
  sink.list = list;
  sink.item = link;
  pm.SendNotify(link->FindSubControl(u"lb_systemlink"), DUI_MSGTYPE_LINK);
  EXPECT_EQ(sink.clicks, 1);
  EXPECT_EQ(list->GetCount(), 0);
}

}  // namespace
