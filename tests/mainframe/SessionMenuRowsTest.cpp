// Chat list rows open the session menus: a row's context-menu request shows the menu of its
// kind for its session, the close item carries the close-chat shortcut as changed in the
// shortcut settings, a page switch closes the menu, and a lost connection refuses it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatListFixture.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "module/ModuleAccessors.h"
#include "module/ShortcutMgr.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/DrawMenu.h"
#include "testing/DrawMenus.h"

namespace {

// Both ids need a row in the fixture's chat list, because RequestMenu fails the test for an id
// without one. The first is treated as a buddy and the second as a group.
constexpr char16_t kSmrAlex[] = u"alex@sim.local";
constexpr char16_t kSmrDesign[] = u"design-team@groups.sim.local";

// The menu helper is a singleton, so an open menu or a changed shortcut text would outlive a test.
// SetUp and TearDown therefore both bring the shared state back to a known point.
class SessionMenuRowsTest : public pt::test::ChatListFixture {
 protected:
  void SetUp() override {
    ChatListFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be checked here before anything uses the main frame.
    if (HasFatalFailure()) return;
    SetMainFramePage(2);
    Pump();
    // Reset comes after the pump, so menus recorded while the page was switching do not count as
    // the test's own.
    pt::testing::ResetDrawMenus();
  }
  void TearDown() override {
    // The menu is closed first, while the fixture's windows still exist.
    CSessionMenuHelper::GetInstance()->CloseMenus();
    CSessionMenuHelper::GetInstance()->SetCloseChatShortcutText(Vrel::CStringW(u"Ctrl+W"));
    pt::testing::ResetDrawMenus();
    ChatListFixture::TearDown();
  }
  // The row's context-menu request, as the pointer's right button gives it.
  bool RequestMenu(const char16_t* id) {
    CChatListItem* row = panel->FindItemForSession(id, false);
    if (!row) return false;
    panel->ShowRowContextMenu(row, CChatListPanel::kMenuByKey);
    Pump();
    return true;
  }
  // Null means either that no menu is shown or that the shown one lacks the item. A check for a
  // missing item therefore proves something only after ShownDrawMenu was found non-null.
  static const Skarn::CDrawMenuItem* Shown(UINT id) {
    Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
    return menu ? menu->GetMenuItem(id) : nullptr;
  }
};

TEST_F(SessionMenuRowsTest, RowsOpenTheMenuOfTheirKind) {
  ASSERT_TRUE(RequestMenu(kSmrAlex));
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  EXPECT_EQ(std::u16string(CSessionMenuHelper::GetInstance()->GetMenuId()), kSmrAlex);
  EXPECT_NE(Shown(45), nullptr) << "a buddy's block item";
  EXPECT_EQ(Shown(54), nullptr);
  // Without this close, the checks below could be met by the buddy's menu still being open.
  CSessionMenuHelper::GetInstance()->CloseMenus();

  ASSERT_TRUE(RequestMenu(kSmrDesign));
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  EXPECT_EQ(std::u16string(CSessionMenuHelper::GetInstance()->GetMenuId()), kSmrDesign);
  EXPECT_NE(Shown(54), nullptr) << "a group's notification item";
  EXPECT_NE(Shown(79), nullptr) << "the list asks for the mute item";
}

TEST_F(SessionMenuRowsTest, CloseItemCarriesTheChangedShortcut) {
  // The text is changed through the accelerator object and not set on the helper, so the test
  // covers the path between the two.
  CAcceleratorAcion::GetInstance()->OnShortcutTextChanged(250, Vrel::CStringW(u"Ctrl+Shift+F4"));
  // A chat whose row counts no unread message may be closed.
  const char16_t* read = nullptr;
  for (const char16_t* id : {kSmrAlex, u"rui@sim.local", u"standup-bot@sim.local"}) {
    CChatListItem* row = panel->FindItemForSession(id, false);
    // The first match is kept: if alex had two unread messages and rui none, rui would be taken
    // even when the bot also has none.
    if (row && row->GetTotalUnread() <= 0 && !read) read = id;
  }
  ASSERT_NE(read, nullptr);
  ASSERT_TRUE(CSessionMenuHelper::GetInstance()->ShowSessionMenu(
      {5, 5}, Vrel::CStringW(read), FALSE, FALSE, TRUE, FALSE, nullptr));
  const Skarn::CDrawMenuItem* close = Shown(83);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(std::u16string(close->strRightText.GetData()), u"Ctrl+Shift+F4");
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_FALSE(showings.empty());
  // Guards the two indexed reads below; back() is the latest showing.
  ASSERT_GE(showings.back().items.size(), 2u);
  EXPECT_EQ(showings.back().items[0].nID, 83u);
  EXPECT_EQ(showings.back().items[1].nID, 5008u);
}

TEST_F(SessionMenuRowsTest, APageSwitchClosesTheMenu) {
  ASSERT_TRUE(RequestMenu(kSmrAlex));
  // Proves the menu was open, so the later false can only come from the page switch.
  ASSERT_TRUE(CSessionMenuHelper::GetInstance()->IsSessionMenuShown());
  SetMainFramePage(1);
  Pump();
  EXPECT_FALSE(CSessionMenuHelper::GetInstance()->IsSessionMenuShown());
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
}

TEST_F(SessionMenuRowsTest, ALostConnectionRefusesTheMenus) {
  sim::SimScript(Host()).LoseMessengerConnection();
  EXPECT_FALSE(CSessionMenuHelper::GetInstance()->ShowSessionMenu(
      {5, 5}, Vrel::CStringW(kSmrAlex), FALSE, FALSE, FALSE, FALSE, nullptr));
  EXPECT_FALSE(CSessionMenuHelper::GetInstance()->ShowGroupSessionMenu(
      {5, 5}, Vrel::CStringW(kSmrDesign), FALSE, TRUE, FALSE, FALSE, TRUE, nullptr));
  // The more menu asks only for the window.
  EXPECT_TRUE(CSessionMenuHelper::GetInstance()->ShowBuddyMoreMenu({5, 5}, Vrel::CStringW(kSmrAlex),
                                                                   Vrel::CStringW(u"s"), nullptr));
  CSessionMenuHelper::GetInstance()->CloseMenus();
  sim::SimScript(Host()).RestoreConnection();
  // The same arguments were refused above, so the lost connection alone explains that refusal.
  EXPECT_TRUE(CSessionMenuHelper::GetInstance()->ShowSessionMenu(
      {5, 5}, Vrel::CStringW(kSmrAlex), FALSE, FALSE, FALSE, FALSE, nullptr));
}

}  // namespace
