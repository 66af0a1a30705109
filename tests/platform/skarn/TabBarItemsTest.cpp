// The button tab bar of a chat page's header: its button items are the bar's tabs, its check
// item (the star box) is not, its selected item may be any of its items, and the library's
// words for everyone agree with each other.

#include <vector>

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "skarn/Globals.h"
#include "skarn/HorizontalBtnTabBarUI.h"
#include "skarn/TabBarButtonItemUI.h"
#include "skarn/TabBarCheckboxItemUI.h"
#include "win32/Utf.h"

namespace {

// Makes the three classes from their layout names, as a chat page's builder callback does.
struct TabBarItemsBuilder : DuiLib::IDialogBuilderCallback {
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
    const std::u16string_view name = pt::WideView(pstrClass);
    if (name == u"HorizontalBtnTabBar") return new Skarn::CHorizontalBtnTabBarUI();
    if (name == u"TabBarButtonItem") return new Skarn::CTabBarButtonItemUI();
    if (name == u"TabBarCheckItem") return new Skarn::CTabBarCheckboxItemUI();
    return nullptr;
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
};

}  // namespace

TEST(TabBarItems, ButtonItemsAreTheBarsTabsAndTheCheckItemStandsApart) {
  DuiLib::CPaintManagerUI pm;
  TabBarItemsBuilder callback;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(
      u"<Window><HorizontalBtnTabBar name=\"bar\"><TabBarButtonItem name=\"members\"/>"
      u"<TabBarCheckItem name=\"star\"/><TabBarButtonItem name=\"info\"/>"
      u"</HorizontalBtnTabBar></Window>",
      nullptr, &callback, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  auto* bar = static_cast<Skarn::CHorizontalBtnTabBarUI*>(
      pm.FindControl(u"bar")->GetInterface(u"HorizontalBtnTabBar"));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetInterface(u"HorizontalTabBar"), nullptr);
  auto* members = static_cast<Skarn::CTabBarButtonItemUI*>(
      pm.FindControl(u"members")->GetInterface(u"TabBarButtonItem"));
  auto* info = static_cast<Skarn::CTabBarButtonItemUI*>(
      pm.FindControl(u"info")->GetInterface(u"TabBarButtonItem"));
  auto* star = static_cast<Skarn::CTabBarCheckboxItemUI*>(
      pm.FindControl(u"star")->GetInterface(u"TabBarCheckItem"));
  ASSERT_NE(members, nullptr);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(star, nullptr);
  EXPECT_NE(star->GetInterface(u"CheckBox"), nullptr);

  EXPECT_EQ(bar->GetTabCount(), 2);
  EXPECT_EQ(bar->GetTabIndex(info), 1);
  EXPECT_EQ(bar->GetTabIndex(star), -1);

  star->SetCheck(true, false);
  ASSERT_TRUE(bar->SelectItem(members, false));
  ASSERT_TRUE(bar->SelectItem(info, false));
  EXPECT_FALSE(members->IsSelected());
  EXPECT_TRUE(info->IsSelected());
  EXPECT_TRUE(star->GetCheck());  // selecting a tab leaves the star box as it was
  star->SetCheck(false, false);
  EXPECT_TRUE(info->IsSelected());
}

TEST(TabBarItems, TheMentionOfEveryoneIsTheAtSignAndTheWordForAll) {
  EXPECT_FALSE(Skarn::g_strAll.empty());
  EXPECT_EQ(u"@" + Skarn::g_strAll, Skarn::g_strAtAll);
}

namespace {

struct SelectChangedRecorder : DuiLib::INotifyUI {
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED) senders.push_back(msg.pSender);
  }
  std::vector<DuiLib::CControlUI*> senders;
};

}  // namespace

// The keyboard's item of the bar may be any of its items; selecting it again tells nothing,
// a control outside the bar is refused, and an item taken out of the bar is no longer it.
TEST(TabBarItems, TheBarsSelectedItemIsAnyOfItsItems) {
  DuiLib::CPaintManagerUI pm;
  TabBarItemsBuilder callback;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(
      u"<Window><VerticalLayout><HorizontalBtnTabBar name=\"bar\"><Button name=\"name\"/>"
      u"<TabBarCheckItem name=\"star\"/><TabBarButtonItem name=\"info\"/></HorizontalBtnTabBar>"
      u"<Button name=\"outside\"/></VerticalLayout></Window>",
      nullptr, &callback, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  SelectChangedRecorder recorder;
  pm.AddNotifier(&recorder);
  auto* bar = static_cast<Skarn::CHorizontalBtnTabBarUI*>(
      pm.FindControl(u"bar")->GetInterface(u"HorizontalBtnTabBar"));
  ASSERT_NE(bar, nullptr);
  DuiLib::CControlUI* name = pm.FindControl(u"name");
  DuiLib::CControlUI* star = pm.FindControl(u"star");
  EXPECT_EQ(bar->GetSelectedBarItem(), nullptr);

  struct Row {
    const char* name;
    DuiLib::CControlUI* item;
    bool taken;
    DuiLib::CControlUI* selected;
    size_t told;  // "selectchanged" so far
  };
  const Row rows[] = {
      {.name = "a plain button", .item = name, .taken = true, .selected = name, .told = 1},
      {.name = "the same again", .item = name, .taken = true, .selected = name, .told = 1},
      {.name = "the star box", .item = star, .taken = true, .selected = star, .told = 2},
      {.name = "a control outside the bar",
       .item = pm.FindControl(u"outside"),
       .taken = false,
       .selected = star,
       .told = 2},
      {.name = "none", .item = nullptr, .taken = false, .selected = star, .told = 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(bar->SelectBarItem(row.item), row.taken);
    EXPECT_EQ(bar->GetSelectedBarItem(), row.selected);
    ASSERT_EQ(recorder.senders.size(), row.told);
    EXPECT_EQ(recorder.senders.back(), row.selected);
  }
  EXPECT_TRUE(bar->SelectBarItem(name, false));
  EXPECT_EQ(recorder.senders.size(), 2u);
  bar->Remove(name);
  EXPECT_EQ(bar->GetSelectedBarItem(), nullptr);
  pm.RemoveNotifier(&recorder);
}
