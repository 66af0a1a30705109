// The who-reacted tooltip and the full reaction list window, shown through the window
// container after the sign-in over a window of the test's own: the names and the show-more
// button, reused labels and rows, the tooltip's width, its half-second hide timer and the
// owner's messages that hide it; the tabs' counts, the selection when a tab goes, and the
// header that pages whole tabs and draws only the tabs wholly inside it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "EmojiReactionTabbarTestApi.h"
#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/reactions/EmojiReactionItem.h"
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"
#include "support/emoji/EmojiReactionBuddyListTooltipWndTestApi.h"
#include "support/emoji/EmojiReactionFullBuddyListWndTestApi.h"
#include "support/emoji/EmojiReactionFullBuddyItemTestApi.h"

namespace emoji_reaction_list_test {

// The tabs test looks up "root" by name to put a chip row into this layout, so the name here and
// the one given to Find must stay the same.
constexpr char16_t kOwnerLayout[] =
    u"<Window size=\"400,300\"><VerticalLayout name=\"root\"/></Window>";

// Signs in, opens an owner window and builds a reaction manager for each test. The tests then ask
// the window container singleton to show a window and fetch the same window back from it to
// inspect. The windows get the owner's paint manager and the reaction manager as plain pointers,
// so both must live until the container has destroyed its windows.
class EmojiReactionListTest : public pt::test::ModuleFixture {
 protected:
  // Fifteen reactors with names, one of them far too long for the tooltip.
  bool EditDataSet(Json::Value& root) override {
    // The number in the JID and in the name is the same, which lets a test tell who is shown:
    // Reactors(3, 5) gives reactor5 to reactor7, shown as "Reactor 5" to "Reactor 7".
    for (int i = 0; i < 15; ++i) {
      Json::Value buddy;
      buddy["jid"] = "reactor" + std::to_string(i) + "@sim.local";
      buddy["name"] = i == 14 ? std::string(200, 'W') : "Reactor " + std::to_string(i);
      buddy["email"] = buddy["jid"];
      root["buddies"].append(buddy);
    }
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so without this check the
    // sign-in would run on a fixture that is half set up.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    owner = pt::test::CLayoutTestWindow::Open(kOwnerLayout, {100, 100, 500, 400});
    ASSERT_NE(owner, nullptr);
    manager = std::make_unique<CEmojiReactionManager>(nullptr);
  }
  void TearDown() override {
    // The order matters: the container's windows go first, while the owner and the manager they
    // were given still exist, then the owner, then the manager, and the base fixture last.
    CYLWndContainer::GetInstance()->DestroyAllExcept();
    // The owner is still null when SetUp stopped early, and IsWindow keeps a handle that is
    // already gone from being destroyed twice.
    if (owner && IsWindow(owner->GetHWND())) DestroyWindow(owner->GetHWND());
    manager.reset();
    ModuleFixture::TearDown();
  }
  // Gives n JIDs counting up from first, so Reactors(2) is reactor0 and reactor1. EditDataSet adds
  // contacts only up to reactor14; larger numbers are JIDs for which it adds no name.
  static std::vector<Vrel::CStringW> Reactors(int n, int first = 0) {
    std::vector<Vrel::CStringW> jids;
    for (int i = first; i < first + n; ++i)
      jids.emplace_back(pt::Utf8ToUtf16("reactor" + std::to_string(i) + "@sim.local"));
    return jids;
  }
  // Goes through the container as the program does, and returns what the container holds
  // afterwards. That can be null, so a test checks it before use. A second call fills the same
  // window again.
  CEmojiReactionBuddyListTooltipWnd* ShowTooltip(const std::vector<Vrel::CStringW>& jids) {
    CYLWndContainer::GetInstance()->ShowEmojiReactionBuddyListTooltip(
        &owner->pm, RECT{200, 200, 240, 225}, jids, manager.get(), u"\U0001F389");
    Pump();
    return CYLWndContainer::GetInstance()->GetEmojiReactionBuddyListTooltip();
  }
  // The names the tooltip shows, in order.
  static std::vector<std::string> ShownNames(CEmojiReactionBuddyListTooltipWnd* tip) {
    std::vector<std::string> names;
    DuiLib::CContainerUI* list = CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip);
    for (int i = 0, n = list->GetCount(); i < n; ++i) {
      // The show-more button sits in the same list as the names. It is not a
      // CEmojiReactionBuddyListItem, so the cast leaves it out, and the visibility test leaves out
      // labels kept from a longer fill.
      auto* label = dynamic_cast<CEmojiReactionBuddyListItem*>(list->GetItemAt(i));
      if (label && label->IsVisible()) names.push_back(pt::Utf16ToUtf8(label->GetText().View()));
    }
    return names;
  }

  // Null until SetUp has opened the window, which TearDown relies on.
  pt::test::CLayoutTestWindow* owner = nullptr;
  // Lent to the windows as a bare pointer. A test may reset it early to see what a shown window
  // does when its manager goes.
  std::unique_ptr<CEmojiReactionManager> manager;
};

// The rows stand on both sides of the limit of twelve: 12 reactors need no button, 13 leave 13 -
// 12 = 1 behind it and 15 leave 3. They all run in one sign-in, so each later row also refills a
// tooltip already in use.
TEST_F(EmojiReactionListTest, TheTooltipShowsTwelveNamesAndTheRestBehindShowMore) {
  struct Row {
    int reactors;
    size_t names;
    bool showMore;
    std::string moreText;
  } rows[] = {
      {1, 1, false, ""},
      {12, 12, false, ""},
      {13, 12, true, "Show 1 more replies"},
      {15, 12, true, "Show 3 more replies"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reactors);
    CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(Reactors(row.reactors));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsShown());
    const std::vector<std::string> names = ShownNames(tip);
    // This has to stop the test on a mismatch, because front() on an empty vector is undefined.
    ASSERT_EQ(names.size(), row.names);
    EXPECT_EQ(names.front(), "Reactor 0");
    EXPECT_EQ(CEmojiReactionBuddyListTooltipWndTestApi::GetShowMoreButton(*tip)->IsVisible(),
              row.showMore);
    if (row.showMore) {
      EXPECT_EQ(
          pt::Utf16ToUtf8(
              CEmojiReactionBuddyListTooltipWndTestApi::GetShowMoreButton(*tip)->GetText().View()),
          row.moreText);
      // The button stays under the names.
      EXPECT_EQ(CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetItemIndex(
                    CEmojiReactionBuddyListTooltipWndTestApi::GetShowMoreButton(*tip)),
                CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetCount() - 1);
    }
    // The tooltip keeps the manager it was given for as long as it is shown; hiding clears it, as
    // the timer test checks.
    EXPECT_EQ(tip->GetManager(), manager.get());
  }
}

TEST_F(EmojiReactionListTest, TenThousandReactorsWithRepeatedJidsCountEachPersonOnce) {
  // Every JID reacts twice, the second time later; an entry of another emoji is not read.
  ns_kavo_messager::EmojiReactorMap reactors;
  auto& entries = reactors[u"\U0001F389"];
  // With i % 5000, reactor7 enters at i = 7 and again at i = 5007. The number stored beside the
  // JID falls by one with each entry, from 1700000010000 down.
  for (int i = 0; i < 10000; ++i)
    entries.emplace_back(pt::Utf8ToUtf16("reactor" + std::to_string(i % 5000) + "@sim.local"),
                         1700000000000LL + 10000 - i);
  reactors[u"\U0001F44D"].emplace_back(u"reactor14@sim.local", 1);
  std::vector<Vrel::CStringW> jids;
  CEmojiReactionManager::CollectReactionBuddies(reactors, u"\U0001F389", jids);
  // Half of the 10000 entries are repeats. The tooltip gets the list already reduced, so its
  // button has to read 5000 - 12 = 4988.
  ASSERT_EQ(jids.size(), 5000u);
  CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(jids);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(ShownNames(tip).size(), 12u);
  EXPECT_EQ(
      pt::Utf16ToUtf8(
          CEmojiReactionBuddyListTooltipWndTestApi::GetShowMoreButton(*tip)->GetText().View()),
      "Show 4988 more replies");
}

// Compares the list's children by address before and after a smaller fill. The pointers are only
// compared, never followed, so the check would hold even if a control had been deleted and
// replaced.
TEST_F(EmojiReactionListTest, AShorterRefillReusesTheLabelsAndHidesTheRest) {
  CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(Reactors(12));
  ASSERT_NE(tip, nullptr);
  std::vector<DuiLib::CControlUI*> labels;
  for (int i = 0; i < CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetCount(); ++i)
    labels.push_back(CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetItemAt(i));
  // The return value is not needed, since the container fills the window tip already points to.
  // Three of the twelve labels get new names and the other nine are hidden.
  ShowTooltip(Reactors(3, 5));
  EXPECT_EQ(ShownNames(tip), (std::vector<std::string>{"Reactor 5", "Reactor 6", "Reactor 7"}));
  std::vector<DuiLib::CControlUI*> after;
  for (int i = 0; i < CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetCount(); ++i)
    after.push_back(CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetItemAt(i));
  // Equal vectors mean the same controls in the same order: none was created, deleted or moved,
  // and that includes the show-more button.
  EXPECT_EQ(after, labels);
}

TEST_F(EmojiReactionListTest, TheTooltipIsBetween25And300PixelsWide) {
  // Starting at 14 with a count of one picks only the contact whose name is 200 letters long, so
  // the width is bound by the upper limit.
  CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(Reactors(1, 14));
  ASSERT_NE(tip, nullptr);
  // The scale is a percentage and the division drops the fraction: at 150 the limits are 450 and
  // 37 pixels.
  const int scale = tip->GetPaintManager()->GetScale();
  EXPECT_EQ(tip->GetContentSize().cx, 300 * scale / 100);
  // A name the size of the tooltip's width is cut with an ellipsis, not wrapped.
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(
      CEmojiReactionBuddyListTooltipWndTestApi::GetList(*tip)->GetItemAt(0));
  ASSERT_NE(label, nullptr);
  // The label keeps the full name. Only the drawing is cut, so the text can't be used to tell
  // whether it fitted.
  EXPECT_EQ(label->GetText().GetLength(), 200);
  // A reactor without a name gives an empty label: the tooltip keeps its least width.
  tip = ShowTooltip({Vrel::CStringW(u"nobody@sim.local")});
  EXPECT_EQ(tip->GetContentSize().cx, 25 * scale / 100);
}

// Leaves out one needed thing per call: first the reactors, then the manager, then the owner's
// paint manager. The container is free to create no window or to leave a hidden one, so the checks
// accept both, and the pointer is fetched again after each call because a call may have created
// the window.
TEST_F(EmojiReactionListTest, NothingShowsWithoutReactorsOrManager) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowEmojiReactionBuddyListTooltip(&owner->pm, RECT{0, 0, 10, 10}, {}, manager.get(),
                                               u"x");
  CEmojiReactionBuddyListTooltipWnd* tip = container->GetEmojiReactionBuddyListTooltip();
  EXPECT_TRUE(!tip || !tip->IsShown());
  container->ShowEmojiReactionBuddyListTooltip(&owner->pm, RECT{0, 0, 10, 10}, Reactors(2), nullptr,
                                               u"x");
  tip = container->GetEmojiReactionBuddyListTooltip();
  EXPECT_TRUE(!tip || !tip->IsShown());
  container->ShowEmojiReactionBuddyListTooltip(nullptr, RECT{0, 0, 10, 10}, Reactors(2),
                                               manager.get(), u"x");
  tip = container->GetEmojiReactionBuddyListTooltip();
  EXPECT_TRUE(!tip || !tip->IsShown());
}

TEST_F(EmojiReactionListTest, TheTooltipHidesHalfASecondAfterThePointerLeaves) {
  CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(Reactors(2));
  ASSERT_NE(tip, nullptr);
  // Started by hand, so that the test does not depend on where the real pointer is.
  tip->StartHideTimer();
  // One millisecond short of the half second, to show that the tooltip doesn't go early.
  Advance(499);
  EXPECT_TRUE(tip->IsShown());
  // Back inside before the half second: the timer stops.
  SendMessageW(tip->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  Pump();
  // Longer than the full delay, so a timer that had only been restarted by the move, rather than
  // stopped, would have hidden the tooltip by now.
  Advance(600);
  EXPECT_TRUE(tip->IsShown());
  // Leaving the window starts it again.
  SendMessageW(tip->GetHWND(), WM_MOUSELEAVE, 0, 0);
  Advance(500);
  EXPECT_FALSE(tip->IsShown());
  // Hiding also drops the manager and the emoji, so a hidden tooltip holds no pointer to a manager
  // that may be destroyed later.
  EXPECT_EQ(tip->GetManager(), nullptr);
  EXPECT_TRUE(tip->GetEmoji().IsEmpty());
}

TEST_F(EmojiReactionListTest, TheOwnersUseHidesTheTooltipAndStillReachesTheOwner) {
  // Each message hides the tooltip, so every round has to show it again first.
  for (UINT message : {WM_LBUTTONUP, WM_RBUTTONUP, WM_KEYDOWN, WM_MOUSEWHEEL, WM_MOVE}) {
    SCOPED_TRACE(message);
    CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(Reactors(2));
    ASSERT_TRUE(tip->IsShown());
    // Set to true beforehand, so that false afterwards proves the handler wrote it. False together
    // with a result of 0 is what lets the message go on to the owner.
    bool handled = true;
    EXPECT_EQ(tip->MessageHandler(message, 0, 0, handled), 0);
    EXPECT_FALSE(handled);
    EXPECT_FALSE(tip->IsShown());
  }
  // A mouse move in the owner leaves it up.
  CEmojiReactionBuddyListTooltipWnd* tip = ShowTooltip(Reactors(2));
  // Sent to the real owner window rather than to the handler, so the tooltip sees it only by way
  // of the owner.
  SendMessageW(owner->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  Pump();
  EXPECT_TRUE(tip->IsShown());
  // A key in the tooltip itself is swallowed there.
  EXPECT_EQ(SendMessageW(tip->GetHWND(), WM_KEYDOWN, VK_DOWN, 0), 0);
  EXPECT_TRUE(tip->IsShown());
}

// ---- the full reaction list ----

class EmojiReactionFullListTest : public EmojiReactionListTest {
 protected:
  // No chip has been given to the manager when a test calls this, so the window opens without
  // tabs. That is why the tests can add their own from index 0 and compare the whole set.
  CEmojiReactionFullBuddyListWnd* ShowList() {
    CYLWndContainer::GetInstance()->ShowEmojiReactionFullBuddyListWnd(&owner->pm, manager.get(),
                                                                      u"\U0001F44D");
    Pump();
    return CYLWndContainerTestApi::GetEmojiReactionFullBuddyListWnd(
        *CYLWndContainer::GetInstance());
  }
  // Writes each tab as emoji, count text and a star when selected, such as "b 999+ *", so that
  // order, counts and selection are checked in one comparison. The cast is static and holds only
  // while the bar has nothing but CEmojiReactionTabItem tabs.
  static std::vector<std::string> TabTexts(CEmojiReactionFullBuddyListWnd* list) {
    std::vector<std::string> texts;
    auto* bar = CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list);
    for (int i = 0; i < bar->GetTabCount(); ++i) {
      auto* tab = static_cast<CEmojiReactionTabItem*>(bar->GetTabAt(i));
      texts.push_back(pt::Utf16ToUtf8(tab->GetEmoji().View()) + " " +
                      pt::Utf16ToUtf8(tab->GetText().View()) + (tab->IsSelected() ? " *" : ""));
    }
    return texts;
  }
};

TEST_F(EmojiReactionFullListTest, TheTabsFollowTheRowsChipsAndTheRequestedOneIsSelected) {
  // The row of the manager with two chips, in the order of their first reactions.
  auto* row = new CMessageEmojiReactionLayoutUI;
  // The test never deletes the row or its chips; they are left to the containers they are added
  // to.
  static_cast<DuiLib::CContainerUI*>(owner->Find(u"root"))->Add(row);
  manager->SetReactionLayout(row);
  for (auto [emoji, count] : {std::pair{u"\U0001F44D", 14LL}, std::pair{u"\U0001F389", 2LL}}) {
    auto* chip = new CEmojiReactionItem;
    // The chip count serves as the insert position: 0 for the first chip and 1 for the second, so
    // each goes to the end and the tabs can be expected in the same order.
    row->AddAt(chip, manager->GetChipCount());
    chip->SetEmoji(emoji);
    chip->SetCount(count);
  }
  struct Case {
    const char16_t* requested;
    std::vector<std::string> tabs;
  } cases[] = {
      {u"\U0001F389", {"\U0001F44D 14", "\U0001F389 2 *"}},
      // No chip for the requested emoji any more: no tab is selected, the header at its start.
      {u"\U0001F600", {"\U0001F44D 14", "\U0001F389 2"}},
  };
  // The second round shows the list again with another request. Finding exactly two tabs there
  // shows that the old tabs were replaced and not added to.
  for (const Case& c : cases) {
    CYLWndContainer::GetInstance()->ShowEmojiReactionFullBuddyListWnd(&owner->pm, manager.get(),
                                                                      c.requested);
    Pump();
    CEmojiReactionFullBuddyListWnd* list =
        CYLWndContainerTestApi::GetEmojiReactionFullBuddyListWnd(*CYLWndContainer::GetInstance());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TabTexts(list), c.tabs);
    EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(
                  *CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)),
              0);
    // The link goes both ways: the list knows its manager, and the manager keeps the list so that
    // it can hide it when it goes.
    EXPECT_EQ(manager->GetFullListWindow(), list);
  }
  // A row that goes hides the list it showed.
  CEmojiReactionFullBuddyListWnd* list =
      CYLWndContainerTestApi::GetEmojiReactionFullBuddyListWnd(*CYLWndContainer::GetInstance());
  // Destroys the manager while the list is still up. The reset in TearDown then finds an empty
  // pointer and does nothing.
  manager.reset();
  EXPECT_FALSE(list->IsShown());
  EXPECT_EQ(list->GetManager(), nullptr);
}

// The cases sit at the edges: zero and below give no text, 999 is the last count written out, 1000
// the first shortened one, and 2147483647 is the largest int.
TEST_F(EmojiReactionFullListTest, TheTabReadsItsCountUpTo999) {
  struct Row {
    int count;
    const char16_t* text;
  } rows[] = {{-3, u""},     {0, u""},        {1, u"1"},
              {999, u"999"}, {1000, u"999+"}, {2147483647, u"999+"}};
  for (const Row& row : rows)
    EXPECT_EQ(CEmojiReactionTabItem::CountText(row.count).View(), std::u16string_view(row.text))
        << row.count;
}

TEST_F(EmojiReactionFullListTest, RemovingTheSelectedTabSelectsTheNextAndTheLastHidesTheWindow) {
  CEmojiReactionFullBuddyListWnd* list = ShowList();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->IsShown());
  // The last argument is the tab's place and the middle one its count. The 1000 on "b" lets the
  // tab's text show the "999+" form too.
  list->AddTab(u"a", 3, 0);
  list->AddTab(u"b", 1000, 1);
  list->AddTab(u"c", 2, 2);
  // The tabs are one group: selecting one unselects the other.
  CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)->SelectItem(0);
  CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)->SelectItem(1);
  EXPECT_EQ(TabTexts(list), (std::vector<std::string>{"a 3", "b 999+ *", "c 2"}));
  // The capital letter still finds the tab "c", so the lookup ignores case. The tab keeps its own
  // spelling and takes only the new count.
  list->UpdateTab(u"C", 7);
  // "b" stood at index 1; "c" moves into that index and takes over the selection.
  list->RemoveTab(u"b");
  EXPECT_EQ(TabTexts(list), (std::vector<std::string>{"a 3", "c 7 *"}));
  // The last tab selected goes: the one before it takes its place.
  list->RemoveTab(u"c");
  EXPECT_EQ(TabTexts(list), (std::vector<std::string>{"a 3 *"}));
  // An emoji without a tab changes nothing, so a late removal can't close the window.
  list->RemoveTab(u"unknown");
  EXPECT_TRUE(list->IsShown());
  // With this the bar has no tab left. The window hides itself and lets go of the manager.
  list->RemoveTab(u"a");
  EXPECT_FALSE(list->IsShown());
  EXPECT_EQ(list->GetManager(), nullptr);
}

TEST_F(EmojiReactionFullListTest, AReactorListGoesOnlyToTheSelectedTabAndReusesItsRows) {
  CEmojiReactionFullBuddyListWnd* list = ShowList();
  ASSERT_NE(list, nullptr);
  list->AddTab(u"a", 3, 0);
  list->AddTab(u"b", 2, 1);
  CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)->SelectItem(0, false);
  // The reactors of "b" arrive while "a" is selected, so they are ignored and no row is made. This
  // keeps a late answer from filling the wrong tab.
  list->SetBuddies(u"b", Reactors(2));
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetShownRowCount(*list), 0);
  // The match with the selected tab ignores case as well: "A" fills the tab "a".
  list->SetBuddies(u"A", Reactors(3));
  ASSERT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetShownRowCount(*list), 3);
  auto* first = dynamic_cast<CEmojiReactionFullBuddyItem*>(
      CEmojiReactionFullBuddyListWndTestApi::GetList(*list)->GetItemAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(
      pt::Utf16ToUtf8(CEmojiReactionFullBuddyItemTestApi::GetNameLabel(*first)->GetText().View()),
      "Reactor 0");
  // One reactor after three: the first row is the same object with a new name, and the other two
  // stay in the list but hidden, so the list still counts three.
  list->SetBuddies(u"a", Reactors(1, 4));
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetShownRowCount(*list), 1);
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetList(*list)->GetCount(), 3);
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetList(*list)->GetItemAt(0), first);
  EXPECT_EQ(
      pt::Utf16ToUtf8(CEmojiReactionFullBuddyItemTestApi::GetNameLabel(*first)->GetText().View()),
      "Reactor 4");
}

// The window has no limit like the tooltip's twelve: each JID gets a row, also when no contact was
// added for it. Going from 10000 to 9000 hides a thousand rows and deletes none.
TEST_F(EmojiReactionFullListTest, ThousandsOfReactorsFillAsManyRowsAndARefillKeepsThem) {
  CEmojiReactionFullBuddyListWnd* list = ShowList();
  ASSERT_NE(list, nullptr);
  list->AddTab(u"a", 10000, 0);
  CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)->SelectItem(0, false);
  list->SetBuddies(u"a", Reactors(10000));
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetShownRowCount(*list), 10000);
  list->SetBuddies(u"a", Reactors(9000));
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetShownRowCount(*list), 9000);
  EXPECT_EQ(CEmojiReactionFullBuddyListWndTestApi::GetList(*list)->GetCount(), 10000);
}

TEST_F(EmojiReactionFullListTest, TheHeaderPagesWholeTabsAndScrollsBackWhenAllFit) {
  CEmojiReactionFullBuddyListWnd* list = ShowList();
  ASSERT_NE(list, nullptr);
  // The tabs are named "0" to "9" after their index, with counts of 1 to 10.
  for (int i = 0; i < 10; ++i)
    list->AddTab(Vrel::CStringW(pt::Utf8ToUtf16(std::to_string(i))), i + 1, i);
  auto* bar = CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list);
  // Tabs of 50 and 4 between them in a bar of 160: three whole tabs fit.
  const int scale = list->GetPaintManager()->GetScale();
  // The bar works in scaled pixels, so the sizes are scaled as well; fixed ones would fit another
  // number of tabs at another scale.
  auto px = [scale](int v) { return v * scale / 100; };
  bar->SetPos(RECT{0, 0, px(160), px(26)});
  // Three tabs take 3 * 50 + 2 * 4 = 158 of the 160. The last page therefore starts at 10 - 3 = 7,
  // and no scrolling goes beyond that.
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetLargestFirstIndex(*bar), 7);
  // Both arrows are found by their names in the window's layout; renaming one there breaks this
  // test.
  auto* left =
      static_cast<DuiLib::CButtonUI*>(list->GetPaintManager()->FindControl(u"btn_scroll_left"));
  auto* right =
      static_cast<DuiLib::CButtonUI*>(list->GetPaintManager()->FindControl(u"btn_scroll_right"));
  // Both arrows show as soon as the tabs don't all fit. At an end the arrow without a way to go is
  // disabled, not hidden.
  EXPECT_TRUE(left->IsVisible());
  EXPECT_TRUE(right->IsVisible());
  EXPECT_FALSE(left->IsEnabled());
  EXPECT_TRUE(right->IsEnabled());
  // The fourth tab is cut by the edge: it is not drawn.
  EXPECT_TRUE(bar->IsTabDrawn(bar->GetTabAt(2)));
  EXPECT_FALSE(bar->IsTabDrawn(bar->GetTabAt(3)));
  bar->PageRightTab();
  // A page is the number of whole tabs that fit, here three. Paging also moves the selection to
  // the new first tab, which then starts at the bar's left edge.
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 3);
  EXPECT_EQ(bar->GetSelectedIndex(), 3);
  EXPECT_EQ(bar->GetTabAt(3)->GetPos().left, 0);
  EXPECT_FALSE(bar->IsTabDrawn(bar->GetTabAt(2)));
  // From 3 the first page goes to 6; the second would reach 9 but is held at 7.
  bar->PageRightTab();
  bar->PageRightTab();
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 7);
  EXPECT_FALSE(right->IsEnabled());
  // A page back from 7 is 7 - 3 = 4, and the single step after it gives 3.
  bar->PageLeftTab();
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 4);
  bar->LineLeftTab();
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 3);
  bar->HomeTab();
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 0);
  // The end is the last full page at 7, not the last tab at 9.
  bar->EndTab();
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 7);
  // Wide enough for all ten: no arrows, back at the first tab.
  bar->SetPos(RECT{0, 0, px(600), px(26)});
  // Ten tabs take 10 * 50 + 9 * 4 = 536 of the 600. The largest first index drops to 0 and pulls
  // the current one, which was 7, down with it.
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetFirstVisibleIndex(*bar), 0);
  EXPECT_EQ(EmojiReactionTabbarTestApi::GetLargestFirstIndex(*bar), 0);
  EXPECT_FALSE(left->IsVisible());
  EXPECT_FALSE(right->IsVisible());
  EXPECT_TRUE(bar->IsTabDrawn(bar->GetTabAt(9)));
}

TEST_F(EmojiReactionFullListTest, AChangedContactRefreshesItsRow) {
  CEmojiReactionFullBuddyListWnd* list = ShowList();
  ASSERT_NE(list, nullptr);
  list->AddTab(u"a", 2, 0);
  CEmojiReactionFullBuddyListWndTestApi::GetTabBar(*list)->SelectItem(0, false);
  list->SetBuddies(u"a", Reactors(2));
  auto* row = dynamic_cast<CEmojiReactionFullBuddyItem*>(
      CEmojiReactionFullBuddyListWndTestApi::GetList(*list)->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  // A wrong name is put in by hand, since a refresh would otherwise write the same text again and
  // leave nothing to see.
  CEmojiReactionFullBuddyItemTestApi::GetNameLabel(*row)->SetText(u"stale");
  // A change of the contact in row 0 must leave row 1 alone, so the wrong name has to survive it.
  // Only the notification with the row's own JID restores the name.
  SendHub<kNotifyListHeaderRedraw>(u"reactor0@sim.local", 0);
  EXPECT_EQ(
      pt::Utf16ToUtf8(CEmojiReactionFullBuddyItemTestApi::GetNameLabel(*row)->GetText().View()),
      "stale");
  SendHub<kNotifyListHeaderRedraw>(u"reactor1@sim.local", 0);
  EXPECT_EQ(
      pt::Utf16ToUtf8(CEmojiReactionFullBuddyItemTestApi::GetNameLabel(*row)->GetText().View()),
      "Reactor 1");
}

}  // namespace emoji_reaction_list_test
