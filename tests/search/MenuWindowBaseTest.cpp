// The drop-down base under a search edit, through a small derived popup and the user's
// clicks: when focusing the edit opens it, the same text doing nothing, which loss of focus
// hides it, where it goes (under the edit, kept in the work area), that it never takes the
// activation, the screen-reader events of showing and hiding, and an edit or popup that goes
// first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupWidgetsWindow.h"
#include "duilib/RichEditUI.h"
#include "search/widgets/MenuWindowBase.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/WinEvents.h"
#include "win32/Win32.h"

namespace {

using pt::test::CPopupWidgetsWindow;
using pt::test::R;

// The edit is 300 x 30 at x 50 of its window; a second edit takes the focus away.
constexpr const char16_t* kOwnerLayout =
    u"<Window size=\"600,300\"><VerticalLayout><HorizontalLayout height=\"40\">"
    u"<Control width=\"50\"/><RichEdit name=\"edit\" width=\"300\" height=\"30\"/>"
    u"<RichEdit name=\"other\" width=\"200\" height=\"30\"/></HorizontalLayout><Control/>"
    u"</VerticalLayout></Window>";

constexpr const char16_t* kPopupLayout =
    u"<Window size=\"300,200\"><VerticalLayout bkcolor=\"#FFFFFFFF\"/></Window>";

// Content for every text that starts with "a", and for the empty text when asked.
class CTestMenuPopup : public CMenuWindowBase {
 public:
  bool UpdateForText(LPCTSTR text) override {
    std::u16string t(text);
    updates.push_back(t);
    m_strCurText = text;
    return t.empty() ? contentForEmpty : t[0] == u'a';
  }
  void OnMenuShown(bool shownNow) override { shown.push_back(shownNow); }
  void OnMenuClosing() override { ++closing; }

  bool contentForEmpty = false;
  std::vector<std::u16string> updates;
  std::vector<bool> shown;
  int closing = 0;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtTestMenuPopup"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) return DoCreateFromText(kPopupLayout, u"test menu popup");
    return CMenuWindowBase::HandleMessage(message, wParam, lParam);
  }
};

std::vector<DWORD> EventsOf(HWND hwnd) {
  std::vector<DWORD> events;
  for (const pt::testing::WinEventRecord& e : pt::testing::RecordedWinEvents()) {
    if (e.hwnd != hwnd) continue;
    EXPECT_EQ(e.idObject, OBJID_CLIENT);
    EXPECT_EQ(e.idChild, CHILDID_SELF);
    events.push_back(e.event);
  }
  return events;
}

RECT WindowRect(HWND hwnd) {
  RECT rc = {0, 0, 0, 0};
  GetWindowRect(hwnd, &rc);
  return rc;
}

class MenuWindowBaseTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    pt::testing::ClearRecordedWinEvents();
    OpenOwner({200, 100, 800, 400});
  }
  void TearDown() override {
    if (popup && IsWindow(popup->GetHWND())) DestroyWindow(popup->GetHWND());
    popup.reset();
    if (owner) DestroyWindow(owner->GetHWND());
    DesktopFixture::TearDown();
  }
  void OpenOwner(const RECT& rect) {
    owner = CPopupWidgetsWindow::Open(kOwnerLayout, rect);
    ASSERT_NE(owner, nullptr);
    edit = static_cast<DuiLib::CRichEditUI*>(owner->Find(u"edit"));
    ASSERT_NE(edit, nullptr);
    popup = std::make_unique<CTestMenuPopup>();
    popup->Create(owner->GetHWND(), edit);
    ASSERT_TRUE(IsWindow(popup->GetHWND()));
  }
  HWND Owner() const { return owner->GetHWND(); }
  HWND Popup() const { return popup->GetHWND(); }

  CPopupWidgetsWindow* owner = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  std::unique_ptr<CTestMenuPopup> popup;
};

TEST_F(MenuWindowBaseTest, ItIsAHiddenToolPopupOfTheOwnerThatHearsTheEdit) {
  EXPECT_FALSE(IsWindowVisible(Popup()));
  EXPECT_EQ(GetWindow(Popup(), GW_OWNER), Owner());
  EXPECT_EQ(GetWindowLongPtrW(Popup(), GWL_STYLE) & (WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
            WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  const LONG_PTR exStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  EXPECT_EQ(GetWindowLongPtrW(Popup(), GWL_EXSTYLE) & exStyle, exStyle);
  EXPECT_EQ(edit->GetEventMask() & (ENM_CHANGE | ENM_KEYEVENTS),
            static_cast<DWORD>(ENM_CHANGE | ENM_KEYEVENTS));
  EXPECT_TRUE(popup->GetFollowOwnerText());

  CTestMenuPopup noEdit;
  noEdit.Create(Owner(), nullptr);
  EXPECT_EQ(noEdit.GetHWND(), nullptr);
}

TEST_F(MenuWindowBaseTest, FocusingTheEmptyBoxShowsThePopupOnlyWhenThereIsContent) {
  struct Row {
    const char* name;
    bool contentForEmpty;
    bool follow;
    bool shown;
    size_t updates;
  } rows[] = {
      {"content for the empty text", true, true, true, 1},
      {"nothing to show for it", false, true, false, 1},
      {"not following the edit", true, false, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    popup->contentForEmpty = row.contentForEmpty;
    popup->SetFollowOwnerText(row.follow);
    popup->updates.clear();
    pt::testing::ClearRecordedWinEvents();
    ASSERT_TRUE(pt::test::UiClick(Owner(), u"edit"));
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(popup->IsMenuVisible(), row.shown);
    EXPECT_EQ(popup->updates.size(), row.updates);
    EXPECT_EQ(EventsOf(Popup()),
              row.shown ? std::vector<DWORD>{EVENT_SYSTEM_MENUPOPUPSTART} : std::vector<DWORD>{});
    popup->ReleaseOwnerFocus();
    EXPECT_FALSE(popup->IsMenuVisible());
  }
}

TEST_F(MenuWindowBaseTest, TheSameTextWhileShownDoesNothing) {
  struct Step {
    const char* name;
    const char16_t* text;  // null: hide first
    bool visible;
    size_t updates;
  } steps[] = {
      {"a text with content shows", u"ab", true, 1},
      {"the same text again is not asked for", u"ab", true, 1},
      {"another text is", u"ac", true, 2},
      {"a text without content keeps what is shown", u"zz", true, 3},
      {"the empty text without content hides", u"", false, 4},
      {"hidden, the text shown last is asked for again", u"zz", false, 5},
      {"and shows when it has content", u"ac", true, 6},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    popup->ShowForText(step.text);
    EXPECT_EQ(popup->IsMenuVisible(), step.visible);
    EXPECT_EQ(popup->updates.size(), step.updates);
  }
  EXPECT_EQ(EventsOf(Popup()),
            (std::vector<DWORD>{EVENT_SYSTEM_MENUPOPUPSTART, EVENT_SYSTEM_MENUPOPUPSTART,
                                EVENT_SYSTEM_MENUPOPUPEND, EVENT_SYSTEM_MENUPOPUPSTART}));
  EXPECT_EQ(popup->shown, (std::vector<bool>{true, true, false, true}));
}

TEST_F(MenuWindowBaseTest, LosingTheFocusToAControlClosesItAndReleasingItHides) {
  struct Row {
    const char* name;
    bool toOtherControl;  // else the owner releases the focus
    int closing;
  } rows[] = {
      {"the focus moves to another control", true, 1},
      {"the owner releases the focus", false, 0},
  };
  popup->contentForEmpty = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    popup->closing = 0;
    pt::testing::ClearRecordedWinEvents();
    ASSERT_TRUE(pt::test::UiClick(Owner(), u"edit"));
    ASSERT_TRUE(popup->IsMenuVisible());
    if (row.toOtherControl) ASSERT_TRUE(pt::test::UiClick(Owner(), u"other"));
    else popup->ReleaseOwnerFocus();
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_FALSE(IsWindowVisible(Popup()));
    EXPECT_EQ(popup->closing, row.closing);
    EXPECT_EQ(EventsOf(Popup()),
              (std::vector<DWORD>{EVENT_SYSTEM_MENUPOPUPSTART, EVENT_SYSTEM_MENUPOPUPEND}));
  }
  // Hiding what is hidden announces nothing.
  popup->HideMenu();
  EXPECT_EQ(EventsOf(Popup()).size(), 2u);

  // Releasing takes only the edit's focus: another control that holds it keeps it.
  ASSERT_TRUE(pt::test::UiClick(Owner(), u"other"));
  popup->ShowForText(u"a");
  popup->ReleaseOwnerFocus();
  EXPECT_TRUE(owner->Find(u"other")->IsFocused());
  EXPECT_FALSE(popup->IsMenuVisible());
}

TEST_F(MenuWindowBaseTest, ItNeverTakesTheActivationFromTheOwner) {
  ASSERT_EQ(GetActiveWindow(), Owner());
  popup->contentForEmpty = true;
  ASSERT_TRUE(pt::test::UiClick(Owner(), u"edit"));
  ASSERT_TRUE(IsWindowVisible(Popup()));
  EXPECT_EQ(GetActiveWindow(), Owner());
  EXPECT_EQ(GetForegroundWindow(), Owner());
  EXPECT_EQ(GetFocus(), Owner());
  ASSERT_TRUE(pt::test::UiType(Owner(), u"edit", u"a"));
  EXPECT_EQ(std::u16string(edit->GetText()), u"a");
  EXPECT_EQ(GetActiveWindow(), Owner());
  // Not even a click on the popup itself activates it.
  RECT shown = WindowRect(Popup());
  EXPECT_EQ(pt::testing::ClickAtScreen({shown.left + 20, shown.top + 20}), Popup());
  EXPECT_EQ(GetActiveWindow(), Owner());
  EXPECT_EQ(GetFocus(), Owner());
}

TEST_F(MenuWindowBaseTest, ItShowsUnderTheEditAtItsOwnSizeInsideTheWorkArea) {
  struct Row {
    const char* name;
    RECT owner;
    POINT at;
  } rows[] = {
      {"8 px left of the edit, at its bottom", {200, 100, 800, 400}, {242, 130}},
      {"moved left off the work area's right edge", {1700, 100, 2300, 400}, {1620, 130}},
      {"moved up off the work area's bottom", {200, 900, 800, 1200}, {242, 840}},
      {"moved right off the screen's left edge", {-50, 100, 550, 400}, {0, 130}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetWindowPos(Owner(), nullptr, row.owner.left, row.owner.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    popup->ShowForText(u"a");
    EXPECT_TRUE(IsWindowVisible(Popup()));
    EXPECT_EQ(R(WindowRect(Popup())),
              (std::vector<LONG>{row.at.x, row.at.y, row.at.x + 300, row.at.y + 200}));
    popup->HideMenu();
  }
}

TEST_F(MenuWindowBaseTest, RepositioningFollowsTheOwnerWithoutShowing) {
  popup->ShowForText(u"a");
  popup->HideMenu();
  SetWindowPos(Owner(), nullptr, 300, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  popup->RepositionBelowEdit();
  EXPECT_FALSE(IsWindowVisible(Popup()));
  EXPECT_EQ(R(WindowRect(Popup())), (std::vector<LONG>{342, 180, 642, 380}));
  EXPECT_EQ(GetActiveWindow(), Owner());
}

TEST_F(MenuWindowBaseTest, TheCursorIsInTheMenuOnlyOverTheShownPopup) {
  struct Row {
    const char* name;
    bool show;
    POINT cursor;
    bool inside;
  } rows[] = {
      {"over the shown popup", true, {300, 200}, true},
      {"beside the shown popup", true, {600, 200}, false},
      {"over where the hidden popup is", false, {300, 200}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.show) popup->ShowForText(u"a");
    else popup->HideMenu();
    SetCursorPos(row.cursor.x, row.cursor.y);
    EXPECT_EQ(popup->IsCursorInMenu(), row.inside);
  }
}

TEST_F(MenuWindowBaseTest, EitherTheEditOrThePopupMayGoFirst) {
  // The popup goes first: focusing the edit afterwards reaches nothing of it.
  DestroyWindow(Popup());
  popup.reset();
  ASSERT_TRUE(pt::test::UiClick(Owner(), u"edit"));
  EXPECT_TRUE(edit->IsFocused());

  // The edit goes first: the popup forgets it and shows nowhere.
  popup = std::make_unique<CTestMenuPopup>();
  popup->Create(Owner(), edit);
  ASSERT_TRUE(IsWindow(Popup()));
  auto* row = static_cast<DuiLib::CContainerUI*>(edit->GetParent());
  ASSERT_TRUE(row->Remove(edit));
  edit = nullptr;
  owner->Layout();  // the window frees removed controls on its next turn
  popup->ShowForText(u"ab");
  EXPECT_EQ(popup->updates, (std::vector<std::u16string>{u"ab"}));
  EXPECT_FALSE(popup->IsMenuVisible());
  popup->ReleaseOwnerFocus();
  popup->RepositionBelowEdit();
}

}  // namespace
