// The right-click session menus on the simulated backend after a sign-in: which items each
// kind of menu holds for a table of buddies and states, the group, notification and number
// sub-menus, the gates that refuse a menu, the shown-menu refusal, separators at the end,
// the listener reset, the close-chat shortcut text and the modes set by highlighting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/services/ISessionService.h"
#include "mainframe/menus/SessionDrawMenu.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "mainframe/SessionMenuHelperTestApi.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ShortcutMgr.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Win32.h"

namespace {

using Ids = std::vector<UINT>;

// Opens the menus of the one CSessionMenuHelper for buddies in different states and compares the
// item ids, separators included, with the expected lists. EditDataSet writes those buddies and
// SetUp signs in. SessionMenu and BuddyMenu then close a menu still open, clear the recorded
// showings, ask for a new menu and read its ids back from the record. The helper is shared between
// tests, so a test that changes its parent window or shortcut text puts the value back, and
// TearDown closes its menus.
constexpr char16_t kSmhtPlain[] = u"m-plain@sim.local";
constexpr char16_t kSmhtBlocked[] = u"m-blocked@sim.local";
constexpr char16_t kSmhtFlagE[] = u"m-flag-e@sim.local";
constexpr char16_t kSmhtFlagA[] = u"m-flag-a@sim.local";
constexpr char16_t kSmhtRemovable[] = u"m-removable@sim.local";
constexpr char16_t kSmhtAlert[] = u"m-alert@sim.local";
constexpr char16_t kSmhtNoChat[] = u"m-nochat@sim.local";
constexpr char16_t kSmhtGone[] = u"m-gone@sim.local";
// A member of each custom group, which leaves no group to offer.
constexpr char16_t kSmhtFull[] = u"m-full@sim.local";
// Not added by EditDataSet; it is the signed-in user's own JID.
constexpr char16_t kSmhtOwn[] = u"ada.quill@sim.local";
constexpr char16_t kSmhtGroup[] = u"design-team@groups.sim.local";
// Two more than the group sub-menu lists, so that its limit of twenty shows.
constexpr int kSmhtCustomGroups = 22;

// Keeps the menu's order and its separators, so comparing two lists also checks where each item
// stands.
Ids SmhtIds(const std::vector<Skarn::CDrawMenuItem>& items) {
  Ids ids;
  for (const Skarn::CDrawMenuItem& item : items) ids.push_back(item.nID);
  return ids;
}

// Both ends are included: 8001 to 8020 gives twenty ids.
Ids SmhtRange(UINT first, UINT last) {
  Ids ids;
  for (UINT id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Extends its own copy of the first list and only reads the second, so one tail can serve several
// cases.
Ids SmhtJoin(Ids a, const Ids& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Takes the place of a menu's caller: it keeps the code and first value of each event in order and
// leaves the result pointer untouched.
class SmhtListener : public CPTUIEventHandlerBase {
 public:
  void OnUIEvent(int code, WPARAM value1, LPARAM, LRESULT*) override {
    heard.push_back({code, static_cast<int>(value1)});
  }
  std::vector<std::pair<int, int>> heard;
};

class SessionMenuHelperTest : public pt::test::ModuleFixture {
 protected:
  // Each added buddy differs from kSmhtPlain in the facts its edit sets, or for kSmhtFull in its
  // groups, so a difference in the menus points to its cause. The custom groups replace those of
  // the data set, which makes cg-1 the first one offered.
  bool EditDataSet(Json::Value& root) override {
    auto buddy = [&](const char16_t* jid16, auto&& edit) {
      // Copies each 16-bit unit into one byte, which is right for ASCII JIDs only.
      const std::string jid(jid16, jid16 + std::char_traits<char16_t>::length(jid16));
      Json::Value b;
      b["jid"] = jid;
      b["name"] = "Menu " + jid.substr(0, jid.find('@'));
      b["presence"] = 3;
      // Runs before the append, which stores a copy; a later change to b would not reach the data
      // set.
      edit(b);
      root["buddies"].append(b);
      // Each buddy also gets a session under the same JID.
      Json::Value s;
      s["id"] = jid;
      root["sessions"].append(s);
    };
    buddy(kSmhtPlain, [](Json::Value&) {});
    buddy(kSmhtBlocked, [](Json::Value& b) { b["blocked"] = true; });
    buddy(kSmhtFlagE, [](Json::Value& b) { b["flags"].append("E"); });
    buddy(kSmhtFlagA, [](Json::Value& b) { b["flags"].append("A"); });
    buddy(kSmhtRemovable, [](Json::Value& b) { b["removalOffered"] = true; });
    buddy(kSmhtAlert, [](Json::Value& b) { b["alertAllowed"] = true; });
    buddy(kSmhtNoChat, [](Json::Value& b) {
      b["chatAllowed"] = false;
      b["blocked"] = true;
    });
    buddy(kSmhtGone, [](Json::Value& b) { b["accountStatus"] = 1; });
    buddy(kSmhtFull, [](Json::Value&) {});
    root["customGroups"] = Json::Value(Json::arrayValue);
    // Counting starts at 1, so key cg-1 ends up behind the sub-menu's first item, 8001.
    for (int i = 1; i <= kSmhtCustomGroups; ++i) {
      Json::Value g;
      g["key"] = "cg-" + std::to_string(i);
      // The first name looks like markup; the menu shows it as written.
      g["name"] = i == 1 ? std::string("{b}g") : "Group " + std::to_string(i);
      g["members"].append("m-full@sim.local");
      root["customGroups"].append(g);
    }
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    // Drops whatever was recorded during sign-in, so the record starts with the test's own menus.
    pt::testing::ResetDrawMenus();
  }
  void TearDown() override {
    // The helper outlives the fixture, so its menus are closed before the base takes the module
    // down.
    Helper()->CloseMenus();
    pt::testing::ResetDrawMenus();
    ModuleFixture::TearDown();
  }
  static CSessionMenuHelper* Helper() { return CSessionMenuHelper::GetInstance(); }
  // An empty list means nothing was recorded, as opposed to the {0} that SessionMenu and BuddyMenu
  // return for a refusal.
  static Ids LastShown() {
    const auto showings = pt::testing::DrawMenuShowings();
    return showings.empty() ? Ids() : SmhtIds(showings.back().items);
  }
  // Looks at the latest showing only. An item without a sub-menu and a missing showing both give
  // an empty list.
  static Ids SubMenuOf(UINT parent) {
    const auto showings = pt::testing::DrawMenuShowings();
    if (showings.empty()) return {};
    for (const auto& sub : showings.back().subMenus)
      if (sub.parentItem == parent) return SmhtIds(sub.items);
    return {};
  }
  // Closing comes first because a request is refused while a menu is shown, and clearing the
  // record keeps an older showing from passing for this one. {0} stands for a refusal. The menu is
  // still open on return, so a test can go on to highlight or answer its items.
  Ids SessionMenu(const char16_t* jid, BOOL openWindow = FALSE, BOOL dock = FALSE) {
    Helper()->CloseMenus();
    pt::testing::ResetDrawMenus();
    if (!Helper()->ShowSessionMenu({100, 100}, Vrel::CStringW(jid), FALSE, FALSE, openWindow, dock,
                                   nullptr))
      return {0};
    return LastShown();
  }
  // Follows the same steps as SessionMenu. The session id passed here is the one later looked for
  // in GetRememberedSessionId.
  Ids BuddyMenu(const char16_t* jid) {
    Helper()->CloseMenus();
    pt::testing::ResetDrawMenus();
    if (!Helper()->ShowBuddyMenu({100, 100}, Vrel::CStringW(jid), TRUE, FALSE,
                                 Vrel::CStringW(u"session-x"), nullptr))
      return {0};
    return LastShown();
  }
  // State 0 goes with an empty id and number 0, any other state with both filled in. Pump lets the
  // change arrive before a menu is built from it.
  void Conference(int state) {
    sim::SimScript(Host()).SetMeeting(state, state ? u"conf-id" : u"", state ? 777 : 0);
    Pump();
  }
};

// The meeting, profile, star, group, contact, block and delete items of a one-to-one
// session menu follow the buddy's facts.
TEST_F(SessionMenuHelperTest, SessionMenuItemsFollowTheBuddysFacts) {
  // Separator 5009 and the four items that end an ordinary buddy's menu.
  const Ids groupsEnd = {5009, 47, 44, 45, 82};
  const struct {
    const char16_t* jid;
    Ids ids;
  } cases[] = {
      // Meetings, add to channel, profile, star, custom groups, contact, block, delete.
      {kSmhtPlain, SmhtJoin({36, 37, 40, 81, 41, 48}, groupsEnd)},
      // Blocked (and so in group 61): no meeting, call, read state, alert, 40, profile or
      // groups; unblock in their place.
      {kSmhtBlocked, {41, 5009, 44, 46, 82}},
      // Flag E: no meetings, no alert, no 40, no groups, no contact item.
      {kSmhtFlagE, {81, 41, 5009, 47, 45, 82}},
      // Flag A: meetings and profile, no 40, no block item.
      {kSmhtFlagA, {36, 37, 81, 41, 48, 5009, 44, 82}},
      // The red removal command when offered.
      {kSmhtRemovable, SmhtJoin({36, 37, 40, 81, 41, 48}, {5009, 47, 44, 45, 82, 52})},
      // The availability alert with its separator when alerts are allowed.
      {kSmhtAlert, SmhtJoin({36, 37, 87, 5004, 40, 81, 41, 48}, groupsEnd)},
      // A blocked buddy the user may not chat with: the trailing separator 5009 goes.
      {kSmhtNoChat, {41}},
      // Deactivated: neither block nor contact-add; delete stays.
      {kSmhtGone, {81, 41, 5009, 44, 82}},
      // The own JID: the delete item only.
      {kSmhtOwn, {82}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.jid, c.jid + std::char_traits<char16_t>::length(c.jid)));
    // The whole list must match. For kSmhtAlert the join gives 36, 37, 87, 5004, 40, 81, 41, 48
    // and then 5009, 47, 44, 45, 82.
    EXPECT_EQ(SessionMenu(c.jid), c.ids);
  }
}

// The first item tells the cases apart: 36, disabled, in state 1; 38 in state 2 for a buddy who is
// in the meeting; 39, disabled, with meeting type 16 for one who is not. The steps build on each
// other, because the state set by one still holds in the next.
TEST_F(SessionMenuHelperTest, MeetingItemsFollowTheConference) {
  Conference(1);
  // A refused menu returns {0}, so the check then compares 0 with 36 instead of reading past an
  // empty list.
  EXPECT_EQ(SessionMenu(kSmhtPlain)[0], 36u);
  auto items = pt::testing::DrawMenuShowings().back().items;
  EXPECT_FALSE(items[0].bEnabled);
  EXPECT_FALSE(items[1].bEnabled);

  Conference(2);
  sim::SimScript(Host()).AddConfMember(kSmhtPlain);
  EXPECT_EQ(SessionMenu(kSmhtPlain)[0], 38u);

  sim::SimScript(Host()).SetMeetingType(16);
  // A different buddy from the member added above, so this one counts as outside the meeting.
  const Ids other = SessionMenu(kSmhtAlert);
  ASSERT_FALSE(other.empty());
  EXPECT_EQ(other[0], 39u);
  EXPECT_FALSE(pt::testing::DrawMenuShowings().back().items[0].bEnabled);
}

TEST_F(SessionMenuHelperTest, GroupSubMenuListsTwentyGroupsWithoutTheBuddy) {
  ASSERT_EQ(SessionMenu(kSmhtPlain)[0], 36u);
  // Of the 22 groups offered 20 are listed; separator 5010 and the create item 63 come on top of
  // that limit.
  EXPECT_EQ(SubMenuOf(48), SmhtJoin(SmhtRange(8001, 8020), {5010, 63}));
  // Refers to the helper's own sub-menu, so the rebuild below changes what it holds. The item
  // pointer taken from it is read before that.
  Skarn::CSafeDrawMenu& groups = Helper()->GetGroupSubMenu();
  const Skarn::CDrawMenuItem* first = groups.GetMenuItem(8001);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::u16string(first->strText.GetData()), u"{b}g");
  // The item carries its own id and the key of its group, which leads from a pick of 8001 back to
  // cg-1.
  EXPECT_EQ(first->nData, 8001u);
  EXPECT_EQ(std::u16string(first->strData.GetData()), u"cg-1");

  // A member of every group, named in other letters, gets the create item alone.
  ASSERT_TRUE(Helper()->BuildGroupSubMenu(Vrel::CStringW(u"M-Full@Sim.Local")));
  std::vector<Skarn::CDrawMenuItem> items;
  for (int i = 0; i < groups.GetMenuItemCount(); ++i) items.push_back(*groups.GetMenuItemAt(i));
  // With no group listed, separator 5010 goes as well.
  EXPECT_EQ(SmhtIds(items), Ids({63}));
}

TEST_F(SessionMenuHelperTest, HighlightingTheGroupItemsSetsThePickMode) {
  // cg-3 is passed as the source group; the checks at the end find it again on the group sub-menu
  // and on item 51.
  ASSERT_TRUE(Helper()->ShowContactsBuddyMenu({10, 10}, Vrel::CStringW(kSmhtPlain), TRUE, TRUE,
                                              FALSE, Vrel::CStringW(u"cg-3"), nullptr));
  const Ids shown = LastShown();
  for (UINT id : {49u, 50u, 51u}) EXPECT_NE(std::find(shown.begin(), shown.end(), id), shown.end());
  // Item 50 comes twice with 49 in between, so a mode set only at the first highlight would be
  // caught: the last step would still read 1.
  const struct {
    UINT item;
    UINT_PTR mode;
  } cases[] = {{50, 2}, {49, 1}, {50, 2}};
  for (const auto& c : cases) {
    // Highlighting an item opens its sub-menu; the next one is highlighted in the main menu.
    ASSERT_TRUE(pt::testing::ShownDrawMenu()->HighlightMenuItem(c.item));
    // Items 49 and 50 share this sub-menu, so its data value records which of them led to it.
    EXPECT_EQ(Helper()->GetGroupSubMenu().GetData(), c.mode) << c.item;
  }
  EXPECT_EQ(std::u16string(Helper()->GetGroupSubMenu().GetStringData().GetData()), u"cg-3");
  const Skarn::CDrawMenuItem* remove = Helper()->GetSessionMenu().GetMenuItem(51);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(std::u16string(remove->strData.GetData()), u"cg-3");
}

TEST_F(SessionMenuHelperTest, GroupMenuHangsTheNotificationChoices) {
  ASSERT_TRUE(Helper()->ShowGroupSessionMenu({10, 10}, Vrel::CStringW(kSmhtGroup), FALSE, TRUE,
                                             FALSE, FALSE, TRUE, nullptr));
  const Ids shown = LastShown();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 54u), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), 79u), shown.end());
  EXPECT_EQ(SubMenuOf(54), Ids({59, 60, 55, 56, 57, 58}));
  CSessionDrawMenu& notify = SessionMenuHelperTestApi::GetNotifySubMenu(*Helper());
  int checked = 0;
  // These three choices exclude one another: one may be checked, or none.
  for (UINT id : {56u, 57u, 58u}) checked += notify.GetMenuChecked(id) ? 1 : 0;
  EXPECT_LE(checked, 1);
}

TEST_F(SessionMenuHelperTest, ASecondRequestWhileShownIsRefused) {
  // SessionMenu leaves its menu open, which is what makes the two requests below come too late.
  ASSERT_NE(SessionMenu(kSmhtPlain), Ids({0}));
  const size_t showings = pt::testing::DrawMenuShowings().size();
  const Ids before = SmhtIds(pt::testing::DrawMenuShowings().back().items);
  EXPECT_FALSE(Helper()->ShowBuddyMoreMenu({1, 1}, Vrel::CStringW(kSmhtFlagE), Vrel::CStringW(u"s"),
                                           nullptr));
  EXPECT_FALSE(Helper()->ShowSessionMenu({1, 1}, Vrel::CStringW(kSmhtFlagE), FALSE, FALSE, FALSE,
                                         FALSE, nullptr));
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), showings);
  // The helper has one menu id and one session menu, so a refusal must come before either is
  // touched. Otherwise the open menu would act on kSmhtFlagE while showing kSmhtPlain's items.
  EXPECT_EQ(std::u16string(Helper()->GetMenuId()), kSmhtPlain);
  std::vector<Skarn::CDrawMenuItem> items;
  for (int i = 0; i < Helper()->GetSessionMenu().GetMenuItemCount(); ++i)
    items.push_back(*Helper()->GetSessionMenu().GetMenuItemAt(i));
  EXPECT_EQ(SmhtIds(items), before);
}

TEST_F(SessionMenuHelperTest, GatesRefuseWithoutParentWindowOrBuddy) {
  EXPECT_EQ(SessionMenu(u"nobody@sim.local"), Ids({0}));
  // Kept so that it can be put back: without a parent window the shared helper would go on
  // refusing menus in later tests.
  HWND parent = Helper()->GetParentWindow();
  ASSERT_TRUE(IsWindow(parent));
  Helper()->Init(nullptr);
  EXPECT_EQ(SessionMenu(kSmhtPlain), Ids({0}));
  EXPECT_FALSE(Helper()->ShowPhoneNumbersMenu({1, 1}, Vrel::CStringW(kSmhtPlain), nullptr));
  Helper()->Init(parent);
  // The same request succeeds again, so the missing parent window alone caused the refusals.
  EXPECT_NE(SessionMenu(kSmhtPlain), Ids({0}));
}

TEST_F(SessionMenuHelperTest, AContactWithoutABuddyOffersOnlyItsDirectRemoval) {
  const Vrel::CStringW gone(u"gone@sim.local");
  // No buddy has this JID, so the request is refused. Nothing was opened, and the next request
  // needs no CloseMenus before it.
  EXPECT_FALSE(
      Helper()->ShowContactsBuddyMenu({1, 1}, gone, TRUE, FALSE, FALSE, Vrel::CStringW(), nullptr));
  Host().Messenger().directRemoval.insert(u"gone@sim.local");
  ASSERT_TRUE(
      Helper()->ShowContactsBuddyMenu({1, 1}, gone, TRUE, FALSE, FALSE, Vrel::CStringW(), nullptr));
  EXPECT_EQ(LastShown(), Ids({52}));
}

TEST_F(SessionMenuHelperTest, MoreMenuKeepsItsMiddleSeparatorAndRemembersTheSession) {
  ASSERT_TRUE(Helper()->ShowBuddyMoreMenu({1, 1}, Vrel::CStringW(kSmhtPlain),
                                          Vrel::CStringW(u"session-9"), nullptr));
  // Separator 5014 stays because items stand on both sides of it; one with nothing after it is
  // dropped, as in the kSmhtNoChat case.
  EXPECT_EQ(LastShown(), Ids({81, 5014, 8152}));
  EXPECT_EQ(std::u16string(Helper()->GetRememberedSessionId()), u"session-9");
  Helper()->CloseMenus();
  // Closing also forgets the session, so the id cannot carry over to the next menu.
  EXPECT_TRUE(Helper()->GetRememberedSessionId().IsEmpty());
  EXPECT_FALSE(Helper()->IsSessionMenuShown());
}

TEST_F(SessionMenuHelperTest, CloseMenusClearsTheListener) {
  SmhtListener first, second;
  ASSERT_NE(SessionMenu(kSmhtPlain), Ids({0}));
  Helper()->m_pMenuListener = &first;
  Helper()->CloseMenus();
  EXPECT_EQ(Helper()->m_pMenuListener, nullptr);
  ASSERT_NE(SessionMenu(kSmhtFlagE), Ids({0}));
  // A Show resets the listener too; the later caller stores its own.
  EXPECT_EQ(Helper()->m_pMenuListener, nullptr);
  // Set after the menu is shown, since a listener stored earlier would be cleared by the showing.
  Helper()->m_pMenuListener = &second;
  UINT picked = 0;
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_FALSE(showings.empty());
  // Takes the first enabled item that has text. The text condition passes over separators, and
  // !picked keeps later items from replacing the first match.
  for (const Skarn::CDrawMenuItem& item : showings.back().items)
    if (!picked && item.bEnabled && !item.strText.IsEmpty()) picked = item.nID;
  ASSERT_NE(picked, 0u);
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(picked));
  EXPECT_TRUE(first.heard.empty());
  // One event arrives, code 3 with the picked id, and it goes to the listener stored last.
  EXPECT_EQ(second.heard, (std::vector<std::pair<int, int>>{{3, static_cast<int>(picked)}}));
}

TEST_F(SessionMenuHelperTest, CloseChatShortcutTextReachesTheHelper) {
  EXPECT_EQ(std::u16string(SessionMenuHelperTestApi::GetCloseChatShortcutText(*Helper())),
            u"Ctrl+W");
  // The new text is given to the accelerator object and not to the helper, so this checks the path
  // between the two.
  CAcceleratorAcion::GetInstance()->OnShortcutTextChanged(250, Vrel::CStringW(u"Ctrl+Shift+Q"));
  EXPECT_EQ(std::u16string(SessionMenuHelperTestApi::GetCloseChatShortcutText(*Helper())),
            u"Ctrl+Shift+Q");
  // Puts the starting text back, since the helper keeps it beyond this test.
  Helper()->SetCloseChatShortcutText(Vrel::CStringW(u"Ctrl+W"));
}

TEST_F(SessionMenuHelperTest, PhoneNumbersGiveOneItemASubMenuOrAtMostTwentyEight) {
  pt::test::ScopedSipcallPluginManager sip;
  // Letters repeat after 26 entries and digits after 10, so among 30 entries phone numbers recur;
  // the menus still list 28, so repeats are not merged.
  auto numbers = [&](int count) {
    sip->phoneNumbers.clear();
    for (int i = 0; i < count; ++i)
      sip->phoneNumbers.push_back({u"Label <b>" + std::u16string(1, u'a' + i % 26),
                                   u"+1 555 01" + std::u16string(1, u'0' + i % 10), u"", 1});
  };
  // Uses EXPECT because ASSERT returns without a value, which a lambda that returns ids does not
  // allow.
  auto contacts = [&]() {
    Helper()->CloseMenus();
    pt::testing::ResetDrawMenus();
    EXPECT_TRUE(Helper()->ShowContactsBuddyMenu({1, 1}, Vrel::CStringW(kSmhtPlain), FALSE, FALSE,
                                                TRUE, Vrel::CStringW(), nullptr));
    return LastShown();
  };
  auto has = [](const Ids& ids, UINT id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  // Without numbers both number items are missing, while 5012 stays.
  numbers(0);
  Ids shown = contacts();
  EXPECT_FALSE(has(shown, 77));
  EXPECT_FALSE(has(shown, 78));
  EXPECT_TRUE(has(shown, 5012));
  // A single number needs no sub-menu: item 77 stands for it directly.
  numbers(1);
  shown = contacts();
  EXPECT_TRUE(has(shown, 77));
  EXPECT_FALSE(has(shown, 78));
  numbers(30);
  shown = contacts();
  EXPECT_TRUE(has(shown, 78));
  // 8102 to 8129 is 28 ids, so two of the thirty entries are left out.
  EXPECT_EQ(SubMenuOf(78), SmhtRange(8102, 8129));
  EXPECT_EQ(std::u16string(Helper()->GetNumberSubMenu().GetStringData().GetData()), kSmhtPlain);
  const Skarn::CDrawMenuItem* label = Helper()->GetNumberSubMenu().GetMenuItem(8102);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(std::u16string(label->strText.GetData()), u"Label <b>a");

  // The contacts menu is still open and would cause the next request to be refused.
  Helper()->CloseMenus();
  pt::testing::ResetDrawMenus();
  ASSERT_TRUE(Helper()->ShowPhoneNumbersMenu({1, 1}, Vrel::CStringW(kSmhtPlain), nullptr));
  // The separate numbers menu has an id range of its own with the same limit: 8072 to 8099 is
  // again 28.
  EXPECT_EQ(LastShown(), SmhtRange(8072, 8099));
}

}  // namespace

namespace {

// For the plain, blocked and removable buddies this menu is the session menu with item 34 in
// front. Flag A gets no 34 and loses 81 and 82 as well.
TEST_F(SessionMenuHelperTest, BuddyRequestAndPlainMenusHoldTheirItems) {
  const struct {
    const char16_t* jid;
    Ids ids;
  } cases[] = {
      {kSmhtPlain, {34, 36, 37, 40, 81, 41, 48, 5009, 47, 44, 45, 82}},
      // Blocked, and so in group 61: no profile, no meetings, unblock.
      {kSmhtBlocked, {34, 41, 5009, 44, 46, 82}},
      // Flag A: no chat item, no profile, no block, no delete.
      {kSmhtFlagA, {36, 37, 41, 48, 5009, 44}},
      {kSmhtRemovable, {34, 36, 37, 40, 81, 41, 48, 5009, 47, 44, 45, 82, 52}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.jid, c.jid + std::char_traits<char16_t>::length(c.jid)));
    EXPECT_EQ(BuddyMenu(c.jid), c.ids);
  }
  BuddyMenu(kSmhtPlain);
  EXPECT_EQ(std::u16string(Helper()->GetRememberedSessionId()), u"session-x");
  // The same session id is passed, yet none is kept for a blocked buddy. BuddyMenu closes the
  // earlier menu first, which clears the id remembered for kSmhtPlain.
  BuddyMenu(kSmhtBlocked);
  EXPECT_TRUE(Helper()->GetRememberedSessionId().IsEmpty());

  Helper()->CloseMenus();
  ASSERT_TRUE(Helper()->ShowContactRequestMenu({1, 1}, Vrel::CStringW(u"ContactRequestSessionID"),
                                               FALSE, FALSE, FALSE, nullptr));
  // The request row's star follows the session's.
  const bool starred = GetSessionService()->IsSessionStarred(u"ContactRequestSessionID");
  // Either star item is accepted, 42 for a starred session and 41 otherwise, so the test does not
  // depend on the data set's star.
  EXPECT_EQ(LastShown(), Ids({starred ? 42u : 41u}));
  Helper()->CloseMenus();
  ASSERT_TRUE(Helper()->ShowPlainSessionMenu({1, 1}, Vrel::CStringW(kSmhtPlain), FALSE, FALSE,
                                             FALSE, nullptr));
  // One item, where the buddy menu for the same JID holds twelve ids.
  EXPECT_EQ(LastShown(), Ids({81}));
}

}  // namespace
