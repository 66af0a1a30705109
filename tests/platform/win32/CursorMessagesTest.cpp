// The window under the pointer is asked for its cursor (WM_SETCURSOR) before each mouse
// message, unless the mouse is captured; a child's parent decides first, then the class
// cursor shows.

#include <gtest/gtest.h>

#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "win32/res/IconStore.h"

using namespace pt::testing;

namespace {

// Gives each test its own cursor and takes it away again, so no test leaves a cursor set for the
// next.
class CursorMessages : public DesktopFixture {
 protected:
  void TearDown() override {
    // The cursor is deselected before it is destroyed, so the current cursor is not left as a dead
    // handle.
    SetCursor(nullptr);
    DestroyIcon(cursor);
    DesktopFixture::TearDown();
  }
  HCURSOR cursor = pt::res::IconFromImage(pt::Image(32, 32));
};

TEST_F(CursorMessages, EachMouseMessageIsPrecededByTheCursorQuestion) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 100, 100});
  // Lets the messages of creating and showing the window pass before recording is narrowed to the
  // mouse.
  PumpUntilIdle();
  rec.Only({WM_MOUSEACTIVATE, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  MoveMouse(a, 5, 6);
  MouseButton(a, 5, 6, WM_LBUTTONDOWN);
  MouseButton(a, 5, 6, WM_LBUTTONUP);
  PumpUntilIdle();
  // WM_SETCURSOR carries the window under the pointer in wParam. Its lParam holds the hit-test
  // code in the low word and the mouse message that caused it in the high word.
  const WPARAM self = reinterpret_cast<WPARAM>(a);
  EXPECT_MESSAGES(rec, {{WM_SETCURSOR, sent, self, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), a},
                        {WM_MOUSEMOVE, posted, {}, MAKELPARAM(5, 6), a},
                        {WM_SETCURSOR, sent, self, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), a},
                        {WM_LBUTTONDOWN, posted, {}, MAKELPARAM(5, 6), a},
                        {WM_SETCURSOR, sent, self, MAKELPARAM(HTCLIENT, WM_LBUTTONUP), a},
                        {WM_LBUTTONUP, posted, {}, MAKELPARAM(5, 6), a}});

  rec.Clear();
  // With the mouse captured, the move arrives alone, with no cursor question before it.
  SetCapture(a);
  MoveMouse(a, 7, 7);
  PumpUntilIdle();
  ReleaseCapture();
  EXPECT_MESSAGES(rec, {{WM_MOUSEMOVE, posted, {}, MAKELPARAM(7, 7), a}});
  DestroyWindow(a);
}

TEST_F(CursorMessages, TheParentDecidesFirstThenTheClassCursorShows) {
  Recorder rec;
  HWND parent = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 200, 200});
  HWND child = rec.Create(WS_CHILD | WS_VISIBLE, 0, parent, {10, 10, 110, 110});
  // The cursor is set through the child but belongs to its window class, so it must be taken out
  // again before TearDown destroys it.
  SetClassLongPtrW(child, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
  bool parentDecides = true;
  // The handler holds parentDecides by reference, so changing the variable later changes its
  // answer without a new handler. TRUE from the parent ends the question, while an empty result
  // leaves the message to the usual handling.
  rec.OnMessage([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_SETCURSOR && hwnd == parent && parentDecides) return TRUE;
    return std::nullopt;
  });
  PumpUntilIdle();
  rec.Only({WM_SETCURSOR});
  MoveMouse(child, 5, 5);
  PumpUntilIdle();
  const WPARAM over = reinterpret_cast<WPARAM>(child);
  // The child gets the question first and its default handling passes it up to the parent. Both
  // rows name the child in wParam, because it remains the window under the pointer.
  EXPECT_MESSAGES(rec, {{WM_SETCURSOR, sent, over, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), child},
                        {WM_SETCURSOR, sent, over, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), parent}});
  EXPECT_EQ(GetCursor(), nullptr) << "the parent kept the cursor";

  parentDecides = false;
  // One pixel further, from 5 to 6, makes a new move and so a new question, which the parent now
  // leaves open.
  MoveMouse(child, 6, 5);
  PumpUntilIdle();
  EXPECT_EQ(GetCursor(), cursor);
  SetClassLongPtrW(child, GCLP_HCURSOR, 0);
}

}  // namespace

TEST(StandardCursors, EachShapeIsOneSharedHandleAndOtherIdsAreRefused) {
  HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(hand, arrow);
  EXPECT_EQ(LoadCursorW(nullptr, IDC_HAND), hand) << "the same shape answers the same handle";
  EXPECT_TRUE(DestroyIcon(hand));
  EXPECT_NE(pt::res::IconImage(hand), nullptr) << "a shared cursor outlives DestroyIcon";
  // SetCursor returns the cursor before it, so null also shows that none was set at this point.
  EXPECT_EQ(SetCursor(hand), nullptr);
  EXPECT_EQ(GetCursor(), hand);
  SetCursor(nullptr);

  // Cleared first, so the code read below can only come from the refused load.
  SetLastError(0);
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST(StandardIcons, TheApplicationIconIsOneSharedIconApartFromTheArrowCursor) {
  HICON application = LoadIconW(nullptr, IDI_APPLICATION);
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(LoadIconW(nullptr, IDI_APPLICATION), application);
  EXPECT_NE(application, LoadIconW(nullptr, IDI_WARNING));
  // IDI_APPLICATION and IDC_ARROW have equal values, so a store of shared handles must tell icons
  // from cursors as well as compare ids.
  EXPECT_NE(application, LoadCursorW(nullptr, IDC_ARROW)) << "the same number, another kind";
  // This pointer holds the image by itself, so it proves nothing about the handle later. The check
  // after DestroyIcon therefore asks by handle again.
  std::shared_ptr<const pt::Image> picture = pt::res::IconImage(application);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), GetSystemMetrics(SM_CXICON));
  EXPECT_TRUE(DestroyIcon(application));
  EXPECT_NE(pt::res::IconImage(application), nullptr) << "a shared icon outlives DestroyIcon";

  SetLastError(0);
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(7)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}
