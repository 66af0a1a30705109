// The waiting windows the container builds itself: one object reused across shows, kept at
// sign-out and destroyed with the rest at Uninit; the promotion window's spinning join
// button and its frameless drag band.
#include <gtest/gtest.h>

#include "meetings/ResourceIds.h"
#include "meetings/dialogs/WaitingPromoteWndEx.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "support/module/ModuleFixture.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kPromoteClass[] = u"kWaitPromoteWndClass";

class WaitingWindowsTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  static std::u16string TextOf(HWND hwnd) {
    WCHAR buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return buffer;
  }
};

TEST_F(WaitingWindowsTest, PromoteWindowIsCreatedOnceAndReusedUntilClosed) {
  container->ShowWaitingPromoteWnd(0);
  CWaitingPromoteWndEx* first = container->GetWaitingPromoteWnd();
  ASSERT_NE(first, nullptr);
  HWND hwnd = first->GetHWND();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(FindWindowOfClass(kPromoteClass), hwnd);
  EXPECT_EQ(TextOf(hwnd), std::u16string(Skarn::LoadResStringEx(2033, -1)));
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);

  // A hidden window is shown again by the next call, without a second window.
  ShowWindow(hwnd, SW_HIDE);
  const int windows = WindowCount();
  container->ShowWaitingPromoteWnd(7);
  EXPECT_EQ(container->GetWaitingPromoteWnd(), first);
  EXPECT_EQ(first->GetHWND(), hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(WindowCount(), windows);

  // Closing takes the window; the object stays and makes a new window on the next show.
  container->CloseWaitingPromoteWnd();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(container->GetWaitingPromoteWnd(), first);
  container->CloseWaitingPromoteWnd();  // nothing left to close
  container->ShowWaitingPromoteWnd(0);
  EXPECT_EQ(container->GetWaitingPromoteWnd(), first);
  EXPECT_TRUE(IsWindow(first->GetHWND()));
  EXPECT_NE(first->GetHWND(), hwnd);
}

TEST_F(WaitingWindowsTest, SignOutKeepsThePromoteWindowAndUninitDestroysIt) {
  container->ShowWaitingPromoteWnd(0);
  HWND hwnd = container->GetWaitingPromoteWnd()->GetHWND();
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
  Pump();
  ASSERT_NE(container->GetWaitingPromoteWnd(), nullptr);
  EXPECT_TRUE(IsWindowVisible(hwnd));

  container->DestroyAll();
  EXPECT_EQ(container->GetWaitingPromoteWnd(), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
  container->DestroyAll();  // a second pass finds nothing
  EXPECT_EQ(FindWindowOfClass(kPromoteClass), nullptr);
}

TEST_F(WaitingWindowsTest, JoinButtonSpinsThroughItsSixtyFramesOnTheClock) {
  container->ShowWaitingPromoteWnd(0);
  Skarn::AnimateButtonUI* button = container->GetWaitingPromoteWnd()->GetJoinButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(std::u16string(button->GetText()),
            std::u16string(Skarn::LoadResStringEx(meetings_res::kStringWaitingJoin, -1)));
  EXPECT_EQ(std::u16string(button->GetAnimationImage()), u"REJOINING_SPINNING.PNG");
  EXPECT_EQ(button->GetFrameCount(), 60);
  ASSERT_TRUE(button->IsAnimating());
  EXPECT_EQ(button->GetCurrentFrame(), 0);
  // Each frame is a slice of the strip, so the drawn picture changes with the frame.
  const std::u16string firstSlice = button->GetForeImage();
  EXPECT_NE(firstSlice.find(u"source="), std::u16string::npos);

  Advance(20);
  EXPECT_EQ(button->GetCurrentFrame(), 1);
  EXPECT_NE(std::u16string(button->GetForeImage()), firstSlice);
  Advance(20 * 59);
  EXPECT_EQ(button->GetCurrentFrame(), 0);
  EXPECT_EQ(std::u16string(button->GetForeImage()), firstSlice);

  // Its window going ends the animation with the button.
  container->CloseWaitingPromoteWnd();
  EXPECT_EQ(container->GetWaitingPromoteWnd()->GetJoinButton(), nullptr);
  Advance(100);
}

TEST_F(WaitingWindowsTest, PromoteWindowDragsOnlyByItsCaptionBand) {
  container->ShowWaitingPromoteWnd(0);
  HWND hwnd = container->GetWaitingPromoteWnd()->GetHWND();
  RECT window = {};
  GetWindowRect(hwnd, &window);
  RECT client = {};
  GetClientRect(hwnd, &client);
  // The layout's caption band is the top 40 of the full width.
  struct Row {
    const char* name;
    int x;
    int y;
    LRESULT expected;
  };
  const int width = client.right;
  const Row rows[] = {
      {"top-left corner", 0, 0, HTCAPTION},
      {"last row of the band", width / 2, 39, HTCAPTION},
      {"first row below the band", width / 2, 40, HTCLIENT},
      {"rightmost column of the band", width - 1, 10, HTCAPTION},
      {"the join button's middle", width / 2, client.bottom / 2, HTCLIENT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    POINT pt{row.x, row.y};
    ClientToScreen(hwnd, &pt);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), row.expected);
  }
  // No frame: the whole window is client area.
  EXPECT_EQ(window.right - window.left, client.right);
  EXPECT_EQ(window.bottom - window.top, client.bottom);
  EXPECT_EQ(SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0), FALSE);
  EXPECT_EQ(SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0), TRUE);
}

}  // namespace
