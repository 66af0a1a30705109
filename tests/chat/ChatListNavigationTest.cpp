// Moving through the chat list of the signed-in chat tab without the wheel: the unread arrows
// (their texts, the muted rows, the partly shown rows at both edges of the view, the clicks
// and the recount after them), the list's keys, the list's shortcuts through the module's
// shortcut sink, where a row's context menu opens and for which menu, what a screen reader
// hears of the selected row, and the quick refresh when the window is left.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/list/ChatRowMenuRequest.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ShortcutMgr.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatListPanelTestApi.h"

// The panel's record of the last context-menu request.
class ChatListNavigationTestApi {
 public:
  // Hands out a reference into the panel, not a copy, so a caller that keeps it sees the values of
  // whichever request came last.
  static const ChatRowMenuRequest& MenuRequest(const CChatListPanel& panel) {
    return panel.m_rowMenuRequest;
  }
  // Puts the record back to its default state. A test does this before an action so that a request
  // left by an earlier step cannot satisfy the check that follows.
  static void ForgetMenuRequest(CChatListPanel& panel) { panel.m_rowMenuRequest = {}; }
};

namespace {

// The tests name bulk rows by fixed numbers up to 39, so a smaller value would leave some of them
// asking for a row that does not exist.
constexpr int kNavBulk = 40;
constexpr WCHAR kNavAlex[] = u"alex@sim.local";
constexpr WCHAR kNavRui[] = u"rui@sim.local";
constexpr WCHAR kNavDesign[] = u"design-team@groups.sim.local";

// Starting at 100 keeps the numbers three digits wide: i from 0 to 39 gives nav-100 to nav-139,
// whose text order is also their numeric order.
std::string NavBulkId(int i) { return "nav-" + std::to_string(100 + i) + "@sim.local"; }
std::u16string NavBulkId16(int i) { return pt::Utf8ToUtf16(NavBulkId(i)); }

// Signed-in chat list in landscape with the bulk rows added. The helpers address rows by session
// id and look them up on each call, because arrivals move rows and an index kept across a refresh
// may point at another chat.
class ChatListNavigationTest : public pt::test::ChatListFixture {
 protected:
  // Forty one-to-one chats after the sample's: the list is longer than its view.
  bool EditDataSet(Json::Value& root) override {
    // A bulk chat takes three entries that share one id: the buddy, its session and its place in
    // the messenger's chat list. Appending in the order of i is what puts bulk row i + 1 right
    // below bulk row i at the start of a test.
    for (int i = 0; i < kNavBulk; ++i) {
      Json::Value buddy;
      buddy["jid"] = NavBulkId(i);
      buddy["name"] = "Nav " + std::to_string(100 + i);
      root["buddies"].append(buddy);
      Json::Value session;
      session["id"] = NavBulkId(i);
      root["sessions"].append(session);
      root["messenger"]["chatList"].append(NavBulkId(i));
    }
    return true;
  }
  void SetUp() override {
    ChatListFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // lines below would go on with a panel that may not have been set.
    if (HasFatalFailure()) return;
    SetMainFramePage(2);
    Advance(6000);
    hwnd = ChatListPanelTestApi::GetPaintManager(*panel)->GetPaintWindow();
    ASSERT_TRUE(panel->IsLandscapeMode());
    // The pixel cases below rest on this index. Bulk row i starts at index 11 + i, so bulk row 9
    // is index 20 and its top lies at 20 * 34 = 680 px, 4 px above the end of the 684 px view.
    ASSERT_EQ(panel->IndexOfRow(panel->FindItemForSession(NavBulkId16(0).c_str())), 11)
        << "the sample's rows come first";
  }

  CListUIEx* List() const { return panel->GetList(); }
  // Gives null when the list has no row for the id. The close shortcut's test relies on that to
  // tell a closed chat from one that stayed.
  CChatListItem* Row(const std::u16string& id) const {
    return panel->FindItemForSession(id.c_str());
  }
  int IndexOf(const std::u16string& id) const { return panel->IndexOfRow(Row(id)); }
  // Takes an absolute position, not a distance. A value far past the end, such as 100000, serves
  // to reach the bottom.
  void ScrollTo(int y) {
    List()->GetList()->SetScrollPos({0, y});
    Pump();
  }
  // The server's counts of a session; the session's update refreshes its row at the list's
  // next refresh pass.
  void SetUnread(const std::u16string& id, int count) {
    Host().Script().SetUnreadCounts(id, count, count, 0);
    Advance(CChatListController::kRefreshMs);
  }
  DuiLib::CControlUI* Arrow(bool up) const {
    return panel->FindSubControl(up ? u"btn_unreadmessage_prompt_up"
                                    : u"btn_unreadmessage_prompt_down");
  }
  // Folds visibility and text into one string, so a single comparison covers both. The text of a
  // hidden arrow is never reported, which keeps a leftover count from passing for a shown one.
  std::string ArrowText(bool up) const {
    DuiLib::CControlUI* arrow = Arrow(up);
    return arrow->IsVisible() ? pt::Utf16ToUtf8(arrow->GetText().View()) : "(hidden)";
  }
  // Walks the rows afresh and drops the indexes it collects. The result is the reference that the
  // panel's kept counts are compared with.
  int UnreadAbove() {
    std::vector<int> indexes;
    return panel->CountUnreadOutside(CChatListPanel::kCountAbove, indexes);
  }
  int UnreadBelow() {
    std::vector<int> indexes;
    return panel->CountUnreadOutside(CChatListPanel::kCountBelow, indexes);
  }
  // The pump after the key lets its effects settle before the caller looks at the selection or the
  // focus.
  void Press(UINT vk) {
    pt::testing::PressKey(hwnd, vk);
    Pump();
  }
  std::string Current() const {
    return pt::Utf16ToUtf8(GetPTUIChatManager()->GetCurrentSessionId().View());
  }
  static std::string Text(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.View()); }

  HWND hwnd = nullptr;
};

}  // namespace

TEST_F(ChatListNavigationTest, TheArrowsShowTheUnreadCountBeyondTheView) {
  EXPECT_EQ(ArrowText(true), "(hidden)") << "nothing lies above the top";
  // Below the view waits the sample's robot chat with one unread message.
  struct Case {
    const char* name;
    // Unread messages given to the last bulk row. The robot chat adds its own one in each case, so
    // 4 is shown as 5, and 99 makes 100, which is past the last number the arrow spells out. The
    // muted row's 4 add nothing and leave 1.
    int unread;
    bool muted;
    std::string below;
  } cases[] = {
      {"one unread row", 0, false, "1 unread message"},
      {"a number of them", 4, false, "5 unread messages"},
      {"more than 99: no number", 99, false, "More than 99 unread messages"},
      {"a muted chat without mentions lights nothing", 4, true, "1 unread message"},
  };
  const std::u16string last = NavBulkId16(kNavBulk - 1);
  // The cases share one row, so each sets both the mute state and the count and inherits neither.
  // Muting comes first because SetUnread ends with the refresh pass, which then sees both changes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host().Script().SetSessionMuted(last, c.muted);
    SetUnread(last, c.unread);
    EXPECT_EQ(ArrowText(false), c.below);
    EXPECT_EQ(ArrowText(true), "(hidden)");
  }
  // The formatter is also asked directly: nothing unread gives an empty text, and 100 gives the
  // same words that 1 + 99 produced through the arrow.
  EXPECT_EQ(CChatListPanel::FormatArrowText(0), Vrel::CStringW());
  EXPECT_EQ(CChatListPanel::FormatArrowText(100), Vrel::CStringW(u"More than 99 unread messages"));
}

// The pixel counts follow from the scroll position. Bulk row 9 shows 4 + 12 = 16 px at scroll 12,
// half of a 32 px row, and still counts; one more pixel and it does not. Bulk row 3 is index 14,
// top at 476: at scroll 430 it spans 46 to 78, and the two docked headers cover the first 68,
// leaving 10 px.
TEST_F(ChatListNavigationTest, ARowAtTheEdgeCountsWhileNoMoreThanHalfOfItIsShown) {
  // The list's view is 684 px from y 96; rows are 34 px apart, headers dock at the top.
  struct Case {
    const char* name;
    int scroll;
    int row;  // of the bulk rows
    // Which side is asked: true counts above the view, false below it.
    bool above;
    bool counted;
  } cases[] = {
      {"4 px of the bottom row shown", 0, 9, false, true},
      {"exactly half of it shown", 12, 9, false, true},
      {"17 px of it shown", 13, 9, false, false},
      {"10 px shown below the two docked headers", 430, 3, true, true},
      {"28 px shown below them", 412, 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string id = NavBulkId16(c.row);
    SetUnread(id, 0);
    ScrollTo(c.scroll);
    // The count before the row gets its messages. Other unread chats, such as the robot's below
    // the view, are in both measurements and cancel out in the difference.
    const int without = c.above ? UnreadAbove() : UnreadBelow();
    SetUnread(id, 7);
    std::vector<int> indexes;
    const int with = panel->CountUnreadOutside(
        c.above ? CChatListPanel::kCountAbove : CChatListPanel::kCountBelow, indexes);
    // The sum and the index list must agree: a row that counts adds all 7 of its messages and
    // appears once among the indexes, and one that does not count adds neither.
    EXPECT_EQ(with - without, c.counted ? 7 : 0);
    EXPECT_EQ(std::count(indexes.begin(), indexes.end(), IndexOf(id)), c.counted ? 1 : 0);
    SetUnread(id, 0);
  }
  // An interval outside the list counts nothing.
  std::vector<int> indexes;
  // Four requests that must give 0: a start after the end, a negative start, an end one past the
  // last index, and a side that is neither above nor below. The end of a range is inclusive, so
  // RowCount() itself is already outside.
  EXPECT_EQ(panel->CountUnreadInRange(5, 2, indexes, CChatListPanel::kCountBelow), 0);
  EXPECT_EQ(panel->CountUnreadInRange(-1, 2, indexes, CChatListPanel::kCountBelow), 0);
  EXPECT_EQ(panel->CountUnreadInRange(0, panel->RowCount(), indexes, CChatListPanel::kCountBelow),
            0);
  EXPECT_EQ(panel->CountUnreadOutside(2, indexes), 0);
}

TEST_F(ChatListNavigationTest, TheKeptCountsBeyondTheViewEqualARecount) {
  // Delivers one message and runs the refresh pass at once, so the step it belongs to ends with
  // the row already moved and counted.
  auto arrive = [this](int row) {
    Host().Script().DeliverMessage(NavBulkId16(row), u"new");
    Advance(CChatListController::kRefreshMs);
  };
  auto read = [this](int row) {
    Host().Messenger().GetSessionById(NavBulkId16(row).c_str())->MarkAllRead();
    Advance(CChatListController::kRefreshMs);
  };
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // The steps build on each other: each starts from the scroll position, row order and unread
  // counts the one before left behind. Reordering them changes what the later ones exercise.
  const Step steps[] = {
      {"at the top", [] {}},
      {"arrivals below the view",
       [&] {
         // Row 35 gets two messages and row 30 one, so a count of rows and a count of messages
         // would differ here.
         arrive(30);
         arrive(35);
         arrive(35);
       }},
      {"scrolled to the middle", [&] { ScrollTo(400); }},
      {"a row half shown at the top edge", [&] { ScrollTo(412); }},
      {"less than half shown", [&] { ScrollTo(430); }},
      {"an arrival moves a row from below to the top", [&] { arrive(38); }},
      {"a read below", [&] { read(35); }},
      {"scrolled to the bottom", [&] { ScrollTo(100000); }},
      {"an arrival above the view", [&] { arrive(2); }},
      {"the chats folded", [&] { panel->ToggleCategoryRows(2); }},
      {"unfolded", [&] { panel->ToggleCategoryRows(2); }},
      {"every unread row read",
       [&] {
         // Row 35 was read in an earlier step, so these are the rows this test still has unread.
         for (int row : {30, 38, 2}) read(row);
       }},
      {"back at the top", [&] { ScrollTo(0); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    // Checked after each step and for both sides, so a count that drifts is reported under the
    // name of the step that caused it.
    EXPECT_EQ(panel->CountKeptUnreadOutside(CChatListPanel::kCountAbove), UnreadAbove());
    EXPECT_EQ(panel->CountKeptUnreadOutside(CChatListPanel::kCountBelow), UnreadBelow());
  }
  // With the list back at the top, the sample's unread chats near the top are in view and count
  // for neither side.
  EXPECT_EQ(UnreadAbove() + UnreadBelow(), 1) << "the sample's robot chat is left";
}

TEST_F(ChatListNavigationTest, ArrivalsMoveTheirRowsWhereAFullSortPutsThemAndKeepTheTotals) {
  // Unlike a helper that waits, this only delivers. Several calls in one step therefore fall into
  // the same refresh pass, which settle runs once after the step.
  auto deliver = [this](int row) { Host().Script().DeliverMessage(NavBulkId16(row), u"new"); };
  auto settle = [this] { Advance(CChatListController::kRefreshMs); };
  auto read = [this](int row) {
    Host().Messenger().GetSessionById(NavBulkId16(row).c_str())->MarkAllRead();
  };
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"one arrival far down", [&] { deliver(37); }},
      {"the same row again", [&] { deliver(37); }},
      {"three arrivals in one pass",
       [&] {
         deliver(5);
         deliver(20);
         deliver(33);
       }},
      {"an arrival and a read in one pass",
       [&] {
         deliver(12);
         // Row 20 received its message in the step before, so this pass has to move one row for an
         // arrival and lower the totals for another that was read.
         read(20);
       }},
      {"a selected row, then an arrival elsewhere",
       [&] {
         // The selection is made and pumped before the delivery, so the arrival moves a different
         // row while this one is selected.
         panel->SelectRow(Row(NavBulkId16(25)), false);
         Pump();
         deliver(26);
       }},
      {"the selection moves on",
       [&] {
         panel->SelectRow(Row(NavBulkId16(3)), false);
         Pump();
         deliver(39);
       }},
      {"unread rows on top, then an arrival",
       [&] {
         // The option stays on for the steps that follow, so their arrivals and reads are placed
         // under this order as well.
         panel->SetCategoryOption(true);
         deliver(8);
       }},
      {"more arrivals in one pass than are placed one by one",
       [&] {
         // Twelve sessions, 10 to 21, change in one pass. Rows 12 and 20 have had messages before,
         // so the batch mixes rows that moved earlier with rows that have not.
         for (int row = 10; row < 22; ++row) deliver(row);
       }},
      {"every unread row read",
       [&] {
         // Together the two loops cover each row that got a message above. Row 12 is named in
         // both, so it is read twice; row 20 falls into the range.
         for (int row : {37, 5, 33, 12, 26, 39, 8}) read(row);
         for (int row = 10; row < 22; ++row) read(row);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    settle();
    // The order and the totals are copied before the sort and the recount below, because both work
    // on the panel itself and would overwrite what is to be compared.
    std::vector<CChatListItem*> kept;
    for (int i = 0; i < panel->RowCount(); ++i) kept.push_back(panel->RowAt(i));
    // Categories are numbered from 1 to 3 and the array from 0, hence the c - 1.
    CChatListPanel::CategoryTotals totals[3];
    for (int c = 1; c <= 3; ++c) totals[c - 1] = panel->GetCategoryTotals(c);
    for (int c = 1; c <= 3; ++c) panel->SortCategory(c);
    panel->RecountCategoryTotals();
    std::vector<CChatListItem*> sorted;
    for (int i = 0; i < panel->RowCount(); ++i) sorted.push_back(panel->RowAt(i));
    // Compares row pointers, so the same row objects must stand in the same places, not merely
    // rows with equal texts. A difference means the placing of single arrivals departs from the
    // full sort.
    EXPECT_EQ(kept, sorted);
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE(c);
      const CChatListPanel::CategoryTotals recount = panel->GetCategoryTotals(c);
      EXPECT_EQ(totals[c - 1].unread, recount.unread);
      EXPECT_EQ(totals[c - 1].badge, recount.badge);
      EXPECT_EQ(totals[c - 1].priority, recount.priority);
    }
  }
  EXPECT_LT(IndexOf(NavBulkId16(37)), IndexOf(NavBulkId16(0))) << "its arrival moved it up";
}

TEST_F(ChatListNavigationTest, AnArrowClickScrollsToTheFarthestUnreadRowAndRecountsLater) {
  // Two messages here and the robot's one make the 3 in the arrow's text. The robot's row lies
  // lower than bulk row 20, which makes it the target of the click.
  SetUnread(NavBulkId16(20), 2);
  ASSERT_EQ(ArrowText(false), "3 unread messages");
  DuiLib::CPaintManagerUI* pm = ChatListPanelTestApi::GetPaintManager(*panel);
  pm->SendNotify(Arrow(false), DUI_MSGTYPE_CLICK, 0, 0, false);
  Pump();
  const int robot = IndexOf(u"standup-bot@sim.local");
  EXPECT_TRUE(panel->IsIndexVisible(robot)) << "the bottom-most unread row";
  // The click scrolls at once while the text waits for a timer, so the old number stands for a
  // moment although the rows it counted have come into view.
  EXPECT_EQ(ArrowText(false), "3 unread messages") << "recounted 100 ms later";
  Advance(CChatListPanel::kResizeMs);
  EXPECT_EQ(ArrowText(false), "(hidden)");
  // The jump to the bottom leaves the sample's unread chats above the view, which is what lights
  // the other arrow.
  EXPECT_NE(ArrowText(true), "(hidden)");

  // Up: the topmost unread row above the view comes into view.
  pm->SendNotify(Arrow(true), DUI_MSGTYPE_CLICK, 0, 0, false);
  Advance(CChatListPanel::kResizeMs);
  EXPECT_TRUE(panel->IsIndexVisible(IndexOf(kNavDesign)));
}

TEST_F(ChatListNavigationTest, UpAndDownMoveTheListsSelectionWithOrWithoutWrapAround) {
  struct Case {
    const char* name;
    bool wrap;
    // The row selected before the key. In this field and in the expected selection -1 stands for
    // the last row, whose index is only known once the list is built.
    int from;
    // The hovered row, or -1 for none. The same number is expected of the panel's keyboard cursor
    // after the key.
    int hovered;
    UINT key;
    int selected;
  } cases[] = {
      {"up on the first row stays", false, 0, -1, VK_UP, 0},
      {"up on the first row of a wrapping list goes to the last", true, 0, -1, VK_UP, -1},
      {"down on the last row of a wrapping list goes to the first", true, -1, -1, VK_DOWN, 0},
      {"down on the last row stays", false, -1, -1, VK_DOWN, -1},
      {"down steps onto the next row, a header too", false, 4, -1, VK_DOWN, 5},
      {"a hovered row of a list without the focus is where the move starts", false, 4, 8, VK_DOWN,
       9},
  };
  const int last = panel->RowCount() - 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in both directions for each case, since the attribute would otherwise carry over from
    // the case before.
    List()->SetAttribute(u"wraparound", c.wrap ? u"true" : u"false");
    List()->SelectItem(c.from < 0 ? last : c.from, false, false, false);
    panel->FocusList();
    // A row the keys selected stays hovered until the pointer moves.
    for (int i = 0; i <= last; ++i) panel->RowAt(i)->HoverItem(false);
    if (c.hovered >= 0) {
      panel->RowAt(c.hovered)->HoverItem(true);
      // The hovered row is the starting point only while the list lacks the focus. With it
      // removed, the move goes from 8 to 9; starting at the selected row 4 would give 5.
      ChatListPanelTestApi::GetPaintManager(*panel)->RemoveFocus();
    }
    Press(c.key);
    EXPECT_EQ(List()->GetCurSel(), c.selected < 0 ? last : c.selected);
    // Holds for the case that took the focus away too: the key brings it back to the list.
    EXPECT_TRUE(panel->IsListFocused());
    EXPECT_EQ(ChatListPanelTestApi::GetKeyboardCursor(*panel), c.hovered);
    if (c.hovered >= 0) panel->RowAt(c.hovered)->HoverItem(false);
  }
}

TEST_F(ChatListNavigationTest, RightAndLeftFoldHeadersAndMoveBetweenAHeaderAndItsRows) {
  CChatListItem* header = panel->GetCategoryHeader(2);
  ASSERT_NE(header, nullptr);
  const int headerIndex = panel->IndexOfRow(header);
  // Taken once and used after folding and unfolding. That works because folding hides the rows and
  // leaves them in the list, so the indexes stay as they are.
  const int alex = IndexOf(kNavAlex);
  struct Case {
    const char* name;
    int from;
    bool expandedBefore;
    UINT key;
    int selected;
    bool expandedAfter;
  } cases[] = {
      {"right on an expanded header selects the row below", headerIndex, true, VK_RIGHT,
       headerIndex + 1, true},
      {"left on a session row selects its header", alex, true, VK_LEFT, headerIndex, true},
      {"left on an expanded header folds it", headerIndex, true, VK_LEFT, headerIndex, false},
      {"right on a folded header unfolds it", headerIndex, false, VK_RIGHT, headerIndex, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the header into the state the case starts from. The last case ends unfolded, so
    // alex's row is visible again for the menu check after the loop.
    if (header->IsExpanded() != c.expandedBefore) header->ToggleExpanded();
    List()->SelectItem(c.from, false, false, false);
    panel->FocusList();
    Press(c.key);
    EXPECT_EQ(List()->GetCurSel(), c.selected);
    EXPECT_EQ(header->IsExpanded(), c.expandedAfter);
    EXPECT_EQ(Row(NavBulkId16(0))->IsVisible(), c.expandedAfter);
  }
  // Right on a session row asks for its context menu at the row.
  ChatListNavigationTestApi::ForgetMenuRequest(*panel);
  List()->SelectItem(alex, false, false, false);
  panel->FocusList();
  Press(VK_RIGHT);
  EXPECT_EQ(pt::Utf16ToUtf8(ChatListNavigationTestApi::MenuRequest(*panel).sessionId.View()),
            "alex@sim.local");
}

TEST_F(ChatListNavigationTest, TheRowMenuOpensAtTheRowByLayoutOrAtTheCursorForTheRowsKind) {
  struct Case {
    const char* name;
    bool landscape;
    // Vertical distance of the menu from the row's top edge in pixels; negative is above it.
    int down;
  } layouts[] = {{"landscape: 1 px above the top", true, -1},
                 {"portrait: 3 px below it", false, 3}};
  for (const Case& c : layouts) {
    SCOPED_TRACE(c.name);
    GetMainFrameDataModel()->SetLandscapeMode(c.landscape ? 1 : 0);
    Pump();
    // The switch of mode changes where rows lie. The layout has to run before GetPos is read
    // below, or the expected point would come from the old arrangement.
    ChatListPanelTestApi::GetPaintManager(*panel)->UpdateLayout();
    ASSERT_EQ(panel->IsLandscapeMode(), c.landscape);
    CChatListItem* row = Row(kNavAlex);
    LRESULT handled = 0;
    // Code 2 with action 3 asks for the menu at the row itself. Code 3 with action 1, used further
    // down, asks for it at the cursor.
    list->OnUIEvent(2, 3, reinterpret_cast<LPARAM>(row), &handled);
    const RECT& rc = row->GetPos();
    POINT expected = {rc.right - 9, rc.top + c.down};
    // Converts the point in place, because the request holds screen coordinates while the row's
    // position is relative to the window.
    ClientToScreen(hwnd, &expected);
    const ChatRowMenuRequest& asked = ChatListNavigationTestApi::MenuRequest(*panel);
    EXPECT_EQ(asked.point.x, expected.x);
    EXPECT_EQ(asked.point.y, expected.y);
  }
  // The table of kinds below is meant for landscape, and the loop ended in portrait.
  GetMainFrameDataModel()->SetLandscapeMode(1);
  Pump();

  // The pointer's menu opens at the cursor; the menu follows the row's kind.
  SetCursorPos(321, 456);
  CChatListItem* requests = panel->FindRowOfKind(CChatListItem::kKindSystemNotification);
  ASSERT_NE(requests, nullptr);
  struct Kind {
    const char* name;
    CChatListItem* row;
    ChatRowMenuRequest::Menu menu;
    std::string id;
    bool fromList;
  } kinds[] = {
      {"a group in the starred", Row(kNavDesign), ChatRowMenuRequest::kGroupSession,
       "design-team@groups.sim.local", false},
      {"a buddy among the other chats", Row(kNavRui), ChatRowMenuRequest::kOneToOneSession,
       "rui@sim.local", true},
      {"the contact requests", requests, ChatRowMenuRequest::kContactRequest,
       "ContactRequestSessionID", false},
      {"a header has none", panel->GetCategoryHeader(2), ChatRowMenuRequest::kNone, "", false},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    LRESULT handled = 0;
    list->OnUIEvent(3, 1, reinterpret_cast<LPARAM>(k.row), &handled);
    const ChatRowMenuRequest& asked = ChatListNavigationTestApi::MenuRequest(*panel);
    EXPECT_EQ(asked.point.x, 321);
    EXPECT_EQ(asked.point.y, 456);
    EXPECT_EQ(asked.menu, k.menu);
    EXPECT_EQ(pt::Utf16ToUtf8(asked.sessionId.View()), k.id);
    EXPECT_EQ(asked.fromList, k.fromList);
    // The expected value is asked from the chat manager for the row's own session id, so it
    // follows the sample data instead of repeating it.
    EXPECT_EQ(asked.canOpen, chat->CanOpenSession(k.row->GetSessionId()));
  }
}

TEST_F(ChatListNavigationTest, TheCloseShortcutClosesOnlyASelectedRowWithNothingUnread) {
  CAcceleratorAcion* shortcuts = CAcceleratorAcion::GetInstance();
  struct Case {
    const char* name;
    const WCHAR* id;
    bool closed;
  } cases[] = {{"a row with an unread message stays", kNavAlex, false},
               {"a read row is closed", kNavRui, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->SelectRow(Row(c.id), false);
    // Command 250 acts on the selected row. Alex's chat has an unread message in the sample, so
    // the first case leaves its row in the list.
    shortcuts->OnShortcutCommand(250);
    Pump();
    EXPECT_EQ(Row(c.id) == nullptr, c.closed);
  }
}

TEST_F(ChatListNavigationTest, TheAdjacentChatShortcutsSelectAndOpenTheNextSessionOverHeaders) {
  CAcceleratorAcion* shortcuts = CAcceleratorAcion::GetInstance();
  panel->SelectRow(Row(kNavDesign), false);
  // Command 252 goes to the next session and 251 back to the previous one. Both step over the
  // header between the starred group and rui's row.
  shortcuts->OnShortcutCommand(252);
  Advance(100);
  EXPECT_EQ(panel->GetSelectedRow(), Row(kNavRui)) << "over the other chats' header";
  EXPECT_EQ(Current(), "rui@sim.local") << "the landscape list opens it";
  shortcuts->OnShortcutCommand(251);
  Advance(100);
  EXPECT_EQ(panel->GetSelectedRow(), Row(kNavDesign));
  EXPECT_EQ(Current(), "design-team@groups.sim.local");
}

TEST_F(ChatListNavigationTest, TheSelectionIsAnnouncedWithItsCategoryWhenItEntersOne) {
  // Makes rui's row the current chat, which is where the words "current chat" in the first case's
  // prefix come from.
  chat->OpenChatSession(kNavRui, 1, 1);
  Advance(100);
  ASSERT_TRUE(Row(kNavRui)->IsCurrent());
  const int design = IndexOf(kNavDesign);
  const int rui = IndexOf(kNavRui);
  const std::string count = std::to_string(panel->RowCount());
  // Starts the selection in the starred category, so that moving to rui's row enters another one.
  // The case after it stays within that category and expects no prefix and no category name.
  List()->SelectItem(design, false, false, false);
  struct Case {
    const char* name;
    int index;
    // Positions are spoken from 1, hence the + 1 on an index. The total is the panel's row count,
    // which includes the headers.
    std::string prefix;
    std::string suffix;
  } cases[] = {
      {"into the other chats, the shown one", rui, "level 2 current chat. ",
       "Chats, " + std::to_string(rui + 1) + " of " + count},
      {"within the category", rui + 1, "", ", " + std::to_string(rui + 2) + " of " + count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List()->SelectItem(c.index, false, false, true);
    DuiLib::CAccProxyObject* acc = panel->RowAt(c.index)->GetAccProxyObject();
    EXPECT_EQ(Text(acc->GetPrefixName()), c.prefix);
    EXPECT_EQ(Text(acc->GetSuffixName()), c.suffix);
  }
  panel->ClearRowCurrentMark();
  EXPECT_FALSE(Row(kNavRui)->IsCurrent());
}

TEST_F(ChatListNavigationTest, LeavingTheWindowAsksTheListForAQuickRefresh) {
  // Lets any refresh still pending run out. The timer must be idle here, or finding it armed after
  // the message would prove nothing.
  Advance(2000);
  ASSERT_FALSE(ChatListControllerTestApi::IsRefreshTimerArmed(*list));
  // SendMessageW returns only after the window has handled the message, so the timer can be
  // checked without a pump.
  SendMessageW(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_TRUE(ChatListControllerTestApi::IsRefreshTimerArmed(*list));
  Advance(CChatListController::kRefreshFastMs);
  // The timer fires once and is not armed again.
  EXPECT_FALSE(ChatListControllerTestApi::IsRefreshTimerArmed(*list));
}

namespace {

// The module without a signed-in main window: no chat list controller.
class ChatListShortcutsAloneTest : public pt::test::ModuleFixture {};

}  // namespace

TEST_F(ChatListShortcutsAloneTest, TheListsShortcutsDoNothingWithoutTheListController) {
  ASSERT_EQ(GetChatListController(), nullptr);
  for (WORD id : {250, 251, 252}) {
    SCOPED_TRACE(id);
    // The point is that each command returns with no controller to turn to. The last check adds
    // that none was created on the way.
    CAcceleratorAcion::GetInstance()->OnShortcutCommand(id);
    Pump();
  }
  EXPECT_EQ(GetChatListController(), nullptr);
}
