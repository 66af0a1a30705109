// The modeless menu through its real window: the provider styles and fills it once per
// build, the window fits its widest item and the items' heights, a click tells the
// observer and hides the menu, keys walk the enabled items with wrap-around, and an observer
// that closes the menu from the click leaves nothing behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Items of fixed widths, one per row of the table; records what the menu asked.
class MmProvider : public IModelessWindowUIProvider, public UIMenu::IMenuObserver {
 public:
  struct Row {
    UINT id;
    int width;
    bool enabled;
  };
  void StyleMenuWindow(CModelessMenu* menu, CPaintManagerUI*, CControlUI* root) override {
    calls.push_back("style");
    static_cast<CContainerUI*>(root)->SetInset({4, 6, 4, 6});
    menu->GetItemStyle().nItemHeight = 30;
  }
  void BuildMenuItems(CModelessMenu* menu) override {
    calls.push_back("build");
    for (const Row& row : rows) {
      auto* item = new UIMenu::CMenuItemXML(menu);
      item->SetID(row.id);
      item->SetFixedWidth(row.width);
      ASSERT_TRUE(menu->AddMenuItem(item));
      item->ApplyMenuStyle(menu->GetItemStyle());
      item->SetEnabled(row.enabled);
    }
  }
  void OnMenuItemClick(CModelessMenu* menu, UINT id) override {
    clicks.push_back(id);
    if (closeOnClick) menu->CloseMenu();
  }
  std::vector<Row> rows;
  std::vector<std::string> calls;
  std::vector<UINT> clicks;
  bool closeOnClick = false;
};

class ModelessMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"PtModelessMenuOwner";
    RegisterClassExW(&wc);
    owner = CreateWindowExW(0, u"PtModelessMenuOwner", u"", WS_POPUP | WS_VISIBLE, 100, 100, 400,
                            300, nullptr, nullptr, nullptr, nullptr);
    provider.rows = {{11, 120, true}, {12, 180, false}, {13, 90, true}};
  }
  void TearDown() override {
    menu.CloseMenu();
    DestroyWindow(owner);
    pt::testing::ResetDesktop();
  }
  RECT MenuRect() const {
    RECT rc = {};
    GetWindowRect(menu.GetHWND(), &rc);
    return rc;
  }
  HWND owner = nullptr;
  MmProvider provider;
  CModelessMenu menu;
};

TEST_F(ModelessMenuTest, BuildsOncePerInitAndFitsItsItems) {
  EXPECT_FALSE(menu.ShowMenu({10, 10}));
  menu.Init(owner, &provider, &provider);
  ASSERT_TRUE(menu.ShowMenu({200, 150}));
  EXPECT_TRUE(menu.IsMenuShown());
  const RECT rc = MenuRect();
  EXPECT_EQ(rc.left, 200);
  EXPECT_EQ(rc.top, 150);
  EXPECT_EQ(rc.right - rc.left, 180 + 4 + 4);
  EXPECT_EQ(rc.bottom - rc.top, 3 * 30 + 6 + 6);
  ASSERT_EQ(menu.GetItemCount(), 3);
  EXPECT_EQ(menu.FindItem(13), menu.GetItemAt(2));
  EXPECT_EQ(menu.FindItem(99), nullptr);

  // Shown again without a new Init: the same window and items.
  ASSERT_TRUE(menu.ShowMenu({50, 60}));
  EXPECT_EQ(provider.calls, (std::vector<std::string>{"style", "build"}));
  EXPECT_EQ(MenuRect().left, 50);

  menu.CloseMenu();
  EXPECT_FALSE(menu.IsMenuShown());
  EXPECT_FALSE(menu.ShowMenu({50, 60}));
  menu.Init(owner, &provider, &provider);
  provider.rows.pop_back();
  ASSERT_TRUE(menu.ShowMenu({50, 60}));
  EXPECT_EQ(provider.calls, (std::vector<std::string>{"style", "build", "style", "build"}));
  EXPECT_EQ(menu.GetItemCount(), 2);
  EXPECT_EQ(MenuRect().bottom - MenuRect().top, 2 * 30 + 12);
}

TEST_F(ModelessMenuTest, AClickTellsTheObserverAndHidesTheMenu) {
  menu.Init(owner, &provider, &provider);
  ASSERT_TRUE(menu.ShowMenu({200, 150}));
  // Rows start below the root's top inset of 6, 30 high each: the disabled second row first.
  pt::testing::Click(menu.GetHWND(), 20, 6 + 30 + 15);
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(provider.clicks.empty());
  EXPECT_TRUE(menu.IsMenuShown());
  pt::testing::Click(menu.GetHWND(), 20, 6 + 2 * 30 + 15);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(provider.clicks, (std::vector<UINT>{13}));
  EXPECT_FALSE(menu.IsMenuShown());
  // The hidden menu shows again with the same items.
  ASSERT_TRUE(menu.ShowMenu({200, 150}));
  EXPECT_EQ(menu.GetItemCount(), 3);
}

TEST_F(ModelessMenuTest, KeysWalkTheEnabledItemsWithWrapAround) {
  provider.rows = {{11, 100, true}, {12, 100, false}, {13, 100, true}, {14, 100, true}};
  menu.Init(owner, &provider, &provider);
  ASSERT_TRUE(menu.ShowMenu({0, 0}));
  struct Step {
    UINT key;
    UINT hot;
  };
  const Step steps[] = {{VK_DOWN, 11}, {VK_DOWN, 13}, {VK_DOWN, 14}, {VK_DOWN, 11},
                        {VK_UP, 14},   {VK_UP, 13},   {VK_UP, 11}};
  for (const Step& step : steps) {
    pt::testing::PressKey(menu.GetHWND(), step.key);
    pt::testing::PumpUntilIdle();
    ASSERT_NE(menu.GetHotItem(), nullptr);
    EXPECT_EQ(menu.GetHotItem()->GetID(), step.hot);
    EXPECT_TRUE(menu.GetHotItem()->IsHovered());
  }
  EXPECT_FALSE(menu.FindItem(13)->IsHovered());
  pt::testing::PressKey(menu.GetHWND(), VK_RETURN);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(provider.clicks, (std::vector<UINT>{11}));

  ASSERT_TRUE(menu.ShowMenu({0, 0}));
  pt::testing::PressKey(menu.GetHWND(), VK_ESCAPE);
  pt::testing::PumpUntilIdle();
  EXPECT_FALSE(menu.IsMenuShown());
  EXPECT_EQ(provider.clicks.size(), 1u);
}

TEST_F(ModelessMenuTest, AnObserverMayCloseTheMenuFromTheClick) {
  provider.closeOnClick = true;
  menu.Init(owner, &provider, &provider);
  ASSERT_TRUE(menu.ShowMenu({0, 0}));
  HWND window = menu.GetHWND();
  pt::testing::Click(window, 20, 6 + 15);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(provider.clicks, (std::vector<UINT>{11}));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(menu.GetItemCount(), 0);
  EXPECT_FALSE(menu.IsInitialised());
}

}  // namespace
