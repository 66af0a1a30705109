// The search box: a click inside it and each key pressed while it has the focus reach its
// window as notifications, and the keys still edit the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "skarn/ClickableRichEdit.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

// Makes the one custom element of the fixture's layout. Null means that this callback has no
// control for the name, as with the plain Edit beside it.
struct SearchBoxBuilder : IDialogBuilderCallback {
  CControlUI* CreateControl(LPCTSTR cls) override {
    if (pt::WideView(cls) == pt::WideView(Skarn::ClickableRichEditClassName()))
      return new Skarn::CClickableRichEdit();
    return nullptr;
  }
  CControlUI* CreateControlEx(LPCTSTR, CPaintManagerUI*) override { return nullptr; }
};

class ClickableRichEdit : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // The box takes the top 30 pixels and the other edit the next 30; the mouse tests rely on
    // these heights.
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><ClickableRichEdit name=\"edit_searchbox\" height=\"30\"/>"
        u"<Edit name=\"other\" height=\"30\"/></VerticalLayout></Window>",
        &builder);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    box = window->Find<Skarn::CClickableRichEdit>(u"edit_searchbox");
    ASSERT_NE(box, nullptr);
  }
  // Runs even when SetUp stopped at a failed check, hence the test of hwnd. The window is
  // destroyed before the object that stands behind it.
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    DesktopFixture::TearDown();
  }
  // Counts whole log lines that match exactly: the notification, the control's name and a number.
  size_t Count(const std::string& line) const {
    return static_cast<size_t>(std::count(window->log.begin(), window->log.end(), line));
  }
  // Handed to the window by address, so it is declared first and outlives it.
  SearchBoxBuilder builder;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  // Borrowed from the window's control tree; it is not deleted here.
  Skarn::CClickableRichEdit* box = nullptr;
};

}  // namespace

TEST_F(ClickableRichEdit, IsARichEditByItsInterfaceName) {
  EXPECT_EQ(box->GetInterface(u"ClickableRichEdit"), box);
  EXPECT_NE(box->GetInterface(u"RichEdit"), nullptr);
}

TEST_F(ClickableRichEdit, APressAndReleaseInsideIsAClick) {
  // At y 15 the mouse is in the search box, at y 45 in the edit below. Both ends must be inside
  // for a click.
  struct Case {
    const char* name;
    POINT down, up;
    size_t clicks;
  } cases[] = {
      {"inside", {50, 15}, {60, 15}, 1},
      {"released outside", {50, 15}, {50, 45}, 0},
      {"pressed outside", {50, 45}, {50, 15}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->log.clear();
    pt::testing::MouseButton(hwnd, c.down.x, c.down.y, WM_LBUTTONDOWN);
    pt::testing::MouseButton(hwnd, c.up.x, c.up.y, WM_LBUTTONUP);
    // Lets queued notifications reach the log before it is counted.
    pt::test::UiPump();
    EXPECT_EQ(Count("ClickableRichEditClick edit_searchbox 0"), c.clicks);
  }
  // The click comes after the press gave the box the focus.
  window->Find<CControlUI>(u"other")->SetFocus();
  window->log.clear();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"edit_searchbox"));
  auto focus = std::find(window->log.begin(), window->log.end(), "setfocus edit_searchbox 0");
  auto click =
      std::find(window->log.begin(), window->log.end(), "ClickableRichEditClick edit_searchbox 0");
  ASSERT_NE(click, window->log.end());
  // Also fails when no focus line was logged, since focus is then the end of the log and cannot
  // come before the click.
  EXPECT_LT(focus, click);
}

TEST_F(ClickableRichEdit, KeysWhileFocusedAreToldAndStillEdit) {
  ASSERT_TRUE(pt::test::UiType(hwnd, u"edit_searchbox", u"abc"));
  EXPECT_EQ(box->GetText(), u"abc");
  // Puts the caret before the "a", so that Delete has a character to remove and "abc" becomes
  // "bc".
  box->SetSel(0, 0);
  window->log.clear();
  struct Case {
    const char* name;
    UINT vk;
    const char16_t* text;
  } cases[] = {
      {"Down", VK_DOWN, u"abc"}, {"Return", VK_RETURN, u"abc"}, {"Delete edits", VK_DELETE, u"bc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->log.clear();
    ASSERT_TRUE(pt::test::UiPressKey(hwnd, c.vk));
    // The number at the end of the line is the key's code, 40 for VK_DOWN.
    EXPECT_EQ(Count("ClickableRichEditKeydown edit_searchbox " + std::to_string(c.vk)), 1u);
    EXPECT_EQ(box->GetText(), c.text);
  }

  // Without the focus the box hears nothing.
  window->Find<CControlUI>(u"other")->SetFocus();
  // Drops what the change of focus logged, so the count covers the key press alone.
  window->log.clear();
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_DOWN));
  EXPECT_EQ(Count("ClickableRichEditKeydown edit_searchbox " + std::to_string(VK_DOWN)), 0u);
}
