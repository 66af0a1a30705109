// Threads under messages in the design team's chat, its rows built by the real builder on the
// signed-in sim: the replies button and its texts and pictures, loading the latest and older
// comments, the window around one comment, the unread dot and segment, the seen check, the
// thread kept across a rebuilt row, the keys, and pages the backend got wrong.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "module/ResourceText.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/IMessageThreadItemGotNewComments.h"
#include "module/ModuleAccessors.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "support/chat/MessageThreadItemTestApi.h"
#include "support/platform/StringPrinters.h"
#include "testing/Drawing.h"
#include "win32/WinGdi.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/chat/MessageItemHeaderTestApi.h"

namespace {

using ThreadApi = MessageThreadItemTestApi;
using ns_kavo_messager::CommentQueryParam;
using ns_kavo_messager::CommentQueryResult;

// The chat most of these tests run in. Its message m-4 is the root of the thread under test, with
// m-6 and m-7 as its older and newer comment.
constexpr WCHAR kThreadDesign[] = u"design-team@groups.sim.local";
// The 1 ms refresh fires after the platform's shortest timer period.
constexpr unsigned kThreadRefreshMs = USER_TIMER_MINIMUM;

// A test finds the thread's row by its message id, drives it and then checks two traces: the page
// queries in the thread service's call log, read through Mark and AskedCounts, and the rows in the
// comment list, read through Shown. Pages of comments the sim already holds are in as soon as the
// call returns. Unread counts are written straight into the tracker, and Refresh brings the
// buttons up to date.
class MessageThreadItemTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be looked
    // for here before the chat is opened.
    if (HasFatalFailure()) return;
    panel = Open(kThreadDesign);
    ASSERT_NE(panel, nullptr);
    // Runs the refresh that opening the chat left pending, so that tests start from a thread that
    // has settled.
    Advance(kThreadRefreshMs);
  }
  // Null when the chat has no such row or the row cannot hold a thread. A row can be built again
  // when its message changes, so a pointer from here must be fetched anew after an edit.
  CMessageThreadItem* Thread(const WCHAR* id) {
    return dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(id));
  }
  sim::SimThreadDataService& Threads() { return Host().Messenger().Threads(); }
  sim::SimSession* Session() {
    return dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kThreadDesign));
  }
  // The counts of the comment pages the service was asked for since the mark, each as the
  // item asked it (the request asks one more).
  std::vector<int> AskedCounts(size_t from = 0) {
    std::vector<int> counts;
    const std::vector<std::string>& lines = Threads().Calls().Lines();
    for (size_t i = from; i < lines.size(); ++i) {
      if (lines[i].rfind("LoadComments(", 0) != 0) continue;
      // The count is the number after the line's first comma, less the one extra the request adds:
      // 51 in the log is returned as 50. This relies on the first argument holding no comma.
      const size_t comma = lines[i].find(',');
      counts.push_back(std::stoi(lines[i].substr(comma + 1)) - 1);
    }
    return counts;
  }
  // Take the mark just before the call under test and pass it to AskedCounts, so that queries made
  // while setting up are left out.
  size_t Mark() { return Threads().Calls().Lines().size(); }
  // A missing control gives "(none)", so it cannot be mistaken for one whose text is empty.
  static std::u16string Text(DuiLib::CControlUI* control) {
    return control ? std::u16string(control->GetText().GetData()) : u"(none)";
  }
  static std::u16string Res(UINT id) { return std::u16string(module_res::Text(id).GetString()); }
  // The refresh runs on a timer, so the clock has to move before the button's text, picture or
  // visibility can be checked.
  void Refresh(CMessageThreadItem* item) {
    item->ScheduleThreadRefresh();
    Advance(kThreadRefreshMs);
  }

  // Comments the thread shows, in order.
  static std::vector<std::string> Shown(CMessageThreadItem* item) {
    std::vector<std::string> ids;
    CListUIEx* list = ThreadApi::CommentList(*item);
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* row =
          static_cast<CMessageItemBase*>(list->GetItemAt(i)->GetInterface(u"MessageItemBase"));
      // A row that is no message item is listed as "?" and not skipped, so that a stray entry
      // makes the comparison fail.
      ids.push_back(row ? pt::Utf16ToUtf8(row->GetMessageId().View()) : "?");
    }
    return ids;
  }
  ThreadUnreadTracker* Tracker() {
    CChatMsgController* page = panel->GetMsgController();
    return page ? page->GetThreadUnreadTracker() : nullptr;
  }
  // The root's server time as the backend keeps it: the tracker's key of the thread.
  int64_t Key(const WCHAR* id) { return Session()->Find(id)->serverTime; }
  // Replaces the thread's whole hint under the key Key() gives. Nothing is told of the change, so
  // tests that look at the button call Refresh afterwards.
  void SetUnread(const WCHAR* id, uint32_t count) {
    Tracker()->commentHints[Key(id)] = ThreadCommentHint{0, count};
  }
  // A comment of m-4 that only the server holds until a sync fetches it: the pages that
  // reach it are answered later.
  void AddServerComment(const std::u16string& id, long long time) {
    AddServerComment(kThreadDesign, u"m-4", id, time);
  }
  // The same in any chat's thread.
  void AddServerComment(const WCHAR* sessionId, const std::u16string& threadId,
                        const std::u16string& id, long long time) {
    auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(sessionId));
    // The ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(session, nullptr);
    auto comment = std::make_unique<sim::SimMessage>();
    comment->id = id;
    comment->senderJid = u"kim@sim.local";
    comment->body = u"late";
    comment->time = comment->serverTime = time;
    comment->Edit().threadId = threadId;
    comment->Edit().threadReply = true;
    // The session takes ownership here, so the comment must be complete by now, and the lines
    // below use the parameters and no longer the moved pointer.
    session->KeepComment(std::move(comment));
    // Ties the comment to its thread by the root's server time, the same value the tracker uses as
    // the thread's key.
    Threads().SetMessageThreadTime(sessionId, id, session->Find(threadId)->serverTime);
    Threads().AddComment(sessionId, threadId, {id, u"kim@sim.local", u"late", time, true});
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(MessageThreadItemTest, AThreadWithCommentsExpandsWithoutLoadingAndItsButtonCountsThem) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsExpanded());
  EXPECT_TRUE(root->HasComments());
  EXPECT_TRUE(ThreadApi::IsStateKnown(*root));
  // The reply the chat lists carries another thread's time: it is no comment of this one.
  EXPECT_EQ(root->GetCommentItemCount(), 0);
  root->Collapse();
  EXPECT_FALSE(root->IsExpanded());
  // The mark is taken after Collapse, so the check covers the queries of Expand alone.
  const size_t mark = Mark();
  root->Expand();
  EXPECT_TRUE(root->IsExpanded());
  EXPECT_TRUE(AskedCounts(mark).empty()) << "nothing unread: nothing loaded";
  Refresh(root);
  DuiLib::CButtonUI* replies = ThreadApi::RepliesButton(*root);
  ASSERT_NE(replies, nullptr);
  EXPECT_TRUE(replies->IsVisible());
  // The button counts the replies recorded on the root message, not the rows shown: it reads 3
  // while the comment list is still empty.
  std::u16string three = Res(chat_res::kStringThreadReplies);
  three.replace(three.find(u"%d"), 2, u"3");
  EXPECT_EQ(Text(replies), three);
}

TEST_F(MessageThreadItemTest, TheRepliesButtonReadsTheCountUntilCommentsShowThenHides) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  // Removes the comment rows but leaves the thread expanded, which is the state in which the
  // button reads the count.
  root->HideComments();
  DuiLib::CButtonUI* replies = ThreadApi::RepliesButton(*root);
  ASSERT_NE(replies, nullptr);
  struct Count {
    const char* name;
    int total;
    std::u16string text;
  };
  std::u16string five = Res(chat_res::kStringThreadReplies);
  five.replace(five.find(u"%d"), 2, u"5");
  for (const Count& row :
       {Count{"none", 0, Res(chat_res::kStringThreadNoReplies)},
        Count{"one", 1, Res(chat_res::kStringThreadOneReply)}, Count{"five", 5, five}}) {
    SCOPED_TRACE(row.name);
    // Written straight into the stored message; the row picks the new total up at the next
    // refresh.
    Session()->Find(u"m-4")->Edit().commentCount = row.total;
    Refresh(root);
    EXPECT_EQ(Text(replies), row.text);
    EXPECT_NE(std::u16string(replies->GetForeImage()).find(u"thread_collapse_down.svg"),
              std::u16string::npos);
  }
  // Once a comment shows, the button no longer gives the count, though the message still records 5
  // from the last row of the table.
  root->LoadLatestComments(2);
  Refresh(root);
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-7"}));
  EXPECT_EQ(Text(replies), Res(chat_res::kStringThreadHideReplies));
  EXPECT_NE(std::u16string(replies->GetForeImage()).find(u"thread_collapse_up.svg"),
            std::u16string::npos);
}

TEST_F(MessageThreadItemTest, ThreeUnreadWithOneShownShowTheRedDotAndAClickAsksFourOlder) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->HideComments();
  // Puts one comment on screen, which gives the click below a comment to count older ones from.
  root->LoadLatestComments(1);
  SetUnread(u"m-4", 3);
  Refresh(root);
  DuiLib::CButtonUI* replies = ThreadApi::RepliesButton(*root);
  EXPECT_TRUE(ThreadApi::ShowsUnreadDot(*root));
  EXPECT_NE(std::u16string(replies->GetForeImage()).find(u"new_msg_red_dot.svg"),
            std::u16string::npos);
  const size_t mark = Mark();
  ASSERT_TRUE(replies->Activate());
  // 3 unread + 2 - 1 shown older ones, and the first shown comment they are counted from.
  ASSERT_FALSE(AskedCounts(mark).empty());
  EXPECT_EQ(AskedCounts(mark).front(), 4 + 1);
  // Fewer come than were asked for: m-6 is the only older comment the thread can add, and it goes
  // in above m-7.
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-6", "m-7"}));
}

TEST_F(MessageThreadItemTest, TheRepliesButtonOfAnIdleThreadAsksFiftyAndHidesThemAgain) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->HideComments();
  Refresh(root);
  DuiLib::CButtonUI* replies = ThreadApi::RepliesButton(*root);
  const size_t mark = Mark();
  ASSERT_TRUE(replies->Activate());
  // With nothing unread and nothing shown there is no anchor to add, so the click asks for exactly
  // the most a page may hold.
  EXPECT_EQ(AskedCounts(mark), (std::vector<int>{50}));
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-6", "m-7"}));
  Refresh(root);
  ASSERT_TRUE(replies->Activate());
  EXPECT_EQ(root->GetCommentItemCount(), 0) << "shown comments hide";
  EXPECT_TRUE(root->IsExpanded());
}

TEST_F(MessageThreadItemTest, OlderPagesAskOneToFiftyAndOneMoreWithAnAnchor) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  struct Older {
    const char* name;
    int count;
    bool anchored;  // a comment is shown to count from
    int asked;
  };
  // Zero, a negative count and anything above 50 all end as 50. With a comment shown, that comment
  // comes back in the page as well, so 49 older ones need a page of 50.
  for (const Older& row :
       {Older{"0 means the most", 0, false, 50}, Older{"50", 50, false, 50},
        Older{"70 is too many", 70, false, 50}, Older{"49", 49, false, 49},
        Older{"49 from a comment", 49, true, 50}, Older{"a negative count", -3, false, 50}}) {
    SCOPED_TRACE(row.name);
    // Clears the rows of the round before; one left over would serve as an anchor and raise the
    // asked count by one.
    root->HideComments();
    if (row.anchored) root->LoadLatestComments(1);
    // Taken after the anchor was loaded, whose own query must not be counted.
    const size_t mark = Mark();
    root->LoadOlderComments(row.count);
    EXPECT_EQ(AskedCounts(mark), (std::vector<int>{row.asked}));
  }
}

TEST_F(MessageThreadItemTest, TheAnchoredWindowAddsTheAnchorOnceAndEndsWhenNothingNewerIsLeft) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->EnterAnchoredMode();
  // Server times are kept in microseconds; the call is given milliseconds.
  const int64_t time = Session()->FindComment(u"m-6")->serverTime / 1000;
  // Asks for one older and one newer place around m-6. The anchor fills the window by itself, so
  // m-7 stays out until the newer button is pressed.
  EXPECT_GT(root->LoadCommentsAround(u"m-6", time, 1, 1), 0);
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-6"})) << "the anchor once";
  Refresh(root);
  EXPECT_TRUE(MessageThreadItemTestApi::IsAnchored(*root));
  DuiLib::CButtonUI* newer = ThreadApi::NewerButton(*root);
  EXPECT_TRUE(newer->IsVisible());
  EXPECT_FALSE(ThreadApi::OlderButton(*root)->IsVisible()) << "nothing older than m-6";
  // The text has no number in it, unlike the count on the replies button.
  EXPECT_EQ(Text(newer), Res(chat_res::kStringThreadMoreRepliesAny));
  // Brings in m-7, the last comment. The anchored mode does not end with the click itself but is
  // checked after the refresh that follows.
  ASSERT_TRUE(newer->Activate());
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-6", "m-7"}));
  Refresh(root);
  EXPECT_FALSE(MessageThreadItemTestApi::IsAnchored(*root)) << "nothing newer is left";
  EXPECT_FALSE(newer->IsVisible());
}

TEST_F(MessageThreadItemTest, ARebuiltRowKeepsTheThreadOpenWithItsCommentsAndItsMode) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->EnterAnchoredMode();
  root->LoadCommentsAround(u"dt-reply", 0, 1, 1);
  const std::vector<std::string> shown = Shown(root);
  // A fatal check, because the loop at the end indexes this list by the rebuilt row's comment
  // count.
  ASSERT_EQ(shown.size(), 2u);
  // Editing the root's text makes the chat build its row again. From here on the old pointer is
  // only compared, never followed.
  Host().Script().EditMessage(kThreadDesign, u"m-4", u"Review at 3:30 pm.");
  Pump();
  CMessageThreadItem* rebuilt = Thread(u"m-4");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, root) << "the row was built again";
  EXPECT_TRUE(rebuilt->IsExpanded());
  EXPECT_TRUE(MessageThreadItemTestApi::IsAnchored(*rebuilt));
  EXPECT_EQ(Shown(rebuilt), shown);
  // Moving the comments across is not enough: each must also point to the new row as its thread,
  // or it would go on referring to the row it was taken from.
  for (int i = 0; i < rebuilt->GetCommentItemCount(); ++i)
    EXPECT_EQ(rebuilt->FindCommentItem(Vrel::CStringW(pt::Utf8ToUtf16(shown[i]).c_str()))
                  ->GetThreadItem(),
              rebuilt);
}

TEST_F(MessageThreadItemTest, UpOnTheRepliesButtonAndDownOnTheLastCommentAreLeftToTheList) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->LoadLatestComments(3);
  Refresh(root);
  // Starts as true, so that the false expected first can only have been written by the call.
  bool handled = true;
  // The key acts on whatever has the focus, so each part of the test sets the focus before it
  // sends one.
  ThreadApi::RepliesButton(*root)->SetFocus();
  root->HandleThreadKey(0x26, handled);
  EXPECT_FALSE(handled) << "Up on the replies button";
  root->HandleThreadKey(0x28, handled);
  EXPECT_TRUE(handled) << "Down from the replies button";
  root->GetLastCommentItem()->SetFocus();
  root->HandleThreadKey(0x28, handled);
  EXPECT_FALSE(handled) << "Down on the last comment, without a reply input";
  root->HandleThreadKey(0x26, handled);
  EXPECT_TRUE(handled) << "Up to the comment before";
}

TEST_F(MessageThreadItemTest, RepliesAreRefusedOnAReplyAndInMarkedChats) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->LoadLatestComments(3);
  EXPECT_TRUE(root->IsReplyable());
  auto* reply = dynamic_cast<CMessageThreadItem*>(root->FindCommentItem(u"m-6"));
  ASSERT_NE(reply, nullptr);
  EXPECT_FALSE(reply->IsReplyable()) << "a reply";
  // Nothing is refreshed between setting the mark and asking, so IsReplyable has to read the
  // session's state at each call. The buddy's flag further down works the same way.
  Session()->groupMarked = true;
  EXPECT_FALSE(root->IsReplyable()) << "a marked group";
  Session()->groupMarked = false;

  CChatMsgPanel* alex = Open(u"alex@sim.local");
  ASSERT_NE(alex, nullptr);
  auto* row = dynamic_cast<CMessageThreadItem*>(alex->FindMessageItem(u"m-1"));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsReplyable());
  Host().Messenger().EditBuddy(u"alex@sim.local")->flags[0] = true;
  EXPECT_FALSE(row->IsReplyable()) << "a marked buddy";
}

// The locate sink the panel would be.
class LocateSink : public IMessageThreadItemGotNewComments {
 public:
  // Only the id is kept; the number of entries tells how often the sink was called.
  void OnGotNewComments(CMessageThreadItem*, const Vrel::CStringW& id, int64_t) override {
    calls.push_back(pt::Utf16ToUtf8(id.View()));
  }
  std::vector<std::string> calls;
};

TEST_F(MessageThreadItemTest, APendingLocateIsCalledOnceThePagesAreInAndDroppedWhenOneFails) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->EnterAnchoredMode();
  CommentQueryParam query;
  query.count = 2;
  query.direction = 2;
  CommentQueryResult page;
  page.commentIds = {u"m-7"};
  LocateSink sink;
  // Registered before the page arrives, since the answer is what triggers the call. The sink is
  // held by address and must live until the entry is dropped.
  root->AddPendingLocate(&sink, u"m-7", 7);
  // The page is handed in as the service would deliver it. The 0 marks a page that succeeded; the
  // second answer below passes 1 for one that failed.
  ThreadApi::Answer(*root, query, page, 0, &ThreadApi::NewerPageRequest(*root));
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"m-7"}));
  EXPECT_EQ(ThreadApi::PendingLocates(*root), 0u) << "answered, then dropped";
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-7"}));

  root->AddPendingLocate(&sink, u"m-6", 6);
  ThreadApi::Answer(*root, query, CommentQueryResult(), 1, &ThreadApi::OlderPageRequest(*root));
  EXPECT_EQ(sink.calls.size(), 1u) << "a failed page calls nobody";
  // The failed page must drop the entry as well, or a later page would call a sink that no longer
  // waits for it.
  EXPECT_EQ(ThreadApi::PendingLocates(*root), 0u);
}

TEST_F(MessageThreadItemTest,
       AFinalLatestAnswerReplacesTheListAndAnOlderOneThatIsNotFinalIsIgnored) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->LoadLatestComments(3);
  CommentQueryParam latest;
  latest.count = 3;
  latest.direction = 1;
  CommentQueryResult page;
  page.commentIds = {u"m-7"};
  // Before this answer m-6 and m-7 are shown. Only m-7 is in the page, so m-6 has to go: the rows
  // are replaced, not merged.
  ThreadApi::Answer(*root, latest, page, 0, &ThreadApi::LatestRequest(*root));
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-7"})) << "replaced";
  CommentQueryParam older = latest;
  older.commentAnchorId = u"m-7";
  page.commentIds = {u"m-6", u"dt-reply"};
  // The flag marks the page as not final. Together with the anchor id it makes this an answer that
  // must add neither of its two comments.
  page.flags = CommentQueryResult::kFlagSyncSideA;
  ThreadApi::Answer(*root, older, page, 0, &ThreadApi::LatestRequest(*root));
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-7"})) << "not final, not the latest";
}

TEST_F(MessageThreadItemTest, LimitingTwelveShownWithThreeUnreadLoadsTheLatestFive) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  // Ten replies with bodies that differ in their last letter; with m-6 and m-7 they make the
  // twelve comments expected below.
  for (int i = 0; i < 10; ++i)
    Host().Script().DeliverThreadReply(kThreadDesign, u"kim@sim.local", u"m-4",
                                       u"more " + std::u16string(1, u'a' + i));
  Pump();
  root->HideComments();
  // Zero asks for the most, 50, so all twelve come in one page.
  root->LoadOlderComments(0);
  ASSERT_EQ(root->GetCommentItemCount(), 12);
  SetUnread(u"m-4", 3);
  const size_t mark = Mark();
  // The number kept is the unread count plus two, so 3 unread leave five of the twelve.
  EXPECT_TRUE(root->LimitShownComments(false));
  // The first comment of the page asks the latest again while it stands alone: every query is
  // the latest five.
  ASSERT_FALSE(AskedCounts(mark).empty());
  for (int asked : AskedCounts(mark)) EXPECT_EQ(asked, 5);
  EXPECT_EQ(root->GetCommentItemCount(), 5);
}

TEST_F(MessageThreadItemTest, MarkingReadWithoutForceNeedsTheSeenMark) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  ThreadUnreadTracker* tracker = Tracker();
  ASSERT_NE(tracker, nullptr);
  tracker->unreadThreads[Key(u"m-4")] = ThreadUnreadInfo{0, 2, 0};
  // The seen mark is cleared by hand, so that the first call meets an unread thread nobody has
  // looked at.
  root->SetCommentsSeen(0);
  root->MarkThreadRead(false);
  EXPECT_EQ(tracker->unreadThreads.count(Key(u"m-4")), 1u) << "not seen";
  root->SetCommentsSeen(1);
  root->MarkThreadRead(false);
  EXPECT_EQ(tracker->unreadThreads.count(Key(u"m-4")), 0u) << "seen, and the chat on screen";
  tracker->unreadThreads[Key(u"m-4")] = ThreadUnreadInfo{0, 2, 0};
  // The tracker keeps two entries for a thread, and the unread count needs this one. It is filled
  // only for the forced call, which has to clear both.
  SetUnread(u"m-4", 2);
  root->MarkThreadRead(true);
  EXPECT_EQ(tracker->unreadThreads.count(Key(u"m-4")), 0u);
  EXPECT_EQ(root->GetUnreadCommentCount(), 0) << "forced: the unread record goes too";
}

TEST_F(MessageThreadItemTest, PagesTheBackendGotWrongAddEachKnownCommentOnceUpToTheCount) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  CommentQueryParam latest;
  latest.count = 2;  // as asked: one comment and one more
  latest.direction = 1;
  CommentQueryResult page;
  // The page mixes one id in two letter cases, an id nobody knows and a repeated id. Of the two
  // comments left, a count of 2 lets only the newest be shown.
  page.commentIds = {u"m-6", u"M-6", u"zz-unknown", u"m-7", u"m-7"};
  ThreadApi::Answer(*root, latest, page, 0, &ThreadApi::LatestRequest(*root));
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-7"})) << "the newest one, once";

  latest.count = 51;
  page.commentIds.assign(500, Vrel::CStringW(u"zz-unknown"));
  // Every seventh of the 500 ids is known, m-7 at even places and m-6 at odd ones. However often
  // they repeat, they may give two rows at most.
  for (int i = 0; i < 500; i += 7) page.commentIds[i] = i % 2 ? u"m-6" : u"m-7";
  ThreadApi::Answer(*root, latest, page, 0, &ThreadApi::LatestRequest(*root));
  EXPECT_LE(root->GetCommentItemCount(), 2);

  root->HideComments();
  // Added without a count to limit them, so both known comments stay; the other spelling, the
  // unknown id and the repeat still drop out.
  ThreadApi::AddCommentsByIds(*root, {u"m-6", u"M-6", u"nobody", u"m-7", u"m-7"});
  EXPECT_EQ(Shown(root), (std::vector<std::string>{"m-6", "m-7"}));

  // A record of another thread is refused unless it is the user's own.
  ChatMessageInfo stray;
  ASSERT_TRUE(GetChatSessionService()->GetMessageRecord(kThreadDesign, u"dt-reply", stray));
  EXPECT_EQ(root->AddComment(stray), nullptr);
  // The same record is refused and then accepted with only this field changed, which makes three
  // rows with m-6 and m-7.
  stray.isOwn = 1;
  EXPECT_NE(root->AddComment(stray), nullptr) << "the user's own";
  EXPECT_EQ(root->GetCommentItemCount(), 3);
}

TEST_F(MessageThreadItemTest, AHugeUnreadCountAsksNoMoreThanFifty) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  // The largest signed 32-bit value. Adding the usual two to it would overflow, so it has to be
  // capped first: 50 + 2 gives the 52 checked at the end.
  SetUnread(u"m-4", 0x7FFFFFFFu);
  const size_t mark = Mark();
  root->LoadLatestComments(0);
  // One side is far too large and the other negative, and still each query must ask for between 1
  // and 50 comments.
  root->LoadCommentsAround(u"m-6", 0, 1 << 30, -5);
  for (int asked : AskedCounts(mark)) {
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, 50);
  }
  EXPECT_EQ(root->GetDefaultLoadCount(), 52);
}

TEST_F(MessageThreadItemTest, AnAnswerAfterTheRowWentReachesNoOne) {
  // Without a comment that only the server holds, the page would be answered at once and no
  // request would be left open when the row goes.
  AddServerComment(u"m-late", Key(u"m-4") + 1);
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->HideComments();
  root->LoadOlderComments(0);
  EXPECT_TRUE(root->IsLoadingComments()) << "the page reaches the server's comment";
  // Removes the row while its page is still on the way. The root pointer must not be used after
  // this, so the row is looked up again by its id.
  ASSERT_TRUE(ChatMsgPanelTestApi::GetAddMessageHandler(*panel)->RemoveMessage(
      panel->GetMessageList(), u"m-4", kThreadDesign));
  EXPECT_EQ(Thread(u"m-4"), nullptr);
  // Gives the late answer time to arrive. The check is that it does so without reaching into the
  // removed row.
  Advance(100);
  Pump();
}

TEST_F(MessageThreadItemTest, TheHintLineRunsAlongTheCommentsAndItsUnreadPartStartsBelowAHeader) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->LoadLatestComments(3);
  SetUnread(u"m-4", 1);
  Refresh(root);
  panel->ShowMessageAtTop(u"m-4");
  Pump();
  CMessageItemBase* last = root->GetLastCommentItem();
  ASSERT_NE(last, nullptr);
  // A merged comment has no header of its own, and the 6 pixels expected below would not apply to
  // it.
  ASSERT_FALSE(last->IsMergedWithPrevious()) << "Bo's comment after the user's";
  // Painting into a recording device context keeps a list of what was drawn, which can be searched
  // by rectangle. At 96 DPI the logical sizes equal pixels.
  HDC dc = pt::CreateRecordingDC(1200, 1200, 96);
  root->DoPaint(dc, root->GetPos());
  std::vector<RECT> images;
  // The hint line and its unread part are the images 2 pixels wide, listed in the order they were
  // painted: first the whole line, then the part on top of it.
  for (const auto& item : pt::testing::DisplayList(dc))
    if (item.kind == pt::DisplayKind::Image && item.rect.right - item.rect.left == 2)
      images.push_back(item.rect);
  DeleteDC(dc);
  ASSERT_EQ(images.size(), 2u) << "the hint line and its unread part";
  // The line starts 5 pixels below the top of the button's container and runs to the end of the
  // last comment. With one comment unread, the unread part covers that last comment only and ends
  // at the same place.
  EXPECT_EQ(images[0].top, ThreadApi::RepliesButton(*root)->GetParent()->GetPos().top + 5);
  EXPECT_EQ(images[0].bottom, last->GetPos().bottom);
  EXPECT_EQ(images[1].top, last->GetPos().top + 6) << "below the comment's own header gap";
  EXPECT_EQ(images[1].bottom, last->GetPos().bottom);
}

TEST_F(MessageThreadItemTest, TheSeenCheckMarksTheThreadSeenAndReportsItReadOnlyWithoutTracking) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->LoadLatestComments(3);
  Refresh(root);
  panel->ShowMessageAtTop(u"m-4");
  Pump();
  // The seen check depends on the newest comment being in view, so the test stops here when
  // scrolling did not bring it there.
  ASSERT_TRUE(root->IsLastCommentShown());
  ThreadUnreadTracker* tracker = Tracker();
  struct Seen {
    const char* name;
    int level;  // the thread-data service's unread level
    bool reportsRead;
  };
  for (const Seen& row : {Seen{"tracking on", 1, false}, Seen{"tracking off", 0, true}}) {
    SCOPED_TRACE(row.name);
    SetThreadUnreadLevel(row.level);
    // Set anew in each round together with the seen mark, because a round leaves the thread seen
    // and may have removed the unread entry.
    tracker->unreadThreads[Key(u"m-4")] = ThreadUnreadInfo{0, 2, 0};
    root->SetCommentsSeen(0);
    // Calls the timer's handler directly, without waiting for the timer to run out.
    ThreadApi::OnSeenTimer(*root);
    EXPECT_TRUE(ThreadApi::IsSeen(*root)) << "the newest comment is in view";
    // The thread counts as seen in both rounds, but its unread entry goes only when the level is
    // 0.
    EXPECT_EQ(tracker->unreadThreads.count(Key(u"m-4")) == 0, row.reportsRead);
  }
}

TEST_F(MessageThreadItemTest, AThreadStateNoRowAdoptsIsFreedWithItsRecord) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  root->LoadLatestComments(3);
  // Stands outside the inner block so that it outlives the state, whose destruction is what calls
  // it.
  struct DestroyWatch {
    int destroyed = 0;
    bool OnDestroy(void*) {
      ++destroyed;
      return true;
    }
  } watch;
  {
    ThreadItemState state;
    // Moves the thread part and the comment builder out of the row into the record, which owns
    // them from now on and frees them unless a row adopts them.
    root->ExportThreadState(state);
    ASSERT_NE(state.threadPart, nullptr);
    ASSERT_NE(state.commentBuilder, nullptr);
    EXPECT_FALSE(root->IsExpanded()) << "the thread left the row";
    state.threadPart->OnDestroy += DuiLib::MakeDelegate(&watch, &DestroyWatch::OnDestroy);
    // The row expands again on its own; a row with a thread of its own adopts none.
    CMessageThreadItem* other = Thread(u"m-4");
    other->Expand();
    ASSERT_TRUE(other->IsExpanded());
    other->ImportThreadState(state);
    EXPECT_NE(state.threadPart, nullptr) << "an expanded row keeps its own thread";
    EXPECT_EQ(watch.destroyed, 0);
  }
  // Exactly one: the part is neither leaked nor freed a second time by the row that refused it.
  EXPECT_EQ(watch.destroyed, 1) << "freed with the record";
}

TEST_F(MessageThreadItemTest, TheScrollToTheThreadsTopPacksAClampedDistance) {
  CMessageThreadItem* root = Thread(u"m-4");
  ASSERT_NE(root, nullptr);
  DuiLib::CControlUI* head = root->GetHeadControl();
  ASSERT_NE(head, nullptr);
  CListUIEx* list = panel->GetMessageList();
  const RECT row = root->GetPos();
  struct Distance {
    const char* name;
    int headBottom;  // below the row's top
    int offset;
  };
  // The margin is 120: a head ending 130 below the row's top is 10 past it. That distance is
  // stored negated in the upper 16 bits, hence the factor -65536. A head of 200000 would give
  // 199880, more than 16 signed bits can hold, so it stops at 32767.
  for (const Distance& c :
       {Distance{"inside the margin", 100, 0}, Distance{"a little below it", 130, 10 * -65536},
        Distance{"taller than the packed value holds", 200000, 32767 * -65536}}) {
    SCOPED_TRACE(c.name);
    RECT tall = head->GetPos();
    tall.top = row.top;
    tall.bottom = row.top + c.headBottom;
    // The head is stretched by hand to get the wanted distance, and the anchor is read back before
    // anything lays the list out again.
    head->SetPos(tall, false);
    root->ScrollToThreadTop();
    EXPECT_EQ(list->GetAnchor().mode, CListUIEx::kAnchorIntoView);
    EXPECT_EQ(list->GetAnchor().offset, c.offset);
  }
}

TEST_F(MessageThreadItemTest, CommentRowsKeepTheChatKindAndRefreshTheirPartsWithoutDateLines) {
  // A comment two days after the others: the comment list still holds comments only.
  constexpr long long kTwoDaysUs = 2LL * 86400 * 1000 * 1000;
  struct Chat {
    const char* name;
    const WCHAR* session;
    const WCHAR* thread;
    int oneToOne;
  };
  for (const Chat& chat : {Chat{"a group chat", kThreadDesign, u"m-4", 0},
                           Chat{"a one-to-one chat", u"alex@sim.local", u"m-1", 1}}) {
    SCOPED_TRACE(chat.name);
    CChatMsgPanel* page = Open(chat.session);
    ASSERT_NE(page, nullptr);
    auto* root = dynamic_cast<CMessageThreadItem*>(page->FindMessageItem(chat.thread));
    ASSERT_NE(root, nullptr);
    const std::u16string later = std::u16string(chat.thread) + u"-later";
    auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(chat.session));
    ASSERT_NE(session, nullptr);
    AddServerComment(chat.session, chat.thread, later,
                     session->Find(chat.thread)->serverTime + kTwoDaysUs);
    // Counted before the comments load, so that a date line put into the chat's own list would
    // show as one entry more.
    const int entries = page->GetMessageList()->GetCount();
    root->Expand();
    ASSERT_TRUE(root->IsExpanded());
    root->LoadOlderComments(0);
    // The page reaches the comment only the server holds, so its answer comes later and the clock
    // has to move before the rows can be checked.
    Advance(100);
    Pump();
    EXPECT_EQ(page->GetMessageList()->GetCount(), entries) << "no day line went to the chat";
    const std::vector<std::string> shown = Shown(root);
    ASSERT_FALSE(shown.empty());
    // The late comment is the newest one and so has to stand last, even though it came with a page
    // of older comments.
    EXPECT_EQ(shown.back(), pt::Utf16ToUtf8(later));
    EXPECT_EQ(root->GetCommentItemCount(), static_cast<int>(shown.size()));
    CListUIEx* list = ThreadApi::CommentList(*root);
    for (int i = 0; i < list->GetCount(); ++i) {
      auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(list->GetItemAt(i));
      ASSERT_NE(row, nullptr) << "entry " << i << " is no comment row";
      SCOPED_TRACE(pt::Utf16ToUtf8(row->GetMessageId().View()));
      EXPECT_TRUE(row->IsComment());
      // The comment row has to keep the option of the chat it stands in: 0 in the group chat, 1 in
      // the one-to-one chat.
      EXPECT_EQ(MessageItemBaseTestApi::KeptItemOption(*row), chat.oneToOne);
      EXPECT_NE(MessageItemHeaderTestApi::GetReactionRow(*row), nullptr)
          << "the reaction bar was refreshed";
      Vrel::CStringW avatar;
      // The expected path is asked from the session service for the row's own sender, so the check
      // holds whichever picture that person has.
      GetSessionService()->GetAvatarPathByJid(row->GetSenderJid().GetString(), avatar);
      EXPECT_EQ(MessageItemHeaderTestApi::GetAvatarPath(*row), avatar);
    }
  }
}

}  // namespace
