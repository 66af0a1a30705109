// The chat list's back and forward buttons and its two shared menus in the signed-in chat tab,
// in landscape layout: the buttons' state from where the current session stands in the visit
// history, short and long presses, the right button and Shift+F10, the history menu's items
// and commands, the new-chat menu from a header's add button, the menus' use count across two
// lists, and the back/forward shortcuts with their texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "skarn/DrawMenu.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatListPanelTestApi.h"

namespace chat_list_history_test {

// Session ids are UTF-16 here because OpenChatSession takes them that way. The expectations
// further down compare UTF-8 text that went through Narrow, so the same ids appear there again as
// plain literals, and a changed id has to be changed in both places.
constexpr WCHAR kAlex[] = u"alex@sim.local";
constexpr WCHAR kBo[] = u"bo@sim.local";
constexpr WCHAR kDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kRui[] = u"rui@sim.local";
// Lee has no name the messenger could show; the braces buddy's name looks like markup.
constexpr WCHAR kLee[] = u"lee@sim.local";
// EditDataSet below adds the buddy with this jid, so the two spellings have to stay equal.
constexpr WCHAR kBraces[] = u"braces@sim.local";
constexpr WCHAR kStarredPage[] = u"special_session_starred_msgs";
constexpr WCHAR kRequestsPage[] = u"special_session_system_notification";

// Two overloads, one for each string class the panel and DuiLib hand out. Comparing std::string
// lets a failed expectation print readable text instead of raw UTF-16 units.
std::string Narrow(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }
std::string Narrow(const DuiLib::CDuiString& text) {
  return pt::Utf16ToUtf8(std::u16string(text.GetData()));
}

// An item of a menu showing: command, text, look value, data.
struct ShownItem {
  // ItemsOf fills this struct by position, as do the expected lists in the tests, so the order of
  // the fields is part of the contract.
  UINT command;
  std::string text;
  // Taken from the menu item's nHeight: 32 for the history menu's items, 22 for those of the
  // new-chat menu.
  int look;
  std::string data;
  bool enabled;
  // Compares field by field, so an EXPECT_EQ on two vectors of items checks their number, their
  // order and each field in one go.
  bool operator==(const ShownItem&) const = default;
};

// GoogleTest finds this through the namespace of ShownItem when a comparison fails. It has to stay
// in that namespace, or the failure message falls back to a dump of bytes.
void PrintTo(const ShownItem& i, std::ostream* os) {
  *os << "{" << i.command << ", \"" << i.text << "\", " << i.look << ", \"" << i.data << "\", "
      << i.enabled << "}";
}

// Turns one recorded showing into comparable values, in the order the menu holds its items.
std::vector<ShownItem> ItemsOf(const pt::testing::DrawMenuShowing& showing) {
  std::vector<ShownItem> items;
  for (const Skarn::CDrawMenuItem& item : showing.items)
    items.push_back(
        {item.nID, Narrow(item.strText), item.nHeight, Narrow(item.strData), item.bEnabled});
  return items;
}

// Puts the signed-in chat tab into landscape layout and keeps the two buttons at hand. The helpers
// send real mouse and key messages to the panel's window, and the tests then read the result from
// the chat manager, the panel and the recorded menu showings.
class ChatListHistory : public pt::test::ChatListFixture {
 protected:
  // Appends to the buddies already in the data set, so the names the other tests expect, such as
  // Alex Rivera, are left alone.
  bool EditDataSet(Json::Value& root) override {
    Json::Value buddy;
    buddy["jid"] = "braces@sim.local";
    buddy["name"] = "{a x}y";
    buddy["email"] = "braces@sim.local";
    root["buddies"].append(buddy);
    return true;
  }
  void SetUp() override {
    ChatListFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone. Without this check the
    // lines below would go on with a panel that may not be there.
    if (HasFatalFailure()) return;
    // Showings are recorded across calls. Starting from none is what lets tests assert an exact
    // number of showings, or that there were none.
    pt::testing::ResetDrawMenus();
    SetMainFramePage(2);
    GetMainFrameDataModel()->SetLandscapeMode(1);
    Pump();
    // The buttons' panel is hidden in portrait, so the layout change must have reached the list
    // before a test clicks anything.
    ASSERT_TRUE(panel->IsLandscapeMode());
    hwnd = ChatListPanelTestApi::GetPaintManager(*panel)->GetPaintWindow();
    back = panel->FindSubControl(u"btn_previous");
    forward = panel->FindSubControl(u"btn_next");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
  }
  void TearDown() override {
    // Takes down a menu a test left up while the panel still exists; the base TearDown comes last
    // because panel belongs to that fixture.
    panel->CloseSharedMenus();
    pt::testing::ResetDrawMenus();
    ChatListFixture::TearDown();
  }

  // Each open one second after the one before, as the user would go through them.
  void Visit(std::initializer_list<const WCHAR*> ids) {
    for (const WCHAR* id : ids) {
      Advance(1000);
      // The last argument makes the opening count as a visit. The state test passes 0 there to
      // open a session that stays out of the history.
      chat->OpenChatSession(id, 1, 1);
      Pump();
    }
  }
  std::string Current() { return Narrow(chat->GetCurrentSessionId()); }
  // Newest first: visiting alex, bo and design gives design, bo, alex. The tests rely on this
  // order, for example when they read front() as the latest visit.
  std::vector<std::string> History() {
    std::vector<std::string> ids;
    for (const Vrel::CStringW& id : chat->GetVisitHistory()) ids.push_back(Narrow(id));
    return ids;
  }
  // The middle of a button, in the window's client pixels.
  static POINT Middle(DuiLib::CControlUI* control) {
    const RECT& rc = control->GetPos();
    // Whole-number division, so a button from 10 to 35 gives 22. That is still inside the button,
    // which is all a press needs.
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // Sends a single button message, down or up, after moving the pointer there. Keeping the two
  // halves apart lets a test hold the button for a while or let go somewhere else.
  void Press(DuiLib::CControlUI* control, UINT message) {
    const POINT at = Middle(control);
    pt::testing::MoveMouse(hwnd, at.x, at.y);
    pt::testing::MouseButton(hwnd, at.x, at.y, message);
    pt::test::UiPump();
  }
  // A full click is a down and an up at the same place. With no time advanced in between, back and
  // forward take it as a short press.
  void ClickOn(DuiLib::CControlUI* control) {
    Press(control, WM_LBUTTONDOWN);
    Press(control, WM_LBUTTONUP);
  }
  // The point a menu drops to: the corner of the control less the offsets, on the screen.
  POINT ScreenPoint(const RECT& rc, int dx, int dy) const {
    // With a right edge of 100, a bottom of 40 and offsets 29 and 0, the client point is 71, 40
    // before it is moved to the screen. The offsets are in the same units as rc, so on a scaled
    // screen the caller converts them to pixels first.
    POINT pt = {rc.right - dx, rc.bottom - dy};
    ClientToScreen(hwnd, &pt);
    return pt;
  }
  // Returns null when no menu was shown. Otherwise the pointer refers to a copy kept in a static,
  // because the list of showings is local to this call. The next call overwrites that copy, so a
  // pointer from an earlier call then shows the newer menu.
  static const pt::testing::DrawMenuShowing* LastShowing() {
    static pt::testing::DrawMenuShowing last;
    const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
    if (showings.empty()) return nullptr;
    last = showings.back();
    return &last;
  }

  // The window the panel is painted in. Mouse positions are in its client pixels, and keys are
  // sent to it as well.
  HWND hwnd = nullptr;
  DuiLib::CControlUI* back = nullptr;
  DuiLib::CControlUI* forward = nullptr;
};

// ---- the buttons' state ----

struct StateRow {
  const char* name;
  // Oldest first, so the last one is the current session before any step back.
  std::vector<const WCHAR*> visits;
  int backSteps;               // clicks on back after the visits
  const WCHAR* openUnvisited;  // opened without joining the history (null: none)
  // The session the back button would open. Empty means there is no step that way and the button
  // must be disabled; forwardId works the same for the other button.
  std::string backId;
  std::string forwardId;
};

class ChatListHistoryState : public ChatListHistory,
                             public ::testing::WithParamInterface<StateRow> {};

// Checks the same state by three routes that must agree: the ids the panel keeps, the ids a host
// reads through the facts interface, and whether each button is enabled.
TEST_P(ChatListHistoryState, TheButtonsFollowTheCurrentSessionsPlaceInTheHistory) {
  const StateRow& row = GetParam();
  // Visits go one at a time because Visit takes an initializer_list, which can't be built from a
  // vector at run time.
  for (const WCHAR* id : row.visits) Visit({id});
  for (int i = 0; i < row.backSteps; ++i) ClickOn(back);
  // The third argument 0 leaves the history as it is. The current session then has no place in the
  // list, so neither direction has a neighbour and both buttons go off.
  if (row.openUnvisited) {
    chat->OpenChatSession(row.openUnvisited, 1, 0);
    Pump();
  }
  EXPECT_EQ(Narrow(ChatListPanelTestApi::GetBackSessionId(*panel)), row.backId);
  EXPECT_EQ(Narrow(ChatListPanelTestApi::GetForwardSessionId(*panel)), row.forwardId);
  // What a host reads of the list without the module's symbols.
  auto* facts = static_cast<const IChatListPanelFacts*>(panel->GetInterface(kChatListPanelFacts));
  ASSERT_NE(facts, nullptr);
  // True asks for the step back, false for the step forward.
  EXPECT_EQ(pt::Utf16ToUtf8(facts->GetHistoryStepId(true)), row.backId);
  EXPECT_EQ(pt::Utf16ToUtf8(facts->GetHistoryStepId(false)), row.forwardId);
  EXPECT_EQ(back->IsEnabled(), !row.backId.empty());
  EXPECT_EQ(forward->IsEnabled(), !row.forwardId.empty());
  // Landscape layout shows the strip with the buttons even when both are disabled.
  EXPECT_TRUE(panel->FindSubControl(u"retraced_panel")->IsVisible());
}

// MiddleBoth, traced: after alex, bo and design, one click on back makes bo current. The older
// neighbour alex is then the back step and the newer one, design, the forward step. A second
// click, as in OldestForwardOnly, reaches alex, with nothing older and bo ahead.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChatListHistoryState,
    ::testing::Values(
        StateRow{"OneEntryBothOff", {kAlex}, 0, nullptr, "", ""},
        StateRow{"NewestBackOnly", {kAlex, kBo, kDesign}, 0, nullptr, "bo@sim.local", ""},
        StateRow{"MiddleBoth",
                 {kAlex, kBo, kDesign},
                 1,
                 nullptr,
                 "alex@sim.local",
                 "design-team@groups.sim.local"},
        StateRow{"OldestForwardOnly", {kAlex, kBo, kDesign}, 2, nullptr, "", "bo@sim.local"},
        StateRow{"CurrentOutsideTheHistory", {kAlex, kBo}, 0, kRui, "", ""}),
    [](const ::testing::TestParamInfo<StateRow>& info) { return std::string(info.param.name); });

TEST_F(ChatListHistory, StepsBackDoNotRewriteTheHistoryButGoingOnDropsWhatLayAhead) {
  Visit({kAlex, kBo, kDesign});
  ClickOn(back);
  ClickOn(back);
  EXPECT_EQ(Current(), "alex@sim.local");
  // Two steps back made alex current, yet design is still first. A step moves the place in the
  // history and not the entries, which is what keeps forward possible.
  EXPECT_EQ(History(), (std::vector<std::string>{"design-team@groups.sim.local", "bo@sim.local",
                                                 "alex@sim.local"}));
  ClickOn(forward);
  EXPECT_EQ(Current(), "bo@sim.local");
  // At this point bo is current and design lies ahead of it. The new visit drops design and puts
  // rui in front of bo, so nothing is left to go forward to.
  Visit({kRui});
  EXPECT_EQ(History(),
            (std::vector<std::string>{"rui@sim.local", "bo@sim.local", "alex@sim.local"}));
  EXPECT_FALSE(forward->IsEnabled());
  EXPECT_EQ(Narrow(ChatListPanelTestApi::GetBackSessionId(*panel)), "bo@sim.local");
}

TEST_F(ChatListHistory, PortraitHidesTheButtonsAndTheThemePicksTheirPictures) {
  Visit({kAlex, kBo});
  struct Row {
    const char* name;
    int policy;  // the theme setting's value
    const char* suffix;
  };
  // Deep dark has no pictures of its own: values 0 and 2 both lead to the DARK set, and 1 to the
  // LIGHT set.
  const Row rows[] = {{"dark", 0, "DARK"}, {"light", 1, "LIGHT"}, {"deep dark", 2, "DARK"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The change arrives as a notification while the panel is up, so the buttons must swap their
    // pictures in place.
    SendHub<kNotifyPolicy183Changed>(row.policy, 0);
    auto* b = static_cast<DuiLib::CButtonUI*>(back->GetInterface(u"Button"));
    auto* f = static_cast<DuiLib::CButtonUI*>(forward->GetInterface(u"Button"));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(f, nullptr);
    // Builds the full image string from a base name and the current row's suffix. BTN_BACK_NORMAL
    // with DARK becomes res='BTN_BACK_NORMAL_DARK.SVG', followed by the type and the centring. The
    // match is exact, so a changed attribute order fails too.
    auto expect = [&](LPCTSTR image, const std::string& name) {
      EXPECT_EQ(Narrow(DuiLib::CDuiString(image)),
                "res='" + name + "_" + row.suffix +
                    ".SVG' restype='TKIMGRES' halign='center' valign='center'");
    };
    expect(b->GetNormalImage(), "BTN_BACK_NORMAL");
    expect(b->GetDisabledImage(), "BTN_BACK_DISABLED");
    expect(b->GetHotImage(), "BTN_BACK_HOVER");
    expect(b->GetPushedImage(), "BTN_BACK_PRESS");
    expect(f->GetNormalImage(), "BTN_FORWARD_NORMAL");
    expect(f->GetDisabledImage(), "BTN_FORWARD_DISABLED");
    expect(f->GetHotImage(), "BTN_FORWARD_HOVER");
    expect(f->GetPushedImage(), "BTN_FORWARD_PRESS");
  }
  // Hides the strip that holds both buttons, so this comes after the picture checks.
  GetMainFrameDataModel()->SetLandscapeMode(0);
  Pump();
  EXPECT_FALSE(panel->FindSubControl(u"retraced_panel")->IsVisible());
}

// ---- presses ----

struct PressRow {
  const char* name;
  // How long the left button stays down before it is let go.
  unsigned heldMs;
  bool menu;
  // The session expected after the release: alex when the press stepped back from bo, bo itself
  // when the press dropped the menu instead.
  std::string current;
};

class ChatListHistoryPress : public ChatListHistory,
                             public ::testing::WithParamInterface<PressRow> {};

TEST_P(ChatListHistoryPress, AShortPressStepsBackALongOneOnlyDropsTheMenu) {
  const PressRow& row = GetParam();
  Visit({kAlex, kBo});
  // The chat just opened moves the focus into its compose box a moment later; the user
  // presses after that.
  Advance(CChatMsgPanel::kFocusInputDelayMs);
  Press(back, WM_LBUTTONDOWN);
  Advance(row.heldMs);
  // Checked while the button is still down: a long press drops the menu when the time is reached
  // and doesn't wait for the release.
  EXPECT_EQ(pt::testing::ShownDrawMenu() != nullptr, row.menu);
  // The same release message has two meanings. After a short press it takes the step; after a long
  // one it must neither step nor close the menu.
  Press(back, WM_LBUTTONUP);
  EXPECT_EQ(Current(), row.current);
  if (row.menu)
    EXPECT_EQ(pt::testing::ShownDrawMenu(), CChatListPanel::GetHistoryMenu())
        << "the release leaves the menu up";
  else EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());
}

// The two rows sit on either side of the limit: at 399 ms the press is still a click, at 400 ms it
// is a long press.
INSTANTIATE_TEST_SUITE_P(Rows, ChatListHistoryPress,
                         ::testing::Values(PressRow{"Short", 399, false, "alex@sim.local"},
                                           PressRow{"Long", 400, true, "bo@sim.local"}),
                         [](const ::testing::TestParamInfo<PressRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ChatListHistory, AClickOpensTheStepOfTheButtonThePointerIsOver) {
  Visit({kAlex, kBo, kDesign});
  // One step back to bo first, so that both buttons are enabled and a wrong step in either
  // direction would change the current session.
  ClickOn(back);
  ASSERT_EQ(Current(), "bo@sim.local");
  // The press began on back and the pointer was let go over forward.
  Press(back, WM_LBUTTONDOWN);
  // The middle of forward is well away from back, so the release lands on a different control from
  // the one pressed.
  const POINT over = Middle(forward);
  pt::testing::MoveMouse(hwnd, over.x, over.y);
  pt::testing::MouseButton(hwnd, over.x, over.y, WM_LBUTTONUP);
  pt::test::UiPump();
  EXPECT_EQ(Current(), "bo@sim.local") << "a release away from back is no click";
  // The abandoned press leaves nothing behind: the next full click on forward takes its step as
  // usual, from bo to design.
  ClickOn(forward);
  EXPECT_EQ(Current(), "design-team@groups.sim.local");
}

struct GestureRow {
  const char* name;
  bool onForward;  // the forward button, which is disabled on the newest entry
  // Gesture 0 goes through mouse messages; the others go through the keyboard to the focused
  // button.
  int gesture;     // 0 right click, 1 Shift+F10, 2 F10 alone
  bool menu;
};

class ChatListHistoryGesture : public ChatListHistory,
                               public ::testing::WithParamInterface<GestureRow> {};

// A disabled button must ignore both ways of asking for the menu. None of the gestures may take a
// step either, so bo stays current in each row.
TEST_P(ChatListHistoryGesture, TheRightButtonAndShiftF10DropTheMenuFromAnEnabledButton) {
  const GestureRow& row = GetParam();
  Visit({kAlex, kBo});
  DuiLib::CControlUI* button = row.onForward ? forward : back;
  if (row.gesture == 0) {
    Press(button, WM_RBUTTONDOWN);
    Press(button, WM_RBUTTONUP);
  } else {
    // The key goes to whichever control has the focus, so the button needs it before F10 is sent.
    button->SetFocus();
    // Through the module's own loop filter, as the host's loop runs it.
    if (row.gesture == 1) pt::testing::SendKey(hwnd, VK_SHIFT, true);
    // Shift has to be down while F10 arrives and comes up afterwards. F10 alone must not drop the
    // menu, which the row F10Alone checks.
    pt::testing::PressKey(hwnd, VK_F10);
    if (row.gesture == 1) pt::testing::SendKey(hwnd, VK_SHIFT, false);
    Pump();
  }
  EXPECT_EQ(pt::testing::ShownDrawMenu() != nullptr, row.menu);
  // Counts showings on top of looking at the menu now up, so a menu that opened twice, or opened
  // and closed again, fails as well.
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), row.menu ? 1u : 0u);
  EXPECT_EQ(Current(), "bo@sim.local");
}

INSTANTIATE_TEST_SUITE_P(Rows, ChatListHistoryGesture,
                         ::testing::Values(GestureRow{"RightClick", false, 0, true},
                                           GestureRow{"ShiftF10", false, 1, true},
                                           GestureRow{"F10Alone", false, 2, false},
                                           GestureRow{"RightClickOnDisabled", true, 0, false},
                                           GestureRow{"ShiftF10OnDisabled", true, 1, false}),
                         [](const ::testing::TestParamInfo<GestureRow>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ChatListHistory, ReturnOrSpaceOnAFocusedButtonTakesOneStep) {
  struct Row {
    const char* name;
    UINT key;
  };
  for (const Row& row : {Row{"Return", VK_RETURN}, Row{"Space", VK_SPACE}}) {
    SCOPED_TRACE(row.name);
    // Runs again for the second key. The fresh visits make design current with bo right behind it,
    // whatever place the first key left.
    Visit({kAlex, kBo, kDesign});
    ASSERT_EQ(Current(), "design-team@groups.sim.local");
    back->SetFocus();
    pt::testing::PressKey(hwnd, row.key);
    Pump();
    EXPECT_EQ(Current(), "bo@sim.local") << "one step back, not two";
    // The focus moves to the other button by hand, since the key acts on the focused button and
    // back would take another step back.
    forward->SetFocus();
    pt::testing::PressKey(hwnd, row.key);
    Pump();
    EXPECT_EQ(Current(), "design-team@groups.sim.local");
  }
}

// ---- the history menu ----

TEST_F(ChatListHistory, TheMenuListsTheRecentSessionsByNameWithConsecutiveCommands) {
  // Six sessions are visited, two of them pages without a chat partner, and five items are
  // expected. The items run from the newest visit to the oldest.
  Visit({kAlex, kLee, kBraces, kStarredPage, kRequestsPage, kDesign});
  Press(back, WM_RBUTTONDOWN);
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  const pt::testing::DrawMenuShowing* showing = LastShowing();
  ASSERT_NE(showing, nullptr);
  // Commands are counted over the items and not over the history. Lee stands between braces and
  // alex but uses up no number, so alex gets 10004 directly after 10003.
  EXPECT_EQ(ItemsOf(*showing),
            (std::vector<ShownItem>{
                {10000, "Design Team", 32, "design-team@groups.sim.local", true},
                {10001, "Contact Requests", 32, "special_session_system_notification", true},
                {10002, "Starred Messages", 32, "special_session_starred_msgs", true},
                {10003, "{a x}y", 32, "braces@sim.local", true},
                {10004, "Alex Rivera", 32, "alex@sim.local", true}}))
      << "lee has no name and is left out; the braces stay plain text";
  EXPECT_EQ(showing->maxWidth, 200);
  EXPECT_EQ(showing->owner, GetMainFrameHwnd());
  // The history menu drops 29 units left of the button's right edge and level with its bottom.
  const POINT expected = ScreenPoint(back->GetPos(), 29, 0);
  EXPECT_EQ(showing->point.x, expected.x);
  EXPECT_EQ(showing->point.y, expected.y);
  EXPECT_TRUE(showing->logicalPoint);
  Skarn::CSafeDrawMenu* menu = CChatListPanel::GetHistoryMenu();
  EXPECT_EQ(Narrow(menu->GetBackgroundPic().strImageName), "Menu_bk_default.png");
  EXPECT_EQ(Narrow(menu->GetSelectedPic().strImageName), "MENU_ITEM_SELECTED.PNG");
  EXPECT_EQ(Narrow(menu->GetSeparatorPic().strImageName), "Menu_seperatorbk_default.png");
  EXPECT_EQ(Narrow(menu->GetCheckPic().strImageName), "MenuItemChecked.png");
  // The cast matters because the panel has more than one sink base. Each base may sit at a
  // different address inside the panel, so the comparison needs the pointer to that very base.
  EXPECT_EQ(menu->GetSink(), static_cast<Skarn::IDrawMenuSink*>(panel));
  EXPECT_EQ(menu->GetEntireMenuMouseSink(), static_cast<Skarn::IDrawEntireMenuMouseSink*>(panel));

  // Picked, an item's session opens and joins the history as a visit.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(10003));
  Pump();
  EXPECT_EQ(Current(), "braces@sim.local");
  // Picking from the menu is a new visit and not a step, so the session moves to the front of the
  // history.
  EXPECT_EQ(History().front(), "braces@sim.local");
}

struct CommandRow {
  const char* name;
  int command;
  std::string opened;  // empty: the current session stays
};

class ChatListHistoryCommand : public ChatListHistory,
                               public ::testing::WithParamInterface<CommandRow> {};

// Three recent sessions, one of them nameless: the menu holds two items, 10000 and 10001.
TEST_P(ChatListHistoryCommand, OnlyACommandOfAnItemTheMenuHoldsOpensASession) {
  // The recent sessions are bo, lee, alex, but the items are bo at 10000 and alex at 10001.
  // Looking a command up by its place in the recent list would open lee for 10001 and alex for
  // 10002, and both rows would fail.
  const CommandRow& row = GetParam();
  Visit({kAlex, kLee, kBo});
  Press(back, WM_RBUTTONDOWN);
  ASSERT_EQ(CChatListPanel::GetHistoryMenu()->GetMenuItemCount(), 2);
  // The menu is answered with 0 first and the command is then handed straight to the sink, since a
  // menu could not itself send a command it has no item for. The panel must still know its items
  // after the menu was answered: 10001 has to open alex.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  static_cast<Skarn::IDrawMenuSink*>(panel)->OnMenuCommand(row.command);
  Pump();
  EXPECT_EQ(Current(), row.opened.empty() ? "bo@sim.local" : row.opened);
}

// The rows cover the edges of the range: the last valid command, the first one past the two items,
// the one equal to the length of the recent list of three, and the one just below the start.
INSTANTIATE_TEST_SUITE_P(Rows, ChatListHistoryCommand,
                         ::testing::Values(CommandRow{"LastItem", 10001, "alex@sim.local"},
                                           CommandRow{"OnePastTheItems", 10002, ""},
                                           CommandRow{"ListSize", 10003, ""},
                                           CommandRow{"BelowTheFirst", 9999, ""}),
                         [](const ::testing::TestParamInfo<CommandRow>& info) {
                           return std::string(info.param.name);
                         });

// ---- the new-chat menu ----

TEST_F(ChatListHistory, TheAddButtonDropsTheNewChatMenuWhoseFirstItemStartsANewChat) {
  CChatListItem* header = panel->GetCategoryHeader(CChatListItem::kCategoryOther);
  ASSERT_NE(header, nullptr);
  DuiLib::CControlUI* add = header->FindSubControl(u"btn_add_new");
  ASSERT_NE(add, nullptr);
  ASSERT_TRUE(add->IsVisible());
  ClickOn(add);
  // Here a plain click drops the menu at once, unlike on back and forward, where it takes a long
  // press or the right button.
  ASSERT_EQ(pt::testing::ShownDrawMenu(), CChatListPanel::GetNewChatMenu());
  const pt::testing::DrawMenuShowing* showing = LastShowing();
  ASSERT_NE(showing, nullptr);
  // The two channel items are listed but disabled, so New Chat is the one that can be picked.
  // These items carry no session data.
  EXPECT_EQ(ItemsOf(*showing), (std::vector<ShownItem>{{96, "New Chat", 22, "", true},
                                                       {97, "Create a Channel", 22, "", false},
                                                       {98, "Join a Channel", 22, "", false}}));
  // The add button's menu is set 9 units in from both the right and the bottom edge, so it
  // overlaps the button's corner.
  const POINT expected = ScreenPoint(add->GetPos(), 9, 9);
  EXPECT_EQ(showing->point.x, expected.x);
  EXPECT_EQ(showing->point.y, expected.y);
  EXPECT_EQ(showing->owner, GetMainFrameHwnd());

  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(96));
  Pump();
  EXPECT_EQ(Current(), "special_session_new_chat");
  // The new chat must also be the selected row of the list, not just the current session of the
  // manager.
  CChatListItem* selected = panel->GetSelectedRow();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->GetKind(), CChatListItem::kKindNewChat);
}

TEST_F(ChatListHistory, ThePointerOnAndOffTheAddButtonOpensAndLaterClosesTheMenu) {
  CChatListItem* header = panel->GetCategoryHeader(CChatListItem::kCategoryOther);
  ASSERT_NE(header, nullptr);
  // Feeds the list the events a row would send, without moving the mouse. Code 9 is the pointer
  // coming onto the add button, 10 the pointer leaving it, and the row travels in the LPARAM.
  auto raise = [&](int code, CChatListItem* row) {
    LRESULT handled = 0;
    list->OnUIEvent(code, 4, reinterpret_cast<LPARAM>(row), &handled);
  };
  raise(9, header);
  ASSERT_EQ(pt::testing::ShownDrawMenu(), CChatListPanel::GetNewChatMenu());
  raise(10, header);
  // Leaving starts a delay of one second. After 999 ms the menu is still up, and one more
  // millisecond closes it.
  Advance(999);
  EXPECT_NE(pt::testing::ShownDrawMenu(), nullptr);
  Advance(1);
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr) << "a second after the pointer left";

  // A robots' header has no new-chat menu.
  CChatListItem* robots = panel->GetCategoryHeader(CChatListItem::kCategoryRobot);
  // The robots' header may be missing from the list, in which case this part is skipped.
  if (robots) {
    raise(9, robots);
    EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
  }
  // The list scrolling closes it at once.
  raise(9, header);
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  DuiLib::CScrollBarUI* bar = panel->GetList()->GetList()->GetVerticalScrollBar();
  ASSERT_NE(bar, nullptr);
  // A hand-made notification in place of real scrolling. The sender has to be the list's own
  // scroll bar and the type listscroll. No time is advanced, so the menu must close within the
  // call and not after the delay used above.
  DuiLib::TNotifyUI scrolled;
  scrolled.pSender = bar;
  scrolled.sType = u"listscroll";
  bar->OnNotify(&scrolled);
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
}

TEST_F(ChatListHistory, OnAScaledScreenTheMenuPointIsInLogicalUnits) {
  // 144 dpi against the normal 96 is a scale of 1.5, which the assertion on the paint manager
  // confirms before anything is measured.
  pt::testing::SetScreenDpi(0, 144);
  Pump();
  DuiLib::CPaintManagerUI* pm = ChatListPanelTestApi::GetPaintManager(*panel);
  ASSERT_EQ(pm->GetDPI(), 144);
  CChatListItem* header = panel->GetCategoryHeader(CChatListItem::kCategoryOther);
  ASSERT_NE(header, nullptr);
  LRESULT handled = 0;
  list->OnUIEvent(9, 4, reinterpret_cast<LPARAM>(header), &handled);
  const pt::testing::DrawMenuShowing* showing = LastShowing();
  ASSERT_NE(showing, nullptr);
  // 9 logical units are 14 pixels at 150 %; the screen point is then scaled back.
  const POINT pixels =
      ScreenPoint(header->FindSubControl(u"btn_add_new")->GetPos(), pm->ToPixel(9), pm->ToPixel(9));
  // The button's position and the offsets are in pixels, but the menu takes a logical point. At
  // this scale a screen pixel of 300 becomes 200.
  EXPECT_EQ(showing->point.x, pm->ToLogic(pixels.x));
  EXPECT_EQ(showing->point.y, pm->ToLogic(pixels.y));
  EXPECT_TRUE(showing->logicalPoint);
}

// ---- the shared menus ----

class HistoryTestBuilder : public DuiLib::IDialogBuilderCallback {
 public:
  // Passes the class name on to CreateCommonControl; the panel of the second window gets this
  // callback in its constructor.
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    return CreateCommonControl(className);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
};

// A second chat list, alone in a window of its own.
class SecondListWindow : public DuiLib::CWindowWnd {
 public:
  LPCTSTR GetWindowClassName() const override { return u"ChatListHistoryTestWindow"; }
  DuiLib::CPaintManagerUI pm;
  // Built in WM_CREATE and handed to pm through AttachDialog, so this pointer doesn't own the list
  // and the window must not delete it.
  CChatListPanel* panel = nullptr;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      // The paint manager needs its window before a dialog is attached to it, so Init comes first.
      // The list is created next, because AttachDialog takes the finished control.
      pm.Init(m_hWnd);
      panel = new CChatListPanel(&pm, &callback);
      pm.AttachDialog(panel);
      return 0;
    }
    LRESULT lRes = 0;
    // Messages go to the paint manager first, which reports whether it dealt with one; the rest
    // fall through to the window class.
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  HistoryTestBuilder callback;
};

TEST_F(ChatListHistory, EveryListSharesTheTwoMenusUntilTheLastGoes) {
  Skarn::CSafeDrawMenu* history = CChatListPanel::GetHistoryMenu();
  Skarn::CSafeDrawMenu* newChat = CChatListPanel::GetNewChatMenu();
  ASSERT_NE(history, nullptr);
  ASSERT_NE(newChat, nullptr);
  EXPECT_NE(history, newChat);
  // One use for the fixture's own list. Each further list adds one, and the menus live as long as
  // the count is above zero.
  EXPECT_EQ(ChatListPanelTestApi::GetSharedMenuUseCount(), 1);

  // Its list goes with its paint manager, after the window.
  auto second = std::make_unique<SecondListWindow>();
  // Create sends WM_CREATE before it returns, so the second list is already built when the handle
  // comes back.
  HWND secondHwnd = second->Create(nullptr, u"second list", WS_POPUP, 0, 0, 0, 300, 600);
  ASSERT_NE(secondHwnd, nullptr);
  Pump();
  ASSERT_NE(second->panel, nullptr);
  EXPECT_EQ(ChatListPanelTestApi::GetSharedMenuUseCount(), 2);
  EXPECT_EQ(CChatListPanel::GetHistoryMenu(), history);
  EXPECT_EQ(CChatListPanel::GetNewChatMenu(), newChat);
  // A repeated count here would never come down to zero again, because the list gives its use back
  // once.
  second->panel->DoInit();  // a list initialised twice counts once
  EXPECT_EQ(ChatListPanelTestApi::GetSharedMenuUseCount(), 2);

  // The menu is up for the first list while the second goes: it closes and keeps no sink.
  panel->SetNewChatMenuAnchor(RECT{10, 10, 30, 30});
  panel->ShowNewChatMenu();
  ASSERT_TRUE(newChat->IsMenuShown());
  // The window goes before the object. Its messages are handled by the object's HandleMessage, so
  // resetting the pointer first would leave a live window calling into freed memory.
  DestroyWindow(secondHwnd);
  Pump();
  second.reset();
  EXPECT_FALSE(newChat->IsMenuShown());
  // The menu outlives the second list, so no sink may be left on it. The next showing has to set
  // one again, which the end of this test checks.
  EXPECT_EQ(newChat->GetSink(), nullptr);
  EXPECT_EQ(ChatListPanelTestApi::GetSharedMenuUseCount(), 1);
  EXPECT_EQ(CChatListPanel::GetNewChatMenu(), newChat) << "still there for the first list";
  panel->ShowNewChatMenu();
  EXPECT_TRUE(newChat->IsMenuShown());
  EXPECT_EQ(newChat->GetSink(), static_cast<Skarn::IDrawMenuSink*>(panel));
}

// ---- shortcuts ----

struct ShortcutRow {
  const char* name;
  // 253 is the command for back and 254 the one for forward.
  WORD id;
  bool landscape;
  std::string current;
};

class ChatListHistoryShortcut : public ChatListHistory,
                                public ::testing::WithParamInterface<ShortcutRow> {};

// One step back puts bo in the middle, so both commands have somewhere to go and an ignored
// command can be told from one without a target.
TEST_P(ChatListHistoryShortcut, BackAndForwardStepInLandscapeLayoutOnly) {
  const ShortcutRow& row = GetParam();
  Visit({kAlex, kBo, kDesign});
  ClickOn(back);
  ASSERT_EQ(Current(), "bo@sim.local");
  // Portrait comes after the click on back, because the button is hidden in that layout. The step
  // id still exists then, so it is the layout that must stop the command.
  if (!row.landscape) {
    GetMainFrameDataModel()->SetLandscapeMode(0);
    Pump();
  }
  // The command is handed over directly, so the test depends on no key combination.
  CAcceleratorAcion::GetInstance()->OnShortcutCommand(row.id);
  Pump();
  EXPECT_EQ(Current(), row.current);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChatListHistoryShortcut,
    ::testing::Values(ShortcutRow{"Back", 253, true, "alex@sim.local"},
                      ShortcutRow{"Forward", 254, true, "design-team@groups.sim.local"},
                      ShortcutRow{"BackInPortrait", 253, false, "bo@sim.local"}),
    [](const ::testing::TestParamInfo<ShortcutRow>& info) { return std::string(info.param.name); });

// A tooltip is the button's name followed by the shortcut in brackets. The name given to screen
// readers leaves the shortcut out.
TEST_F(ChatListHistory, TheShortcutTextsJoinTheTooltipsAndTheNamesStayPlain) {
  CAcceleratorAcion* shortcuts = CAcceleratorAcion::GetInstance();
  shortcuts->OnShortcutTextChanged(253, u"Ctrl+[");
  shortcuts->OnShortcutTextChanged(254, u"Ctrl+]");
  EXPECT_EQ(Narrow(back->GetToolTip()), "Back (Ctrl+[)");
  EXPECT_EQ(Narrow(forward->GetToolTip()), "Forward (Ctrl+])");
  EXPECT_EQ(Narrow(back->GetAccProxyObject()->GetDisplayName()), "Back");
  EXPECT_EQ(Narrow(forward->GetAccProxyObject()->GetDisplayName()), "Forward");
  // A new text replaces the old one: the result is Back (Alt+Left), with no trace of Ctrl+[.
  shortcuts->OnShortcutTextChanged(253, u"Alt+Left");
  EXPECT_EQ(Narrow(back->GetToolTip()), "Back (Alt+Left)");
  EXPECT_EQ(Narrow(forward->GetToolTip()), "Forward (Ctrl+])") << "each text to its own button";
}

// Not signed in yet: no chat list to step or to take the texts.
class ChatListHistoryWithoutList : public pt::test::ModuleFixture {};

// Runs commands and text changes with no controller to receive them. They must simply do nothing,
// which shows in the calls returning and in no session having been opened.
TEST_F(ChatListHistoryWithoutList, TheShortcutsWaitForTheChatList) {
  ASSERT_EQ(GetChatListController(), nullptr);
  CAcceleratorAcion* shortcuts = CAcceleratorAcion::GetInstance();
  shortcuts->OnShortcutCommand(253);
  shortcuts->OnShortcutCommand(254);
  shortcuts->OnShortcutTextChanged(253, u"Alt+Left");
  shortcuts->OnShortcutTextChanged(254, u"Alt+Right");
  Pump();
  IPTUIChatManager* manager = GetPTUIChatManager();
  // The chat manager may not exist before sign-in either. The null test comes first so that
  // GetCurrentSessionId is called on a real manager.
  EXPECT_TRUE(!manager || manager->GetCurrentSessionId().IsEmpty());
}

}  // namespace chat_list_history_test
