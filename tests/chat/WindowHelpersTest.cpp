// Whether the cursor is over a control: only a shown control of a window that is the one
// under the cursor, and only inside the control's rectangle.

#include <gtest/gtest.h>

#include "chat/services/WindowHelpers.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Win32.h"

namespace {

constexpr const char16_t* kLayout =
    u"<Window size=\"200,100\"><VerticalLayout>"
    u"<Control name=\"top\" height=\"40\"/><Control name=\"bottom\" height=\"40\"/>"
    u"</VerticalLayout></Window>";

class IsCursorOverControlTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    window = pt::test::CLayoutTestWindow::Open(kLayout, {100, 100, 300, 200});
    ASSERT_NE(window, nullptr);
    top = window->Find(u"top");
    ASSERT_NE(top, nullptr);
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    DesktopFixture::TearDown();
  }
  pt::test::CLayoutTestWindow* window = nullptr;
  DuiLib::CControlUI* top = nullptr;
};

TEST_F(IsCursorOverControlTest, AnswersByTheCursorTheWindowUnderItAndTheControlsState) {
  struct Row {
    const char* name;
    POINT cursor;  // screen
    bool hide;
    bool cover;  // another window over the control
    bool expected;
  };
  const Row rows[] = {
      {"inside", {110, 110}, false, false, true},
      {"top-left corner is inside", {100, 100}, false, false, true},
      {"bottom edge is outside", {110, 140}, false, false, false},
      {"over another control of the window", {110, 150}, false, false, false},
      {"outside the window", {50, 50}, false, false, false},
      {"hidden control", {110, 110}, true, false, false},
      {"another window in between", {110, 110}, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    top->SetVisible(!row.hide);
    HWND cover =
        row.cover ? pt::testing::PlainPopup({105, 105, 130, 130}, WS_POPUP | WS_VISIBLE) : nullptr;
    ASSERT_TRUE(SetCursorPos(row.cursor.x, row.cursor.y));
    EXPECT_EQ(IsCursorOverControl(top), row.expected);
    if (cover) DestroyWindow(cover);
    top->SetVisible(true);
  }
}

TEST_F(IsCursorOverControlTest, AControlWithoutAWindowOrNoControlIsNeverUnderTheCursor) {
  ASSERT_TRUE(SetCursorPos(110, 110));
  DuiLib::CControlUI loose;
  loose.SetPos({0, 0, 500, 500});
  EXPECT_FALSE(IsCursorOverControl(&loose));
  EXPECT_FALSE(IsCursorOverControl(nullptr));
}

}  // namespace
