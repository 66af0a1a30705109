// The chat list panel on its own window after a sign-in: its layout and bound controls, where
// rows go and how they are counted, the registry with its substitute keys and the contact
// requests' id, the order inside a category, the unread totals (negative counts included),
// the failed-send pass with its retry, the row metrics, the separator and the reports to the
// event handler.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/list/ChatListController.h"
#include "chat/ChatListFixture.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "controls/ControlFactory.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/NotificationIds.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "win32/Win32.h"
#include "controls/ListUIExTestApi.h"
#include "support/chat/ChatListPanelTestApi.h"
#include "support/chat/ChatListItemTestApi.h"

namespace {

using ListPanelApi = ChatListPanelTestApi;

// Builds the layout's module classes as the list's controller does.
class CChatListPanelBuilder : public DuiLib::IDialogBuilderCallback {
 public:
  // Class names from the layout are resolved here through the module's common factory, so the
  // panel under test gets the same custom controls that the factory gives other callers.
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    return CreateCommonControl(className);
  }
  // The manager-aware overload supplies nothing; null leaves CreateControl as the one source of
  // custom controls in this builder.
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }
};

// Records what the panel reports to its controller's event handler.
class CChatListPanelHandler : public CChatListEventHandler {
 public:
  // Only the event code is kept. The result pointer is left untouched, so the sender keeps
  // whatever value it put there.
  void OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) override { events.push_back(code); }
  void OnListWidthDragged(int width) override { widths.push_back(width); }
  // Resizes are counted rather than listed, because the tests ask whether a report came and not
  // what it held.
  int OnListResized() override {
    ++resized;
    return 0;
  }
  std::vector<int> events;
  std::vector<int> widths;
  int resized = 0;
};

// A window whose root is the panel.
class CChatListPanelWindow : public DuiLib::CWindowWnd {
 public:
  LPCTSTR GetWindowClassName() const override { return u"ChatListPanelTestWindow"; }
  DuiLib::CPaintManagerUI pm;
  CChatListPanel* panel = nullptr;
  // Not owned. It has to be set before Create, since the panel receives it while WM_CREATE is
  // handled.
  CChatListPanelHandler* handler = nullptr;

 protected:
  // WM_CREATE is sent from inside Create, so the panel exists and is the root of the paint manager
  // by the time Create returns. The fixture depends on that when it reads the panel pointer.
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      panel = new CChatListPanel(&pm, &callback);
      // The handler goes in before the panel becomes the root, so a report made during attaching
      // would already have a receiver.
      panel->SetEventHandler(handler);
      pm.AttachDialog(panel);
      return 0;
    }
    LRESULT lRes = 0;
    // A message the paint manager consumes ends here with its result; the rest fall through to the
    // base window.
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  // The panel is given the address of this builder. As a member it outlasts the WM_CREATE call in
  // which a local would be gone.
  CChatListPanelBuilder callback;
};

// Gives each test a signed-in module and a fresh 300 by 600 popup holding one panel. The panel
// starts without rows, so the tests fill it themselves through Add and read the outcome through
// Order.
class ChatListPanelTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    // This must come before Create: the WM_CREATE handler copies the pointer into the panel, and a
    // later assignment would never reach it.
    window.handler = &handler;
    hwnd = window.Create(nullptr, u"chat list", WS_POPUP, 0, 0, 0, 300, 600);
    ASSERT_NE(hwnd, nullptr);
    window.ShowWindow(true);
    Pump();
    panel = window.panel;
    // A failed assertion in SetUp skips the test body, so the tests may use the panel and its list
    // without checking them again.
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetList(), nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, where the handle may be null; IsWindow covers that
    // case. The window goes first and the queue is pumped, so its last messages are handled while
    // the module is still up.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    Pump();
    ModuleFixture::TearDown();
  }

  // Makes a row without adding it. Category, id and substitute flag are set here because AddRow
  // places and registers the row by them.
  CChatListItem* Row(int kind, int category, const WCHAR* id, bool substitute = false) {
    CChatListItem* row = panel->CreateRow(kind);
    row->SetCategory(category);
    row->SetSessionId(id);
    row->SetSubstitute(substitute);
    return row;
  }
  // The returned pointer stays usable while the row is in the panel, and no longer once RemoveRow
  // has taken it.
  CChatListItem* Add(int kind, int category, const WCHAR* id, bool substitute = false) {
    CChatListItem* row = Row(kind, category, id, substitute);
    panel->AddRow(row);
    return row;
  }
  // The session ids of the rows in panel order, "H<category>" for a header.
  std::vector<std::u16string> Order() {
    std::vector<std::u16string> out;
    for (int i = 0; i < panel->RowCount(); ++i) {
      CChatListItem* row = panel->RowAt(i);
      // The category becomes one digit, so category 2 reads as H2; this works for 0 to 9. Rows
      // with an empty session id all read as an empty string, which is why some tests also compare
      // row pointers.
      if (row->GetKind() == CChatListItem::kKindHeader)
        out.push_back(u"H" + std::u16string(1, char16_t(u'0' + row->GetCategory())));
      else out.push_back(std::u16string(row->GetSessionId().GetString()));
    }
    return out;
  }
  static void SetName(CChatListItem* row, const WCHAR* name) {
    row->SetTitle(name);
    row->UpdateName();
  }

  CChatListPanelHandler handler;
  CChatListPanelWindow window;
  HWND hwnd = nullptr;
  CChatListPanel* panel = nullptr;
};

}  // namespace

TEST_F(ChatListPanelTest, TheLayoutHoldsEveryControlOfThePanel) {
  for (const WCHAR* name :
       {u"all", u"search_panel", u"chat_list", u"btn_unreadmessage_prompt_up",
        u"btn_unreadmessage_prompt_down", u"lb_ctrl_t", u"edit_chat_list_searchbox",
        u"btn_chat_list_cancelsearch", u"retraced_panel", u"btn_previous", u"btn_next",
        u"win_sessionlist", u"win_searchlist", u"list_searchedcontacts", u"panel_noresult",
        u"lb_noresult", u"line_item", u"loading_item_container", u"hor_sep"}) {
    // The UTF-16 name is narrowed unit by unit for the trace, which loses nothing because these
    // control names are plain ASCII.
    SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
    EXPECT_NE(panel->FindSubControl(name), nullptr);
  }
  CListUIEx* list = panel->GetList();
  EXPECT_TRUE(CListUIExTestApi::IsSelectInvisibleItems(*list));
  EXPECT_EQ(std::u16string(panel->FindSubControl(u"lb_ctrl_t")->GetText().View()), u"(CTRL+T)");
  // The starting state before any search or layout change: no cancel button without search text,
  // no way back, the search list hidden, and the separator hidden until landscape mode is set.
  EXPECT_FALSE(panel->FindSubControl(u"btn_chat_list_cancelsearch")->IsVisible());
  EXPECT_FALSE(panel->FindSubControl(u"btn_previous")->IsEnabled());
  EXPECT_FALSE(panel->FindSubControl(u"win_searchlist")->IsVisible());
  EXPECT_FALSE(panel->FindSubControl(u"hor_sep")->IsVisible());
}

// Rows arrive in the category order 2, 2, 1, 1, 2, 3, 3, 1. A new category's block is placed by
// its number, so H1 lands before H2 although it came third, and s2@x, added last, still ends up
// directly behind s1@x.
TEST_F(ChatListPanelTest, RowsGoToTheEndOfTheirCategoryAndAreCounted) {
  Add(CChatListItem::kKindHeader, 2, u"");
  Add(CChatListItem::kKindBuddy, 2, u"b1@x");
  Add(CChatListItem::kKindHeader, 1, u"");
  Add(CChatListItem::kKindBuddy, 1, u"s1@x");
  Add(CChatListItem::kKindBuddy, 2, u"b2@x");
  Add(CChatListItem::kKindHeader, 3, u"");
  Add(CChatListItem::kKindBuddy, 3, u"r1@x");
  Add(CChatListItem::kKindBuddy, 1, u"s2@x");
  EXPECT_EQ(Order(), (std::vector<std::u16string>{u"H1", u"s1@x", u"s2@x", u"H2", u"b1@x", u"b2@x",
                                                  u"H3", u"r1@x"}));
  // The count includes the header: category 1 holds H1, s1@x and s2@x, which makes 3, and category
  // 3 holds H3 and r1@x, which makes 2.
  EXPECT_EQ(panel->GetCategoryRowCount(1), 3);
  EXPECT_EQ(panel->GetCategoryRowCount(2), 3);
  EXPECT_EQ(panel->GetCategoryRowCount(3), 2);
  // Headers dock at the list's top edge.
  EXPECT_EQ(CListUIExTestApi::GetDockItems(*panel->GetList()).size(), 3u);

  // A second header of a category keeps the count the category has; it counts as a row.
  CChatListItem* again = Add(CChatListItem::kKindHeader, 2, u"");
  EXPECT_EQ(panel->GetCategoryRowCount(2), 4);
  EXPECT_TRUE(panel->RemoveRow(again));
  EXPECT_EQ(panel->GetCategoryRowCount(2), 3);

  // A row of no category is added invisible, as is a row of a folded category.
  CChatListItem* none = Add(CChatListItem::kKindBuddy, 0, u"n@x");
  EXPECT_FALSE(none->IsVisible());
  panel->SetCategoryExpanded(3, false);
  CChatListItem* folded = Add(CChatListItem::kKindBuddy, 3, u"r2@x");
  EXPECT_FALSE(folded->IsVisible());
  // Folding category 3 must leave rows of the other categories visible.
  EXPECT_TRUE(panel->FindItemForSession(u"b1@x")->IsVisible());
  // A header takes its category's flag.
  CChatListItem* header3 = Add(CChatListItem::kKindHeader, 3, u"");
  EXPECT_FALSE(header3->IsExpanded());

  // A removed row leaves the registry and its category's count.
  const int before = panel->GetCategoryRowCount(1);
  EXPECT_TRUE(panel->RemoveRow(panel->FindItemForSession(u"s1@x")));
  EXPECT_EQ(panel->FindItemForSession(u"s1@x"), nullptr);
  EXPECT_EQ(panel->GetCategoryRowCount(1), before - 1);
}

// Two rows share the id alex@x and differ only in the substitute flag, so the flag has to be part
// of the key. The contact requests row carries no id of its own and is found under a fixed one, in
// any letter case, while a lookup with an empty id finds nothing.
TEST_F(ChatListPanelTest, TheRegistryTellsSubstituteRowsAndTheContactRequestsApart) {
  CChatListItem* normal = Add(CChatListItem::kKindBuddy, 2, u"alex@x");
  CChatListItem* substitute = Add(CChatListItem::kKindBuddy, 2, u"alex@x", true);
  CChatListItem* requests = Add(CChatListItem::kKindSystemNotification, 2, u"");
  struct Lookup {
    const char* name;
    const WCHAR* id;
    bool substitute;
    // Null stands for a lookup that must miss.
    CChatListItem* expected;
  };
  for (const Lookup& row :
       {Lookup{"normal key", u"alex@x", false, normal},
        Lookup{"substitute key", u"alex@x", true, substitute},
        Lookup{"unknown id", u"nobody@x", false, nullptr}, Lookup{"empty id", u"", false, nullptr},
        Lookup{"contact requests", u"ContactRequestSessionID", false, requests},
        Lookup{"contact requests, any case", u"contactrequestsessionid", false, requests}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(panel->FindItemForSession(row.id, row.substitute), row.expected);
  }
  // Removing the substitute row keeps the normal one.
  EXPECT_TRUE(panel->RemoveRow(substitute));
  EXPECT_EQ(panel->FindItemForSession(u"alex@x"), normal);
  EXPECT_EQ(panel->FindItemForSession(u"alex@x", true), nullptr);
}

// Category 1 expects starred, then the user's own row, then buddies by name. With no activity time
// set on either buddy, the name decides without regard to case: a plain code unit comparison would
// put "Zed" before "amy", since capitals come first there.
TEST_F(ChatListPanelTest, SortingOrdersOnlyTheCategorysSessionRows) {
  Add(CChatListItem::kKindHeader, 1, u"");
  CChatListItem* zed = Add(CChatListItem::kKindBuddy, 1, u"z@x");
  CChatListItem* self = Add(CChatListItem::kKindSelf, 1, u"me@x");
  CChatListItem* starred = Add(CChatListItem::kKindStarred, 1, u"");
  CChatListItem* amy = Add(CChatListItem::kKindBuddy, 1, u"a@x");
  Add(CChatListItem::kKindHeader, 2, u"");
  CChatListItem* old = Add(CChatListItem::kKindBuddy, 2, u"old@x");
  CChatListItem* recent = Add(CChatListItem::kKindBuddy, 2, u"recent@x");
  CChatListItem* twinA = Add(CChatListItem::kKindBuddy, 2, u"twin-a@x");
  CChatListItem* twinB = Add(CChatListItem::kKindBuddy, 2, u"twin-b@x");
  CChatListItem* newChat = Add(CChatListItem::kKindNewChat, 2, u"");
  SetName(zed, u"Zed");
  SetName(amy, u"amy");
  SetName(self, u"Me");
  // The twins get the same name and the same time, so the session id is the one thing left to tell
  // them apart.
  for (CChatListItem* twin : {twinA, twinB}) {
    SetName(twin, u"Twin");
    twin->SetActivityTime(500);
  }
  old->SetActivityTime(100);
  recent->SetActivityTime(900);

  // Sorting one category must not move another's rows, so category 2 is still expected in the
  // order it was added.
  panel->SortCategory(1);
  EXPECT_EQ(Order(),
            (std::vector<std::u16string>{u"H1", u"", u"me@x", u"a@x", u"z@x", u"H2", u"old@x",
                                         u"recent@x", u"twin-a@x", u"twin-b@x", u""}));
  // The starred row has an empty id and shows as an empty string in Order, so its place is checked
  // by pointer.
  EXPECT_EQ(panel->RowAt(1), starred);
  // After the new chat row the times run downwards: 900, then the twins at 500, then 100.
  panel->SortCategory(2);
  // New chat first; equal times and names: the greater id first.
  EXPECT_EQ(Order(),
            (std::vector<std::u16string>{u"H1", u"", u"me@x", u"a@x", u"z@x", u"H2", u"",
                                         u"recent@x", u"twin-b@x", u"twin-a@x", u"old@x"}));
  // H1 with its four rows and H2 take the indexes 0 to 5, so the first row of category 2 is at 6.
  EXPECT_EQ(panel->RowAt(6), newChat);
}

// The third count given to SetUnreadCounts is the priority count. The row that has one leads in
// both cases although its time, 100, is the oldest. The option decides only between the other two:
// off, the newer read row (900) wins over the unread one (500); on, the unread row wins.
TEST_F(ChatListPanelTest, UnreadRowsGoFirstOnlyWhileTheCategoryOptionIsOn) {
  Add(CChatListItem::kKindHeader, 2, u"");
  CChatListItem* read = Add(CChatListItem::kKindBuddy, 2, u"read@x");
  CChatListItem* unread = Add(CChatListItem::kKindBuddy, 2, u"unread@x");
  CChatListItem* mention = Add(CChatListItem::kKindBuddy, 2, u"mention@x");
  read->SetActivityTime(900);
  unread->SetActivityTime(500);
  mention->SetActivityTime(100);
  unread->SetUnreadCounts(3, 3, 0);
  mention->SetUnreadCounts(1, 1, 1);
  struct Case {
    const char* name;
    bool option;
    std::vector<std::u16string> order;
  };
  // Both cases use the same rows, so the second sort starts from the order the first one left.
  for (const Case& row : {Case{"option off", false, {u"H2", u"mention@x", u"read@x", u"unread@x"}},
                          Case{"option on", true, {u"H2", u"mention@x", u"unread@x", u"read@x"}}}) {
    SCOPED_TRACE(row.name);
    // The option is set before sorting because SortCategory is what applies it to the rows.
    panel->SetCategoryOption(row.option);
    panel->SortCategory(2);
    EXPECT_EQ(Order(), row.order);
  }
}

TEST_F(ChatListPanelTest, ACategoryWithOnlyItsHeaderIsNotSorted) {
  Add(CChatListItem::kKindHeader, 1, u"");
  Add(CChatListItem::kKindHeader, 2, u"");
  Add(CChatListItem::kKindBuddy, 2, u"b@x");
  const std::vector<std::u16string> before = Order();
  panel->SortCategory(1);
  panel->SortCategory(3);  // no header at all
  // A number beyond the three categories must be ignored just as a category without rows is.
  panel->SortCategory(7);
  EXPECT_EQ(Order(), before);
}

// Each count is raised to zero before it is added: unread is 4 + 0 + 2 = 6, badge 3 + 0 + 0 = 3,
// priority 1 + 0 + 0 = 1. A plain sum would give -1, -4 and 0.
TEST_F(ChatListPanelTest, TotalsSumTheSessionRowsAndCountNegativeCountsAsZero) {
  Add(CChatListItem::kKindHeader, 2, u"");
  Add(CChatListItem::kKindBuddy, 2, u"a@x")->SetUnreadCounts(4, 3, 1);
  Add(CChatListItem::kKindBuddy, 2, u"b@x")->SetUnreadCounts(-7, -2, -1);
  Add(CChatListItem::kKindBuddy, 2, u"c@x")->SetUnreadCounts(2, -5, 0);
  // This row belongs to category 1, so its nines would show up at once if the sums of two
  // categories were mixed.
  Add(CChatListItem::kKindBuddy, 1, u"s@x")->SetUnreadCounts(9, 9, 9);
  // The totals are read after an explicit recount, so the counts set on rows already in the panel
  // are taken in.
  panel->RecountCategoryTotals();
  const CChatListPanel::CategoryTotals two = panel->GetCategoryTotals(2);
  EXPECT_EQ(two.unread, 6);
  EXPECT_EQ(two.badge, 3);
  EXPECT_EQ(two.priority, 1);
  EXPECT_EQ(panel->GetCategoryTotals(1).unread, 9);
  // A category without rows reads as zero.
  EXPECT_EQ(panel->GetCategoryTotals(3).unread, 0);
}

TEST_F(ChatListPanelTest, TouchTimesAreKeptFromTheFirstTouchUntilCleared) {
  CChatListItem* row = Add(CChatListItem::kKindBuddy, 2, u"t@x");
  EXPECT_FALSE(panel->IsRowTouched(row));
  panel->SetRowTouched(row, true);
  const DWORD first = CChatListItemTestApi::GetTouchTime(*row);
  EXPECT_TRUE(panel->IsRowTouched(row));
  EXPECT_TRUE(row->IsTouched());
  // Time has to move between the two touches; otherwise a second touch that overwrote the first
  // time would go unnoticed.
  Advance(5000);
  panel->SetRowTouched(row, true);
  EXPECT_EQ(CChatListItemTestApi::GetTouchTime(*row), first) << "the first touch counts";
  panel->SetRowTouched(row, false);
  EXPECT_FALSE(panel->IsRowTouched(row));
  Advance(5000);
  panel->SetRowTouched(row, true);
  // Touch times are in seconds: two advances of 5000 ms lie between the first touch and this one,
  // hence 10. Clearing in between is what allows the new time to be taken.
  EXPECT_EQ(CChatListItemTestApi::GetTouchTime(*row), first + 10);
}

// Portrait rows are 40 high with 4 above them, landscape rows 32 with 2. The rows are added before
// the switch, so the test also shows that SetLandscapeMode updates rows already in the panel.
TEST_F(ChatListPanelTest, RowMetricsFollowTheLayout) {
  CChatListItem* header = Add(CChatListItem::kKindHeader, 1, u"");
  CChatListItem* row = Add(CChatListItem::kKindBuddy, 1, u"m@x");
  EXPECT_EQ(row->GetFixedHeight(), 40);
  EXPECT_EQ(row->GetPadding().top, 4);
  EXPECT_EQ(header->GetPadding().top, 0);
  panel->SetLandscapeMode(true);
  EXPECT_TRUE(panel->FindSubControl(u"hor_sep")->IsVisible());
  EXPECT_TRUE(CChatListItemTestApi::IsLandscape(*row));
  EXPECT_EQ(row->GetFixedHeight(), 32);
  EXPECT_EQ(row->GetPadding().top, 2);
  // A row made but not added is the caller's.
  std::unique_ptr<CChatListItem> loose(panel->CreateRow(42));
  // An unknown kind, 42 here, yields a buddy row rather than null.
  EXPECT_EQ(loose->GetKind(), CChatListItem::kKindBuddy);
}

// In portrait the background stays white even for theme 2, and in landscape themes 2 and 3 change
// it. The theme number itself is kept in every case.
TEST_F(ChatListPanelTest, TheThemeColoursThePanelOnlyInLandscapeLayout) {
  struct Case {
    const char* name;
    bool landscape;
    int theme;
    DWORD background;
  };
  for (const Case& row :
       {Case{"portrait dark", false, 2, 0xFFFFFFFF}, Case{"landscape light", true, 1, 0xFFFFFFFF},
        Case{"landscape dark", true, 2, 0xFF2B2B47},
        Case{"landscape deep dark", true, 3, 0xFF0F0F0F}}) {
    SCOPED_TRACE(row.name);
    // The panel is reused from case to case, so both layout and theme are set each time and
    // nothing is carried over from the case before.
    panel->SetLandscapeMode(row.landscape);
    panel->SetTheme(row.theme);
    EXPECT_EQ(panel->GetBkColor(), row.background);
    EXPECT_EQ(ChatListPanelTestApi::GetTheme(*panel), row.theme);
  }
}

TEST_F(ChatListPanelTest, TheSeparatorWidthAndTheReportsToTheHandler) {
  EXPECT_EQ(panel->GetSeparatorWidth(), 1);
  // The drag report carries the panel's width, so a known width is set first and 260 is expected
  // back.
  panel->SetFixedWidth(260);
  window.pm.SendNotify(panel, DUI_MSGTYPE_SEPAREADRAG);
  EXPECT_EQ(handler.widths, std::vector<int>{260});
  // Another control's drag is not the panel's.
  window.pm.SendNotify(panel->GetList(), DUI_MSGTYPE_SEPAREADRAG);
  EXPECT_EQ(handler.widths.size(), 1u);
  // Layout during SetUp may already have reported resizes, so the test compares with the count at
  // this point and not with zero.
  const int before = handler.resized;
  SetWindowPos(hwnd, nullptr, 0, 0, 320, 500, SWP_NOZORDER | SWP_NOMOVE);
  Pump();
  // A resize reaches the panel through window messages and a layout pass, so the queue is pumped
  // and the layout updated before the count is compared.
  window.pm.UpdateLayout();
  // One window resize may lead to several reports; at least one more is enough.
  EXPECT_GT(handler.resized, before);
}

// Without a connection the pass cannot finish and leaves a retry running. The retry comes every
// 2000 ms, so a restored connection is noticed at the next one and not at the moment it returns.
TEST_F(ChatListPanelTest, TheFailedSendPassIsAskedAgainUntilTheMessengerCanTell) {
  Host().Script().DropConnection();
  Pump();
  panel->RefreshFailedSendRows();
  EXPECT_TRUE(ListPanelApi::IsFailedSendRetryRunning(*panel));
  Advance(2000);
  EXPECT_TRUE(ListPanelApi::IsFailedSendRetryRunning(*panel))
      << "still unable to tell: asked again";
  Host().Script().RestoreConnection();
  Pump();
  // The last retry was at the 2000 ms mark, so 1999 ms later nothing has been asked yet, and one
  // more millisecond brings the retry that succeeds and stops the timer.
  Advance(1999);
  EXPECT_TRUE(ListPanelApi::IsFailedSendRetryRunning(*panel));
  Advance(1);
  EXPECT_FALSE(ListPanelApi::IsFailedSendRetryRunning(*panel));
  // Connected, the pass runs at once.
  panel->RefreshFailedSendRows();
  EXPECT_FALSE(ListPanelApi::IsFailedSendRetryRunning(*panel));
}

// ---- the panel of the signed-in chat tab, filled by its controller ----

namespace {

// The category-3 header is the edition's to make (hook 24/13, only with a notice text); the
// sample's robot session needs it for its block to start with a header.
class ChatListPanelInTab : public pt::test::ChatListFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["app"]["editionNoticeText"] = "Robots";
    return true;
  }
};

}  // namespace

TEST_F(ChatListPanelInTab, EachCategorysBlockStartsWithItsHeaderInCategoryOrder) {
  // An empty panel would pass the loop below without checking a thing.
  ASSERT_GT(panel->RowCount(), 0);
  // Starting at 0, below the real categories, makes the first row of category 1 to 3 count as a
  // change, so it too must be a header.
  int category = 0;
  for (int i = 0; i < panel->RowCount(); ++i) {
    CChatListItem* row = panel->RowAt(i);
    SCOPED_TRACE(i);
    if (row->GetCategory() != category) {
      EXPECT_GT(row->GetCategory(), category) << "categories ascend";
      EXPECT_EQ(row->GetKind(), CChatListItem::kKindHeader) << "a block starts with its header";
      category = row->GetCategory();
    }
  }
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    // A category for which the controller made no header is skipped, since the comparisons below
    // need one.
    if (!list->HasCategoryHeader(c)) continue;
    EXPECT_EQ(panel->GetCategoryHeader(c), list->GetCategoryHeader(c));
    // CountRowsOfCategory leaves the header out and GetCategoryRowCount includes it, so a header
    // with two rows gives 2 and 3.
    EXPECT_EQ(panel->CountRowsOfCategory(c) + 1, panel->GetCategoryRowCount(c));
  }
  // Categories outside 1 to 3 give -1, which keeps them apart from a valid category that has no
  // rows.
  EXPECT_EQ(panel->CountRowsOfCategory(0), -1);
  EXPECT_EQ(panel->CountRowsOfCategory(4), -1);
  EXPECT_FALSE(panel->IsIndexVisible(-1));
  // RowCount is one past the last index, so together with -1 both ends of the range are checked.
  EXPECT_FALSE(panel->IsIndexVisible(panel->RowCount()));
}

TEST_F(ChatListPanelInTab, HeadersShowTheSumsOfTheirRowsAndTheHubHearsOfIt) {
  // The recorder is created before the three calls below, so it hears what they send.
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
  // The order matters: the rows are refreshed, the totals are summed from the rows, and the
  // headers then show those totals.
  panel->RefreshRowDisplay(false, u"");
  panel->RecountCategoryTotals();
  panel->UpdateCategoryHeaders();
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    CChatListItem* header = list->GetCategoryHeader(c);
    if (!header) continue;
    int unread = 0;
    // The sum is built here independently from the rows, with headers left out and negative counts
    // taken as zero, and then compared with both the stored total and the header.
    for (int i = 0; i < panel->RowCount(); ++i) {
      CChatListItem* row = panel->RowAt(i);
      if (row->GetCategory() == c && row->GetKind() != CChatListItem::kKindHeader)
        unread += std::max(row->GetTotalUnread(), 0);
    }
    EXPECT_EQ(panel->GetCategoryTotals(c).unread, unread);
    EXPECT_EQ(header->GetTotalUnread(), unread);
  }
  // The whole update sends one notification, not one for each category.
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 1);
}
