// The list a jump shows around a message the main list does not hold, and the row of a thread
// whose first message is gone, on the signed-in sim: locating by id and inside threads, the
// return to the main list, paging at the top, the day divider and the rows' looks.

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/MsgLoadingItem.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageContextList.h"
#include "chat/threads/MessageNotLoadableThreadItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "skarn/TimeFormat.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/ChatMessageListHelperTestApi.h"
#include "support/chat/MessageContextListTestApi.h"
#include "support/chat/MessageNotLoadableThreadItemTestApi.h"
#include "support/chat/MessageThreadItemTestApi.h"

namespace {

// A chat of its own keeps the added messages apart from the other data. EditDataSet repeats the id
// as a narrow literal, and the two must stay the same.
constexpr WCHAR kContextChat[] = u"ctx@sim.local";
// Microseconds since 1970. Each message adds its own offset in seconds, multiplied by 1000000.
constexpr long long kContextBaseUs = 1700500000000000;
constexpr int kServerOnly = 25;
constexpr int kLocal = 60;
constexpr int kReplies = 10;
// The number is used twice, as the index of the thread's first message and as part of the replies'
// times. EditDataSet also spells the id out as "cx-10", so a change here has to be made there too.
constexpr int kThreadRoot = 10;

// Joins prefix and number, so "cx-" and 5 give u"cx-5". Copying char by char is enough to widen
// the text because the ids are plain ASCII.
std::u16string ContextId(const char* prefix, int n) {
  const std::string id = prefix + std::to_string(n);
  return std::u16string(id.begin(), id.end());
}

// The tests open a page on a chat built for them, jump to one of its messages and work with the
// context list the panel then holds. Time moves only through Advance and posted work runs in Pump,
// so a test can look at the list between the request for a page and its answer. The panel can drop
// the list during either step, so a pointer to it has to be fetched again afterwards.
class MessageContextListTest : public pt::test::MessagePanelFixture {
 protected:
  // 25 messages only on the server (h-*), then 60 local ones (cx-*); cx-10 has ten replies.
  bool EditDataSet(Json::Value& root) override {
    Json::Value buddy;
    buddy["jid"] = "ctx@sim.local";
    buddy["name"] = "Con Text";
    root["buddies"].append(buddy);
    Json::Value session;
    session["id"] = "ctx@sim.local";
    root["sessions"].append(session);
    // The offsets fix the order of the chat: h-3 lies at second 3, cx-5 at 105 and cr-6 at 216.
    // The server's messages are thus the oldest, and the replies are newer than the last top-level
    // message, cx-59 at 159.
    auto add = [&](const std::string& id, long long seconds, const char* thread, bool server) {
      Json::Value m;
      m["session"] = "ctx@sim.local";
      m["id"] = id;
      m["sender"] = "ctx@sim.local";
      m["body"] = "text of " + id;
      m["time"] = Json::Int64(kContextBaseUs + seconds * 1000000LL);
      m["read"] = true;
      // Without a thread the key is left out altogether instead of being written empty.
      if (thread) m["thread"] = thread;
      if (server) m["server"] = true;
      root["messages"].append(m);
    };
    for (int i = 0; i < kServerOnly; ++i) add("h-" + std::to_string(i), i, nullptr, true);
    for (int i = 0; i < kLocal; ++i) add("cx-" + std::to_string(i), 100 + i, nullptr, false);
    for (int i = 0; i < kReplies; ++i)
      add("cr-" + std::to_string(i), 200 + kThreadRoot + i, "cx-10", false);
    return true;
  }
  // The ASSERTs make page and panel certain for the tests, since gtest does not run a test's body
  // after a fatal failure in SetUp.
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    page = OpenPage(kContextChat);
    ASSERT_NE(page, nullptr);
    panel = page->GetPanel();
    ASSERT_NE(panel, nullptr);
  }
  // Uses EXPECT because ASSERT needs a function that returns void. A failed lookup marks the test
  // as failed and hands back the record as it stands.
  static ChatMessageInfo Record(const std::u16string& id) {
    ChatMessageInfo record;
    EXPECT_TRUE(GetSessionService()->GetMessageRecord(kContextChat, id.c_str(), record));
    return record;
  }
  // Jumps to the record, lets the pages and the locate run, and answers the context list.
  CMessageContextList* JumpTo(const ChatMessageInfo& record) {
    page->SetJumpTarget(record, CChatMsgPanel::kJumpMarkItem);
    // The panel holds a context list only when the jump could not be served by the main list, so
    // null is a possible answer here.
    CMessageContextList* context = panel->GetContextList();
    if (!context) return nullptr;
    // The new list takes over the main list's rectangle, which gives it a size to lay out and
    // scroll in before the locate runs.
    context->SetPos(panel->GetMessageList()->GetPos());
    // HasAnchor stays true while the target is still being looked for. The limit of 20 turns ends
    // the wait for a target that never comes, so a test that depends on the outcome checks
    // HasAnchor itself.
    for (int i = 0; i < 20 && context->HasAnchor(); ++i) {
      Advance(CMessageContextList::kLocateDelayMs);
      Pump();
      // Pump may have made the panel close the list, so the pointer is fetched again before it is
      // used.
      context = panel->GetContextList();
      if (!context) return nullptr;
    }
    return context;
  }
  // Answers null when the list has no row for the id, and the tests also use that to tell whether
  // a page has been loaded yet.
  CMessageItemBase* Find(CMessageContextList* context, const std::u16string& id) {
    return context->GetItemBuilder()->FindItem(kContextChat, id.c_str(), context);
  }
  // Counts only rows that carry a message id. GetCount also includes rows such as day dividers, so
  // the two numbers can differ.
  static int MessageRows(CMessageContextList* context) {
    int rows = 0;
    for (int i = 0; i < context->GetCount(); ++i) {
      auto* item = dynamic_cast<CMessageItemBase*>(context->GetItemAt(i));
      if (item && !item->GetMessageId().IsEmpty()) ++rows;
    }
    return rows;
  }
  // The pages asked of the sim so far.
  size_t Loads() {
    // The log is never cleared here, so the number covers the whole run and the tests compare a
    // value taken before a step with one taken after it. rfind with position 0 tests whether the
    // line begins with the text.
    size_t n = 0;
    for (const std::string& line : Host().Messenger().Threads().Calls().Lines())
      n += line.rfind("LoadMessages(", 0) == 0 ? 1 : 0;
    return n;
  }
  // Sends only the notification and does not move the list, so a test sets the scroll position
  // first. The tests pass step 0 at the top and step 1 at the bottom.
  static void Wheel(CMessageContextList* context, WPARAM step) {
    context->GetManager()->SendNotify(context, u"ExtendedListScrollWheel", step);
  }

  // Neither pointer is owned here. They are set in SetUp.
  CChatMsgController* page = nullptr;
  CChatMsgPanel* panel = nullptr;
};

// The jump to cx-5 also loads its neighbours, among them cx-12, so the second target needs no
// page.
TEST_F(MessageContextListTest, AnAnchorAlreadyShownIsLocatedWithoutLoading) {
  CMessageContextList* context = JumpTo(Record(ContextId("cx-", 5)));
  ASSERT_NE(context, nullptr);
  CMessageItemBase* other = Find(context, ContextId("cx-", 12));
  ASSERT_NE(other, nullptr);
  const int count = context->GetCount();
  const size_t loads = Loads();

  // Nothing is advanced or pumped after this call, so all that is checked below must have happened
  // inside OpenAt.
  context->OpenAt(Record(ContextId("cx-", 12)));
  // Comparing the pointers shows that the row is the same object, not one rebuilt with the same
  // id.
  EXPECT_EQ(Find(context, ContextId("cx-", 12)), other) << "the row stayed";
  EXPECT_EQ(context->GetCount(), count);
  EXPECT_FALSE(context->HasAnchor()) << "found at once";
  EXPECT_EQ(Loads(), loads) << "no page asked";
}

// A reply has no row of its own in the list. The list must load around the thread's first message,
// open that row and find the reply inside it, whether the record names its thread or the loaded
// pages do.
TEST_F(MessageContextListTest, AReplyAnchorOpensItsThreadAnchoredAndFindsTheReply) {
  struct Case {
    const char* name;
    bool knownAsReply;  // false: the pages' answer names the thread
  };
  // Declared outside the loop because the second case goes on with the list that the first one
  // opened, so the order of the cases matters.
  CMessageContextList* context = nullptr;
  for (const Case& c : {Case{"a reply record", true}, Case{"the answer names the thread", false}}) {
    SCOPED_TRACE(c.name);
    ChatMessageInfo record = Record(ContextId("cr-", 6));
    if (c.knownAsReply) {
      context = JumpTo(record);
    } else {
      // Opened again at the reply as at a message of its own: the list starts over.
      ASSERT_NE(context, nullptr);
      // With the reply mark and the thread id gone, the record looks like a top-level message. Its
      // id is still cr-6, so only the answer to the page request can tell which thread it belongs
      // to.
      record.threadReply = 0;
      record.threadId.Empty();
      context->OpenAt(record);
      for (int i = 0; i < 20 && context->HasAnchor(); ++i) {
        Advance(CMessageContextList::kLocateDelayMs);
        Pump();
      }
    }
    ASSERT_NE(context, nullptr) << "the list stays open";
    ASSERT_EQ(panel->GetContextList(), context);
    // The search is for cx-10, not for cr-6. The cast also proves that the row was built as a
    // thread.
    auto* thread = dynamic_cast<CMessageThreadItem*>(Find(context, ContextId("cx-", kThreadRoot)));
    ASSERT_NE(thread, nullptr) << "loaded around the thread's first message";
    EXPECT_TRUE(MessageThreadItemTestApi::IsAnchored(*thread));
    EXPECT_TRUE(thread->IsExpanded());
    EXPECT_NE(thread->FindCommentItem(ContextId("cr-", 6).c_str()), nullptr);
    EXPECT_FALSE(context->HasAnchor()) << "the locate is over";
  }
  // A reply that arrives later goes to its thread's row; a record that is no reply does not.
  ASSERT_NE(context, nullptr);
  auto* thread = dynamic_cast<CMessageThreadItem*>(Find(context, ContextId("cx-", kThreadRoot)));
  ASSERT_NE(thread, nullptr);
  // cx-9 is a top-level message, so there is no thread to put it in and the answer is null.
  EXPECT_EQ(context->AddThreadReply(Record(ContextId("cx-", 9))), nullptr);
  // cr-9 is the last of the ten replies. The item returned must be the one the thread's row finds
  // under that id.
  CMessageItemBase* added = context->AddThreadReply(Record(ContextId("cr-", kReplies - 1)));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(thread->FindCommentItem(ContextId("cr-", kReplies - 1).c_str()), added);
}

TEST_F(MessageContextListTest, ALocateWhosePagesNeverCameOffersTheRetry) {
  ChatMessageInfo record = Record(ContextId("cx-", 6));
  // The record keeps its real session and time, so pages can be asked for, but no message has this
  // id and the locate cannot end by finding it.
  record.messageId = u"cx-missing";
  page->SetJumpTarget(record, CChatMsgPanel::kJumpMarkItem);
  // JumpTo is not used here because it moves the clock, and the loading row has to be seen before
  // any time has passed.
  CMessageContextList* context = panel->GetContextList();
  ASSERT_NE(context, nullptr);
  ASSERT_NE(MessageContextListTestApi::GetMiddleLoadingItem(*context), nullptr) << "loading";
  // Goes 100 ms past the request's base period, after which the list must offer the retry instead
  // of closing.
  Advance(CChatSyncThreadRequest::kBasePeriodMs + 100);
  Pump();
  ASSERT_EQ(panel->GetContextList(), context) << "a page in trouble keeps the list";
  // Fetched again because the retry may be a different item from the loading row seen above.
  CMsgLoadingItem* retry = MessageContextListTestApi::GetMiddleLoadingItem(*context);
  ASSERT_NE(retry, nullptr);
  ASSERT_NE(retry->GetTextControl(), nullptr);
  EXPECT_TRUE(retry->GetTextControl()->IsVisible());
  EXPECT_EQ(Vrel::CStringW(retry->GetTextControl()->GetText().GetData()),
            module_res::Text(chat_res::kStringContextListRetry));
  // Its link asks again, around the same message.
  const size_t loads = Loads();
  // Sends what a click on the link would send, with the text control as the sender.
  context->GetManager()->SendNotify(retry->GetTextControl(), DUI_MSGTYPE_LINK);
  Pump();
  // The check asks only for more loads than before, so it does not depend on how many pages the
  // retry requests.
  EXPECT_GT(Loads(), loads);
}

// At the bottom a wheel step normally asks for newer messages. When the last row is already the
// chat's newest, the same step must close the context list and leave the main list at its end.
TEST_F(MessageContextListTest, TheBottomAtTheNewestMessageReturnsWithoutLoading) {
  CMessageContextList* context = JumpTo(Record(ContextId("cx-", 5)));
  ASSERT_NE(context, nullptr);
  // Page down until the chat's newest message is the list's last.
  for (int i = 0; i < 5 && !Find(context, ContextId("cx-", kLocal - 1)); ++i) {
    // Each turn moves to the current bottom and wheels down once, which asks for the next page.
    // Five turns limit the loop, and the ASSERT after it tells whether cx-59 was reached.
    context->SetScrollPos({0, context->GetScrollRange().cy});
    Wheel(context, 1);
    Pump();
  }
  ASSERT_NE(Find(context, ContextId("cx-", kLocal - 1)), nullptr);
  const size_t loads = Loads();
  // Setting the position lays the list out again, which can change the scroll range. The second
  // pass therefore scrolls to the bottom of the settled range, which the ASSERT below then
  // confirms.
  for (int i = 0; i < 2; ++i) {
    context->SetPos(context->GetPos());
    context->SetScrollPos({0, context->GetScrollRange().cy});
  }
  ASSERT_EQ(context->GetScrollPos().cy, context->GetScrollRange().cy);
  Wheel(context, 1);
  Pump();
  EXPECT_EQ(Loads(), loads) << "nothing loaded";
  // From here on the context pointer must not be used, as the panel no longer holds the list.
  EXPECT_EQ(panel->GetContextList(), nullptr);
  // The scroll to the newest message may still be waiting or may already be done, and either state
  // is accepted.
  EXPECT_TRUE(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel) || panel->IsAtBottom());
}

TEST_F(MessageContextListTest, AWheelAtTheTopLoadsOneOlderPageOnceWhileBusy) {
  // cx-2 lies close to the oldest local message, so the pages around it already reach back to
  // h-24, the newest of the server's own.
  CMessageContextList* context = JumpTo(Record(ContextId("cx-", 2)));
  ASSERT_NE(context, nullptr);
  ASSERT_EQ(Find(context, ContextId("h-", kServerOnly - 1)) != nullptr, true)
      << "the first pages reached the server's messages";
  const int before = MessageRows(context);
  const size_t loads = Loads();
  context->SetScrollPos({0, 0});
  // The two wheel steps follow each other without a Pump, so the first request is still running
  // when the second step comes. The second must ask for nothing, which is why the count rises by
  // one and not by two.
  Wheel(context, 0);
  Wheel(context, 0);
  EXPECT_EQ(Loads(), loads + 1) << "one page asked";
  EXPECT_FALSE(MessageContextListTestApi::Older(*context).IsIdle()) << "the server's page follows";
  EXPECT_NE(MessageContextListTestApi::GetTopLoadingItem(*context), nullptr);
  // Ten steps of 100 ms give the server's page a second to arrive. The loading row at the top must
  // be gone by then.
  for (int i = 0; i < 10; ++i) {
    Advance(100);
    Pump();
  }
  EXPECT_EQ(MessageContextListTestApi::GetTopLoadingItem(*context), nullptr);
  // Rows are counted by message id, so a loading row or a divider does not distort the difference.
  const int added = MessageRows(context) - before;
  EXPECT_GT(added, 0);
  EXPECT_LE(added, static_cast<int>(CMessageContextList::kPageCount));
}

// The answer is handed straight to OnSyncResult, so the test decides how many entries it has and
// how often an id repeats.
TEST_F(MessageContextListTest, APageAddsAtMostItsCountOfIdsEachOnce) {
  CMessageContextList* context = JumpTo(Record(ContextId("cx-", 5)));
  ASSERT_NE(context, nullptr);
  ASSERT_FALSE(context->HasAnchor());
  // Empties the list first, so that the rows counted at the end all come from the one answer
  // below.
  context->GetItemBuilder()->RemoveAll(context);
  ns_kavo_messager::tagMsgLoadParam query;
  query.Count = CMessageContextList::kPageCount;
  ns_kavo_messager::tagMsgLoadResult result;
  // 500 entries over 60 ids make cx-0 to cx-19 come nine times and the others eight. The answer is
  // thus both longer than a page and full of repeats. The expected row count can only be met while
  // kPageCount is at most 60.
  for (int i = 0; i < 500; ++i)
    result.Messages.push_back({Vrel::CStringW(ContextId("cx-", i % kLocal).c_str()), 0, 0});
  // Passing the older request makes the list take this as the answer to a page at its top.
  context->OnSyncResult(query, result, 0, &MessageContextListTestApi::Older(*context));
  EXPECT_EQ(MessageRows(context), static_cast<int>(CMessageContextList::kPageCount));
  // The ids beyond the page's count must be dropped, not kept for a later step.
  EXPECT_EQ(MessageContextListTestApi::PendingCount(*context), 0u);
}

TEST_F(MessageContextListTest, TheDayDividerIsASystemRowWithTheDaysLabel) {
  CMessageContextList* context = JumpTo(Record(ContextId("cx-", 5)));
  ASSERT_NE(context, nullptr);
  // Three days of 86400 seconds back, so the label is not the one for today, and the day is also
  // far from those of the chat's messages.
  const int64_t day = Vrel::CTime::GetCurrentTime().GetTime() - 3 * 86400;
  const int count = context->GetCount();
  EXPECT_TRUE(context->InsertDateLine(day, context));
  ASSERT_EQ(context->GetCount(), count + 1);
  bool found = false;
  // The position of the new row is not part of the check, so the whole list is searched. Rows of
  // other types fail the cast and are skipped.
  for (int i = 0; i < context->GetCount(); ++i)
    if (auto* row = dynamic_cast<CSystemMsgItemUI*>(context->GetItemAt(i)))
      found |=
          row->GetTextControl() && Vrel::CStringW(row->GetTextControl()->GetText().GetData()) ==
                                       FormatDayLabel(Vrel::CTime(day));
  EXPECT_TRUE(found);
}

TEST_F(MessageContextListTest, TheThreadEntryOfTheMenuMarksTheRowUnread) {
  CMessageContextList* context = JumpTo(Record(ContextId("cx-", 5)));
  ASSERT_NE(context, nullptr);
  ASSERT_NE(Find(context, ContextId("cx-", 6)), nullptr);
  // Counts over the whole log, so the test compares the values before and after each command.
  const auto marks = [&] {
    size_t n = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      n += line.rfind("MarkMessageUnread(", 0) == 0 ? 1 : 0;
    return n;
  };
  const size_t before = marks();
  // Sets the row the command applies to, as opening the menu on it would. OnMenuCommand itself
  // gets only the command's number.
  ChatMessageListHelperTestApi::SetMenuTargetMessageId(context->GetListHelper(),
                                                       ContextId("cx-", 6).c_str());
  context->OnMenuCommand(static_cast<int>(panel_menu::kMarkUnread));
  EXPECT_EQ(marks(), before + 1) << "the session was asked to mark the row's message";
  // Entries the list does not act on ask nothing.
  context->OnMenuCommand(static_cast<int>(panel_menu::kStarMessage));
  EXPECT_EQ(marks(), before + 1);
}

// ---- the row of a thread whose first message is gone ----

class NotLoadableThreadItemTest : public pt::test::MessagePanelFixture {
 protected:
  // Replaces the list's rows by a single one, so a row from an earlier call must not be used after
  // the next. Exactly one of the two root flags is set, and it decides which notice the row shows.
  CMessageNotLoadableThreadItem* Build(bool deleted, int64_t sentTime, bool fullDates) {
    // Has to come before AddMessage, since the row's time text is made while the row is built.
    builder.SetFullDateTimes(fullDates);
    ChatMessageInfo record;
    record.sessionId = kContextChat;
    record.messageId = u"root-gone";
    record.sendTime = sentTime;
    // sentTime is in seconds, and the sort time is a thousand times that.
    record.sortTime = sentTime * 1000;
    (deleted ? record.threadRootDeleted : record.threadRootError) = 1;
    builder.RemoveAll(&list);
    // Null when the builder makes any other type of row, which the tests catch with an ASSERT.
    return dynamic_cast<CMessageNotLoadableThreadItem*>(builder.AddMessage(record, &list, false));
  }
  static std::u16string Text(DuiLib::CControlUI* control) {
    return std::u16string(control->GetText().GetData());
  }

  CListUIEx list;
  // With three null arguments the builder works on the list alone, so these tests need no open
  // page.
  CAddMessageHandler builder{nullptr, nullptr, nullptr};
};

TEST_F(NotLoadableThreadItemTest, TheLookFollowsWhyTheRootIsMissing) {
  struct Look {
    const char* name;
    bool deleted;
    UINT text;
    const WCHAR* image;
  };
  const int64_t now = Vrel::CTime::GetCurrentTime().GetTime();
  // Both looks go through the same checks, so the text and the image must change together with the
  // flag.
  for (const Look& look : {Look{"deleted", true, chat_res::kStringThreadRootDeleted,
                                chat_res::kImageThreadRootDeleted},
                           Look{"not loaded", false, chat_res::kStringThreadRootNotLoadable,
                                chat_res::kImageThreadRootError}}) {
    SCOPED_TRACE(look.name);
    CMessageNotLoadableThreadItem* row = Build(look.deleted, now, false);
    ASSERT_NE(row, nullptr) << "the builder makes the row";
    EXPECT_EQ(row->GetItemType(), 17);
    EXPECT_EQ(row->GetSessionId(), Vrel::CStringW(kContextChat));
    EXPECT_EQ(row->GetMessageId(), Vrel::CStringW(u"root-gone"));
    EXPECT_EQ(row->GetDisplayText(), module_res::Text(look.text));
    EXPECT_EQ(std::u16string(row->GetAccDisplayName().GetData()),
              std::u16string(module_res::Text(look.text).GetString()));
    ASSERT_NE(MessageNotLoadableThreadItemTestApi::GetFakeAvatar(*row), nullptr);
    // Searches for the image name instead of comparing the whole string, which may hold more than
    // the name.
    EXPECT_NE(
        std::u16string(MessageNotLoadableThreadItemTestApi::GetFakeAvatar(*row)->GetNormalImage())
            .find(look.image),
        std::u16string::npos);
    // No replies row yet: the row is as tall as its notice.
    EXPECT_EQ(row->GetFixedHeight(),
              MessageNotLoadableThreadItemTestApi::GetNoticeLabel(*row)->GetFixedHeight());
  }
}

TEST_F(NotLoadableThreadItemTest, TheDatePrefixShowsOnlyForOtherDays) {
  const int64_t now = Vrel::CTime::GetCurrentTime().GetTime();
  const int64_t lastWeek = now - 7 * 86400;
  // Follows the user's clock setting. The # in the format drops a leading zero, so five past nine
  // is 9:05 and not 09:05.
  const auto timeOfDay = [](int64_t t) {
    return std::u16string(
        Vrel::CTime(t).Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p").GetString());
  };
  struct Case {
    const char* name;
    int64_t time;
    bool fullDates;
    bool withDate;
  };
  // Of the four combinations only an earlier day with full dates shows a date. Today's message and
  // the switched-off setting each suffice to leave the time alone.
  for (const Case& c :
       {Case{"today, full dates", now, true, false}, Case{"today, times", now, false, false},
        Case{"last week, full dates", lastWeek, true, true},
        Case{"last week, times", lastWeek, false, false}}) {
    SCOPED_TRACE(c.name);
    CMessageNotLoadableThreadItem* row = Build(true, c.time, c.fullDates);
    ASSERT_NE(row, nullptr);
    Vrel::CStringW stamp;
    FormatMessageTimestamp(c.time, stamp);
    const std::u16string shown = Text(MessageNotLoadableThreadItemTestApi::GetTimeLabel(*row));
    if (c.withDate) {
      EXPECT_EQ(shown, std::u16string(stamp.GetString()));
      // Without this check the comparison above would also pass if the formatter gave only the
      // time of day, and would prove nothing about the date.
      EXPECT_NE(shown, timeOfDay(c.time));
    } else {
      EXPECT_EQ(shown, timeOfDay(c.time));
    }
  }
}

TEST_F(NotLoadableThreadItemTest, AHighlightReturnsToTheNormalBubbleAfterThreeSeconds) {
  CMessageNotLoadableThreadItem* row = Build(true, Vrel::CTime::GetCurrentTime().GetTime(), false);
  ASSERT_NE(row, nullptr);
  // Reads the image anew at each call, so the same lambda serves before and after the highlight.
  const auto bubble = [&] {
    return std::u16string(MessageNotLoadableThreadItemTestApi::GetNoticeLabel(*row)->GetBkImage());
  };
  row->SetHighlighted(true);
  EXPECT_NE(bubble().find(u"msg_bubble_pinned.svg"), std::u16string::npos);
  // Stops one millisecond short of the limit and then adds the last one, so both sides of the
  // boundary are checked.
  Advance(CMessageNotLoadableThreadItem::kHighlightMs - 1);
  EXPECT_TRUE(row->IsHighlighted());
  Advance(1);
  EXPECT_FALSE(row->IsHighlighted());
  EXPECT_NE(bubble().find(u"msg_bubble_normal.svg"), std::u16string::npos);
}

}  // namespace
