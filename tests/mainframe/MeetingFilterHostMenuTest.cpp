// The meetings page's host filter menu on the simulated backend after a sign-in: the entries
// the schedule-for hosts make (none without hosts), their names, the mark of the current
// filter in any letter case, the menu's look, and a click that stores the filter in the
// meeting item manager and tells the listener, again for an entry already marked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "host/IMeetingItemMgr.h"
#include "mainframe/menus/MeetingFilterHostDuiMenuHelper.h"
#include "mainframe/menus/MenuItemXMLWithMark.h"
#include "mainframe/MeetingFilterHostMenuTestApi.h"
#include "module/ModuleAccessors.h"
#include "sim/SimAppModule.h"
#include "support/module/ModuleFixture.h"
#include "support/module/MenuItemXMLWithMarkTestApi.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

class MfhmListener : public IMeetingFilterHostListener {
 public:
  void OnMeetingFilterHostChosen(const WCHAR* text) override { texts.emplace_back(text); }
  std::vector<std::u16string> texts;
};

class MeetingFilterHostMenuTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    Reset();
    Helper()->SetListener(&listener);
  }
  void TearDown() override {
    Reset();
    ModuleFixture::TearDown();
  }
  // The helper outlives a test: what one test left must not reach the next.
  static void Reset() {
    CMeetingFilterHostDuiMenuHelper* helper = Helper();
    helper->GetMenu().CloseMenu();
    helper->SetInitialised(false);
    helper->SetCurrentFilter(u"");
    helper->SetListener(nullptr);
  }
  static CMeetingFilterHostDuiMenuHelper* Helper() {
    return CMeetingFilterHostDuiMenuHelper::GetInstance();
  }
  DuiLib::CModelessMenu& Menu() { return Helper()->GetMenu(); }
  CMenuItemXMLWithMark* Entry(int index) {
    DuiLib::UIMenu::CMenuItemXML* item = Menu().GetItemAt(index);
    return item ? static_cast<CMenuItemXMLWithMark*>(item->GetInterface(u"MenuItemXMLWithMark"))
                : nullptr;
  }
  void Show() {
    Helper()->ShowMenu(main, {40, 30});
    Pump();
  }
  // Clicks the middle of an entry through the menu window's messages.
  void ClickEntry(int index) {
    CMenuItemXMLWithMark* entry = Entry(index);
    ASSERT_NE(entry, nullptr);
    const RECT rc = entry->GetPos();
    pt::testing::Click(Menu().GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    Pump();
  }
  HWND main = nullptr;
  MfhmListener listener;
};

TEST_F(MeetingFilterHostMenuTest, EntriesFromTheSchedulingHosts) {
  Host().App().SetScheduleForHosts({
      {u"chris.moreau@example.com", u"u_Ch81sM", u" Chris ", u"Moreau"},
      {u" only.mail@example.com ", u"u_Mail", u"  ", u""},
      {u"x@example.com", u"u_Last", u"", u" Lee "},
      {u"y@example.com", u"u_First", u"Ana", u"   "},
      {u"z@example.com", u"u_Markup", u"{b}Bo", u"{/b}"},
  });
  Show();
  struct Row {
    UINT id;
    std::u16string text;
    std::u16string userData;
  };
  const std::vector<Row> rows = {
      {1, u"All meetings", u""},
      {2, u"My meetings", u"u_7Qm2Lx"},
      {3, u"Chris Moreau", u"u_Ch81sM"},
      {4, u"only.mail@example.com", u"u_Mail"},
      {5, u"Lee", u"u_Last"},
      {6, u"Ana", u"u_First"},
      {7, u"{b}Bo {/b}", u"u_Markup"},
  };
  ASSERT_EQ(Menu().GetItemCount(), static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    CMenuItemXMLWithMark* entry = Entry(static_cast<int>(i));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetID(), rows[i].id);
    EXPECT_EQ(std::u16string(entry->GetText().View()), rows[i].text);
    ASSERT_NE(entry->GetTextLabel(), nullptr);
    EXPECT_EQ(std::u16string(entry->GetTextLabel()->GetText().View()), rows[i].text);
    // Names are plain text, never markup.
    EXPECT_FALSE(entry->GetTextLabel()->IsShowHtml());
    EXPECT_EQ(std::u16string(entry->GetUserData().View()), rows[i].userData);
    EXPECT_TRUE(entry->IsEnabled());
    EXPECT_EQ(entry->GetFixedHeight(), 32);
  }
  // The empty filter marks "all meetings" only.
  EXPECT_TRUE(Entry(0)->IsMarked());
  for (int i = 1; i < Menu().GetItemCount(); ++i) EXPECT_FALSE(Entry(i)->IsMarked());
}

TEST_F(MeetingFilterHostMenuTest, NoHostsMakeNoEntriesAtAll) {
  Host().App().SetScheduleForHosts({});
  Show();
  EXPECT_EQ(Menu().GetItemCount(), 0);
}

TEST_F(MeetingFilterHostMenuTest, AnOwnerThatIsNoWindowShowsNothing) {
  Helper()->ShowMenu(nullptr, {0, 0});
  EXPECT_FALSE(Helper()->IsInitialised());
  EXPECT_EQ(Menu().GetHWND(), nullptr);
}

TEST_F(MeetingFilterHostMenuTest, TheFilterMarksItsEntryInAnyLetterCase) {
  Helper()->SetCurrentFilter(u"U_CH81SM");
  Show();
  ASSERT_GE(Menu().GetItemCount(), 3);
  for (int i = 0; i < Menu().GetItemCount(); ++i) {
    SCOPED_TRACE(i);
    CMenuItemXMLWithMark* entry = Entry(i);
    const bool marked = i == 2;
    EXPECT_EQ(entry->IsMarked(), marked);
    ASSERT_NE(CMenuItemXMLWithMarkTestApi::GetMark(*entry), nullptr);
    EXPECT_EQ(CMenuItemXMLWithMarkTestApi::GetMark(*entry)->IsNativeVisible(), marked);
    EXPECT_EQ(entry->GetBkColor(), marked ? 0xFFE0F0FEu : 0xFFFFFFFFu);
    EXPECT_EQ(entry->GetTextLabel()->GetTextColor(), 0xFF222230u);
  }
}

TEST_F(MeetingFilterHostMenuTest, TheMenuLookAndAHoveredEntry) {
  Helper()->SetCurrentFilter(u"u_Ch81sM");
  Show();
  ASSERT_TRUE(Menu().IsMenuShown());
  DuiLib::CControlUI* root = Menu().GetRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(std::u16string(root->GetBkImage()),
            u"res='Menu_bk_default.png' restype='TKIMGRES' corner='14,14,14,14' ");
  const RECT inset = Menu().GetRoot()->GetInset();
  EXPECT_EQ(inset.left, 9);
  EXPECT_EQ(inset.top, 12);
  // The window fits the entry's text room and mark with the root's insets.
  RECT rc = {};
  GetWindowRect(Menu().GetHWND(), &rc);
  EXPECT_EQ(rc.right - rc.left, Menu().GetPaintManager()->ToPixel(200 + 16 + 9 + 9));
  EXPECT_EQ(rc.bottom - rc.top,
            Menu().GetPaintManager()->ToPixel(32 * Menu().GetItemCount() + 12 + 12));

  CMenuItemXMLWithMark* marked = Entry(2);
  EXPECT_EQ(std::u16string(CMenuItemXMLWithMarkTestApi::GetMark(*marked)->GetBkImage()),
            u"restype='TKIMGRES' res='search_combo_select_flag.svg|#FF0E72ED' valign='center'");
  const RECT pos = marked->GetPos();
  pt::testing::MoveMouse(Menu().GetHWND(), (pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2);
  Pump();
  EXPECT_TRUE(marked->IsHovered());
  EXPECT_EQ(marked->GetBkColor(), 0xFF0E71EBu);
  EXPECT_EQ(marked->GetTextLabel()->GetTextColor(), 0xFFFFFFFFu);
  EXPECT_EQ(std::u16string(CMenuItemXMLWithMarkTestApi::GetMark(*marked)->GetBkImage()),
            u"restype='TKIMGRES' res='search_combo_select_flag.svg' valign='center'");
  // A disabled entry shows the normal mark, its disabled one being empty.
  marked->SetEnabled(false);
  EXPECT_FALSE(marked->IsHovered());
  EXPECT_EQ(marked->GetTextLabel()->GetTextColor(), 0xFF909096u);
  EXPECT_EQ(std::u16string(CMenuItemXMLWithMarkTestApi::GetMark(*marked)->GetBkImage()),
            u"restype='TKIMGRES' res='search_combo_select_flag.svg|#FF0E72ED' valign='center'");
}

TEST_F(MeetingFilterHostMenuTest, AClickStoresTheFilterAndTellsTheListener) {
  Show();
  ClickEntry(2);
  EXPECT_EQ(std::u16string(GetMeetingItemMgr()->GetHostFilter()), u"u_Ch81sM");
  EXPECT_EQ(std::u16string(MeetingFilterHostMenuTestApi::GetCurrentFilter(*Helper())), u"u_Ch81sM");
  EXPECT_EQ(listener.texts, (std::vector<std::u16string>{u"Chris Moreau"}));
  EXPECT_FALSE(Menu().IsMenuShown());

  // The meetings page closes the menu; the next showing marks the choice, and choosing it
  // again stores it and tells the listener again.
  Menu().CloseMenu();
  Helper()->SetInitialised(false);
  Show();
  ASSERT_GE(Menu().GetItemCount(), 3);
  EXPECT_FALSE(Entry(0)->IsMarked());
  EXPECT_TRUE(Entry(2)->IsMarked());
  ClickEntry(2);
  EXPECT_EQ(listener.texts, (std::vector<std::u16string>{u"Chris Moreau", u"Chris Moreau"}));

  Show();
  ClickEntry(0);
  EXPECT_EQ(std::u16string(GetMeetingItemMgr()->GetHostFilter()), u"");
  EXPECT_EQ(listener.texts.back(), u"All meetings");
}

}  // namespace
