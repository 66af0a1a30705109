// The unread marks of the visible rows, the arrow of the mark-as-unread button, the texts of
// the two unread arrows, the read check once the list settles and the senders refreshed with
// it, on the signed-in sim with a chat open.

#include <gtest/gtest.h>

#include <string>

#include "MessagePanelUnreadFixture.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/ButtonUI.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/Globals.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/platform/DesktopFixture.h"
#include "vadorar/Time.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

using pt::test::kUnrFew;
using pt::test::kUnrMany;
using pt::test::kUnrMent;

// Adds the cover window that two of the tests use to make the chat unseen while the main window
// stays visible and at its normal size, unlike a minimised one.
class MessagePanelUnreadMarksTest : public pt::test::MessagePanelUnreadFixture {
 protected:
  // A window over the whole main window, in front and active: the chat there is not seen.
  static HWND CoverMainWindow(HWND main) {
    // The cover takes the main window's own rectangle, so no part of the chat stays uncovered
    // whatever size the fixture gave the window.
    RECT rc;
    ::GetWindowRect(main, &rc);
    HWND cover = pt::testing::PlainPopup(rc);
    ::SetWindowPos(cover, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::ShowWindow(cover, SW_SHOW);
    ::SetForegroundWindow(cover);
    // The caller owns the cover. It has to destroy it and bring the main window back to the front,
    // or the next table row would start with an unseen chat.
    return cover;
  }
};

// Expected texts are read from the same resources as the panel's, so the checks don't depend on
// the wording or language.
std::u16string MarksText(UINT id) { return std::u16string(module_res::Text(id).GetString()); }

// ---- stale marks ----

TEST_F(MessagePanelUnreadMarksTest, AStaleMarkIsClearedInTheSessionAtOnceAndOnTheRowAfter6s) {
  // Two kinds of id are in play: the panel finds a message by its own id ("f-0"), while the
  // session keeps its marks under the linked id ("kf-0").
  CChatMsgController* page = OpenLaidOut(kUnrFew);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  sim::SimSession* session = Session(kUnrFew);
  CMessageItemBase* item = panel->FindMessageItem(u"f-0");
  ASSERT_NE(item, nullptr);
  struct Row {
    const char* name;
    bool byUser;  // else the session's own mark, which the row takes with no time
    bool clearTimeSet;
    // With a mark made at time T, -1, 0 and 1 give clear times T-1, T and T+1. Just the last makes
    // the mark stale, so a clear time equal to the mark's leaves it standing.
    long long clearFromMark;  // the clear time less the mark's time
    bool cleared;
  };
  // The session's mark comes first, while the row has never had a mark time.
  const Row rows[] = {
      {.name = "the session's mark, with no time on the row",
       .byUser = false,
       .clearTimeSet = false,
       .clearFromMark = 0,
       .cleared = true},
      {.name = "the user's mark, no clear time",
       .byUser = true,
       .clearTimeSet = false,
       .clearFromMark = 0,
       .cleared = false},
      {.name = "the user's mark, the clear time before it",
       .byUser = true,
       .clearTimeSet = true,
       .clearFromMark = -1,
       .cleared = false},
      {.name = "the user's mark, the clear time at it",
       .byUser = true,
       .clearTimeSet = true,
       .clearFromMark = 0,
       .cleared = false},
      {.name = "the user's mark, the clear time after it",
       .byUser = true,
       .clearTimeSet = true,
       .clearFromMark = 1,
       .cleared = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Takes away the clear time the row before may have left, so that rows with clearTimeSet false
    // really run without one.
    ChatMsgControllerTestApi::SetMarkClearTime(*page, -1);
    if (row.byUser) panel->ToggleMarkUnreadById(u"f-0");
    else ASSERT_TRUE(session->MarkMessageUnread(u"kf-0"));
    // This has to follow the marking, because the clear time is worked out from the time the row
    // has just been given.
    if (row.clearTimeSet)
      ChatMsgControllerTestApi::SetMarkClearTime(*page,
                                                 item->GetMarkedUnreadTime() + row.clearFromMark);
    panel->RefreshUnreadMarks(panel->GetMessageList());
    // The two sides part here: the session has dropped a stale mark by the time RefreshUnreadMarks
    // returns, while the row goes on showing it, whether stale or not.
    EXPECT_EQ(session->IsMarkedUnread(u"kf-0"), !row.cleared);
    EXPECT_TRUE(MarkShown(item));
    // 5999 ms and then 1 ms pin the delay to exactly 6000 ms: a stale mark still shows just before
    // it and is gone at it. A mark that isn't stale shows at both moments.
    Advance(5999);
    EXPECT_TRUE(MarkShown(item));
    Advance(1);
    EXPECT_EQ(MarkShown(item), !row.cleared);
    // The next row starts unmarked.
    if (!row.cleared) panel->ToggleMarkUnreadById(u"f-0");
    ASSERT_FALSE(session->IsMarkedUnread(u"kf-0"));
    // Another full delay goes by, so a hiding that is still under way is over before the next row
    // marks the same message.
    Advance(6000);
    ASSERT_FALSE(MarkShown(item));
  }
}

// Checks the count and the per-row answer against one clear time, which is moved past two marks
// but not past the third.
TEST_F(MessagePanelUnreadMarksTest, OnlyMarksThatAreNotStaleCountAsFresh) {
  CChatMsgController* page = OpenLaidOut(kUnrFew);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  panel->ToggleMarkUnreadById(u"f-0");
  panel->ToggleMarkUnreadById(u"f-1");
  // Read straight after the two marks with no time advanced between, so a clear time of "early" is
  // level with them. Level is not stale, hence the count of 2.
  const long long early = Vrel::CTime::GetCurrentTime().GetTime();
  ChatMsgControllerTestApi::SetMarkClearTime(*page, early);
  EXPECT_EQ(panel->CountFreshUnreadMarks(), 2);
  Advance(2000);
  // The wait puts this mark later than early + 1, the clear time set next. The marks on f-0 and
  // f-1 fall before that time and this one after it, which leaves a count of 1.
  panel->ToggleMarkUnreadById(u"f-2");
  ChatMsgControllerTestApi::SetMarkClearTime(*page, early + 1);
  EXPECT_EQ(panel->CountFreshUnreadMarks(), 1) << "the two earlier marks are stale now";
  EXPECT_TRUE(panel->IsUnreadMarkStale(panel->FindMessageItem(u"f-0")));
  EXPECT_FALSE(panel->IsUnreadMarkStale(panel->FindMessageItem(u"f-2")));
}

// ---- the mark-as-unread button's arrow ----

TEST_F(MessagePanelUnreadMarksTest, TheArrowTurnsTowardsTheEarliestMarkTheSessionStillHolds) {
  CChatMsgController* page = OpenLaidOut(kUnrMany);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  auto* button = dynamic_cast<DuiLib::CButtonUI*>(Find(panel, u"btn_mark_as_unread"));
  ASSERT_NE(button, nullptr);
  // The list must have something to scroll. If everything were in view, no marked message could
  // lie above or below it and the arrow would have no direction to show.
  ASSERT_GT(panel->GetMessageList()->GetScrollRange().cy, 0);
  sim::SimSession* session = Session(kUnrMany);
  // The ids count from 0, so with 80 messages the newest is "y-79".
  const std::u16string newest =
      u"y-" + pt::Utf8ToUtf16(std::to_string(pt::test::kUnrLongCount - 1));
  struct Row {
    const char* name;
    std::u16string marked[2];
    const WCHAR* deleted;  // null: none
    bool top;
    const WCHAR* image;
  };
  const Row rows[] = {
      {.name = "the oldest marked, the list at its bottom",
       .marked = {u"y-0", u""},
       .deleted = nullptr,
       .top = false,
       .image = CChatMsgPanel::kMarkArrowUpImage},
      {.name = "the newest marked, the list at its top",
       .marked = {newest, u""},
       .deleted = nullptr,
       .top = true,
       .image = CChatMsgPanel::kMarkArrowDownImage},
      {.name = "the oldest deleted since its mark",
       .marked = {u"y-1", newest},
       .deleted = u"y-1",
       .top = true,
       .image = CChatMsgPanel::kMarkArrowDownImage},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The last two rows expect the same image. Emptying it first means each row passes just when
    // its own refresh has set the image, not because of one left from before.
    button->SetForeImage(u"");
    for (const std::u16string& id : row.marked)
      if (!id.empty()) {
        ASSERT_TRUE(session->MarkMessageUnread((u"k" + id).c_str()));
      }
    // The deletion comes after the marking, so the session has held a mark for a message that is
    // now gone. In the last row y-1 and y-79 are marked and y-1 is deleted; y-79 is then the
    // earliest left, and from the top of the list it lies below.
    if (row.deleted) {
      Host().Script().DeleteMessage(kUnrMany, row.deleted);
      Pump();
    }
    // ScrollTo also lays the list out again, so the refresh compares the mark with the rows'
    // current positions.
    ScrollTo(panel, row.top);
    panel->RefreshUnreadMarks(panel->GetMessageList());
    EXPECT_EQ(std::u16string(button->GetForeImage()), std::u16string(row.image));
    // The marks live in the session, not in the row's data, so they are taken off here; an old
    // mark on y-0 would otherwise stay the earliest in the rows that follow.
    for (const std::u16string& id : row.marked)
      if (!id.empty()) session->UnmarkMessageUnread((u"k" + id).c_str());
  }
}

// ---- the unread arrows ----

TEST_F(MessagePanelUnreadMarksTest, MentionsAboveShowTheirCountAndWhoTheyMention) {
  CChatMsgController* page = OpenLaidOut(kUnrMent);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  DuiLib::CControlUI* up = Find(panel, u"btn_unread_msg_up");
  DuiLib::CControlUI* down = Find(panel, u"btn_unread_msg_down");
  ASSERT_TRUE(up && down);
  // The table below relies on starting with exactly t-2, t-4 and t-6, since each pass uses up one
  // of them.
  ASSERT_EQ(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size(), 3u)
      << "the activation took the mentions in";
  const std::u16string me = MarksText(chat_res::kStringChatListMentionMe);
  const std::u16string all = Skarn::g_strAtAll;
  const std::u16string suffix = MarksText(chat_res::kStringUnreadArrowMentionsAcc);
  struct Row {
    const char* name;
    // The number counts all waiting targets, not just those for the user: t-2, t-4 and t-6 give 3
    // although two name the user. Once t-6 alone is left, the text is the one for everyone,
    // without a number.
    std::u16string text;
  };
  // Each jump takes the earliest target away: the user, the user, everyone.
  const Row rows[] = {
      {"three targets, two of them the user's", u"3 " + me},
      {"two, one of them the user's", u"2 " + me},
      {"one that mentions only everyone", all},
  };
  // The jumps go to messages the list has not loaded: each opens the list of the messages
  // around it, which the user closes again before the next.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->CloseMessageContext();
    panel->UpdateUnreadJumpButtons();
    EXPECT_TRUE(up->IsVisible()) << "they lie above the view";
    EXPECT_FALSE(down->IsVisible());
    EXPECT_EQ(Text(up), row.text);
    EXPECT_EQ(AccName(up), row.text + u" " + suffix);
    const size_t before = ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size();
    panel->JumpToFirstJumpTarget();
    // The jump itself takes the target out of the set, so the next pass sees one fewer without any
    // message being reported read here.
    EXPECT_EQ(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size(), before - 1);
    EXPECT_EQ(ChatMsgControllerTestApi::JumpFlag(*page), 3);
  }
}

// Follows one arrow through its three states: the mentions come first, the plain unread count
// takes their place once no target is left, and with no unread messages the arrow is hidden.
TEST_F(MessagePanelUnreadMarksTest, TargetsGoneOrOnScreenAreDroppedAndTheCountTakesOver) {
  CChatMsgController* page = OpenLaidOut(kUnrMany);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  DuiLib::CControlUI* up = Find(panel, u"btn_unread_msg_up");
  DuiLib::CControlUI* down = Find(panel, u"btn_unread_msg_down");
  ASSERT_TRUE(up && down);
  // Two mentions come while the user reads at the top: they wait below.
  ScrollTo(panel, true);
  const std::u16string gone =
      Host().Script().DeliverMention(kUnrMany, kUnrMany, pt::test::kUnrSelf, u"look");
  Advance(1000);
  const std::u16string seen =
      Host().Script().DeliverMention(kUnrMany, kUnrMany, pt::test::kUnrSelf, u"and here");
  Pump();
  // Both mentions must still be waiting here. Had the list been at its bottom, they could have
  // come into view on arrival and there would be nothing to drop later.
  ASSERT_EQ(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).size(), 2u);
  panel->UpdateUnreadJumpButtons();
  EXPECT_TRUE(down->IsVisible());
  EXPECT_FALSE(up->IsVisible());
  EXPECT_EQ(Text(down), u"2 " + MarksText(chat_res::kStringChatListMentionMe));

  // One is deleted, the other scrolled into view: both go, and the unread count shows.
  Host().Script().DeleteMessage(kUnrMany, gone);
  Pump();
  ScrollTo(panel, false);
  // Makes sure the second mention really is on screen, since that is the reason it is expected to
  // be dropped; the first goes because it was deleted.
  ASSERT_TRUE(panel->IsMessageVisible(seen.c_str()));
  ASSERT_TRUE(Host().Script().SetUnreadCounts(kUnrMany, 2, 2, 0));
  Pump();
  // The targets are weeded out during this update, and the same call then falls back to the count
  // of 2 set above.
  panel->UpdateUnreadJumpButtons();
  EXPECT_TRUE(ChatMsgPanelTestApi::GetPendingJumpTargets(*panel).empty());
  EXPECT_TRUE(down->IsVisible());
  EXPECT_FALSE(up->IsVisible());
  EXPECT_EQ(Text(down), u"2");
  std::u16string accName = MarksText(chat_res::kStringUnreadArrowCountAcc);
  // The resource text holds a "%d" for the number; the two characters are replaced by "2" to get
  // the name the button should have.
  accName.replace(accName.find(u"%d"), 2, u"2");
  EXPECT_EQ(AccName(down), accName);

  // The same text again leaves the shown button as it is.
  down->SetText(u"as it was");
  panel->UpdateUnreadJumpButtons();
  // The count is still 2, so the update has nothing new to show. Had it written its text again,
  // "2" would stand here in place of the made-up one.
  EXPECT_EQ(Text(down), u"as it was");
  // Nothing unread: both go.
  ASSERT_TRUE(Host().Script().SetUnreadCounts(kUnrMany, 0, 0, 0));
  Pump();
  panel->UpdateUnreadJumpButtons();
  EXPECT_FALSE(down->IsVisible());
  EXPECT_FALSE(up->IsVisible());
}

// Compares a chat that fits its list with one that doesn't, both with one unread message that
// can't be reported read because the window is covered.
TEST_F(MessagePanelUnreadMarksTest, NoArrowWhileEveryUnreadMessageIsInViewOfAnUnseenWindow) {
  HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  struct Row {
    const char* name;
    const WCHAR* session;
    bool arrow;
  };
  // The window is covered, so nothing is reported read: the arrow alone tells where to go.
  const Row rows[] = {
      {"every message in view", kUnrFew, false},
      {"a scroll bar to go", kUnrMany, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController* page = OpenLaidOut(row.session);
    ASSERT_NE(page, nullptr);
    CChatMsgPanel* panel = page->GetPanel();
    DuiLib::CControlUI* up = Find(panel, u"btn_unread_msg_up");
    DuiLib::CControlUI* down = Find(panel, u"btn_unread_msg_down");
    ASSERT_TRUE(up && down);
    // The cover goes up before the unread count is set, so there is no moment at which the user
    // could be taken to have seen the message.
    HWND cover = CoverMainWindow(main);
    ASSERT_TRUE(Host().Script().SetUnreadCounts(row.session, 1, 1, 0));
    Pump();
    // The check has to refuse here; if it reported the chat read, the count would fall to 0 and a
    // missing arrow would prove nothing about the view.
    EXPECT_FALSE(panel->CheckReadAtBottom());
    panel->UpdateUnreadJumpButtons();
    EXPECT_EQ(down->IsVisible(), row.arrow);
    EXPECT_FALSE(up->IsVisible());
    if (row.arrow) {
      EXPECT_EQ(Text(down), u"1");
    }
    ::DestroyWindow(cover);
    ::SetForegroundWindow(main);
    // Lets the change of windows be handled before the next chat is opened, which has to start
    // uncovered.
    Pump();
  }
}

// ---- the read check once the list settles ----

TEST_F(MessagePanelUnreadMarksTest, ASessionIsReadOnlyWhenAllOfItFitsOnAScreenTheUserSees) {
  // The first row meets every condition, and each of the others breaks one of them: something
  // unread, a window that isn't minimised, one that isn't covered, and a list with nothing to
  // scroll.
  HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  struct Row {
    const char* name;
    const WCHAR* session;
    int unread;
    const char* window;  // "shown", "minimised", "covered"
    bool reported;
  };
  const Row rows[] = {
      {.name = "everything fits, on screen",
       .session = kUnrFew,
       .unread = 1,
       .window = "shown",
       .reported = true},
      {.name = "nothing unread",
       .session = kUnrFew,
       .unread = 0,
       .window = "shown",
       .reported = false},
      {.name = "the window minimised",
       .session = kUnrFew,
       .unread = 1,
       .window = "minimised",
       .reported = false},
      {.name = "the window covered",
       .session = kUnrFew,
       .unread = 1,
       .window = "covered",
       .reported = false},
      {.name = "a scroll bar to go",
       .session = kUnrMany,
       .unread = 1,
       .window = "shown",
       .reported = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController* page = OpenLaidOut(row.session);
    ASSERT_NE(page, nullptr);
    CChatMsgPanel* panel = page->GetPanel();
    ASSERT_TRUE(Host().Script().SetUnreadCounts(row.session, row.unread, row.unread, 0));
    Pump();
    HWND cover = nullptr;
    if (std::string(row.window) == "minimised") ::ShowWindow(main, SW_MINIMIZE);
    if (std::string(row.window) == "covered") cover = CoverMainWindow(main);
    // The recorder starts after the count was set and pumped, so that change isn't recorded and a
    // notification counted below comes from the check.
    pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
    EXPECT_EQ(panel->CheckReadAtBottom(), row.reported);
    // A reported chat drops to 0, and otherwise the count stays as set. With nothing unread both
    // are 0, so there the return value and the missing notification are what tell the cases apart.
    EXPECT_EQ(Session(row.session)->GetUnreadCount(), row.reported ? 0 : row.unread);
    EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged) > 0, row.reported);
    if (cover) ::DestroyWindow(cover);
    ::ShowWindow(main, SW_RESTORE);
    ::SetForegroundWindow(main);
    Pump();
  }
}

// One call for a settled list does three jobs: it clears stale marks, refreshes the senders in
// view and reports the chat read. The chat has a message each from the peer, the user and a bot,
// so one pass covers all three kinds of sender.
TEST_F(MessagePanelUnreadMarksTest, TheSettledListClearsStaleMarksRefreshesSendersAndReads) {
  CChatMsgController* page = OpenLaidOut(kUnrFew);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  sim::SimSession* session = Session(kUnrFew);
  ASSERT_TRUE(session->MarkMessageUnread(u"kf-1"));
  ASSERT_TRUE(Host().Script().SetUnreadCounts(kUnrFew, 1, 1, 0));
  Pump();
  // Opening the chat may already have refreshed senders, so the calls are compared with these
  // counts and not with zero.
  const size_t peer = CallsNamed("RefreshBuddyInfo(few@sim.local,0)");
  const size_t self = CallsNamed("RefreshBuddyInfo(ada.quill@sim.local,0)");
  const size_t bot = CallsNamed("RefreshBuddyInfo(poll-bot@sim.local,0)");
  panel->OnListVisibleRangeChanged();
  EXPECT_FALSE(session->IsMarkedUnread(u"kf-1")) << "a mark with no time is stale";
  EXPECT_EQ(CallsNamed("RefreshBuddyInfo(few@sim.local,0)"), peer + 1);
  EXPECT_EQ(CallsNamed("RefreshBuddyInfo(ada.quill@sim.local,0)"), self) << "not the user";
  EXPECT_EQ(CallsNamed("RefreshBuddyInfo(poll-bot@sim.local,0)"), bot) << "not a bot";
  // The whole chat fits the list and the window is in front, so the one unread message counts as
  // seen.
  EXPECT_EQ(session->GetUnreadCount(), 0);
}

}  // namespace
