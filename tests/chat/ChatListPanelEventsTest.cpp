// The chat list panel's input side on the signed-in module: a click that opens its chat, the
// delayed open of a row with what it sends first, the selection report, the presence list the
// panel hands the messenger (its cap, the exempt buddies, the hub's requests for it) and the
// hub's presence notifications, null ones included.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/IPTUIChatManager.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "skarn/NewAvatarUI.h"
#include "duilib/PaintManagerUI.h"
#include "support/module/HubRecorder.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatListPanelTestApi.h"

namespace {

constexpr char16_t kPanelAlex[] = u"alex@sim.local";
// Large enough to pass the presence cap after the exemptions. Six buddies match each of the two
// exempt patterns, so 600 - 12 = 588 may be subscribed, more than the 500 one pass takes.
constexpr int kPanelBulk = 600;

std::string PanelBulkId(int i) { return "buddy-" + std::to_string(i) + "@sim.local"; }

// Records what the panel reports to its event handler, with a selection's previous id.
class PanelEventsRecorder : public CChatListEventHandler {
 public:
  void OnUIEvent(int code, WPARAM action, LPARAM data, LRESULT*) override {
    std::string text;
    // Only code 6 carries a string in its data. Other codes put something else there, such as the
    // row pointer sent with code 8 in the first test, and reading that as text would go wrong. The
    // string is copied, so the record does not depend on the sender's buffer.
    if (code == 6 && data) text = pt::Utf16ToUtf8(reinterpret_cast<const WCHAR*>(data));
    events.push_back({code, static_cast<int>(action), text});
  }
  // The two size reports are part of the interface and play no role here, so they record nothing.
  void OnListWidthDragged(int) override {}
  int OnListResized() override { return 0; }
  struct Event {
    int code;
    int action;
    std::string previous;
    // Lets a whole vector of events be compared with the expected one, which checks number, order
    // and content together.
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;
};

class ChatListPanelEventsTest : public pt::test::ChatListFixture {
 protected:
  // Lets the start-up timers run out, so that a test's own timings and call counts are not mixed
  // with theirs.
  void Settle() { Advance(6000); }
  IPTUIChatManager* Chat() const { return GetPTUIChatManager(); }
  std::string Current() const { return pt::Utf16ToUtf8(Chat()->GetCurrentSessionId().View()); }
  CChatListItem* Row(const char16_t* id) const { return panel->FindItemForSession(id); }
  // The call log's lines of one messenger operation.
  std::vector<std::string> CallsOf(const std::string& op) {
    std::vector<std::string> lines;
    // rfind with position 0 can match only at the start of the line, so it tests for a prefix. The
    // parenthesis ends the operation's name and keeps a longer name with the same beginning from
    // matching.
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) lines.push_back(line);
    return lines;
  }
};

}  // namespace

TEST_F(ChatListPanelEventsTest, AnActivatedRowOpensItsChatAtOnce) {
  Settle();
  CChatListItem* row = Row(kPanelAlex);
  ASSERT_NE(row, nullptr);
  // If alex's chat were open already, the check after the click would pass without the click doing
  // anything.
  ASSERT_NE(Current(), "alex@sim.local");
  LRESULT handled = 0;
  // Code 8 with action 1 reports the activated row. No time is advanced afterwards: the chat must
  // be open when the call returns.
  list->OnUIEvent(8, 1, reinterpret_cast<LPARAM>(row), &handled);
  EXPECT_EQ(Current(), "alex@sim.local");
  EXPECT_TRUE(row->IsCurrent());
}

TEST_F(ChatListPanelEventsTest, OpenRowSendsItsHubNoticeFirstAndOpensFiftyMillisecondsLater) {
  Settle();
  struct Case {
    const char* name;
    bool systemNotification;
    bool alreadyCurrent;
    // The id the panel is expected to hold between the call and its timer. For the system
    // notifications it is the panel's own constant, not an id read from the row.
    const char16_t* waiting;
  } cases[] = {
      {"another session", false, false, kPanelAlex},
      {"the current session", false, true, kPanelAlex},
      {"the system notifications", true, false, CChatListPanel::kSystemNotificationId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CChatListItem* row = c.systemNotification
                             ? panel->FindRowOfKind(CChatListItem::kKindSystemNotification)
                             : Row(kPanelAlex);
    if (!row) {
      // The sample lists no system-notification row: the test gives it one.
      row = InsertRow(CChatListItem::kKindSystemNotification, u"", 2, false);
      row = panel->FindRowOfKind(CChatListItem::kKindSystemNotification);
    }
    ASSERT_NE(row, nullptr);
    if (c.alreadyCurrent) {
      // Sets the starting chat. Outside the case of the current session it is rui's, so that a
      // switch to the opened row can be seen in the current id.
      Chat()->OpenChatSession(kPanelAlex, 1, 1);
    } else {
      Chat()->OpenChatSession(u"rui@sim.local", 1, 1);
    }
    Advance(100);
    const std::string before = Current();
    // Created after the starting chat was opened, so it hears only what OpenRow sends. The count
    // is read before any time passes, which shows that the notice goes out within the call and not
    // with the timer.
    pt::test::HubRecorder hub({kNotifyChatListSearchEnded});
    panel->OpenRow(row);
    EXPECT_EQ(hub.Count(kNotifyChatListSearchEnded), 1);
    EXPECT_EQ(pt::Utf16ToUtf8(ChatListPanelTestApi::GetWaitingSessionId(*panel).View()),
              pt::Utf16ToUtf8(c.waiting));
    EXPECT_EQ(Current(), before) << "nothing opens before the timer";
    if (!c.alreadyCurrent) {
      EXPECT_EQ(panel->GetSelectedRow(), nullptr) << "selection cleared";
    }
    // 49 ms and then 1 more enclose the 50 ms delay from both sides: still the old chat at 49, the
    // new one at 50.
    Advance(49);
    EXPECT_EQ(Current(), before);
    Advance(1);
    if (c.systemNotification) {
      EXPECT_EQ(Current(), pt::Utf16ToUtf8(CChatListPanel::kSystemNotificationId));
    } else {
      EXPECT_EQ(Current(), "alex@sim.local");
      EXPECT_EQ(panel->GetSelectedRow(), row) << "the current session is selected again";
      EXPECT_TRUE(row->IsCurrent());
    }
  }
}

TEST_F(ChatListPanelEventsTest, OpenRowOfARowWithoutIdDoesNothingAfterItsNotice) {
  Settle();
  // The empty id is the condition under test. If no row comes back, a header takes its place.
  CChatListItem* row = InsertRow(CChatListItem::kKindBuddy, u"", 2, false);
  if (!row) row = panel->FindRowOfKind(CChatListItem::kKindHeader);
  ASSERT_NE(row, nullptr);
  const std::string before = Current();
  pt::test::HubRecorder hub({kNotifyChatListSearchEnded});
  panel->OpenRow(row);
  // Twice the 50 ms delay of an ordinary open, so a timer started by mistake would have fired
  // before the checks.
  Advance(100);
  EXPECT_EQ(hub.Count(kNotifyChatListSearchEnded), 1);
  EXPECT_TRUE(ChatListPanelTestApi::GetWaitingSessionId(*panel).IsEmpty());
  EXPECT_EQ(Current(), before);
}

TEST_F(ChatListPanelEventsTest, SelectionMovingToAnotherSessionReportsThePreviousOne) {
  Settle();
  std::vector<std::string> ids = SessionsOf(2);
  ASSERT_GE(ids.size(), 2u);
  CChatListItem* a = Row(pt::Utf8ToUtf16(ids[0]).c_str());
  CChatListItem* b = Row(pt::Utf8ToUtf16(ids[1]).c_str());
  ASSERT_TRUE(a && b);
  PanelEventsRecorder recorder;
  // The panel's own handler is kept and put back before the test ends. The recorder is a local
  // object, and the panel must not hold a pointer to it once it is gone.
  CPTUIEventHandlerBase* handler = panel->GetEventHandler();
  panel->SetEventHandler(&recorder);
  CListUIEx* rows = panel->GetList();
  rows->SelectItem(panel->IndexOfRow(a), false, false, true);
  // Drops what the first selection reported, so only the move from a to b is left to compare.
  recorder.events.clear();
  rows->SelectItem(panel->IndexOfRow(b), false, false, true);
  // The same session selected again reports nothing.
  rows->SelectItem(panel->IndexOfRow(b), false, false, true);
  panel->SetEventHandler(handler);
  // One event with code 6 and action 1, carrying the id that was left, not the one now selected.
  // The repeated selection of b would show up here as a second entry.
  const std::vector<PanelEventsRecorder::Event> expected = {{6, 1, ids[0]}};
  EXPECT_EQ(recorder.events, expected);
  EXPECT_EQ(pt::Utf16ToUtf8(ChatListPanelTestApi::GetSelectedSessionId(*panel).View()), ids[1]);
}

TEST_F(ChatListPanelEventsTest, NullAndUnknownPresenceNoticesChangeNothing) {
  Settle();
  SendHub<kNotifyBuddyPresenceChanged>(nullptr, 0);
  SendHub<kNotifyBuddyPresenceChanged>(u"", 0);
  SendHub<kNotifyBuddyPresenceChanged>(u"nobody@sim.local", 0);
  // Differs from alex's id in letter case only.
  SendHub<kNotifyBuddyPresenceChanged>(u"ALEX@sim.local", 0);
  SendHub<kNotifyBuddiesInfoUpdated>(nullptr, 0);
  SendHub<kNotifyPresenceCollect>(nullptr, 0);
  // What counts is that each notice above returns; the row still being listed shows that none of
  // them took it away.
  EXPECT_NE(Row(kPanelAlex), nullptr);
}

// The shown rows' presence is refreshed twice a second: unchanged, it must leave the window
// with nothing to paint, or an idle main window would lay itself out at every refresh.
TEST_F(ChatListPanelEventsTest, AnUnchangedPresenceRefreshLeavesNothingToPaint) {
  Settle();
  HWND window = panel->GetManager()->GetPaintWindow();
  // With something already waiting to be painted, the check after the refresh could not tell
  // whether the refresh had caused it.
  ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "settled";
  panel->RefreshVisibleRowsPresence();
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
  // A mark that differs from the buddy's state is put right, and painted.
  CChatListItem* row = Row(kPanelAlex);
  ASSERT_NE(row, nullptr);
  auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(row->FindSubControl(u"ui_avatar"));
  ASSERT_NE(avatar, nullptr);
  const int shown = avatar->GetPresence();
  // Picks a value that is sure to differ from the shown one: 5, or 6 when 5 is what the row shows.
  avatar->SetPresence(shown == 5 ? 6 : 5);
  // Changing the mark by hand may itself ask for painting. Pumping clears that, so an update
  // region found later can only come from the refresh.
  Pump();
  ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE));
  panel->RefreshVisibleRowsPresence();
  EXPECT_EQ(avatar->GetPresence(), shown);
  EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE)) << "a change is painted";
}

// Six hundred buddies with a chat each, some of them left out of presence, and a list tall
// enough to show them all.
class ChatListPanelPresenceTest : public ChatListPanelEventsTest {
 protected:
  // Matches 1, 101, 201 and so on up to 501, six of the six hundred.
  static bool IsExcluded(int i) { return i % 100 == 1; }
  // The neighbouring six, 2 to 502, so no buddy is exempt for both reasons.
  static bool IsDirectory(int i) { return i % 100 == 2; }
  bool EditDataSet(Json::Value& root) override {
    for (int i = 0; i < kPanelBulk; ++i) {
      Json::Value buddy;
      buddy["jid"] = PanelBulkId(i);
      buddy["name"] = "Buddy " + std::to_string(1000 + i);
      if (IsExcluded(i)) buddy["listExcluded"] = true;
      if (IsDirectory(i)) buddy["kind"] = 8;
      root["buddies"].append(buddy);
      Json::Value session;
      session["id"] = PanelBulkId(i);
      root["sessions"].append(session);
      root["messenger"]["chatList"].append(PanelBulkId(i));
    }
    return true;
  }
  // Stretches the list downwards by setting its rectangle directly, 45 px for each row and ten
  // rows to spare. With 610 rows that is 45 * 620 = 27900 px. Without it only one screenful would
  // be visible and the cap would not be reached.
  void ShowEveryRow() {
    CListUIEx* rows = panel->GetList();
    const RECT place = rows->GetPos();
    rows->SetPos({place.left, place.top, place.right, place.top + 45 * (panel->RowCount() + 10)});
  }
  std::vector<std::string> Subscribed() const {
    std::vector<std::string> ids;
    for (const std::u16string& id : ChatListPanelTestApi::GetSubscribedPresence(*panel))
      ids.push_back(pt::Utf16ToUtf8(id));
    return ids;
  }
};

TEST_F(ChatListPanelPresenceTest, AScrollStopSubscribesAtMostFiveHundredVisibleBuddies) {
  Settle();
  ShowEveryRow();
  int visible = 0;
  // Adds a bool per row, so the sum is the number of visible rows.
  for (int i = 0, n = panel->RowCount(); i < n; ++i) visible += panel->IsIndexVisible(i);
  // More than 600 because the sample's own rows are shown too. This makes sure that the limit seen
  // below comes from the cap and not from a short view.
  ASSERT_GT(visible, kPanelBulk);
  // Settling has already made calls of this kind, so the test compares with the number so far.
  const size_t calls = CallsOf("SubscribePresence").size();
  pt::test::HubRecorder hub({kNotifyPresenceWanted});
  panel->UpdateVisiblePresence();
  const std::vector<std::string> ids = Subscribed();
  EXPECT_EQ(ids.size(), CChatListPanel::kMaxPresenceIds);
  for (int i = 0; i < kPanelBulk; ++i) {
    if (!IsExcluded(i) && !IsDirectory(i)) continue;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), PanelBulkId(i)), 0) << PanelBulkId(i);
  }
  // Sorting brings equal ids next to each other, which is where adjacent_find looks. It works on a
  // copy because ids is still needed in its own form.
  std::vector<std::string> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no id twice";
  ASSERT_EQ(hub.Count(kNotifyPresenceWanted), 1);
  EXPECT_EQ(hub.Events()[0].value2, 1);
  // The whole batch goes to the messenger in a single call, not one call per buddy.
  EXPECT_EQ(CallsOf("SubscribePresence").size(), calls + 1);
  // A second pass over the same view takes the ids the first left behind, and only them.
  hub.Clear();
  panel->UpdateVisiblePresence();
  const std::vector<std::string> rest = Subscribed();
  EXPECT_LE(rest.size(), CChatListPanel::kMaxPresenceIds);
  for (const std::string& id : rest)
    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id << " was subscribed already";
}

TEST_F(ChatListPanelPresenceTest, TheHubsRequestIsAnsweredWithAndWithoutRefill) {
  Settle();
  ShowEveryRow();
  panel->UpdateVisiblePresence();
  // A copy, so the comparison keeps its base even if a request changes the panel's own list.
  const ns_kavo_messager::IdList subscribed = ChatListPanelTestApi::GetSubscribedPresence(*panel);
  ASSERT_FALSE(subscribed.empty());
  struct Case {
    int refill;
    bool subscribesAgain;
  } cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refill);
    const size_t calls = CallsOf("SubscribePresence").size();
    // One id the panel has subscribed already and one it does not know. The first shows that
    // merging adds no duplicate, the second that the sender's own entries stay where they were.
    ns_kavo_messager::IdList ids = {subscribed.front(), u"someone@sim.local"};
    SendHub<kNotifyPresenceCollect>(&ids, c.refill);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), subscribed.front()), 1) << "kept once";
    EXPECT_EQ(ids[1], u"someone@sim.local");
    EXPECT_LE(ids.size(), 2 + CChatListPanel::kMaxPresenceIds);
    // Without refill the request also renews the subscription at the messenger; with it only the
    // list is filled.
    EXPECT_EQ(CallsOf("SubscribePresence").size(), calls + (c.subscribesAgain ? 1 : 0));
    if (c.refill) {
      // More rows are shown than may be added.
      EXPECT_EQ(ids.size(), 2 + CChatListPanel::kMaxPresenceIds);
    } else {
      // The two sent ids plus the subscribed ones, less the one that is in both: 500 subscribed
      // ids would give 501.
      EXPECT_EQ(ids.size(), 1 + subscribed.size());
    }
  }
}

TEST_F(ChatListPanelEventsTest, TheFirstUseTipShowsOnlyWhileNoChatIsListedAndItWasNotClosed) {
  Settle();
  struct Case {
    const char* name;
    bool emptyList;
    bool closed;
    bool shown;
  } cases[] = {
      {"chats listed", false, false, false},
      {"no chat listed", true, false, true},
      {"no chat listed, the tip closed before", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing puts the rows back, so the case with chats listed has to come first and the last one
    // runs on an empty list as well.
    if (c.emptyList) list->RemoveAllSessionRows();
    // Set before the update, since the update decides from this mark and the list whether the tip
    // is shown.
    pages->SetTipClosed(c.closed);
    pages->UpdateFirstUseTip();
    EXPECT_EQ(pages->IsTipShown(), c.shown);
  }
}

TEST_F(ChatListPanelEventsTest, ThePointerOverTheListShowsItsScrollBarAfterTheTimer) {
  Settle();
  CListUIEx* rows = panel->GetList();
  DuiLib::CPaintManagerUI* pm = ChatListPanelTestApi::GetPaintManager(*panel);
  ASSERT_TRUE(rows && pm);
  ASSERT_FALSE(rows->GetList()->IsVScrollEnabled()) << "hidden from the start";
  struct Case {
    const char16_t* notice;
    bool shown;
  } cases[] = {{DUI_MSGTYPE_MOUSEENTER, true}, {DUI_MSGTYPE_MOUSELEAVE, false}};
  // The second case starts from the visible bar the first one leaves, so the order matters.
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.notice));
    pm->SendNotify(rows, c.notice);
    // The panel notes the pointer at once; only the bar itself waits for the timer.
    EXPECT_EQ(ChatListPanelTestApi::IsMouseInList(*panel), c.shown);
    // One millisecond short of the delay the bar must still be in its former state, the opposite
    // of what the case ends with.
    Advance(CChatListPanel::kScrollBarMs - 1);
    EXPECT_EQ(rows->GetList()->IsVScrollEnabled(), !c.shown) << "not before the timer";
    Advance(1);
    EXPECT_EQ(rows->GetList()->IsVScrollEnabled(), c.shown);
  }
}

TEST_F(ChatListPanelPresenceTest, AScrollSubscribesTheVisibleBuddiesOnceItStopped) {
  Settle();
  const size_t calls = CallsOf("SubscribePresence").size();
  const ns_kavo_messager::IdList before = ChatListPanelTestApi::GetSubscribedPresence(*panel);
  pt::test::HubRecorder hub({kNotifyPresenceWanted});
  DuiLib::CListBodyUI* body = panel->GetList()->GetList();
  // Half the scroll range carries the view away from the rows shown at the start, so the
  // subscribed ids have to change.
  body->SetScrollPos({0, body->GetScrollRange().cy / 2});
  EXPECT_EQ(hub.Count(kNotifyPresenceWanted), 0) << "not while it scrolls";
  // The list's notifications and the scroll stop each restart the visible rows' timer.
  Advance(CChatListPanel::kScrollStopMs + CChatListPanel::kVisibleRowsMs);
  EXPECT_GE(hub.Count(kNotifyPresenceWanted), 1);
  // The number of notices is not fixed, but each must go with exactly one call to the messenger.
  EXPECT_EQ(CallsOf("SubscribePresence").size(), calls + hub.Count(kNotifyPresenceWanted));
  EXPECT_NE(ChatListPanelTestApi::GetSubscribedPresence(*panel), before) << "the rows now in view";
  for (const std::u16string& id : ChatListPanelTestApi::GetSubscribedPresence(*panel)) {
    CChatListItem* row = panel->FindItemForSession(id.c_str());
    ASSERT_NE(row, nullptr);
    // An id subscribed for a row that has scrolled out of view would fail here, as would one
    // without a row.
    EXPECT_TRUE(panel->IsIndexVisible(panel->IndexOfRow(row))) << pt::Utf16ToUtf8(id);
  }
}

TEST_F(ChatListPanelEventsTest, TheListLosingFocusReachesTheControllerTenMillisecondsLater) {
  Settle();
  // The armed refresh timer is the sign that the controller was told, so it must be idle before
  // the focus is lost.
  ASSERT_FALSE(ChatListControllerTestApi::IsRefreshTimerArmed(*list));
  ChatListPanelTestApi::GetPaintManager(*panel)->SendNotify(panel->GetList(),
                                                            DUI_MSGTYPE_KILLFOCUS);
  // Stops one millisecond before the delay ends; the next step of 1 completes it.
  Advance(CChatListPanel::kFocusLostMs - 1);
  EXPECT_FALSE(ChatListControllerTestApi::IsRefreshTimerArmed(*list));
  Advance(1);
  EXPECT_TRUE(ChatListControllerTestApi::IsRefreshTimerArmed(*list)) << "the controller heard it";
}

// The landscape draft mark keeps a gap before the marks that follow it in the row.
TEST_F(ChatListPanelEventsTest, TheDraftMarkKeepsItsGapFromTheMarksAfterIt) {
  Settle();
  CChatListItem* row = Row(u"launch@groups.sim.local");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(panel->IsLandscapeMode());
  auto* icon = row->FindSubControl(u"icon_send_fail");
  ASSERT_NE(icon, nullptr);
  // Shows the mark that follows the draft in the row, so there is something to measure the gap to.
  // Positions are valid only after the layout that comes next.
  icon->SetVisible(true);
  ChatListPanelTestApi::GetPaintManager(*panel)->UpdateLayout();
  DuiLib::CControlUI* draft = row->FindSubControl(u"lb_drafts");
  ASSERT_NE(draft, nullptr);
  ASSERT_TRUE(draft->IsVisible());
  // A draft mark squeezed to no width could still satisfy the gap check below, so it must have
  // some.
  EXPECT_GT(draft->GetPos().right, draft->GetPos().left);
  EXPECT_GE(icon->GetPos().left - draft->GetPos().right, 8);
}
