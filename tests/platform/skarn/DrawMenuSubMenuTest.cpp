// The draw menu's sub-menus and highlighted item: what a showing records of the sub-menus,
// who hears a highlight and a pick in a sub-menu, and how the menus close together.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skarn/DrawMenu.h"
#include "support/platform/DesktopFixture.h"
#include "testing/DrawMenus.h"

namespace {

using Skarn::CSafeDrawMenu;

// One log for every menu, each line tagged with the menu's name.
class DsmTaggedSink : public Skarn::IDrawMenuSink {
 public:
  // The log is held by reference and shared, so the lines of several menus keep the order in which
  // they happened. It must outlive the sink.
  DsmTaggedSink(std::string tag, std::vector<std::string>& log)
      : m_tag(std::move(tag)), m_log(log) {}
  void OnMenuCommand(int id) override { m_log.push_back(m_tag + " command " + std::to_string(id)); }
  void OnMenuItemSelected(int id) override {
    m_log.push_back(m_tag + " selected " + std::to_string(id));
  }
  void OnBeginPopUpMenu() override { m_log.push_back(m_tag + " begin"); }
  void OnEndPopUpMenu() override { m_log.push_back(m_tag + " end"); }

 private:
  std::string m_tag;
  std::vector<std::string>& m_log;
};

// Two menus, the second opening from item 48 of the first. Items 5001, 59 and 83 are there because
// they cannot be picked: a separator, an item for display only and a disabled one.
class DrawSubMenu : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    pt::testing::ResetDrawMenus();
    owner = pt::testing::PlainPopup(RECT{0, 0, 400, 300});
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(main.InitDrawMenu(owner, &mainSink, {}, {}, {}, {}, {}, 9, 13, 9, 13, TRUE));
    ASSERT_TRUE(groups.InitDrawMenu(owner, &groupSink, {}, {}, {}, {}, {}, 9, 13, 9, 13, TRUE));
    main.AddMenuItem(41, u"Star", u"", 0, 0, FALSE, 32, 0);
    main.AddMenuItem(48, u"Add to a group", u"", 0, 0, FALSE, 32, 0);
    main.AddMenuItem(5001, u"", u"", 0, 0, TRUE, 9, 0);
    main.AddMenuItem(59, u"Header", u"", 0, 0, FALSE, 32, 0);
    main.SetMenuOnlyDisplay(59, TRUE);
    main.AddMenuItem(83, u"Close", u"", 0, 0, FALSE, 32, 0);
    main.SetMenuEnabled(83, FALSE);
    groups.AddMenuItem(8001, u"{b}g", u"", 0, 0, FALSE, 32, 8001, u"key-1");
    groups.AddMenuItem(8002, u"Friends", u"", 0, 0, FALSE, 32, 8002, u"key-2");
    ASSERT_TRUE(main.SetSubMenu(48, &groups, 0));
    // The link up to the parent is set as well as the one down from item 48.
    groups.SetParentMenu(&main);
  }
  void TearDown() override {
    // Hiding the main menu also closes a sub-menu that is open from it.
    main.HideMenu();
    DestroyWindow(owner);
    pt::testing::ResetDrawMenus();
    DesktopFixture::TearDown();
  }
  HWND owner = nullptr;
  // The order of these members matters: they are destroyed from the last to the first, so the
  // menus go before their sinks and the sinks before the log.
  std::vector<std::string> log;
  DsmTaggedSink mainSink{"main", log};
  DsmTaggedSink groupSink{"groups", log};
  CSafeDrawMenu main;
  CSafeDrawMenu groups;
};

// One showing of the main menu already records the sub-menu's items, although the sub-menu has not
// been opened.
TEST_F(DrawSubMenu, AShowingRecordsTheSubMenusWithTheirItems) {
  ASSERT_TRUE(main.ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  ASSERT_EQ(showings[0].subMenus.size(), 1u);
  EXPECT_EQ(showings[0].subMenus[0].parentItem, 48u);
  ASSERT_EQ(showings[0].subMenus[0].items.size(), 2u);
  EXPECT_EQ(showings[0].subMenus[0].items[0].strText, u"{b}g") << "plain text, as written";
  EXPECT_EQ(showings[0].subMenus[0].items[1].strData, u"key-2");
  EXPECT_EQ(main.GetSubMenu(48), &groups);
  EXPECT_EQ(groups.GetParentMenu(), &main);
  // Linking is refused for the menu itself and for an id that it does not have, and the link made
  // earlier is untouched.
  EXPECT_FALSE(main.SetSubMenu(48, &main)) << "a menu never opens from itself";
  EXPECT_FALSE(main.SetSubMenu(99, &groups));
}

// Opening highlights the parent's item before the sub-menu begins. On a pick both menus end, the
// parent first, and only then does the sub-menu's sink hear the command; the parent's sink gets
// none.
TEST_F(DrawSubMenu, APickInTheSubMenuReachesItsSinkAfterTheParentCloses) {
  ASSERT_TRUE(main.ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(48));
  EXPECT_TRUE(groups.IsMenuShown());
  EXPECT_EQ(pt::testing::ShownDrawMenu(), &main);
  EXPECT_EQ(pt::testing::ShownInnermostDrawMenu(), &groups);
  // An answer goes to the innermost menu, so 8002 is looked up among the groups.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(8002));
  EXPECT_FALSE(main.IsMenuShown());
  EXPECT_FALSE(groups.IsMenuShown());
  EXPECT_EQ(log, (std::vector<std::string>{"main begin", "main selected 48", "groups begin",
                                           "main end", "groups end", "groups command 8002"}));
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 2u) << "the sub-menu's own showing";
  // The parent's own showing counts as dismissed, since the pick was made in the other menu.
  EXPECT_EQ(showings[0].command, 0u);
  EXPECT_EQ(showings[0].highlighted, (std::vector<UINT>{48}));
  EXPECT_EQ(showings[1].command, 8002u);
  EXPECT_TRUE(showings[1].closed);
}

TEST_F(DrawSubMenu, OnlyPickableItemsAreHighlighted) {
  EXPECT_FALSE(main.HighlightMenuItem(41)) << "not shown";
  ASSERT_TRUE(main.ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  for (UINT id : {5001u, 59u, 83u, 99u}) {
    EXPECT_FALSE(pt::testing::HighlightShownDrawMenuItem(id)) << id;
  }
  EXPECT_TRUE(pt::testing::HighlightShownDrawMenuItem(41));
  // Highlighting the same item again succeeds but tells the sink nothing, so the log below holds
  // one line for 41.
  EXPECT_TRUE(pt::testing::HighlightShownDrawMenuItem(41)) << "already highlighted: told once";
  EXPECT_EQ(main.GetHighlightedMenuItemID(), 41u);
  EXPECT_TRUE(main.GetMenuItem(41)->bHovered);
  EXPECT_FALSE(pt::testing::OpenShownDrawSubMenu(41)) << "no sub-menu";
  EXPECT_EQ(log, (std::vector<std::string>{"main begin", "main selected 41"}));
}

// Three ways for the sub-menu to close without a pick: another item of the parent is highlighted,
// it is hidden itself, or everything is dismissed.
TEST_F(DrawSubMenu, MovingOffTheItemOrDismissingClosesTheSubMenuWithoutACommand) {
  ASSERT_TRUE(main.ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(48));
  ASSERT_TRUE(pt::testing::HighlightShownDrawMenuItem(8001));
  EXPECT_FALSE(pt::testing::HighlightShownDrawMenuItem(41)) << "the innermost menu has no 41";
  // The test helper reaches the innermost menu, so the parent has to be asked directly.
  ASSERT_TRUE(main.HighlightMenuItem(41));
  EXPECT_FALSE(groups.IsMenuShown());
  EXPECT_TRUE(main.IsMenuShown());
  EXPECT_FALSE(groups.GetMenuItem(8001)->bHovered) << "a closed menu highlights nothing";

  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(48));
  groups.HideMenu();
  EXPECT_TRUE(main.IsMenuShown()) << "hiding a sub-menu leaves its parent up";
  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(48));
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
  EXPECT_FALSE(main.IsMenuShown());
  EXPECT_FALSE(groups.IsMenuShown());
  for (const std::string& line : log) EXPECT_EQ(line.find("command"), std::string::npos) << line;
}

// An empty sub-menu stays closed when its item is opened, yet the item keeps the highlight, so a
// caller cannot take the highlight as proof of an open sub-menu.
TEST_F(DrawSubMenu, AnEmptySubMenuDoesNotOpen) {
  groups.RemoveAllMenus();
  ASSERT_TRUE(main.ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  EXPECT_FALSE(pt::testing::OpenShownDrawSubMenu(48));
  EXPECT_EQ(main.GetHighlightedMenuItemID(), 48u) << "the item itself is highlighted";
  EXPECT_FALSE(groups.IsMenuShown());
}

TEST_F(DrawSubMenu, DeletingEitherMenuWhileBothAreUpLeavesTheOtherSound) {
  auto* sub = new CSafeDrawMenu;
  sub->AddMenuItem(8001, u"Team", u"", 0, 0, FALSE, 32, 8001);
  // This takes the place of the fixture's sub-menu on item 48.
  ASSERT_TRUE(main.SetSubMenu(48, sub));
  ASSERT_TRUE(main.ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(48));
  // The last reference goes while the sub-menu is open; the parent must stay up and be the
  // innermost menu again.
  sub->Release();
  main.SetSubMenu(48, nullptr);
  EXPECT_EQ(main.GetOpenSubMenu(), nullptr);
  EXPECT_EQ(pt::testing::ShownInnermostDrawMenu(), &main);
  // The first menu is closed before the second half, which deletes the parent instead.
  main.HideMenu();

  auto* parent = new CSafeDrawMenu;
  parent->AddMenuItem(48, u"Add", u"", 0, 0, FALSE, 32, 0);
  parent->SetSubMenu(48, &groups);
  ASSERT_TRUE(parent->ShowMenu(owner, POINT{10, 10}, 0, TRUE));
  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(48));
  // The groups menu is a member of the fixture, so it outlives this parent and is merely closed
  // along with it.
  parent->Release();
  EXPECT_FALSE(groups.IsMenuShown()) << "goes with the menu it was open from";
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
}

// For an unknown id the getters give zero or an empty text and the setter returns FALSE, so a
// stored 0 looks the same as a missing item.
TEST_F(DrawSubMenu, MenuAndItemDataAreKept) {
  main.SetData(2);
  main.SetStringData(u"alex@sim.local");
  EXPECT_EQ(main.GetData(), 2u);
  EXPECT_EQ(main.GetStringData(), u"alex@sim.local");
  EXPECT_EQ(groups.GetMenuData(8002), 8002u);
  EXPECT_EQ(groups.GetMenuStringData(8001), u"key-1");
  EXPECT_TRUE(groups.SetMenuStringData(8001, u"other"));
  EXPECT_EQ(groups.GetMenuStringData(8001), u"other");
  EXPECT_EQ(groups.GetMenuData(8099), 0u);
  EXPECT_TRUE(groups.GetMenuStringData(8099).IsEmpty());
  EXPECT_FALSE(groups.SetMenuData(8099, 1));
}

}  // namespace
