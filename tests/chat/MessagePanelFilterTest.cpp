// What an open chat's panel does with its window's messages before the controls see them:
// clicks close the chat popups and still arrive, typing in the message list goes on in the
// compose box unless it is a Ctrl shortcut, Ctrl+V in the list pastes into the compose box,
// Ctrl+C is kept from the list while the messenger forbids copying, Escape takes an open popup
// away, the wheel turned over no popup closes them, and the link menu's message, whose value
// any process can post, is never read. The filter leaves the window with its panel.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ComposeBoxFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/SessionEditInputObjectsTestApi.h"
#include "support/module/MessagePanelRoutingTestApi.h"
#include "support/platform/PaintManagerTestApi.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

// Puts keys, clicks and posted messages into the chat window and checks two sides: what the
// panel's filter does, such as closing popups, moving the focus or pasting, and what still reaches
// the controls. The second side is read from a recorder added to the window's paint manager as a
// further filter, which takes notes and lets messages through. Tests clear it ahead of the input
// they judge and pump afterwards, since posted messages have an effect only once they are handled.
// The recorder is a member of the fixture, so TearDown has to take it out of the manager before it
// is destroyed.
constexpr UINT kFilterTestLinkMenuMessage = 0xBA98;
constexpr int kFilterTestWheelStep = 120;

// Sees what the window's controls get: the filters after the panel's, as the window handles
// a message.
class FilterTestRecorder : public DuiLib::IMessageFilterUI {
 public:
  LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool& handled) override {
    // Leaving handled false lets the message go on to the controls, so recording does not change
    // the outcome.
    handled = false;
    // Pointer moves and the cursor and hit-test queries that come with them would only fill the
    // list with entries no test looks for.
    if (message != WM_MOUSEMOVE && message != WM_SETCURSOR && message != WM_NCHITTEST)
      seen.emplace_back(message, wParam);
    return 0;
  }
  // Both values must match exactly: a WM_KEYDOWN for another key does not count.
  bool Saw(UINT message, WPARAM wParam) const {
    return std::find(seen.begin(), seen.end(), std::pair<UINT, WPARAM>{message, wParam}) !=
           seen.end();
  }
  std::vector<std::pair<UINT, WPARAM>> seen;
};

class MessagePanelFilterTest : public pt::test::ComposeBoxFixture {
 protected:
  void SetUp() override {
    ComposeBoxFixture::SetUp();
    if (HasFatalFailure()) return;
    list = panel->GetMessageList();
    ASSERT_NE(list, nullptr);
    pm = panel->GetManager();
    pm->AddMessageFilter(&recorder);
  }
  void TearDown() override {
    // pm is null when SetUp stopped early. The manager goes on after the chat is closed, so this
    // also holds for the test that closes it.
    if (pm) pm->RemoveMessageFilter(&recorder);
    // Key state is kept outside the fixture, so a modifier left down would turn the next test's
    // plain letters into shortcuts.
    for (UINT key : {VK_CONTROL, VK_MENU}) pt::testing::SetKeyState(key, false);
    ComposeBoxFixture::TearDown();
  }
  // The key pressed with the modifiers held around it, as the user does it.
  void Press(UINT vk, bool ctrl, bool alt) {
    // Ctrl goes down first and comes up last. Windows reports AltGr as Ctrl and Alt together, so
    // setting both here stands for AltGr.
    if (ctrl) pt::testing::SendKey(hwnd, VK_CONTROL, true);
    if (alt) pt::testing::SendKey(hwnd, VK_MENU, true);
    pt::testing::PressKey(hwnd, vk);
    if (alt) pt::testing::SendKey(hwnd, VK_MENU, false);
    if (ctrl) pt::testing::SendKey(hwnd, VK_CONTROL, false);
    pt::test::UiPump();
  }
  // The formatting bar over the compose box: the chat popup a test can open.
  void ShowPopup() {
    CYLWndContainer::GetInstance()->ShowFontStyleWnd(
        u"alex@sim.local", pm, &panel->GetInputBoxHelper(), 100, POINT{400, 400});
    Pump();
    // Stops when no popup opened, as a later check that it is gone would then pass without proving
    // anything.
    ASSERT_TRUE(PopupShown());
  }
  static bool PopupShown() { return CYLWndContainer::GetInstance()->IsFontStyleWndVisible(); }
  POINT CentreOf(DuiLib::CControlUI* control) const {
    const RECT rc = control->GetPos();
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  bool ComposeFocused() const { return pm->GetFocus() == edit; }
  bool FocusWithin(const DuiLib::CControlUI* control) const {
    // Walks up from the focused control, because the focus may sit on a child of the one asked
    // about. No focus at all gives false.
    for (DuiLib::CControlUI* at = pm->GetFocus(); at; at = at->GetParent())
      if (at == control) return true;
    return false;
  }

  CListUIEx* list = nullptr;
  DuiLib::CPaintManagerUI* pm = nullptr;
  FilterTestRecorder recorder;
};

TEST_F(MessagePanelFilterTest, AClickClosesTheChatPopupsAndStillArrives) {
  struct Row {
    const char* name;
    UINT message;
    bool closes;
  };
  const Row rows[] = {
      {"the left button", WM_LBUTTONDOWN, true},
      {"the right button", WM_RBUTTONDOWN, true},
      {"the left button on the frame", WM_NCLBUTTONDOWN, true},
      {"the right button on the frame", WM_NCRBUTTONDOWN, true},
      {"a button let go", WM_LBUTTONUP, false},
  };
  const POINT at = CentreOf(list);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Opened anew in each row, because a row that closes the popup leaves nothing for the next one
    // to close.
    ShowPopup();
    recorder.seen.clear();
    // Frame messages carry a hit-test code in wParam, where the client ones carry the held keys
    // and buttons. The value posted is also the one Saw has to look for.
    const bool frame = row.message == WM_NCLBUTTONDOWN || row.message == WM_NCRBUTTONDOWN;
    PostMessageW(hwnd, row.message, frame ? HTNOWHERE : 0, MAKELPARAM(at.x, at.y));
    pt::test::UiPump();
    EXPECT_EQ(PopupShown(), !row.closes);
    EXPECT_TRUE(recorder.Saw(row.message, frame ? HTNOWHERE : 0));
  }
  // Through the real pointer: the click reaches the list.
  ShowPopup();
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  pt::testing::Click(hwnd, at.x, at.y);
  pt::test::UiPump();
  EXPECT_FALSE(PopupShown());
  // MK_LBUTTON because a real press reports its own button as held, unlike the message posted with
  // 0 above.
  EXPECT_TRUE(recorder.Saw(WM_LBUTTONDOWN, MK_LBUTTON));
}

TEST_F(MessagePanelFilterTest, TypingInTheListGoesOnInTheComposeBoxUnlessItIsACtrlShortcut) {
  struct Row {
    const char* name;
    UINT vk;
    // Either one alone leaves the focus in the list, while both together do not: Ctrl+A and Alt+F
    // stay, AltGr with Q moves.
    bool ctrl, alt;
    bool moves;
    const char16_t* typed;  // what the compose box holds afterwards; null: not checked
  };
  const Row rows[] = {
      {.name = "a letter", .vk = 'Q', .ctrl = false, .alt = false, .moves = true, .typed = u"q"},
      {.name = "a digit", .vk = '7', .ctrl = false, .alt = false, .moves = true, .typed = u"7"},
      {.name = "a punctuation key",
       .vk = 0xBE,
       .ctrl = false,
       .alt = false,
       .moves = true,
       .typed = nullptr},
      {.name = "the input method's key",
       .vk = VK_PROCESSKEY,
       .ctrl = false,
       .alt = false,
       .moves = true,
       .typed = nullptr},
      {.name = "AltGr with a letter",
       .vk = 'Q',
       .ctrl = true,
       .alt = true,
       .moves = true,
       .typed = nullptr},
      {.name = "Ctrl+A", .vk = 'A', .ctrl = true, .alt = false, .moves = false, .typed = u""},
      {.name = "Ctrl with a digit",
       .vk = '1',
       .ctrl = true,
       .alt = false,
       .moves = false,
       .typed = u""},
      {.name = "Alt with a letter is the window's menu",
       .vk = 'F',
       .ctrl = false,
       .alt = true,
       .moves = false,
       .typed = u""},
      {.name = "a key that types nothing",
       .vk = VK_F5,
       .ctrl = false,
       .alt = false,
       .moves = false,
       .typed = u""},
      {.name = "an arrow",
       .vk = VK_DOWN,
       .ctrl = false,
       .alt = false,
       .moves = false,
       .typed = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    list->SetFocus();
    // The focus has to start outside the box, or a move into it could not be told from no move.
    ASSERT_FALSE(ComposeFocused());
    Press(row.vk, row.ctrl, row.alt);
    EXPECT_EQ(ComposeFocused(), row.moves);
    if (row.typed) {
      // Shows that the key which moved the focus is not lost: Q pressed in the list leaves q in
      // the box.
      EXPECT_EQ(edit->GetText().Str(), std::u16string(row.typed));
    }
  }
  // Typing already in the compose box stays there.
  edit->SetText(u"");
  edit->SetFocus();
  Press('Z', false, false);
  EXPECT_TRUE(ComposeFocused());
  EXPECT_EQ(edit->GetText().Str(), u"z");
}

TEST_F(MessagePanelFilterTest, CtrlVInTheListPastesIntoTheComposeBox) {
  pt::test::RecordingPasteHandler paste;
  // Keeps the panel's own handler for the swap back at the end. paste is a local, so that swap
  // must be reached: the checks in between are EXPECTs, which do not leave the test.
  CSessionEditInputHandler* own = MessagePanelRoutingTestApi::SwapInputHandler(*panel, &paste);
  struct Row {
    const char* name;
    bool inList;
    bool ctrl, alt;
    bool pasted;
    // Not simply the opposite of pasted: Ctrl+V in the compose box gives neither a call to this
    // handler nor a key for the controls.
    bool reachesControls;
  };
  const Row rows[] = {
      {.name = "Ctrl+V in the list",
       .inList = true,
       .ctrl = true,
       .alt = false,
       .pasted = true,
       .reachesControls = false},
      {.name = "AltGr+V in the list types",
       .inList = true,
       .ctrl = true,
       .alt = true,
       .pasted = false,
       .reachesControls = true},
      {.name = "V alone in the list types",
       .inList = true,
       .ctrl = false,
       .alt = false,
       .pasted = false,
       .reachesControls = true},
      // The box's own filter takes it for the box's paste.
      {.name = "Ctrl+V in the compose box is the box's own",
       .inList = false,
       .ctrl = true,
       .alt = false,
       .pasted = false,
       .reachesControls = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    paste.calls.clear();
    recorder.seen.clear();
    if (row.inList) list->SetFocus();
    else edit->SetFocus();
    Press('V', row.ctrl, row.alt);
    // One paste makes two calls, text first and objects second, and the comparison covers their
    // order too.
    const std::vector<std::string> expected =
        row.pasted ? std::vector<std::string>{"PasteText", "PasteObjects"}
                   : std::vector<std::string>{};
    EXPECT_EQ(paste.calls, expected);
    // A paste the panel or the box made is not the list's too.
    EXPECT_EQ(recorder.Saw(WM_KEYDOWN, 'V'), row.reachesControls);
  }
  // 0 for an existing chat; a paste on the new chat page gives 1, as the next test shows.
  EXPECT_EQ(SessionEditInputObjectsTestApi::GetNewChatFlag(paste), 0);
  MessagePanelRoutingTestApi::SwapInputHandler(*panel, own);
}

TEST_F(MessagePanelFilterTest, OnTheNewChatPageAPasteFromTheListIsForThePagesSession) {
  ASSERT_TRUE(GetChatUIManager()->OpenNewChatPage(1));
  Pump();
  auto* page = dynamic_cast<CChatMsgController*>(GetChatPageController()->GetSessionHost(u""));
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* newChat = page->GetPanel();
  ASSERT_TRUE(newChat->IsNewChatMode());
  pt::test::RecordingPasteHandler paste;
  CSessionEditInputHandler* own = MessagePanelRoutingTestApi::SwapInputHandler(*newChat, &paste);
  // The keys still go to the same hwnd, so the focus on this panel's list is what makes the paste
  // the new chat's and not that of the fixture's panel.
  newChat->GetMessageList()->SetFocus();
  Press('V', true, false);
  EXPECT_EQ(paste.calls, (std::vector<std::string>{"PasteText", "PasteObjects"}));
  EXPECT_EQ(SessionEditInputObjectsTestApi::GetNewChatFlag(paste), 1);
  EXPECT_EQ(paste.GetSessionId(), Vrel::CStringW(u"special_session_new_chat"));
  EXPECT_EQ(newChat->GetInputBoxHelper().GetSessionId(),
            Vrel::CStringW(u"special_session_new_chat"));
  MessagePanelRoutingTestApi::SwapInputHandler(*newChat, own);
}

TEST_F(MessagePanelFilterTest, CtrlCIsKeptFromTheListWhileTheMessengerForbidsCopying) {
  DuiLib::CControlUI* search = pt::test::UiFindControl(hwnd, u"chat_list");
  ASSERT_NE(search, nullptr);
  struct Row {
    const char* name;
    int copySetting;
    DuiLib::CControlUI* focus;
    bool ctrl;
    // True only when three things meet: a setting other than 1, the focus in the message list, and
    // Ctrl held. Each row that expects false takes one of them away.
    bool kept;
  };
  const Row rows[] = {
      {.name = "copying allowed", .copySetting = 1, .focus = list, .ctrl = true, .kept = false},
      {.name = "copying forbidden", .copySetting = 0, .focus = list, .ctrl = true, .kept = true},
      {.name = "a setting other than 1 forbids it",
       .copySetting = 2,
       .focus = list,
       .ctrl = true,
       .kept = true},
      {.name = "forbidden, in the compose box",
       .copySetting = 0,
       .focus = edit,
       .ctrl = true,
       .kept = false},
      {.name = "forbidden, in the window's other parts",
       .copySetting = 0,
       .focus = search,
       .ctrl = true,
       .kept = false},
      {.name = "forbidden, C alone types",
       .copySetting = 0,
       .focus = list,
       .ctrl = false,
       .kept = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Changed while the chat is already open, so the filter has to go by the value in force when
    // the key comes.
    Host().Script().SetMessengerValue(ns_kavo_messager::IKavoMessenger::Value_Copy,
                                      row.copySetting);
    row.focus->SetFocus();
    // Asks for the control or a child of it, so the row holds even if the focus is passed on
    // inside the control.
    ASSERT_TRUE(FocusWithin(row.focus));
    recorder.seen.clear();
    Press('C', row.ctrl, false);
    EXPECT_EQ(recorder.Saw(WM_KEYDOWN, 'C'), !row.kept);
  }
}

TEST_F(MessagePanelFilterTest, EscapeTakesAnOpenPopupAwayAndStopsThere) {
  ShowPopup();
  edit->SetFocus();
  recorder.seen.clear();
  Press(VK_ESCAPE, false, false);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(recorder.Saw(WM_KEYDOWN, VK_ESCAPE));
  // With no popup open, Escape is the window's.
  Press(VK_ESCAPE, false, false);
  // The first Escape was not recorded, so a match here can only be the second one and the recorder
  // needs no clearing in between.
  EXPECT_TRUE(recorder.Saw(WM_KEYDOWN, VK_ESCAPE));
}

TEST_F(MessagePanelFilterTest, TheWheelTurnedOverNoPopupClosesThePopups) {
  const POINT at = CentreOf(list);
  ShowPopup();
  // The wheel closes popups only while this window is the active one, so that is made sure of
  // first; the second half takes it away.
  ASSERT_EQ(GetActiveWindow(), hwnd);
  recorder.seen.clear();
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  pt::testing::MouseWheel(hwnd, at.x, at.y, -kFilterTestWheelStep);
  pt::test::UiPump();
  EXPECT_FALSE(PopupShown());
  // Looks at the message alone, because wParam packs the wheel's turn together with the held keys.
  EXPECT_TRUE(std::any_of(recorder.seen.begin(), recorder.seen.end(),
                          [](const auto& seen) { return seen.first == WM_MOUSEWHEEL; }));

  // While the window is not the active one the wheel leaves the popups alone.
  ShowPopup();
  SetActiveWindow(nullptr);
  // If the window were still active, the popup would be expected to close and the last check would
  // mean nothing.
  ASSERT_NE(GetActiveWindow(), hwnd);
  pt::testing::MouseWheel(hwnd, at.x, at.y, -kFilterTestWheelStep);
  pt::test::UiPump();
  EXPECT_TRUE(PopupShown());
}

TEST_F(MessagePanelFilterTest, ALinkMenuMessageWithAStrayValueChangesNothing) {
  edit->SetText(u"draft");
  list->SetFocus();
  ShowPopup();
  recorder.seen.clear();
  // A 64-bit build posts the whole value; on a 32-bit one the mask cuts it to 0xBEEF, so it fits a
  // WPARAM there.
  const WPARAM stray = static_cast<WPARAM>(0xDEAD0000BEEFull & UINTPTR_MAX);
  PostMessageW(hwnd, kFilterTestLinkMenuMessage, stray, 0x1234);
  pt::test::UiPump();
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(ComposeFocused());
  EXPECT_EQ(edit->GetText().Str(), u"draft");
  // The value arrives as it was posted, so the message was neither taken nor changed on its way to
  // the controls.
  EXPECT_TRUE(recorder.Saw(kFilterTestLinkMenuMessage, stray));
}

TEST_F(MessagePanelFilterTest, TheFilterLeavesTheWindowWithItsPanel) {
  using DuiLib::CPaintManagerTestApi;
  // Converted while the panel is alive, since its filter interface may lie at another address than
  // the panel itself. After the close it serves only as the address to look for.
  const DuiLib::IMessageFilterUI* filter = panel;
  EXPECT_EQ(CPaintManagerTestApi::PreMessageFilterCount(*pm, filter), 1u);
  GetChatUIManager()->CloseSession(u"alex@sim.local");
  Pump();
  EXPECT_EQ(CPaintManagerTestApi::PreMessageFilterCount(*pm, filter), 0u);
  // The chat is closed, so the old address must not be used again by anything that runs later.
  panel = nullptr;
  // The window goes on taking clicks and keys without it.
  pt::testing::Click(hwnd, 10, 10);
  pt::testing::PressKey(hwnd, 'Q');
  pt::test::UiPump();
  // The recorder is a filter of its own and stays registered until TearDown, so it still sees keys
  // once the panel's filter is gone.
  EXPECT_TRUE(recorder.Saw(WM_KEYDOWN, 'Q'));
}

}  // namespace
