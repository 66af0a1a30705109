// The chat list row's input side in the signed-in chat tab: what its mouse, keys and
// notifications raise to the list controller, the shared category menu of the other chats'
// header, the state it answers to accessibility clients, its unread announcements and the
// add button's tip.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListItemAnnouncer.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/NewTooltipWithCloseWnd.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/YLWndContainer.h"
#include "chat/ChatListFixture.h"
#include "support/module/HubRecorder.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatListItemTestApi.h"

namespace row_input_test {

// Session id of the one-to-one chat that SetUp looks up as `alex`; the expected texts further down
// call the same chat Alex Rivera.
constexpr WCHAR kAlex[] = u"alex@sim.local";

// One event as the sink saw it: the event code and its first value narrowed to int. The second
// value is not kept, so no expectation in these tests covers it.
struct Raised {
  int code;
  int action;
  // Lets EXPECT_EQ compare whole vectors, so a missing, extra or reordered event fails a test just
  // as a wrong one does.
  bool operator==(const Raised&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Raised; without it a failed comparison would print raw bytes.
void PrintTo(const Raised& r, std::ostream* os) { *os << "(" << r.code << ", " << r.action << ")"; }

// Takes a row's events in place of the list controller.
class EventLog : public CPTUIEventHandlerBase {
 public:
  // Appends in order of arrival and leaves the result untouched. Tests clear `raised` themselves
  // before the step they want to judge.
  void OnUIEvent(int code, WPARAM value1, LPARAM /*value2*/, LRESULT* /*result*/) override {
    raised.push_back({code, static_cast<int>(value1)});
  }
  std::vector<Raised> raised;
};

// Fills in the type and wParam and leaves the rest as TEventUI constructs it. Callers store the
// result in a local first, because DoEvent takes its event by non-const reference.
DuiLib::TEventUI Event(int type, WPARAM wParam = 0) {
  DuiLib::TEventUI event;
  event.Type = type;
  event.wParam = wParam;
  return event;
}

// Copies the texts announced since the last clear, oldest first. Callers clear the announcements
// just before the step under test, or earlier speech would be counted too.
std::vector<std::u16string> Heard() {
  std::vector<std::u16string> heard;
  for (const auto& a : pt::testing::AccAnnouncements()) heard.push_back(a.text);
  return heard;
}

// Adds to the chat list fixture what the input tests share: the header of the other chats, Alex's
// row, a log to raise into and helpers that play the pointer and the controls' notifications.
// SetUp turns the screen reader on and selects page 2, which the announcement tests depend on.
class ChatListItemEvents : public pt::test::ChatListFixture {
 protected:
  void SetUp() override {
    ChatListFixture::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the lines below would go on to use a panel that may not exist.
    if (HasFatalFailure()) return;
    pt::testing::ResetDrawMenus();
    pt::testing::SetScreenReaderRunning(true);
    SetMainFramePage(2);
    header = panel->GetCategoryHeader(CChatListItem::kCategoryOther);
    ASSERT_NE(header, nullptr);
    // Checked before PlaceCollapseIcon, which dereferences the icon without a test of its own.
    ASSERT_NE(Collapse(), nullptr);
    PlaceCollapseIcon();
    alex = panel->FindItemForSession(kAlex, false);
    ASSERT_NE(alex, nullptr);
  }
  // GoogleTest runs this even after a fatal failure in SetUp, so nothing here touches `header` or
  // `alex`, which may still be null. The menu is closed and the test state reset while the base
  // fixture is still up.
  void TearDown() override {
    CChatListItem::CloseCategoryMenu();
    pt::testing::ResetDrawMenus();
    pt::testing::SetScreenReaderRunning(false);
    ChatListFixture::TearDown();
  }

  // The row raises into `log` until the test ends (the log outlives the module).
  void Sink(CChatListItem* row) { row->SetEventSink(&log); }
  // Hands the notification straight to the sender's own OnNotify, so whatever the row attached
  // there runs before this returns, with no real click or focus change. A null sender fails the
  // test, but the assertion leaves only this helper and the caller carries on.
  void Notify(DuiLib::CControlUI* sender, const WCHAR* type) {
    ASSERT_NE(sender, nullptr);
    DuiLib::TNotifyUI msg;
    msg.pSender = sender;
    msg.sType = type;
    sender->OnNotify(&msg);
  }
  DuiLib::CControlUI* Collapse() { return header->FindSubControl(u"ctl_icon_collapse"); }
  // The icon where the pointer can find it, whatever the list's layout did with it.
  void PlaceCollapseIcon() {
    Collapse()->SetVisible(true);
    // The menu position test computes from this rectangle: its left edge 200 and bottom 30
    // reappear there as literals, so change both together.
    Collapse()->SetPos(RECT{200, 10, 220, 30}, false);
  }
  // The pointer over the middle of a control of the window, or far away from it.
  void PointerOver(DuiLib::CControlUI* control) {
    // GetPos is in client coordinates and SetCursorPos wants screen ones, hence the conversion.
    // For the icon placed above, the middle is (210, 20) before it.
    const RECT& rc = control->GetPos();
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(control->GetManager()->GetPaintWindow(), &pt);
    SetCursorPos(pt.x, pt.y);
  }
  static void PointerAway() { SetCursorPos(-5000, -5000); }

  EventLog log;
  // Both rows are borrowed from the panel and looked up afresh in SetUp for each test; the fixture
  // does not delete them.
  CChatListItem* header = nullptr;
  CChatListItem* alex = nullptr;
};

TEST_F(ChatListItemEvents, AnyPressOnAHeaderTogglesItAndItsItemClickRaisesNothing) {
  Sink(header);
  pt::testing::ClearAccNotices();
  const bool expanded = header->IsExpanded();
  const int presses[] = {DuiLib::UIEVENT_BUTTONDOWN, DuiLib::UIEVENT_RBUTTONDOWN,
                         DuiLib::UIEVENT_DBLCLICK};
  // Follows the expected state through the loop. It flips once for each of the three presses, so
  // the header ends in the opposite of the state it started in.
  bool now = expanded;
  for (int type : presses) {
    SCOPED_TRACE(type);
    log.raised.clear();
    DuiLib::TEventUI event = Event(type);
    header->DoEvent(event);
    now = !now;
    EXPECT_EQ(header->IsExpanded(), now);
    // Exactly one event per press; a double click that toggled twice would show up here as well as
    // in the state check above.
    EXPECT_EQ(log.raised, (std::vector<Raised>{{2, 5}}));
  }
  // Gathered over all three presses, so this asks for at least one state change on the header, not
  // one for each press.
  const std::vector<DuiLib::TAccNotice> notices = pt::testing::AccNotices();
  EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [&](const DuiLib::TAccNotice& n) {
    return n.kind == DuiLib::EAccNotice::StateChange && n.control == header;
  })) << "accessibility clients hear of the new state";
  // The press has already toggled the header. If the list's item click or activation raised
  // something as well, one user click would count twice.
  log.raised.clear();
  Notify(header, DUI_MSGTYPE_ITEMCLICK);
  Notify(header, DUI_MSGTYPE_ITEMACTIVATE);
  EXPECT_TRUE(log.raised.empty());
}

TEST_F(ChatListItemEvents, ARightClickAsksForTheMenuAndDoesNotOpenTheChat) {
  Sink(alex);
  struct Row {
    const char* name;
    int press;
    std::vector<Raised> raised;
  };
  // The item click is sent after either press. After the right button it must add nothing to the
  // menu request {3, 1}; after the left it is what yields {8, 1}. The left case runs second on the
  // same row, so it also shows that a right click does not silence the clicks that follow.
  const Row rows[] = {
      {"right button", DuiLib::UIEVENT_RBUTTONDOWN, {{3, 1}}},
      {"left button", DuiLib::UIEVENT_BUTTONDOWN, {{8, 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    log.raised.clear();
    DuiLib::TEventUI press = Event(r.press);
    alex->DoEvent(press);
    if (r.press == DuiLib::UIEVENT_RBUTTONDOWN) {
      DuiLib::TEventUI menu = Event(DuiLib::UIEVENT_CONTEXTMENU);
      alex->DoEvent(menu);
    }
    Notify(alex, DUI_MSGTYPE_ITEMCLICK);
    EXPECT_EQ(log.raised, r.raised);
  }
}

// The key is sent to the row in all three cases, and only where the focus sits differs. Return on
// the row itself raises {8, 1}, the same event as a left click; with the focus on the close button
// the row has to stay out of it.
TEST_F(ChatListItemEvents, ReturnOrSpaceOnTheRowsOwnControlDoesNotActivateTheRow) {
  Sink(alex);
  DuiLib::CControlUI* close = alex->FindSubControl(u"btn_close");
  ASSERT_NE(close, nullptr);
  struct Row {
    const char* name;
    UINT key;
    bool onClose;
    std::vector<Raised> raised;
  };
  const Row rows[] = {
      {"Return on the close button", VK_RETURN, true, {}},
      {"Space on the close button", VK_SPACE, true, {}},
      {"Return on the row", VK_RETURN, false, {{8, 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    log.raised.clear();
    // The button is shown only for the cases that focus it; in the last case it is hidden and the
    // row takes the focus back.
    close->SetVisible(r.onClose);
    if (r.onClose) close->SetFocus();
    else alex->SetFocus();
    // Guards the premise: if the focus had not moved as intended, an empty log would prove
    // nothing.
    ASSERT_EQ(alex->HasFocusedChild(), r.onClose);
    DuiLib::TEventUI key = Event(DuiLib::UIEVENT_KEYDOWN, r.key);
    alex->DoEvent(key);
    EXPECT_EQ(log.raised, r.raised);
  }
}

TEST_F(ChatListItemEvents, TheRowsButtonsRaiseTheirActions) {
  Sink(alex);
  alex->AttachEvents();  // again, as a row the list initialises twice: still once each
  // The actions share event code 2 and differ in the value: 1 to 3 for these buttons, 4 for the
  // header's add button below, and 5 for the header toggle tested earlier.
  const std::pair<const WCHAR*, Raised> buttons[] = {
      {u"btn_close", {2, 1}}, {u"btn_unstar", {2, 2}}, {u"btn_menu", {2, 3}}};
  for (const auto& [name, raised] : buttons) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    log.raised.clear();
    Notify(alex->FindSubControl(name), DUI_MSGTYPE_CLICK);
    // The one-element vector is what catches a double subscription: had the second AttachEvents
    // added handlers again, the log would hold two entries.
    EXPECT_EQ(log.raised, std::vector<Raised>{raised});
  }
  Sink(header);
  log.raised.clear();
  Notify(header->FindSubControl(u"btn_add_new"), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(log.raised, (std::vector<Raised>{{2, 4}}));
  log.raised.clear();
  // Two silent cases share one check: a click from the name label, which is not one of the row's
  // action buttons, and then a click on the close button with no sink set.
  Notify(alex->FindSubControl(u"lb_name"), DUI_MSGTYPE_CLICK);
  alex->SetEventSink(nullptr);
  Notify(alex->FindSubControl(u"btn_close"), DUI_MSGTYPE_CLICK);
  EXPECT_TRUE(log.raised.empty()) << "another sender, or no sink";

  // Detached, the buttons go quiet; the collapse icon still opens the menu.
  alex->SetEventSink(&log);
  // The sink is back in place by now, so the silence that follows comes from detaching and not
  // from a missing sink.
  alex->DetachEvents();
  header->DetachEvents();
  Notify(alex->FindSubControl(u"btn_close"), DUI_MSGTYPE_CLICK);
  Notify(header->FindSubControl(u"btn_add_new"), DUI_MSGTYPE_CLICK);
  EXPECT_TRUE(log.raised.empty());
  Notify(Collapse(), DUI_MSGTYPE_CLICK);
  EXPECT_NE(pt::testing::ShownDrawMenu(), nullptr);
  alex->AttachEvents();
  header->AttachEvents();
}

TEST_F(ChatListItemEvents, TheRowsMenuButtonOpensTheSessionMenuOfItsRow) {
  // The button shows on a hovered chat without unread messages.
  CChatListItem* row = nullptr;
  // Takes the first row that fits. Visibility matters because the mouse is later moved to the
  // row's real position.
  for (int i = 0, n = panel->RowCount(); i < n && !row; ++i) {
    CChatListItem* candidate = panel->RowAt(i);
    if (candidate && candidate->GetKind() == CChatListItem::kKindBuddy &&
        candidate->GetTotalUnread() == 0 && candidate->IsVisible())
      row = candidate;
  }
  ASSERT_NE(row, nullptr);
  // Remembered so the end of the test can show that clicking the menu button did not switch chats.
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  // The menu a right click on the row drops, to hold the button's against.
  panel->ShowRowContextMenu(row, CChatListPanel::kMenuByPointer);
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  std::vector<UINT> rowMenu;
  const auto rowShowings = pt::testing::DrawMenuShowings();
  // The ids are copied out here, since the showings are reset before the button is tried.
  for (const Skarn::CDrawMenuItem& item : rowShowings.back().items) rowMenu.push_back(item.nID);
  // Without this, two empty menus would compare equal and the test would pass for nothing.
  ASSERT_FALSE(rowMenu.empty());
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  // Clears the reference menu from the record, so that the count of one further down belongs to
  // the button alone.
  pt::testing::ResetDrawMenus();

  HWND hwnd = row->GetManager()->GetPaintWindow();
  auto middle = [](DuiLib::CControlUI* control) {
    const RECT& rc = control->GetPos();
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  };
  // The row has to be hovered first, because that brings up the button. The button's position is
  // read only after the pump, once the hover has taken effect.
  const POINT over = middle(row);
  pt::testing::MoveMouse(hwnd, over.x, over.y);
  Pump();
  DuiLib::CControlUI* button = row->FindSubControl(u"btn_menu");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsVisible());
  EXPECT_TRUE(button->IsEnabled());
  const POINT at = middle(button);
  // Full mouse input through the window, unlike Notify elsewhere: the press has to reach the
  // button by its position, and this is where a click falling through to the row would open the
  // chat.
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  pt::testing::MouseButton(hwnd, at.x, at.y, WM_LBUTTONDOWN);
  pt::testing::MouseButton(hwnd, at.x, at.y, WM_LBUTTONUP);
  Pump();
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  std::vector<UINT> shown;
  for (const Skarn::CDrawMenuItem& item : showings[0].items) shown.push_back(item.nID);
  EXPECT_EQ(shown, rowMenu);
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  EXPECT_EQ(chat->GetCurrentSessionId(), current) << "the click on the button opens no chat";
}

TEST_F(ChatListItemEvents, ARightClickOnTheRowsNameOpensTheSessionMenuOfThatRow) {
  // The name takes no pointer of its own: the line around it does, and passes the request on.
  const RECT shown = panel->GetList()->GetPos();
  // Accepts a null row and answers false for it. Otherwise it wants a one-to-one or group chat
  // whose name is visible, has a real area and lies wholly inside the list, because a name
  // scrolled partly out of view could not be clicked dependably.
  auto inView = [&](CChatListItem* row) {
    DuiLib::CControlUI* name = row ? row->FindSubControl(u"lb_name") : nullptr;
    const bool chatRow = row && (row->GetKind() == CChatListItem::kKindBuddy ||
                                 row->GetKind() == CChatListItem::kKindGroup);
    if (!chatRow || !name || !name->IsVisible()) return false;
    const RECT& rc = name->GetPos();
    return rc.left >= shown.left && rc.right <= shown.right && rc.top >= shown.top &&
           rc.bottom <= shown.bottom && rc.right > rc.left && rc.bottom > rc.top;
  };
  struct Row {
    const char* name;
    bool unread;
  };
  const Row rows[] = {{"a chat without unread messages", false},
                      {"a chat with unread messages", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CChatListItem* row = nullptr;
    for (int i = 0, n = panel->RowCount(); i < n && !row; ++i) {
      CChatListItem* candidate = panel->RowAt(i);
      // Comparing the two booleans serves both cases: with `unread` false it finds a row whose
      // total is 0, with `unread` true one whose total is above 0.
      if (inView(candidate) && (candidate->GetTotalUnread() > 0) == r.unread) row = candidate;
    }
    ASSERT_NE(row, nullptr);
    const Vrel::CStringW current = chat->GetCurrentSessionId();
    // Reset for each case, so the single showing expected below is this case's own.
    pt::testing::ResetDrawMenus();
    HWND hwnd = row->GetManager()->GetPaintWindow();
    ASSERT_TRUE(pt::test::UiRightClick(hwnd, row->FindSubControl(u"lb_name")));
    ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
    EXPECT_EQ(pt::testing::DrawMenuShowings().size(), 1u);
    // Ties the menu to the clicked row rather than to the chat that happens to be open.
    EXPECT_EQ(CSessionMenuHelper::GetInstance()->GetMenuId(), row->GetSessionId());
    ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
    EXPECT_EQ(chat->GetCurrentSessionId(), current) << "the right click opens no chat";
  }
}

TEST_F(ChatListItemEvents, TheCollapseIconOpensTheMenuAndASecondClickOnlyClosesIt) {
  Notify(Collapse(), DUI_MSGTYPE_CLICK);
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  ASSERT_EQ(showings[0].items.size(), 1u);
  // The id that the next test answers with to choose this command.
  EXPECT_EQ(showings[0].items[0].nID, 99u);
  EXPECT_EQ(showings[0].items[0].strText, u"Keep unread chats on top");
  EXPECT_TRUE(showings[0].items[0].bHasCheckbox);
  EXPECT_FALSE(showings[0].items[0].strDescription.IsEmpty());
  EXPECT_EQ(showings[0].drawnIcons[0], u"g_checkbox_unchecked.svg");
  EXPECT_EQ(showings[0].leftIconMargin, 8);
  // Left of the icon and a little above its bottom, in the screen's pixels.
  const int scale = header->GetManager()->GetScale();
  // The offsets of 9 and 5 scale with the window while the icon's own coordinates do not. At scale
  // 100 this gives (191, 25), at 200 it gives (182, 20), both before the conversion to screen
  // coordinates.
  POINT at = {200 - DuiLib::CHighDpi::MulDivRound(9, scale, 100),
              30 - DuiLib::CHighDpi::MulDivRound(5, scale, 100)};
  ClientToScreen(header->GetManager()->GetPaintWindow(), &at);
  EXPECT_EQ(showings[0].point.x, at.x);
  EXPECT_EQ(showings[0].point.y, at.y);
  EXPECT_FALSE(showings[0].logicalPoint);

  // The press on the icon closes the menu first (as a click outside it), then clicks.
  PointerOver(Collapse());
  // Where the pointer is when the menu closes decides what the next click does. Over the icon, the
  // close counts as part of that click and the click is swallowed; anywhere else, the click opens
  // the menu.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  Notify(Collapse(), DUI_MSGTYPE_CLICK);
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), 1u) << "not opened again";

  // Only one click is swallowed, so this one opens the second showing.
  Notify(Collapse(), DUI_MSGTYPE_CLICK);
  EXPECT_NE(pt::testing::ShownDrawMenu(), nullptr) << "the next click opens it";
  // Closed by a click elsewhere, the next click on the icon opens it at once.
  PointerAway();
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  Notify(Collapse(), DUI_MSGTYPE_CLICK);
  EXPECT_NE(pt::testing::ShownDrawMenu(), nullptr);
  // Three showings for five clicks' worth of notifications would be wrong to expect one by one:
  // the first click, the one after the swallowed click, and the one after closing elsewhere opened
  // the menu.
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), 3u);
}

TEST_F(ChatListItemEvents, TheMenuCommandFlipsTheOptionAndSaysSoOnlyWhenAccepted) {
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  struct Row {
    const char* name;
    int before;
    bool refuse;
    int after;
    std::vector<pt::test::HubEvent> hubs;
    std::vector<std::u16string> heard;
  };
  const Row rows[] = {
      // The session service's own post, then the settings helper's once the service told it.
      {.name = "off to on",
       .before = 0,
       .refuse = false,
       .after = 1,
       .hubs = {{270, 1, 0}, {270, 1, 0}},
       .heard = {u"On Keep unread chats on top"}},
      {.name = "on to off",
       .before = 1,
       .refuse = false,
       .after = 0,
       .hubs = {{270, 0, 0}, {270, 0, 0}},
       .heard = {u"Off Keep unread chats on top"}},
      {.name = "refused", .before = 0, .refuse = true, .after = 0, .hubs = {}, .heard = {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Puts the option in its starting state directly. The pump delivers what that posts before the
    // recorder exists, so only the menu command's events are compared.
    ASSERT_TRUE(service->ApplyNotifySettingValue(r.before));
    Pump();
    pt::test::HubRecorder hubs({kNotifyUnreadOnTopChanged});
    pt::testing::ClearAccAnnouncements();
    // Armed after the starting value has been applied, so the failure hits the write made by the
    // menu command and not the setup.
    if (r.refuse) Host().Script().FailNextNotificationWrite();
    PointerAway();
    // The answer has to be queued before the click, since the menu takes it as it is shown.
    pt::testing::ScriptDrawMenuAnswer(99);
    Notify(Collapse(), DUI_MSGTYPE_CLICK);
    Pump();
    auto showings = pt::testing::DrawMenuShowings();
    ASSERT_FALSE(showings.empty());
    // The record is not reset between cases, so the last showing is the current one. Its check
    // mark reflects the value before the command, even in the cases where the command then flips
    // it.
    EXPECT_EQ(showings.back().items[0].bChecked, r.before != 0) << "shows the option";
    EXPECT_EQ(service->GetNotifySettingB(), r.after);
    // A refused write leaves no trace: the option keeps its value, nothing is posted and nothing
    // is read out.
    EXPECT_EQ(hubs.Events(), r.hubs);
    EXPECT_EQ(Heard(), r.heard);
  }
}

TEST_F(ChatListItemEvents, TheStateAnsweredToAccessibilityClients) {
  CChatListItem* row = alex;
  struct Row {
    const char* name;
    CChatListItem* target;
    bool selected;
    bool expanded;
    bool visible;
    DWORD state;
  };
  // The bits add up: the selected, collapsed header's 0x300406 is the selected row's 0x300006 plus
  // the collapsed header's 0x400. The plain row is expanded too yet answers 0, so the expansion
  // bits are given for headers alone.
  const Row rows[] = {
      {.name = "a plain row",
       .target = row,
       .selected = false,
       .expanded = true,
       .visible = true,
       .state = 0},
      {.name = "a selected row",
       .target = row,
       .selected = true,
       .expanded = true,
       .visible = true,
       .state = 0x300006},
      {.name = "an invisible row",
       .target = row,
       .selected = false,
       .expanded = true,
       .visible = false,
       .state = 0x8000},
      {.name = "an expanded header",
       .target = header,
       .selected = false,
       .expanded = true,
       .visible = true,
       .state = 0x200},
      {.name = "a collapsed header",
       .target = header,
       .selected = false,
       .expanded = false,
       .visible = true,
       .state = 0x400},
      {.name = "a collapsed, selected header",
       .target = header,
       .selected = true,
       .expanded = false,
       .visible = true,
       .state = 0x300406},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Both rows are reused across cases, so each starts as visible and not current. The case's
    // visibility is applied last, after selection and expansion have been set on a visible row.
    r.target->SetCurrent(false);
    r.target->SetVisible(true);
    r.target->Select(r.selected);
    r.target->SetExpanded(r.expanded);
    r.target->SetVisible(r.visible);
    EXPECT_EQ(r.target->GetAccProxyObject()->GetState(), r.state);
    r.target->SetVisible(true);
    r.target->Select(false);
    r.target->SetExpanded(true);
  }
  // The open chat's row is left to the list's own answer.
  row->SetCurrent(true);
  row->SetFocus();
  // Only the two bits in 0x300000 are checked, which a selected row that is not the open chat does
  // report; the mask leaves the others open.
  EXPECT_EQ(row->GetAccProxyObject()->GetState() & 0x300000u, 0u);
}

TEST_F(ChatListItemEvents, UnreadRisesAreReadOutOnlyOnTheChatPageBelowTheCap) {
  struct Row {
    const char* name;
    int page;
    int from;
    int to;
    bool dotOnly;
    std::vector<std::u16string> heard;
  };
  // Counts are capped at 99 before they are compared: 98 to 130 is a rise from 98 to 99 and is
  // read as 99, while 120 to 130 is 99 to 99 and stays silent.
  const Row rows[] = {
      {.name = "5 to 6",
       .page = 2,
       .from = 5,
       .to = 6,
       .dotOnly = false,
       .heard = {u"Alex Rivera, 6 unread messages"}},
      {.name = "0 to 1",
       .page = 2,
       .from = 0,
       .to = 1,
       .dotOnly = false,
       .heard = {u"Alex Rivera, 1 unread message"}},
      {.name = "120 to 130", .page = 2, .from = 120, .to = 130, .dotOnly = false, .heard = {}},
      {.name = "98 to 130",
       .page = 2,
       .from = 98,
       .to = 130,
       .dotOnly = false,
       .heard = {u"Alex Rivera, 99 unread messages"}},
      {.name = "6 to 5", .page = 2, .from = 6, .to = 5, .dotOnly = false, .heard = {}},
      {.name = "only the dot", .page = 2, .from = 0, .to = 3, .dotOnly = true, .heard = {}},
      {.name = "off the chat page", .page = 1, .from = 5, .to = 6, .dotOnly = false, .heard = {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetMainFramePage(r.page);
    ChatListItemAnnouncer announcer(*alex);
    // A fresh announcer is given the starting count first. That call may speak itself, so the
    // announcements are cleared before the change under test.
    announcer.AnnounceUnreadCount(r.from, false);
    pt::testing::ClearAccAnnouncements();
    announcer.AnnounceUnreadCount(r.to, r.dotOnly);
    EXPECT_EQ(Heard(), r.heard);
  }
  SetMainFramePage(2);
  ChatListItemAnnouncer announcer(*alex);
  pt::testing::ClearAccAnnouncements();
  // Of the five calls from here on, only this first one speaks: the dot is already showing at the
  // second, goes away at the third, and the last two come while the setting is off.
  announcer.AnnounceRedDot(true);
  announcer.AnnounceRedDot(true);
  announcer.AnnounceRedDot(false);
  GetPTUIChatDataManager()->SetUnreadAnnouncementEnabled(false);
  announcer.AnnounceRedDot(true);
  announcer.AnnounceUnreadCount(7, false);
  // The setting belongs to the shared data manager and not to the announcer, so it is turned on
  // again before the check.
  GetPTUIChatDataManager()->SetUnreadAnnouncementEnabled(true);
  EXPECT_EQ(Heard(), std::vector<std::u16string>{u"Alex Rivera, New unread messages"})
      << "once as the dot shows, not while the setting is off";
}

// Counts the calls, so a test can tell a single report from a repeated one.
class AccFocusSink : public IChatListItemAccEventSink {
 public:
  void OnItemFocusLost() override { ++lost; }
  int lost = 0;
};

TEST_F(ChatListItemEvents, AFocusLeavingTheRowsControlsIsToldAfterItSettled) {
  AccFocusSink focus;
  alex->SetAccEventSink(&focus);
  // The wait is 50 ms from the latest loss. This one starts it, the row's own loss at 49 restarts
  // it, and the report comes at 99, not at 50.
  Notify(alex->FindSubControl(u"btn_close"), DUI_MSGTYPE_KILLFOCUS);
  Notify(alex->FindSubControl(u"lb_name"), DUI_MSGTYPE_KILLFOCUS);
  Advance(49);
  EXPECT_EQ(focus.lost, 0);
  Notify(alex, DUI_MSGTYPE_KILLFOCUS);
  Advance(49);
  EXPECT_EQ(focus.lost, 0) << "each loss restarts the wait";
  Advance(1);
  EXPECT_EQ(focus.lost, 1) << "once, and not for a control of no interest";
  Advance(200);
  EXPECT_EQ(focus.lost, 1);
  // The sink is a local of this test, so the row must let go of it before it goes out of scope.
  alex->SetAccEventSink(nullptr);
}

TEST_F(ChatListItemEvents, TheAccessibleTextsOfRowsAndHeaders) {
  CChatListItem* group = panel->FindItemForSession(u"design-team@groups.sim.local", false);
  ASSERT_NE(group, nullptr);
  // Counts are set directly to show that the unread part comes and goes: with 0 the text simply
  // ends after the presence, with no empty entry.
  alex->SetUnreadCounts(3, 3, 0);
  EXPECT_EQ(std::u16string(alex->GetAccText().GetData()),
            u"Alex Rivera,Available, on the desktop,3 unread messages,");
  alex->SetUnreadCounts(0, 0, 0);
  EXPECT_EQ(std::u16string(alex->GetAccText().GetData()),
            u"Alex Rivera,Available, on the desktop,");
  group->SetUnreadCounts(2, 2, 0);
  // The sample's design team holds a mention of the user and the user's failed sends.
  EXPECT_EQ(std::u16string(group->GetAccText().GetData()),
            u"Group chat, Design Team,2 unread messages,[@Me],Message not sent");

  // A header reads what it shows folded: its number, else its dot, and a failed send.
  DuiLib::CControlUI* number = header->FindSubControl(u"lb_unreadmsg_in_all");
  DuiLib::CControlUI* dot = header->FindSubControl(u"lb_unreadmsg_dot_in_all");
  DuiLib::CControlUI* failed = header->FindSubControl(u"lb_send_fail_in_all");
  struct Row {
    const char* name;
    const WCHAR* number;  // null: hidden
    bool dot;
    bool failed;
    std::u16string text;
  };
  // A number of 1 is read without its count, in the same words as the dot, while 12 is read in
  // full. For "99+" the digits are kept and the plus is dropped.
  const Row rows[] = {
      {.name = "nothing", .number = nullptr, .dot = false, .failed = false, .text = u""},
      {.name = "one", .number = u"1", .dot = true, .failed = false, .text = u"Unread messages, "},
      {.name = "many",
       .number = u"12",
       .dot = false,
       .failed = true,
       .text = u"12 unread messages, Message not sent, "},
      {.name = "a number that is none",
       .number = u"99+",
       .dot = false,
       .failed = false,
       .text = u"99 unread messages, "},
      {.name = "the dot",
       .number = nullptr,
       .dot = true,
       .failed = false,
       .text = u"Unread messages, "},
      {.name = "a failed send",
       .number = nullptr,
       .dot = false,
       .failed = true,
       .text = u"Message not sent, "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A hidden number keeps its old text: in the case of the dot the label still holds "99+" from
    // the case before. The expected text shows that visibility decides, not leftover text.
    number->SetVisible(r.number != nullptr);
    if (r.number) number->SetText(r.number);
    dot->SetVisible(r.dot);
    failed->SetVisible(r.failed);
    EXPECT_EQ(std::u16string(header->GetCategoryAccText().GetString()), r.text);
    EXPECT_EQ(std::u16string(header->GetAccText().GetData()), r.text);
  }

  CChatListItemTestApi::SetCategoryPosition(*header, 2);
  EXPECT_EQ(header->GetAccProxyObject()->GetPrefixName(), u"Chat list : Chats level 1, ");
  EXPECT_EQ(header->GetAccProxyObject()->GetSuffixName(), u"2 of 3 Chat list");
  // Position 4 lies outside the three categories and is ignored, so the suffix still says 2 of 3.
  CChatListItemTestApi::SetCategoryPosition(*header, 4);
  CChatListItemTestApi::SetCategoryPosition(*alex, 1);
  EXPECT_EQ(header->GetAccProxyObject()->GetSuffixName(), u"2 of 3 Chat list");
  EXPECT_TRUE(alex->GetAccProxyObject()->GetPrefixName().IsEmpty()) << "headers only";
}

TEST_F(ChatListItemEvents, ASearchResultIsReadOutAsTheSelectionReachesIt) {
  CChatListItem* result = InsertRow(CChatListItem::kKindBuddy, u"bo@sim.local", 0, false);
  ASSERT_NE(result, nullptr);
  result->SetTitle(u"Bo Chen");
  // The suffix brings its own leading space, and the row's text ends in a comma, which together
  // give "Away, 1 of 4".
  result->SetAccSuffix(u" 1 of 4");
  // Starts from a known unselected state, so the next call is a real change; the repeated
  // Select(true) after it is not one and adds nothing.
  result->Select(false);
  pt::testing::ClearAccAnnouncements();
  result->Select(true);
  result->Select(true);
  alex->Select(true);
  EXPECT_EQ(Heard(), std::vector<std::u16string>{u"Bo Chen,Away, 1 of 4"})
      << "once as it is reached; rows of a category and a deselection say nothing";
}

TEST_F(ChatListItemEvents, TheAddButtonTipShowsInLandscapeAndGoesInPortrait) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  int closed = 0;
  // The tip needs both conditions in place before it is asked for: the landscape layout and a
  // visible add button to point at.
  header->SetLandscape(true);
  header->FindSubControl(u"btn_add_new")->SetVisible(true);
  header->ShowAddButtonTip(&closed);
  CNewTooltipWithCloseWnd* tip = container->GetTooltipWithClose();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(IsWindow(tip->GetHWND()));
  header->SetLandscape(false);
  // The same call that opens the tip in landscape takes it down in portrait, so callers need no
  // separate call to close it.
  header->ShowAddButtonTip(&closed);
  // The container reports the tip as gone at once, while the window itself is checked only after
  // Pump has run the queued messages.
  EXPECT_FALSE(container->IsTooltipWithCloseVisible());
  Pump();
  EXPECT_FALSE(IsWindow(tip->GetHWND())) << "closed after the message that asked";
  EXPECT_EQ(closed, 0);
}

}  // namespace row_input_test
