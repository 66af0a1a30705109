// Tab across window borders: a top container with two embedded child windows, each with
// three tab stops, and a plain window that knows nothing of the navigation messages. Keys go
// through the thread's loop with a Tab step in front, as the module's filter has it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Navigation.h"
#include "controls/NavigationMaps.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NavigationWindows.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/Wtl.h"
#include "support/controls/ConfTabTopContainerNavigateMapTestApi.h"

using pt::test::NavChildWindow;
using pt::test::NavLog;
using pt::test::NavPlainWindow;
using pt::test::NavScene;
using pt::test::NavTopWindow;
using pt::test::NavWindowBase;

namespace {

// The loop's Tab step: Tab without Ctrl is offered to the navigation between windows.
struct TabStep : WTL::CMessageFilter {
  BOOL PreTranslateMessage(MSG* msg) override {
    // GetKeyState is negative while a key is down, so Ctrl+Tab passes through untouched, and in
    // the call below a value of 0 or more means no Shift, that is, forward.
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0)
      return FALSE;
    // TRUE ends the key's way through the loop, so the focused window never gets it. FALSE lets it
    // be dispatched, and the window then moves between its own stops.
    return NavigateFromWindow(msg->hwnd, GetKeyState(VK_SHIFT) >= 0);
  }
};

class NavigationTest : public pt::test::ResourceWindowFixture {
 protected:
  void SetUp() override {
    pt::test::ResourceWindowFixture::SetUp();
    // The loop keeps a pointer to step, not a copy, so step must stay alive until TearDown removes
    // it.
    pt::CurrentMessageLoop()->AddMessageFilter(&step);
    // TearDown runs even when this assertion fails, so the filter added above is still taken off
    // the loop.
    ASSERT_TRUE(scene.Open());
    pt::test::UiPump();
  }
  void TearDown() override {
    scene.Close();
    pt::CurrentMessageLoop()->RemoveMessageFilter(&step);
    pt::test::ResourceWindowFixture::TearDown();
  }
  TabStep step;
  NavScene scene;
};

// Every navigation message but is-top-container carries the direction.
void ExpectDirection(const NavLog& log, bool forward) {
  // The direction is the last character of an entry, '1' for forward and '0' for back. The whole
  // log is checked, so it may hold only messages of one direction when this is called.
  for (const std::string& entry : log) {
    if (entry.find("is-top-container") != std::string::npos) continue;
    EXPECT_EQ(entry.back(), forward ? '1' : '0') << entry;
  }
}

}  // namespace

// Each row sets the focus itself, so no row depends on where the one before it ended. The key goes
// to whichever window has the focus at that moment, passing TabStep first.
TEST_F(NavigationTest, TabCrossesFromChildToSiblingAndUpToTheTopContainer) {
  struct Row {
    const char* name;
    const char* window;
    LPCWSTR control;
    bool shift;
    const char* focus;
  };
  const Row rows[] = {
      {.name = "last stop of the first child: its next sibling",
       .window = "a",
       .control = u"btn_cancel",
       .shift = false,
       .focus = "b.edit_input"},
      {.name = "last stop of the last child: up to the top container",
       .window = "b",
       .control = u"btn_cancel",
       .shift = false,
       .focus = "top.edit_input"},
      {.name = "Shift at the first stop of the second child: back to the first",
       .window = "b",
       .control = u"edit_input",
       .shift = true,
       .focus = "a.btn_cancel"},
      {.name = "Shift at the first stop of the first child: up to the top container, last stop",
       .window = "a",
       .control = u"edit_input",
       .shift = true,
       .focus = "top.btn_cancel"},
      {.name = "a middle stop stays inside its child",
       .window = "a",
       .control = u"btn_ok",
       .shift = false,
       .focus = "a.btn_cancel"},
      {.name = "the top container walks its own stops",
       .window = "top",
       .control = u"btn_ok",
       .shift = false,
       .focus = "top.btn_cancel"},
      {.name = "a plain window keeps Tab for its own stops",
       .window = "plain",
       .control = u"btn_cancel",
       .shift = false,
       .focus = "plain.edit_input"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    scene.FocusOn(row.window, row.control);
    ASSERT_TRUE(pt::test::UiPressKey(GetFocus(), VK_TAB, row.shift));
    EXPECT_EQ(scene.Focus(), row.focus);
    ExpectDirection(scene.log, !row.shift);
  }
}

TEST_F(NavigationTest, AHiddenChildIsLeftEvenWhenItWouldKeepTheFocus) {
  scene.FocusOn("a", u"btn_ok");
  // Shows that the hiding matters: from its middle stop the child still has a stop ahead and would
  // keep a forward Tab while visible.
  ASSERT_FALSE(scene.a.CanLeave(true));
  ShowWindow(scene.a.GetHWND(), SW_HIDE);
  // Called with the child's handle and not through a key press, so the result doesn't depend on
  // where the focus went when the child was hidden.
  EXPECT_TRUE(NavigateFromWindow(scene.a.GetHWND(), true));
  EXPECT_EQ(scene.Focus(), "b.edit_input");
}

TEST_F(NavigationTest, NoWindowAnswersFalse) {
  EXPECT_FALSE(NavigateFromWindow(nullptr, true));
  // The handle is copied before the window goes, to have a value that is not null yet names no
  // window.
  HWND gone = scene.plain.GetHWND();
  DestroyWindow(gone);
  EXPECT_FALSE(NavigateFromWindow(gone, true));
}

TEST_F(NavigationTest, TheTopContainerGivesAnEmbeddedFocusBackOnActivation) {
  struct Row {
    const char* name;
    const char* window;
    LPCWSTR control;
    const char* focusAfter;
  };
  const Row rows[] = {
      {"focus in an embedded child comes back", "a", u"btn_ok", "a.btn_ok"},
      {"focus on the container itself is not saved", "top", u"btn_ok", "top.btn_ok"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    scene.FocusOn(row.window, row.control);
    // Activating the plain window deactivates the top container, and that is the moment the
    // container saves an embedded focus.
    SetForegroundWindow(scene.plain.GetHWND());
    ASSERT_EQ(GetActiveWindow(), scene.plain.GetHWND());
    // What is saved is the child's window handle, not the control in it. For the "top" row nothing
    // is saved and null is expected.
    const bool embedded = std::string(row.window) != "top";
    EXPECT_EQ(CConfTabTopContainerNavigateMapTestApi::GetSavedFocus(scene.top),
              embedded ? scene.a.GetHWND() : nullptr);
    SetForegroundWindow(scene.top.GetHWND());
    EXPECT_EQ(scene.Focus(), row.focusAfter);
    // The saved handle is used once: coming back clears it, so a later activation can't restore an
    // old focus.
    EXPECT_EQ(CConfTabTopContainerNavigateMapTestApi::GetSavedFocus(scene.top), nullptr);
  }
}

TEST_F(NavigationTest, ASavedFocusThatWentAwayIsNotRestored) {
  scene.FocusOn("b", u"btn_ok");
  SetForegroundWindow(scene.plain.GetHWND());
  ASSERT_EQ(CConfTabTopContainerNavigateMapTestApi::GetSavedFocus(scene.top), scene.b.GetHWND());
  DestroyWindow(scene.b.GetHWND());
  // The destroyed child is dropped from the scene's list before the container is activated again,
  // leaving only a live window there.
  scene.top.children = {&scene.a};
  SetForegroundWindow(scene.top.GetHWND());
  // With the saved window gone the focus lands on the container itself, not on the remaining
  // child, and the stale handle is cleared as well.
  EXPECT_EQ(GetFocus(), scene.top.GetHWND());
  EXPECT_EQ(CConfTabTopContainerNavigateMapTestApi::GetSavedFocus(scene.top), nullptr);
}

TEST_F(NavigationTest, TopLevelWindowsAreListedFromCreationToDestruction) {
  CPopupNavigateWndList& list = CPopupNavigateWndList::GetInstance();
  // Counts entries instead of just looking for one, so a window listed twice would show.
  auto count = [&list](HWND hwnd) {
    return std::count(list.GetWnds().begin(), list.GetWnds().end(), hwnd);
  };
  HWND top = scene.top.GetHWND();
  EXPECT_EQ(count(top), 1);
  EXPECT_TRUE(list.AddWnd(top));  // already there: still one entry
  EXPECT_EQ(count(top), 1);
  EXPECT_FALSE(list.AddWnd(scene.a.GetHWND()));  // a child window
  EXPECT_EQ(count(scene.a.GetHWND()), 0);
  EXPECT_FALSE(list.AddWnd(nullptr));
  // The plain window has no map, so it is not listed until added; order is creation order.
  ASSERT_TRUE(list.AddWnd(scene.plain.GetHWND()));
  // Gives the position in the list. An absent window would give the list's size, so both windows
  // must be listed before positions are compared.
  auto at = [&list](HWND hwnd) {
    return std::find(list.GetWnds().begin(), list.GetWnds().end(), hwnd) - list.GetWnds().begin();
  };
  EXPECT_LT(at(top), at(scene.plain.GetHWND()));
  list.RemoveWnd(scene.plain.GetHWND());
  list.RemoveWnd(scene.plain.GetHWND());  // absent: nothing changes
  EXPECT_EQ(count(top), 1);
  // No RemoveWnd here: destroying the window has to take it off the list.
  DestroyWindow(top);
  EXPECT_EQ(count(top), 0);
  EXPECT_FALSE(list.AddWnd(top));  // no window any more
}

// The same scene under the running module: its filter in the host's loop does the Tab step
// while the main window is visible.
class NavigationThroughModuleTest : public pt::test::ModuleFixture {};

TEST_F(NavigationThroughModuleTest, TheModulesFilterCarriesTabAcrossWindows) {
  // The main window has to be open and visible first, as the module's filter does the Tab step
  // only then. No TabStep is added in this test.
  CYLWndContainer::GetInstance()->OpenMainFrame();
  Pump();
  ASSERT_TRUE(IsWindowVisible(GetMainFrameHwnd()));
  NavScene scene;
  ASSERT_TRUE(scene.Open());
  Pump();
  auto press = [this](bool shift) {
    // The focus is read anew at each press, so consecutive presses follow it from window to
    // window.
    HWND focus = GetFocus();
    // Shift is held down around the Tab and released after it, so the filter finds it down when it
    // picks the direction.
    if (shift) pt::testing::SendKey(focus, VK_SHIFT, true);
    pt::testing::PressKey(focus, VK_TAB);
    if (shift) pt::testing::SendKey(focus, VK_SHIFT, false);
    Pump();
  };
  scene.FocusOn("a", u"btn_cancel");
  press(false);
  EXPECT_EQ(scene.Focus(), "b.edit_input");
  // Starts from where the press before left the focus, b's first stop, and so checks that
  // Shift+Tab undoes the crossing.
  press(true);
  EXPECT_EQ(scene.Focus(), "a.btn_cancel");
  scene.FocusOn("b", u"btn_cancel");
  press(false);
  EXPECT_EQ(scene.Focus(), "top.edit_input");
  // The plain window takes no part in the navigation, so Tab must still reach it and move between
  // its own stops under the module's filter too.
  scene.FocusOn("plain", u"btn_ok");
  press(false);
  EXPECT_EQ(scene.Focus(), "plain.btn_cancel");
  // Closed by hand while the module is still running; the pump then delivers what the closing
  // posted before the fixture is torn down.
  scene.Close();
  Pump();
}
