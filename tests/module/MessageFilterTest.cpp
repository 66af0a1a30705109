// The module's filter in the host's message loop, driven by real key messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NavigationWindows.h"
#include "support/module/PTUIManagerTestApi.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/Wtl.h"

namespace {

struct CommandChatManagerDouble : IPTUIChatManager {
  std::vector<int> commands;
  BOOL handles = TRUE;
  IPTUIIMPresenceManager* GetIMPresenceManager() override { return nullptr; }
  ISessionService* GetSessionService() override { return nullptr; }
  IPTUIChatDataManager* GetChatDataManager() override { return nullptr; }
  BOOL HandleCommand(int command) override {
    commands.push_back(command);
    return handles;
  }
};

// Added to the loop after the module's filter, so it sees only the Tab downs the module let
// through.
struct TabDownWitness : WTL::CMessageFilter {
  int tabsDown = 0;
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) ++tabsDown;
    return FALSE;
  }
};

// Added to the loop after the module's filter, so it sees only what the module let through.
struct KeyUpWitness : WTL::CMessageFilter {
  std::vector<WPARAM> keysUp;
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYUP) keysUp.push_back(msg->wParam);
    return FALSE;
  }
};

class MessageFilterTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    chat = new CommandChatManagerDouble();
    original =
        PTUIManagerTestApi::ReplaceChatManager(registry, std::unique_ptr<IPTUIChatManager>(chat));
  }
  void TearDown() override {
    PTUIManagerTestApi::ReplaceChatManager(static_cast<CPTUIManager*>(GetPTUIManager()),
                                           std::move(original));
    pt::test::ModuleFixture::TearDown();
  }
  HWND OpenMainWindow() {
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    return GetMainFrameHwnd();
  }
  // A key goes through the loop as the host runs it: posted, then pumped.
  void Key(HWND hwnd, UINT vk, bool down) {
    pt::testing::SendKey(hwnd, vk, down);
    Pump();
  }

  CommandChatManagerDouble* chat = nullptr;
  std::unique_ptr<IPTUIChatManager> original;
};

TEST_F(MessageFilterTest, CtrlWithPlusOrMinusOnKeyUpGoesToTheChatManager) {
  HWND main = OpenMainWindow();
  ASSERT_TRUE(IsWindowVisible(main));
  struct Row {
    const char* name;
    UINT vk;
    int command;
  };
  const Row rows[] = {
      {"plus", VK_OEM_PLUS, 49290},
      {"keypad plus", VK_ADD, 49290},
      {"minus", VK_OEM_MINUS, 49291},
      {"keypad minus", VK_SUBTRACT, 49291},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    chat->commands.clear();
    Key(main, VK_CONTROL, true);
    Key(main, row.vk, true);
    EXPECT_TRUE(chat->commands.empty());  // key down does nothing
    Key(main, row.vk, false);
    Key(main, VK_CONTROL, false);
    EXPECT_EQ(chat->commands, std::vector<int>{row.command});
  }
  chat->commands.clear();
  Key(main, VK_SUBTRACT, true);  // without Ctrl
  Key(main, VK_SUBTRACT, false);
  EXPECT_TRUE(chat->commands.empty());
}

TEST_F(MessageFilterTest, AKeyTheChatManagerDoesNotHandleGoesOnThroughTheLoop) {
  HWND main = OpenMainWindow();
  ASSERT_TRUE(IsWindowVisible(main));
  WTL::CMessageLoop* loop = Host().App().GetMessageLoop();
  ASSERT_NE(loop, nullptr);
  KeyUpWitness witness;
  loop->AddMessageFilter(&witness);
  struct Row {
    const char* name;
    BOOL handles;
    bool goesOn;
  };
  for (const Row& row : {Row{"handled", TRUE, false}, Row{"not handled", FALSE, true}}) {
    SCOPED_TRACE(row.name);
    chat->handles = row.handles;
    chat->commands.clear();
    witness.keysUp.clear();
    Key(main, VK_CONTROL, true);
    Key(main, VK_OEM_PLUS, true);
    Key(main, VK_OEM_PLUS, false);
    EXPECT_EQ(chat->commands, std::vector<int>{49290});
    const WPARAM plus = VK_OEM_PLUS;
    EXPECT_EQ(std::count(witness.keysUp.begin(), witness.keysUp.end(), plus), row.goesOn ? 1 : 0);
    Key(main, VK_CONTROL, false);
  }
  loop->RemoveMessageFilter(&witness);
}

TEST_F(MessageFilterTest, CtrlTabSwitchesTheMainWindowsPage) {
  HWND main = OpenMainWindow();
  CMainFrameController* controller = GetMainFrameController();
  ASSERT_NE(controller, nullptr);
  int first = controller->GetCurrentPage();
  Key(main, VK_CONTROL, true);
  Key(main, VK_TAB, true);
  Key(main, VK_TAB, false);
  EXPECT_NE(controller->GetCurrentPage(), first);
  Key(main, VK_SHIFT, true);
  Key(main, VK_TAB, true);
  Key(main, VK_TAB, false);
  Key(main, VK_SHIFT, false);
  Key(main, VK_CONTROL, false);
  EXPECT_EQ(controller->GetCurrentPage(), first);
}

TEST_F(MessageFilterTest, TabWithoutCtrlIsOfferedToTheNavigationBetweenWindows) {
  HWND main = OpenMainWindow();
  CMainFrameController* controller = GetMainFrameController();
  ASSERT_NE(controller, nullptr);
  pt::test::NavScene scene;
  ASSERT_TRUE(scene.Open());
  Pump();
  WTL::CMessageLoop* loop = Host().App().GetMessageLoop();
  ASSERT_NE(loop, nullptr);
  TabDownWitness witness;
  loop->AddMessageFilter(&witness);
  struct Row {
    const char* name;
    bool ctrl;
    bool mainVisible;
    bool consumed;
    const char* focus;  // after the key, from "a.btn_cancel"
  };
  const Row rows[] = {
      {.name = "Tab leaving a child goes to its sibling",
       .ctrl = false,
       .mainVisible = true,
       .consumed = true,
       .focus = "b.edit_input"},
      // Ctrl+Tab outside the active main window is no page switch and no navigation either:
      // the child's own stops take it.
      {.name = "Ctrl+Tab is never navigation",
       .ctrl = true,
       .mainVisible = true,
       .consumed = false,
       .focus = "a.edit_input"},
      {.name = "with the main window hidden the child keeps Tab",
       .ctrl = false,
       .mainVisible = false,
       .consumed = false,
       .focus = "a.edit_input"},
  };
  const int page = controller->GetCurrentPage();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.mainVisible) {
      CYLWndContainer::GetInstance()->ShowSignInWindow(0, FALSE);
      Pump();
      ASSERT_FALSE(IsWindowVisible(main));
    }
    scene.FocusOn("a", u"btn_cancel");
    witness.tabsDown = 0;
    HWND target = GetFocus();
    if (row.ctrl) Key(target, VK_CONTROL, true);
    Key(target, VK_TAB, true);
    Key(target, VK_TAB, false);
    if (row.ctrl) Key(target, VK_CONTROL, false);
    EXPECT_EQ(witness.tabsDown, row.consumed ? 0 : 1);
    EXPECT_EQ(scene.Focus(), row.focus);
  }
  EXPECT_EQ(controller->GetCurrentPage(), page);
  loop->RemoveMessageFilter(&witness);
  scene.Close();
  Pump();
}

TEST_F(MessageFilterTest, F6BringsTheNextNavigableWindowToTheFront) {
  OpenMainWindow();
  pt::test::NavLog log;
  pt::test::NavTopWindow first{"first", log};
  pt::test::NavTopWindow second{"second", log};
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(second.Open());
  ShowWindow(first, SW_SHOW);
  ShowWindow(second, SW_SHOW);
  Pump();
  WTL::CMessageLoop* loop = Host().App().GetMessageLoop();
  ASSERT_NE(loop, nullptr);
  struct F6Witness : WTL::CMessageFilter {
    int seen = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
      if (msg->message == WM_KEYDOWN && msg->wParam == VK_F6) ++seen;
      return FALSE;
    }
  } witness;
  loop->AddMessageFilter(&witness);
  struct Row {
    const char* name;
    HWND from;
    bool shift;
    HWND expected;
  };
  const Row rows[] = {
      {"F6 goes to the window opened next", first, false, second},
      {"Shift+F6 goes back", second, true, first},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetForegroundWindow(row.from);
    Pump();
    witness.seen = 0;
    if (row.shift) Key(row.from, VK_SHIFT, true);
    Key(row.from, VK_F6, true);
    Key(row.from, VK_F6, false);
    if (row.shift) Key(row.from, VK_SHIFT, false);
    EXPECT_EQ(GetForegroundWindow(), row.expected);
    EXPECT_EQ(witness.seen, 0) << "the key was consumed";
  }

  // With the only other navigable windows gone, F6 has nowhere to go and goes on through.
  ShowWindow(second, SW_HIDE);
  ShowWindow(GetMainFrameHwnd(), SW_MINIMIZE);
  SetForegroundWindow(first);
  Pump();
  witness.seen = 0;
  Key(first, VK_F6, true);
  Key(first, VK_F6, false);
  EXPECT_EQ(GetForegroundWindow(), static_cast<HWND>(first));
  EXPECT_EQ(witness.seen, 1);
  loop->RemoveMessageFilter(&witness);
  DestroyWindow(second);
  DestroyWindow(first);
  Pump();
}

TEST_F(MessageFilterTest, WhileTheMainWindowIsAwayNothingIsConsumed) {
  HWND main = OpenMainWindow();
  CYLWndContainer::GetInstance()->ShowSignInWindow(0, FALSE);
  Pump();
  ASSERT_FALSE(IsWindowVisible(main));
  Key(main, VK_CONTROL, true);
  Key(main, VK_ADD, true);
  Key(main, VK_ADD, false);
  Key(main, VK_CONTROL, false);
  EXPECT_TRUE(chat->commands.empty());
}

}  // namespace
