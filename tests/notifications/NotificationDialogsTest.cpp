// The three notification settings dialogs on a signed-in module over the simulated
// backend, opened as the backend asks for them (app event 18): the frame they share
// (replacing, closing without writing, the row pool), the group levels, the contact
// exceptions with the directory search, and the keyword difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <json/json.h>

#include "duilib/UIlib.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/settings/ContactNotificationSettingsItem.h"
#include "notifications/settings/GroupNotificationSettingsItem.h"
#include "notifications/settings/GroupNotificationSettingsWnd.h"
#include "notifications/settings/NotificationDialogFrame.h"
#include "scheduler/SplitAtSeparator.h"
#include "module/SinkRecords.h"
#include "support/platform/ResString.h"
#include "sim/SimAppModule.h"
#include "sim/SimNotificationSettings.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/module/ContactNotificationSettingsItemTestApi.h"
#include "support/module/GroupNotificationSettingsItemTestApi.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

// The window class is how a test finds a dialog once the event has opened it, and how it counts
// the windows that are open.
constexpr WCHAR kGroupClass[] = u"TKGroupNotificationSettingsWndClass";
constexpr WCHAR kContactClass[] = u"TKContactNotificationSettingsWndClass";
constexpr WCHAR kKeywordClass[] = u"TKKeywordNotificationSettingsWndClass";
// This group and the next have a notification level of their own in the test data, so they stand
// above the separator.
constexpr WCHAR kBookClub[] = u"book-club@groups.sim.local";
constexpr WCHAR kMediaLab[] = u"media-lab@groups.sim.local";
constexpr WCHAR kDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kLaunch[] = u"launch@groups.sim.local";
constexpr WCHAR kOpenStudio[] = u"open-studio@groups.sim.local";
// The three radios of a group's row from left to right. Selected returns their index in this
// order, and the tests compare it with the item's level constants, so the order must not change.
constexpr WCHAR kAll[] = u"radiobtn_setting_group_notifications_all_messages";
constexpr WCHAR kMentions[] = u"radiobtn_setting_group_notifications_mention_messages";
constexpr WCHAR kNothing[] = u"radiobtn_setting_group_notifications_nothing";

// Common ground of the dialog tests: opening a dialog through the backend's event, reading and
// filling its controls, and listing the settings writes it caused.
class NotificationDialogsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    // Drops the calls made while signing in, so that Writes starts empty in every test.
    Host().App().ClearCalls();
  }
  // The kind selects the dialog: 2 is groups, 3 contacts, 4 keywords. The event is handled during
  // Pump, so the window can be looked up afterwards; the tests check the result for null.
  HWND Open(int kind, const WCHAR* className) {
    Host().Script().AppEvent(18, kind);
    Pump();
    return FindWindowOfClass(className);
  }
  sim::SimNotificationSettings& Settings() { return Host().App().NotificationSettings(); }
  // The settings writes the module made since sign-in.
  std::vector<std::string> Writes() {
    // A match at position 0 means that the line begins with the prefix, so calls that merely read
    // settings are left out. The order of the writes is kept.
    std::vector<std::string> out;
    for (const std::string& line : Host().App().Calls().Lines())
      if (line.rfind("notify.Apply", 0) == 0 || line.rfind("notify.Add", 0) == 0 ||
          line.rfind("notify.Remove", 0) == 0)
        out.push_back(line);
    return out;
  }
  static DuiLib::CListUI* List(HWND hwnd, LPCWSTR name) {
    DuiLib::CControlUI* control = pt::test::UiFindControl(hwnd, name);
    // GetInterface answers null for a control of another kind, so the cast is made only on a real
    // list. A missing control gives null as well.
    return control ? static_cast<DuiLib::CListUI*>(control->GetInterface(u"List")) : nullptr;
  }
  static bool Enabled(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    // A control that does not exist counts as not enabled, so a false result does not by itself
    // show that the control is there.
    return state && state->enabled;
  }
  static bool Visible(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    return state && state->visible;
  }
  // Replaces the box's text as a paste does.
  void SetBoxText(HWND hwnd, LPCWSTR name, const std::u16string& text) {
    auto* control = pt::test::UiFindControl(hwnd, name);
    auto* edit =
        control ? static_cast<DuiLib::CRichEditUI*>(control->GetInterface(u"RichEdit")) : nullptr;
    // An ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    // From 0 to -1 selects the whole text, so the replacement takes the place of everything. An
    // empty text therefore clears the box.
    edit->SetSel(0, -1);
    edit->ReplaceSel(text.c_str(), false);
    // The dialog reacts to the change while messages are pumped. Reading its rows or buttons
    // earlier could still give the old state.
    Pump();
  }
};

// ---- the group dialog ----

class GroupDialogTest : public NotificationDialogsTest {
 protected:
  struct Row {
    std::u16string name;  // "separator" for the separator
    int level;            // the radio selected, -1 for none
  };
  // Includes hidden rows, in list order. A row of another kind would give a null entry, which is
  // why VisibleRows checks for null.
  std::vector<CGroupNotificationSettingsItem*> Rows(HWND hwnd) {
    std::vector<CGroupNotificationSettingsItem*> rows;
    DuiLib::CListUI* list = List(hwnd, u"list_groups");
    for (int i = 0; list && i < list->GetCount(); ++i)
      rows.push_back(static_cast<CGroupNotificationSettingsItem*>(
          list->GetItemAt(i)->GetInterface(u"GroupNotificationSettingsItem")));
    return rows;
  }
  // What the user sees. The dialog hides rows it does not need and leaves them in the list, so the
  // list's count alone says nothing about the result of a filter.
  std::vector<CGroupNotificationSettingsItem*> VisibleRows(HWND hwnd) {
    std::vector<CGroupNotificationSettingsItem*> rows;
    for (CGroupNotificationSettingsItem* row : Rows(hwnd))
      if (row && row->IsVisible()) rows.push_back(row);
    return rows;
  }
  // Searches visible rows only, so null can also mean that the group is filtered out.
  CGroupNotificationSettingsItem* RowOf(HWND hwnd, const WCHAR* groupId) {
    for (CGroupNotificationSettingsItem* row : VisibleRows(hwnd))
      if (row->GetGroupId() == groupId) return row;
    return nullptr;
  }
  // Accepts a null row, so the result of RowOf can be passed on directly and a missing group ends
  // as a null radio.
  static DuiLib::COptionUI* Radio(CGroupNotificationSettingsItem* row, const WCHAR* name) {
    DuiLib::CControlUI* control = row ? row->FindSubControl(name) : nullptr;
    return control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(u"Option")) : nullptr;
  }
  // Gives the index of the selected radio: 0 for all messages, 1 for mentions, 2 for nothing, and
  // -1 when none is selected.
  static int Selected(CGroupNotificationSettingsItem* row) {
    const WCHAR* radios[] = {kAll, kMentions, kNothing};
    for (int i = 0; i < 3; ++i)
      if (DuiLib::COptionUI* radio = Radio(row, radios[i]); radio && radio->IsSelected()) return i;
    return -1;
  }
  // The user clicks a row's radio.
  static void Choose(CGroupNotificationSettingsItem* row, const WCHAR* name) {
    DuiLib::COptionUI* radio = Radio(row, name);
    ASSERT_NE(radio, nullptr);
    // Goes the way of a user's click, so the dialog hears of the choice and updates its pending
    // levels and the save button.
    radio->Activate();
  }
};

TEST_F(GroupDialogTest, OwnLevelsComeFirstAboveASeparatorEachBlockByName) {
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  // The dialog floats above other windows and, as checked next, has no owner. It therefore does
  // not depend on another window staying open.
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
  EXPECT_EQ(GetPropW(hwnd, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));
  EXPECT_TRUE(pt::test::UiState(hwnd, u"edit_group_search")->focused);
  EXPECT_FALSE(Enabled(hwnd, u"btn_save"));

  std::vector<std::u16string> shown;
  for (CGroupNotificationSettingsItem* row : VisibleRows(hwnd))
    shown.push_back(row->IsSeparator() ? u"separator" : row->GetGroupId().Str());
  // Each block is ordered by the group's display name and not by its id, which is why "news" can
  // stand before "crew-board".
  const std::vector<std::u16string> expected = {kBookClub,
                                                kMediaLab,
                                                u"separator",
                                                u"all-hands@groups.sim.local",
                                                u"announce@channels.sim.local",
                                                u"news@channels.sim.local",
                                                u"crew-board@channels.sim.local",
                                                kDesign,
                                                kLaunch,
                                                kOpenStudio,
                                                u"quiet-room@groups.sim.local",
                                                u"studio-notes@groups.sim.local"};
  EXPECT_EQ(shown, expected);
  // The messenger's group count ends the walk: no row for an index past the last group.
  EXPECT_EQ(Rows(hwnd).size(), expected.size());
  EXPECT_EQ(Selected(RowOf(hwnd, kBookClub)), CGroupNotificationSettingsItem::kLevelNothing);
  EXPECT_EQ(Selected(RowOf(hwnd, kMediaLab)), CGroupNotificationSettingsItem::kLevelAll);
  // The default option is all messages: a group without a level of its own shows it and
  // has it as its saved level, so choosing it records nothing.
  CGroupNotificationSettingsItem* design = RowOf(hwnd, kDesign);
  EXPECT_EQ(Selected(design), CGroupNotificationSettingsItem::kLevelAll);
  EXPECT_EQ(CGroupNotificationSettingsItemTestApi::GetSavedLevel(*design),
            CGroupNotificationSettingsItem::kLevelAll);
  Choose(design, kAll);
  EXPECT_FALSE(Enabled(hwnd, u"btn_save"));
}

// A pending entry exists only while the choice differs from the saved level. The group is saved as
// "nothing": mentions makes an entry, and going back to nothing removes it, so the save button is
// disabled again.
TEST_F(GroupDialogTest, GoingBackToTheSavedLevelLeavesNothingPending) {
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  CGroupNotificationSettingsItem* book = RowOf(hwnd, kBookClub);
  Choose(book, kMentions);
  EXPECT_TRUE(Enabled(hwnd, u"btn_save"));
  EXPECT_EQ(Selected(book), CGroupNotificationSettingsItem::kLevelMentions);
  Choose(book, kNothing);
  EXPECT_FALSE(Enabled(hwnd, u"btn_save"));
  EXPECT_EQ(Selected(book), CGroupNotificationSettingsItem::kLevelNothing);
}

TEST_F(GroupDialogTest, SaveWritesThePendingGroupsInIdOrderAndHandsThemToTheMuteRules) {
  // The premise for the last check: a group whose level is "nothing" starts out muted.
  ASSERT_TRUE(Settings().IsSessionMuted(kBookClub));
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  // Chosen in the order launch, design, book club, but written as book club, design, launch. The
  // order of the clicks must not show in the write.
  Choose(RowOf(hwnd, kLaunch), kNothing);
  Choose(RowOf(hwnd, kDesign), kNothing);
  Choose(RowOf(hwnd, kBookClub), kMentions);
  // Created after the choices and before the save, so it counts only what the save sends.
  pt::test::HubRecorder hub({kNotifyGroupNotifySettingsChanged});
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  Pump();
  // The backend's numbers are not the radio indexes. Mentions has index 1 and is written as 1,
  // while nothing has index 2 and is written as 3.
  EXPECT_EQ(Writes(), (std::vector<std::string>{
                          "notify.ApplyGroupLevels([book-club@groups.sim.local:1|"
                          "design-team@groups.sim.local:3|launch@groups.sim.local:3])"}));
  EXPECT_GE(hub.Count(kNotifyGroupNotifySettingsChanged), 1);
  // A group that notifies of mentions again is no longer muted.
  EXPECT_FALSE(Settings().IsSessionMuted(kBookClub));
  // A successful save closes the dialog.
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(GroupDialogTest, ARefusedSaveKeepsTheDialogWithItsPendingLevels) {
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  Choose(RowOf(hwnd, kDesign), kNothing);
  // Refuses the next write only, so the dialog meets exactly one failure, the one caused by the
  // save.
  Settings().FailNextWrite();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  Pump();
  // Asserted, since the checks that follow read controls inside this window.
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(Enabled(hwnd, u"btn_save"));
  EXPECT_EQ(Selected(RowOf(hwnd, kDesign)), CGroupNotificationSettingsItem::kLevelNothing);
}

TEST_F(GroupDialogTest, ArrowsMoveAlongTheRowAndStopAtItsEdges) {
  // Turned on before the dialog opens, as the announcements counted below are meant for a running
  // screen reader.
  pt::testing::SetScreenReaderRunning(true);
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  CGroupNotificationSettingsItem* design = RowOf(hwnd, kDesign);
  // Opening the dialog may already have announced something, and only the arrow moves are to be
  // counted.
  pt::testing::ClearAccAnnouncements();
  design->MoveSelection(-1);  // already on the first radio
  EXPECT_TRUE(pt::testing::AccAnnouncements().empty());
  EXPECT_FALSE(Enabled(hwnd, u"btn_save"));
  design->MoveSelection(1);
  EXPECT_EQ(Selected(design), CGroupNotificationSettingsItem::kLevelMentions);
  EXPECT_TRUE(Enabled(hwnd, u"btn_save"));
  design->MoveSelection(1);
  design->MoveSelection(1);  // past the last radio
  EXPECT_EQ(Selected(design), CGroupNotificationSettingsItem::kLevelNothing);
  // Four moves were made, but the two that ran into an edge changed nothing. Only a real change of
  // the selection is announced.
  ASSERT_EQ(pt::testing::AccAnnouncements().size(), 2u);
  EXPECT_EQ(pt::testing::AccAnnouncements().back().text,
            u"selected, Design Team, Notifications: Nothing");
  // The flag is not part of the fixture, so it is put back for the tests that follow.
  pt::testing::SetScreenReaderRunning(false);
}

TEST_F(GroupDialogTest, AShrinkingFilterHidesSurplusRowsAndGrowingReusesThem) {
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  // The row pointers themselves are kept. Comparing them later shows whether the same objects are
  // still in the list in the same order.
  const std::vector<CGroupNotificationSettingsItem*> before = Rows(hwnd);
  Choose(RowOf(hwnd, kDesign), kNothing);
  // The upper-case text finds names in any case. Neither group with a level of its own matches, so
  // no separator is left to show.
  SetBoxText(hwnd, u"edit_group_search", u"STUDIO");
  std::vector<std::u16string> shown;
  for (CGroupNotificationSettingsItem* row : VisibleRows(hwnd))
    shown.push_back(row->GetGroupId().Str());
  EXPECT_EQ(shown, (std::vector<std::u16string>{kOpenStudio, u"studio-notes@groups.sim.local"}));
  // Equal pointers mean that the surplus rows were only hidden. Removing and creating rows anew
  // would give other objects.
  EXPECT_EQ(Rows(hwnd), before);
  SetBoxText(hwnd, u"edit_group_search", u"");
  EXPECT_EQ(Rows(hwnd), before);
  EXPECT_EQ(VisibleRows(hwnd).size(), before.size());
  // The pending level survives the filters.
  EXPECT_EQ(Selected(RowOf(hwnd, kDesign)), CGroupNotificationSettingsItem::kLevelNothing);
}

TEST_F(GroupDialogTest, ReopeningReplacesTheWindowAndDropsPendingLevels) {
  HWND first = Open(2, kGroupClass);
  ASSERT_NE(first, nullptr);
  Choose(RowOf(first, kDesign), kNothing);
  HWND second = Open(2, kGroupClass);
  ASSERT_NE(second, nullptr);
  // A second request does not bring the old window to the front. It destroys it and opens a new
  // one, which reads the saved levels again.
  EXPECT_NE(second, first);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kGroupClass), 1);
  EXPECT_FALSE(Enabled(second, u"btn_save"));
  // The unsaved choice went with the first window, and the group shows the default level again.
  EXPECT_EQ(Selected(RowOf(second, kDesign)), CGroupNotificationSettingsItem::kLevelAll);
}

// One way of closing the dialog. The action is a plain function pointer, so the lambdas that fill
// it cannot capture anything and get all they need as arguments.
struct Closer {
  const char* name;
  void (*close)(NotificationDialogsTest&, HWND);
};

class DialogCloseTest : public GroupDialogTest, public ::testing::WithParamInterface<Closer> {};

TEST_P(DialogCloseTest, ClosesWithoutWriting) {
  HWND hwnd = Open(2, kGroupClass);
  ASSERT_NE(hwnd, nullptr);
  // Leaves a change pending, so that a dialog that saved while closing would be caught by the
  // check for writes.
  Choose(RowOf(hwnd, kDesign), kNothing);
  GetParam().close(*this, hwnd);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(Writes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Closers, DialogCloseTest,
    ::testing::Values(Closer{"Escape", [](NotificationDialogsTest&,
                                          HWND hwnd) { pt::test::UiPressKey(hwnd, VK_ESCAPE); }},
                      Closer{"Cancel", [](NotificationDialogsTest&,
                                          HWND hwnd) { pt::test::UiClick(hwnd, u"btn_cancel"); }},
                      Closer{"SigningOut", [](NotificationDialogsTest&,
                                              HWND) { SendHub<kNotifySignedOutState>(0, 0); }}),
    [](const ::testing::TestParamInfo<Closer>& info) { return info.param.name; });

// ---- the contact dialog ----

constexpr WCHAR kKim[] = u"kim@sim.local";
// Stored as an exception in the test data, so this contact begins checked. The other two begin
// unchecked.
constexpr WCHAR kAlex[] = u"alex@sim.local";
constexpr WCHAR kDana[] = u"dana@sim.local";

class ContactDialogTest : public NotificationDialogsTest {
 protected:
  std::vector<CContactNotificationSettingsItem*> VisibleRows(HWND hwnd) {
    std::vector<CContactNotificationSettingsItem*> rows;
    DuiLib::CListUI* list = List(hwnd, u"list_contacts");
    for (int i = 0; list && i < list->GetCount(); ++i) {
      auto* row = static_cast<CContactNotificationSettingsItem*>(
          list->GetItemAt(i)->GetInterface(u"ContactNotificationSettingsItem"));
      // The check for null covers rows of another kind, and hidden rows are left out because the
      // dialog keeps them for reuse.
      if (row && row->IsVisible()) rows.push_back(row);
    }
    return rows;
  }
  // Turns the list into plain texts, with the separator under a fixed word, so that both the order
  // and the place of the separator can be checked.
  std::vector<std::u16string> Jids(HWND hwnd) {
    std::vector<std::u16string> jids;
    for (CContactNotificationSettingsItem* row : VisibleRows(hwnd))
      jids.push_back(CContactNotificationSettingsItemTestApi::GetMode(*row) ==
                             CContactNotificationSettingsItem::kModeSeparator
                         ? u"separator"
                         : row->GetJid().Str());
    return jids;
  }
  CContactNotificationSettingsItem* RowOf(HWND hwnd, const WCHAR* jid) {
    for (CContactNotificationSettingsItem* row : VisibleRows(hwnd))
      if (row->GetJid() == jid) return row;
    return nullptr;
  }
  // Flips the check box as a click does, so two calls for the same contact lead back to where it
  // started.
  static void Toggle(CContactNotificationSettingsItem* row) {
    ASSERT_NE(row, nullptr);
    DuiLib::CControlUI* box = row->FindSubControl(u"chk_contact");
    ASSERT_NE(box, nullptr);
    box->Activate();
  }
  // The one information row the list shows, or nullopt.
  std::optional<std::u16string> Information(HWND hwnd) {
    const auto rows = VisibleRows(hwnd);
    // The modes are ordered, and those from kModeNoContacts upward are information rows. A single
    // contact row has a lower mode and gives nullopt, as does a list of several rows.
    if (rows.size() != 1 || CContactNotificationSettingsItemTestApi::GetMode(*rows[0]) <
                                CContactNotificationSettingsItem::kModeNoContacts)
      return std::nullopt;
    DuiLib::CControlUI* label = rows[0]->FindSubControl(u"lb_list_result");
    return label ? std::optional<std::u16string>(label->GetText().GetData()) : std::nullopt;
  }
};

TEST_F(ContactDialogTest, ExceptionsComeFirstAndSpecialOrSelfNeverListed) {
  HWND hwnd = Open(3, kContactClass);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(pt::test::UiState(hwnd, u"edit_contact_search")->focused);
  const std::vector<std::u16string> jids = Jids(hwnd);
  // Asserted before the first entries are read by index.
  ASSERT_GE(jids.size(), 3u);
  EXPECT_EQ(jids[0], kAlex);
  EXPECT_EQ(jids[1], u"separator");
  // The exception stands above the separator and must not appear a second time among the other
  // contacts below it.
  EXPECT_EQ(std::count(jids.begin(), jids.end(), std::u16string(kAlex)), 1);
  // The helpdesk is a special contact, and the next address is the signed-in user. Neither may be
  // offered as an exception.
  EXPECT_EQ(std::count(jids.begin(), jids.end(), std::u16string(u"helpdesk@sim.local")), 0);
  EXPECT_EQ(std::count(jids.begin(), jids.end(), std::u16string(u"ada.quill@sim.local")), 0);
  EXPECT_TRUE(CContactNotificationSettingsItemTestApi::IsChecked(*RowOf(hwnd, kAlex)));
  EXPECT_FALSE(CContactNotificationSettingsItemTestApi::IsChecked(*RowOf(hwnd, kKim)));
}

TEST_F(ContactDialogTest, CheckingAndUncheckingAgainLeavesNothingPending) {
  HWND hwnd = Open(3, kContactClass);
  ASSERT_NE(hwnd, nullptr);
  // Tried in both directions: Kim starts unchecked and Alex checked. Either way two clicks cancel
  // out and the save button is disabled again.
  Toggle(RowOf(hwnd, kKim));
  EXPECT_TRUE(Enabled(hwnd, u"btn_save"));
  Toggle(RowOf(hwnd, kKim));
  EXPECT_FALSE(Enabled(hwnd, u"btn_save"));
  Toggle(RowOf(hwnd, kAlex));
  Toggle(RowOf(hwnd, kAlex));
  EXPECT_FALSE(Enabled(hwnd, u"btn_save"));
}

TEST_F(ContactDialogTest, ARefusedSaveKeepsTheDialogWithItsPendingChecks) {
  HWND hwnd = Open(3, kContactClass);
  ASSERT_NE(hwnd, nullptr);
  Toggle(RowOf(hwnd, kKim));
  // One contact is added and one removed, so the write has to carry both lists.
  Toggle(RowOf(hwnd, kAlex));
  Settings().FailNextWrite();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  Pump();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(Enabled(hwnd, u"btn_save"));
  EXPECT_TRUE(CContactNotificationSettingsItemTestApi::IsChecked(*RowOf(hwnd, kKim)));
  // Drops the refused attempt from the record, so the comparison below sees the second save alone.
  Host().App().ClearCalls();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  Pump();
  // The added contacts come first and the removed ones second, both in a single write.
  EXPECT_EQ(Writes(),
            (std::vector<std::string>{
                "notify.ApplyContactExceptionChanges([kim@sim.local],[alex@sim.local])"}));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(ContactDialogTest, TheSearchingPanelShowsUntilTheAnswerForThatTextInAnyCase) {
  HWND hwnd = Open(3, kContactClass);
  ASSERT_NE(hwnd, nullptr);
  SetBoxText(hwnd, u"edit_contact_search", u"DAN");
  Advance(300);
  SetBoxText(hwnd, u"edit_contact_search", u"DANA");
  // The panel appears at once, before the delay has run out and before any search was sent.
  EXPECT_TRUE(Visible(hwnd, u"panel_web_searching"));
  EXPECT_FALSE(Visible(hwnd, u"list_contacts"));
  // An answer for an older text changes nothing.
  tagStringQuad older;
  older.third = u"dan";
  // Plays the late answer to a search for "dan". The box now holds "DANA", so the texts differ in
  // more than case and the panel stays.
  SendHub<kNotifyDirectorySearchResult>(0, &older);
  EXPECT_TRUE(Visible(hwnd, u"panel_web_searching"));
  Advance(500);
  Pump();
  // Typing again within the delay searched only the last text.
  int searches = 0;
  // The first text had waited 300 ms when the second came. Had it kept a timer of its own, it
  // would have been searched as well and the count would be 2.
  for (const std::string& line : Host().Messenger().Calls().Lines())
    if (line.rfind("SearchDirectory(", 0) == 0) {
      ++searches;
      EXPECT_EQ(line, "SearchDirectory(DANA)");
    }
  EXPECT_EQ(searches, 1);
  EXPECT_FALSE(Visible(hwnd, u"panel_web_searching"));
  EXPECT_TRUE(Visible(hwnd, u"list_contacts"));
  // The result has replaced the contact list and holds just the one match.
  EXPECT_EQ(Jids(hwnd), (std::vector<std::u16string>{kDana}));
}

TEST_F(ContactDialogTest, InformationRowsAndTheDirectoryMinimum) {
  HWND hwnd = Open(3, kContactClass);
  ASSERT_NE(hwnd, nullptr);
  // Shorter than the directory's minimum: no search, the no-match line at once.
  SetBoxText(hwnd, u"edit_contact_search", u"zq");
  EXPECT_FALSE(Visible(hwnd, u"panel_web_searching"));
  EXPECT_EQ(Information(hwnd), pt::test::ResString(12726));
  // The directory answers with the user alone: never listed.
  SetBoxText(hwnd, u"edit_contact_search", u"quill");
  // This text is long enough for the directory, so its answer has to be waited for, unlike the
  // short one before, whose line appeared without any delay.
  Advance(500);
  Pump();
  EXPECT_EQ(Information(hwnd), pt::test::ResString(12726));
  // A blank text keeps the last results on screen.
  SetBoxText(hwnd, u"edit_contact_search", u"  ");
  // A blank text does not count as an empty filter here, which would have brought the contact list
  // back.
  EXPECT_EQ(Information(hwnd), pt::test::ResString(12726));
}

class NoContactsDialogTest : public ContactDialogTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& buddy : root["buddies"])
      if (buddy["jid"].asString() != "ada.quill@sim.local") buddy["contact"] = false;
    // The exceptions have to go too. A stored exception is listed in its own right, so with Alex
    // left in the list would not be empty.
    root["notificationSettings"]["contactExceptions"] = Json::Value(Json::arrayValue);
    return true;
  }
};

TEST_F(NoContactsDialogTest, AnEmptyFilterWithNobodyShowsTheNoContactsLine) {
  HWND hwnd = Open(3, kContactClass);
  ASSERT_NE(hwnd, nullptr);
  // Another text than the no-match line, 12726: here there is nobody to list, while there the
  // filter found nobody.
  EXPECT_EQ(Information(hwnd), pt::test::ResString(12725));
}

// ---- the keyword dialog ----

struct KeywordRow {
  const char* name;
  std::vector<std::u16string> stored;
  std::u16string typed;
  // The exact writes expected. An empty list means that pressing the button must write nothing at
  // all.
  std::vector<std::string> writes;
  bool closes;
};

class KeywordDialogTest : public NotificationDialogsTest,
                          public ::testing::WithParamInterface<KeywordRow> {};

TEST_P(KeywordDialogTest, AddWritesTheDifference) {
  const KeywordRow& row = GetParam();
  ns_kavo_messager::IdList old;
  Settings().GetKeywords(old);
  Settings().ApplyKeywordChanges({row.stored, old});
  Pump();
  // Clears the write that only prepared the stored keywords, so that Writes returns what the
  // dialog did.
  Host().App().ClearCalls();
  HWND hwnd = Open(4, kKeywordClass);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(pt::test::UiState(hwnd, u"edit_keywords")->focused);
  // The button waits for a change of the text. In the row with an empty text, clearing the filled
  // box is that change.
  EXPECT_FALSE(Enabled(hwnd, u"btn_add"));
  SetBoxText(hwnd, u"edit_keywords", row.typed);
  ASSERT_TRUE(Enabled(hwnd, u"btn_add"));
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_add"));
  Pump();
  EXPECT_EQ(Writes(), row.writes);
  // Checked apart from the writes, because a dialog with no difference to write closes as well.
  EXPECT_EQ(!IsWindow(hwnd), row.closes);
}

// The typed text is split at commas, each piece is trimmed, and the result is compared with the
// stored keywords without regard to case. " LAUNCH , release," thus gives two known keywords and
// an ignored empty end, so nothing is written. Of equal pieces the first one counts, as typed. A
// line break does not separate keywords: the carriage return becomes a space and the line feed
// stays inside the single keyword.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeywordDialogTest,
    ::testing::Values(KeywordRow{"StoredAgainInAnotherCaseSpacedAndTrailingComma",
                                 {u"launch", u"Release"},
                                 u" LAUNCH , release,",
                                 {},
                                 true},
                      KeywordRow{"EmptiedBoxRemovesEveryKeyword",
                                 {u"launch", u"Release"},
                                 u"",
                                 {"notify.ApplyKeywordChanges([],[launch|Release])"},
                                 true},
                      KeywordRow{"ThreeEqualPiecesAddTheFirstAsTyped",
                                 {},
                                 u"Ship, SHIP ,ship",
                                 {"notify.ApplyKeywordChanges([Ship],[])"},
                                 true},
                      KeywordRow{"ALineBreakJoinsTwoLinesWithASpace",
                                 {},
                                 u"big\r\nlaunch",
                                 {"notify.ApplyKeywordChanges([big \nlaunch],[])"},
                                 true},
                      KeywordRow{"AddedBesideTheStoredOnes",
                                 {u"launch"},
                                 u"launch, Release",
                                 {"notify.ApplyKeywordChanges([Release],[])"},
                                 true}),
    [](const ::testing::TestParamInfo<KeywordRow>& info) { return info.param.name; });

TEST_F(NotificationDialogsTest, ARefusedKeywordWriteKeepsTheDialogAndTheText) {
  HWND hwnd = Open(4, kKeywordClass);
  ASSERT_NE(hwnd, nullptr);
  // The box opens with the stored keywords, so a user adds to the text and does not start from an
  // empty box.
  EXPECT_EQ(pt::test::UiText(hwnd, u"edit_keywords"), u"launch");
  SetBoxText(hwnd, u"edit_keywords", u"launch,ship");
  Settings().FailNextWrite();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_add"));
  Pump();
  ASSERT_TRUE(IsWindow(hwnd));
  // The box keeps what was typed and is not filled again from the stored keywords, so the user can
  // try once more.
  EXPECT_EQ(pt::test::UiText(hwnd, u"edit_keywords"), u"launch,ship");
}

// ---- the pieces the dialogs share ----

struct SplitRow {
  const char* name;
  std::u16string text;
  std::u16string separator;
  std::vector<std::u16string> pieces;
};

class SplitAtSeparatorTest : public ::testing::TestWithParam<SplitRow> {};

// Each call puts one piece into the last argument and returns where the next call has to begin. A
// return of 0 means that no piece was left, so the loop ends before it stores anything; "a,b"
// gives two pieces and then the 0.
TEST_P(SplitAtSeparatorTest, GivesEachPieceUpToTheNextSeparator) {
  const SplitRow& row = GetParam();
  std::vector<std::u16string> pieces;
  Vrel::CStringW piece;
  for (int at = 0;
       (at = SplitAtSeparator(row.text.c_str(), at, row.separator.c_str(), piece)) != 0;)
    pieces.push_back(piece.Str());
  EXPECT_EQ(pieces, row.pieces);
}

// An empty piece counts when it stands before a separator, as in ",a" or "a,,b", but nothing
// follows a trailing one. A longer separator has to match completely, so with "; " the text "a;
// b;c" keeps "b;c" together. An empty separator gives no pieces, not the whole text.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitAtSeparatorTest,
    ::testing::Values(SplitRow{"TwoPieces", u"a,b", u",", {u"a", u"b"}},
                      SplitRow{"EmptyPieceBetweenTwoSeparators", u"a,,b", u",", {u"a", u"", u"b"}},
                      SplitRow{"NothingAfterATrailingSeparator", u"a,", u",", {u"a"}},
                      SplitRow{"ALeadingSeparator", u",a", u",", {u"", u"a"}},
                      SplitRow{"LongerSeparator", u"a; b;c", u"; ", {u"a", u"b;c"}},
                      SplitRow{"EmptyText", u"", u",", {}},
                      SplitRow{"EmptySeparator", u"a,b", u"", {}}),
    [](const ::testing::TestParamInfo<SplitRow>& info) { return info.param.name; });

TEST(NotificationDialogSortTest, EqualNamesKeepTheirOrderAndUnknownOnesGoLast) {
  const std::map<std::u16string, std::u16string> names = {
      {u"b", u"Beta"}, {u"a1", u"alpha"}, {u"a2", u"ALPHA"}, {u"c", u"Gamma"}};
  // "alpha" and "ALPHA" are equal when case is ignored, so a1 and a2 must keep this order. The two
  // unknown ids stand at different places, which shows that they move to the end and keep their
  // order too.
  std::vector<Vrel::CStringW> ids = {u"u1", u"c", u"a1", u"b", u"u2", u"a2"};
  int reads = 0;
  NdfSortByName(ids, [&](const Vrel::CStringW& id, Vrel::CStringW& name) {
    ++reads;
    auto it = names.find(id.Str());
    // Returning false tells the sort that this id has no name, which puts it behind all named
    // ones.
    if (it == names.end()) return false;
    name = it->second.c_str();
    return true;
  });
  std::vector<std::u16string> order;
  for (const Vrel::CStringW& id : ids) order.push_back(id.Str());
  EXPECT_EQ(order, (std::vector<std::u16string>{u"a1", u"a2", u"b", u"c", u"u1", u"u2"}));
  // One read for each of the six ids. The names are fetched once and not again for every
  // comparison, so a costly lookup does not grow with the work of sorting.
  EXPECT_EQ(reads, 6);
}

}  // namespace
