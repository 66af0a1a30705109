/*
 * These tests put the bare editor window over a control of a DirectUI host and check how the two
 * keep together in position, focus and shape. The fixture loads the component and lays out the
 * host before a test calls Init with the control, because the window is made by the component and
 * takes its place from the control. Focus reports travel the other way, as a message to the host
 * that a filter records. TearDown works backwards: editor, filter, host, and the library last.
 */
#include "chat/input/snippet/SourceCodeEditWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/chat/SourceCodeEditWndTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

// An edit stands on each side of the "code" control, so Tab and Shift+Tab both have somewhere to
// go.
constexpr char16_t kEditorHostLayout[] =
    u"<Window><VerticalLayout>"
    u"<Edit name=\"before\" height=\"20\"/>"
    u"<Control name=\"code\" height=\"100\"/>"
    u"<Edit name=\"after\" height=\"20\"/>"
    u"</VerticalLayout></Window>";

// Hears the editor's focus message on the host window.
class FocusMessages : public DuiLib::IMessageFilterUI {
 public:
  // Records the message without setting the handled flag, so the host goes on processing it as
  // usual.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool&) override {
    if (uMsg == kMsgSourceCodeEditFocused) heard.push_back({wParam, lParam});
    return 0;
  }
  std::vector<std::pair<WPARAM, LPARAM>> heard;
};

// A DirectUI host window with the component loaded, and an editor window over its "code"
// control.
class SourceCodeEditWndTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    library = LoadLibraryW(pt::FromNativePath(pt::test::BinDir() + "/SciLexer.dll").c_str());
    ASSERT_NE(library, nullptr);
    window = pt::test::CLayoutTestWindow::Open(kEditorHostLayout, {0, 0, 300, 200});
    ASSERT_NE(window, nullptr);
    // The control has no usable position until the layout has run, and Init places the editor by
    // that position.
    window->Layout();
    code = window->Find(u"code");
    ASSERT_NE(code, nullptr);
    window->pm.AddMessageFilter(&focus);
  }
  void TearDown() override {
    // The editor goes while its library is still loaded, since its window procedure lives there.
    // The null checks let this run after a SetUp that stopped halfway, or in a test that left the
    // fixture's editor unused.
    if (editor.GetHWND()) DestroyWindow(editor.GetHWND());
    if (window) {
      window->pm.RemoveMessageFilter(&focus);
      DestroyWindow(window->GetHWND());
    }
    if (library) FreeLibrary(library);
  }

  RECT EditorRect() const {
    RECT rc = {};
    GetWindowRect(editor.GetHWND(), &rc);
    // Converts both corners from screen to host client coordinates, so the result compares
    // directly with the control's GetPos.
    MapWindowPoints(nullptr, window->GetHWND(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  HMODULE library = nullptr;
  pt::test::CLayoutTestWindow* window = nullptr;
  DuiLib::CControlUI* code = nullptr;
  FocusMessages focus;
  CSourceCodeEditWnd editor;
};

TEST_F(SourceCodeEditWndTest, ShowsAnEditorOfTheComponentOverItsOwnerAndFollowsIt) {
  editor.Init(code);
  HWND hwnd = editor.GetHWND();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(SourceCodeEditWndTestApi::IsShown(editor));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetParent(hwnd), window->GetHWND());
  WCHAR className[64] = {};
  GetClassNameW(hwnd, className, 64);
  EXPECT_EQ(std::u16string(className), u"SourceCodeEditCtrls");
  EXPECT_NE(::SendMessageW(hwnd, 2006 /* SCI_GETLENGTH */, 0, 0), -1);
  const RECT& owner = code->GetPos();
  RECT rc = EditorRect();
  EXPECT_EQ(rc.left, owner.left);
  EXPECT_EQ(rc.top, owner.top);
  EXPECT_EQ(rc.right, owner.right);
  EXPECT_EQ(rc.bottom, owner.bottom);

  // The host grows: the editor goes where the control was laid out anew.
  SetWindowPos(window->GetHWND(), nullptr, 0, 0, 500, 300, SWP_NOZORDER);
  // The order matters: the layout moves the control first, and the WM_SIZE sent after it makes the
  // editor read the new position.
  window->Layout();
  ::SendMessageW(window->GetHWND(), WM_SIZE, 0, MAKELPARAM(500, 300));
  rc = EditorRect();
  EXPECT_EQ(rc.right, code->GetPos().right);

  // The message is answered but not carried out, so a stray close cannot leave the control with a
  // dead window.
  EXPECT_EQ(::SendMessageW(hwnd, WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(hwnd)) << "only the owning control closes the editor";
}

TEST_F(SourceCodeEditWndTest, TabMovesTheDirectUiFocusAndFocusIsReportedToTheParent) {
  editor.Init(code);
  HWND hwnd = editor.GetHWND();
  DuiLib::CControlUI* before = window->Find(u"before");
  DuiLib::CControlUI* after = window->Find(u"after");
  struct Step {
    const char* name;
    DuiLib::CControlUI* from;
    bool shift;
    DuiLib::CControlUI* to;
  };
  // The key goes to the editor window, but the move starts from the control that holds the
  // DirectUI focus. From "before", Tab passes over "code", which is a plain control, and lands on
  // "after".
  const Step steps[] = {{"Tab", before, false, after}, {"Shift+Tab", after, true, before}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    window->pm.SetFocus(step.from);
    // WM_KEYDOWN does not carry the Shift state, so it is scripted for the call and released again
    // before the next step.
    pt::testing::SetKeyState(VK_SHIFT, step.shift);
    EXPECT_EQ(::SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0), 0);
    pt::testing::SetKeyState(VK_SHIFT, false);
    EXPECT_EQ(window->pm.GetFocus(), step.to);
  }

  SetFocus(hwnd);
  ASSERT_EQ(focus.heard.size(), 1u);
  // One change of focus gives one report, with both parameters 0.
  EXPECT_EQ(focus.heard[0], (std::pair<WPARAM, LPARAM>{0, 0}));
}

TEST_F(SourceCodeEditWndTest, CornerSizesGiveTheWindowARoundedRegion) {
  struct Row {
    const char* name;
    int corner;
    int regionKind;
  };
  const Row rows[] = {{"rectangular", 0, ERROR}, {"rounded", 4, COMPLEXREGION}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a window of its own, because the corner size has to be set before Init
    // creates it. The fixture's editor stays unused here.
    CSourceCodeEditWnd shown;
    shown.SetCornerSize(row.corner, row.corner);
    shown.Init(code);
    // GetWindowRgn copies into a region that must already exist, and answers ERROR when the window
    // has none, as with square corners.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(shown.GetHWND(), region);
    // Any kind of region counts as rounded here; the row tells apart just having one and having
    // none.
    EXPECT_EQ(kind == ERROR ? ERROR : COMPLEXREGION, row.regionKind);
    if (kind != ERROR) {
      RECT box = {};
      GetRgnBox(region, &box);
      const RECT& owner = code->GetPos();
      // One pixel past the window on the right and at the bottom, as the rounded corners
      // are drawn.
      EXPECT_EQ(box.right - box.left, owner.right - owner.left + 1);
      EXPECT_EQ(box.bottom - box.top, owner.bottom - owner.top + 1);
    }
    // The region is the test's own copy, so it is deleted here and not by the window.
    DeleteObject(region);
    DestroyWindow(shown.GetHWND());
  }
}

}  // namespace
