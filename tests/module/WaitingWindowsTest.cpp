// The waiting windows the container builds itself: one object reused across shows, kept at
// sign-out and destroyed with the rest at Uninit; the promotion window's spinning join
// button and its frameless drag band.
#include <gtest/gtest.h>

#include "account/CommonConnectingWndTestApi.h"
#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/ConnectingWnd.h"
#include "meetings/ResourceIds.h"
#include "meetings/dialogs/WaitingBOAnimationWnd.h"
#include "meetings/dialogs/WaitingPromoteWndEx.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/Skarn.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WaitingBOAnimationWndTestApi.h"
#include "support/platform/UiFind.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WaitingPromoteWndExTestApi.h"
#include "support/module/WndContainerTestApi.h"

namespace {

// Drives the waiting windows through the container's own show and close calls, then judges the
// result from outside: by window handle, control name, drawn image string and stored property. One
// fixture serves three groups of tests, and two aliases give the breakout and common-connecting
// groups their own suite names. Handles are saved before a close or a second show, because the
// container's object may then hold another window or be gone. Animation tests move time on with
// Advance, and tests that expect delayed work call Pump before they look.
constexpr WCHAR kPromoteClass[] = u"kWaitPromoteWndClass";

class WaitingWindowsTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  void TearDown() override {
    // The screen reader state is switched on by one breakout test only. Putting it back here
    // rather than at the end of that test covers the case where an ASSERT leaves the test early.
    pt::testing::SetScreenReaderRunning(false);
    ModuleFixture::TearDown();
  }
  static std::u16string TextOf(HWND hwnd) {
    // The zeroed buffer makes a failed read come back as an empty string. A caption longer than
    // 255 characters would be cut, since the last place is for the terminating null.
    WCHAR buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return buffer;
  }
};

TEST_F(WaitingWindowsTest, PromoteWindowIsCreatedOnceAndReusedUntilClosed) {
  container->ShowWaitingPromoteWnd(0);
  CWaitingPromoteWndEx* first = CYLWndContainerTestApi::GetWaitingPromoteWnd(*container);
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
  // Taken between the two shows, so the comparison below covers only what the second show creates.
  const int windows = WindowCount();
  // The argument differs from the first show, 7 after 0, and the same object and the same window
  // are still expected.
  container->ShowWaitingPromoteWnd(7);
  EXPECT_EQ(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container), first);
  EXPECT_EQ(first->GetHWND(), hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(WindowCount(), windows);

  // Closing takes the window; the object stays and makes a new window on the next show.
  container->CloseWaitingPromoteWnd();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container), first);
  container->CloseWaitingPromoteWnd();  // nothing left to close
  container->ShowWaitingPromoteWnd(0);
  EXPECT_EQ(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container), first);
  EXPECT_TRUE(IsWindow(first->GetHWND()));
  // Only the handle is new: the object pointer from the first show is still good, but a handle
  // saved from before the close is not.
  EXPECT_NE(first->GetHWND(), hwnd);
}

TEST_F(WaitingWindowsTest, SignOutKeepsThePromoteWindowAndUninitDestroysIt) {
  container->ShowWaitingPromoteWnd(0);
  HWND hwnd = CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)->GetHWND();
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
  // Lets anything the notification posted run first, so that a delayed destruction would be caught
  // by the checks below.
  Pump();
  ASSERT_NE(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container), nullptr);
  EXPECT_TRUE(IsWindowVisible(hwnd));

  // The handle was read beforehand because the object that could supply it no longer exists after
  // this call.
  container->DestroyAll();
  EXPECT_EQ(CYLWndContainerTestApi::GetWaitingPromoteWnd(*container), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
  container->DestroyAll();  // a second pass finds nothing
  EXPECT_EQ(FindWindowOfClass(kPromoteClass), nullptr);
}

TEST_F(WaitingWindowsTest, JoinButtonSpinsThroughItsSixtyFramesOnTheClock) {
  container->ShowWaitingPromoteWnd(0);
  Skarn::AnimateButtonUI* button = CWaitingPromoteWndExTestApi::GetJoinButton(
      *CYLWndContainerTestApi::GetWaitingPromoteWnd(*container));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(std::u16string(button->GetText()),
            std::u16string(Skarn::LoadResStringEx(meetings_res::kStringWaitingJoin, -1)));
  EXPECT_EQ(std::u16string(button->GetAnimationImage()), u"REJOINING_SPINNING.PNG");
  EXPECT_EQ(button->GetFrameCount(), 60);
  ASSERT_TRUE(button->IsAnimating());
  // Holds only because no time has been advanced since the show; an Advance before this line would
  // already have moved the frame.
  EXPECT_EQ(button->GetCurrentFrame(), 0);
  // Each frame is a slice of the strip, so the drawn picture changes with the frame.
  const std::u16string firstSlice = button->GetForeImage();
  EXPECT_NE(firstSlice.find(u"source="), std::u16string::npos);

  // One frame lasts 20 ms, so this is exactly one step, from frame 0 to frame 1.
  Advance(20);
  EXPECT_EQ(button->GetCurrentFrame(), 1);
  EXPECT_NE(std::u16string(button->GetForeImage()), firstSlice);
  // With the step above this makes 1 + 59 = 60 steps, or 1200 ms. The index runs from 1 to 59 and
  // then wraps to 0, which brings the first slice back.
  Advance(20 * 59);
  EXPECT_EQ(button->GetCurrentFrame(), 0);
  EXPECT_EQ(std::u16string(button->GetForeImage()), firstSlice);

  // Its window going ends the animation with the button.
  container->CloseWaitingPromoteWnd();
  // The window object outlives its controls, so its button pointer has to be cleared on close;
  // otherwise it would point at a deleted control.
  EXPECT_EQ(CWaitingPromoteWndExTestApi::GetJoinButton(
                *CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)),
            nullptr);
  // Five more frame periods with no button left: a timer that outlived the window would fire here.
  Advance(100);
}

// Where a label draws its text: its place less its text padding.
RECT TextRoom(const DuiLib::CLabelUI& label) {
  RECT room = label.GetPos();
  const RECT pad = label.GetTextPadding(true);
  // The padding holds distances from each side, not edges, so right and bottom are subtracted. A
  // place of {10, 10, 110, 40} with padding {5, 2, 5, 2} leaves {15, 12, 105, 38}.
  return RECT{room.left + pad.left, room.top + pad.top, room.right - pad.right,
              room.bottom - pad.bottom};
}

// The label shows its whole text: its place is inside the window and holds the measured text.
void ExpectLabelShowsWhole(HWND hwnd, LPCWSTR name, UINT textId, UINT style) {
  SCOPED_TRACE(pt::Utf16ToUtf8(name));
  // The cast is unchecked, so the name given must belong to a label or to something derived from
  // it. A control that isn't found stays null through the cast and is caught by the next line.
  auto* label = static_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(hwnd, name));
  // An ASSERT in this helper ends only the helper; the calling test goes on with its next check.
  ASSERT_NE(label, nullptr);
  const std::u16string text(label->GetText());
  EXPECT_EQ(text, std::u16string(Skarn::LoadResStringEx(textId, -1)));
  // An empty text would fit any label and make the size checks below meaningless.
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(label->IsVisible());
  const RECT pos = label->GetPos();
  RECT client = {};
  GetClientRect(hwnd, &client);
  RECT inside = {};
  IntersectRect(&inside, &pos, &client);
  // A place of all zeros has to be ruled out separately: its intersection with the client area is
  // also all zeros, so the comparison on the next line would accept it.
  EXPECT_FALSE(IsRectEmpty(&pos));
  EXPECT_TRUE(EqualRect(&inside, &pos)) << "the label lies outside the window";
  DuiLib::CPaintManagerUI* pm = pt::test::UiManagerOf(hwnd);
  const RECT room = TextRoom(*label);
  // The width is held to the label's room while the height of 9999 is practically unlimited. A
  // wrapped text that is too long for its label therefore shows up as too much height instead of
  // being cut to fit.
  const SIZE need =
      DuiLib::CRenderEngine::NewGetTextSize(pm->GetPaintDC(), pm, text.c_str(), label->GetFont(),
                                            style, RECT{0, 0, room.right - room.left, 9999});
  EXPECT_LE(need.cx, room.right - room.left);
  EXPECT_LE(need.cy, room.bottom - room.top);
}

TEST_F(WaitingWindowsTest, PromoteWindowSaysWhatTheUserWaitsForWithTheSpinnerBesideJoin) {
  container->ShowWaitingPromoteWnd(0);
  HWND hwnd = CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)->GetHWND();
  // The title and the explanation of the wait (texts of the resource library).
  ExpectLabelShowsWhole(hwnd, u"lb_title", 12435, DT_SINGLELINE);
  // The description may wrap and is measured that way, whereas the title above has to fit on one
  // line.
  ExpectLabelShowsWhole(hwnd, u"lb_desc", 12440, DT_WORDBREAK);

  // The spinner is a small square frame inside the button, clear of the button's text.
  Skarn::AnimateButtonUI* button = CWaitingPromoteWndExTestApi::GetJoinButton(
      *CYLWndContainerTestApi::GetWaitingPromoteWnd(*container));
  ASSERT_NE(button, nullptr);
  DuiLib::TDrawInfo frame;
  // The place of the spinner is not a property of the button. It is written inside the image
  // string, so that string is parsed to get the destination rectangle.
  frame.Parse(button->GetForeImage());
  // The parsed rectangle is in unscaled layout units, while GetPos gives pixels, so it is scaled
  // to the window's DPI before the two are compared.
  const RECT dest = pt::test::UiManagerOf(hwnd)->GetDPIObj()->ToPixel(frame.rcDest);
  const RECT item = button->GetPos();
  RECT spinner = dest;
  // The destination counts from the button's corner. A spinner at {10, 8, 26, 24} in a button
  // whose corner is at (100, 200) lands on {110, 208, 126, 224} in the window.
  OffsetRect(&spinner, item.left, item.top);
  // Without this an empty rectangle would pass as square on the next line, its width and height
  // both being zero.
  EXPECT_FALSE(IsRectEmpty(&spinner));
  EXPECT_EQ(spinner.right - spinner.left, spinner.bottom - spinner.top);
  RECT inside = {};
  IntersectRect(&inside, &spinner, &item);
  EXPECT_TRUE(EqualRect(&inside, &spinner)) << "the spinner leaves the button";
  // The room without padding is used, not the whole button: the spinner must lie inside the
  // button, so only the padding can keep it off the text. Rectangles that merely touch do not
  // count as overlapping.
  const RECT text = TextRoom(*button);
  RECT overlap = {};
  EXPECT_FALSE(IntersectRect(&overlap, &spinner, &text)) << "the spinner covers the text";
}

TEST_F(WaitingWindowsTest, PromoteWindowDragsOnlyByItsCaptionBand) {
  container->ShowWaitingPromoteWnd(0);
  HWND hwnd = CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)->GetHWND();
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
  // The rows sit on both sides of the edge: the band covers y from 0 to 39, so 39 still drags and
  // 40 no longer does. The corner and the column at width - 1 show that it reaches both sides.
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
    // WM_NCHITTEST carries screen coordinates, so the client points of the table have to be
    // converted first.
    ClientToScreen(hwnd, &pt);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), row.expected);
  }
  // No frame: the whole window is client area.
  EXPECT_EQ(window.right - window.left, client.right);
  EXPECT_EQ(window.bottom - window.top, client.bottom);
  // The expected answer is the opposite of wParam. Windows ignores it on activation, but on
  // deactivation only TRUE lets the change go ahead, so a constant FALSE would block it.
  EXPECT_EQ(SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0), FALSE);
  EXPECT_EQ(SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0), TRUE);
}

}  // namespace

namespace {

constexpr WCHAR kBreakoutClass[] = u"kWaitingBOAnimationWnd";
constexpr WCHAR kSection[] = u"KavoChat";
// The order left, top, right, bottom is relied on by index: StorePlacement writes side i under key
// i, and StoredSide(2) means the right edge.
constexpr const WCHAR* kNewKeys[4] = {u"com.kavo.conf.pri_window_placement_normal_new_l",
                                      u"com.kavo.conf.pri_window_placement_normal_new_t",
                                      u"com.kavo.conf.pri_window_placement_normal_new_r",
                                      u"com.kavo.conf.pri_window_placement_normal_new_b"};
constexpr WCHAR kDpiKey[] = u"com.kavo.conf.pri_window_placement_normal_dpi";

void StorePlacement(const RECT& rc, int dpi) {
  Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData();
  const LONG sides[4] = {rc.left, rc.top, rc.right, rc.bottom};
  for (int i = 0; i < 4; ++i) store->SetIntProperty(kNewKeys[i], sides[i], kSection);
  store->SetIntProperty(kDpiKey, dpi, kSection);
}

int StoredSide(int i) {
  // The tests take -1 to mean that nothing was stored. A window whose edge really lay at -1 would
  // look the same, so they use positive positions.
  int value = -1;
  Vrel::GetKavoAppPropData()->GetIntProperty(kNewKeys[i], value, kSection);
  return value;
}

std::u16string BkImage(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* control = pt::test::UiFindControl(hwnd, name);
  // A control that isn't found gives a text no image has, so the comparison fails with a readable
  // message instead of a null access.
  return control ? std::u16string(control->GetBkImage()) : u"<missing>";
}

using BreakoutWindowTest = WaitingWindowsTest;

TEST_F(BreakoutWindowTest, EachShowRecreatesTheWindowWithItsCloseGreyed) {
  container->ShowWaitingBOAnimationWnd(0, 1);
  CWaitingBOAnimationWnd* first = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container);
  ASSERT_NE(first, nullptr);
  HWND firstHwnd = first->GetHWND();
  ASSERT_TRUE(IsWindowVisible(firstHwnd));
  EXPECT_EQ(TextOf(firstHwnd), std::u16string(Skarn::LoadResStringEx(22509, -1)));
  EXPECT_NE(GetWindowLongPtrW(firstHwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

  // From here on only the saved handle of the first window is used, not the object pointer,
  // because this kind of show does not keep what was there.
  container->ShowWaitingBOAnimationWnd(0, 0);
  HWND second = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND();
  EXPECT_FALSE(IsWindow(firstHwnd));
  EXPECT_NE(second, firstHwnd);
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kBreakoutClass), 1);
  EXPECT_NE(GetMenuState(GetSystemMenu(second, FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);

  // The user cannot close it; the code that opened it does.
  SendMessageW(second, WM_SYSCOMMAND, SC_CLOSE, 0);
  // Bit 29 of lParam tells that Alt is held, which is what turns F4 into the close shortcut.
  SendMessageW(second, WM_SYSKEYDOWN, VK_F4, 1 << 29);
  EXPECT_TRUE(pt::testing::UserClickCaptionBox(second, HTCLOSE));
  SendMessageW(second, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(second));
  // A plain WM_CLOSE was just refused, so the container's own close has to get past that refusal.
  container->CloseWaitingBOAnimationWnd();
  EXPECT_FALSE(IsWindow(second));
}

TEST_F(BreakoutWindowTest, ModeChoosesArrowAndDescription) {
  // The second argument picks the mode: 0 is leaving, with the arrow turned by 180 degrees, and 1
  // is joining, with the arrow as drawn.
  container->ShowWaitingBOAnimationWnd(0, 0);
  HWND hwnd = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND();
  EXPECT_EQ(BkImage(hwnd, u"ctrl_arrow"),
            u"res='waiting_BO_arrow_left.svg|r180' restype='TKIMGRES'");
  EXPECT_EQ(std::u16string(pt::test::UiFindControl(hwnd, u"lb_desc")->GetText()),
            std::u16string(Skarn::LoadResStringEx(meetings_res::kStringLeavingBreakoutRoom, -1)));

  // Without breakout information from the app module the description is left as it is.
  container->ShowWaitingBOAnimationWnd(0, 1);
  // The handle must be fetched again, since the second show destroyed the window it referred to.
  hwnd = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND();
  EXPECT_EQ(BkImage(hwnd, u"ctrl_arrow"), u"res='waiting_BO_arrow_left.svg' restype='TKIMGRES'");
  EXPECT_EQ(std::u16string(pt::test::UiFindControl(hwnd, u"lb_desc")->GetText()), u"");
}

TEST_F(BreakoutWindowTest, TheMoveNamesTheRoomAndScreenReadersHearIt) {
  // The room name and the screen reader are both set before the first event, because handling the
  // event fills in the description and announces it.
  Host().Script().SetBreakoutInfo(u"Design sprint");
  pt::testing::SetScreenReaderRunning(true);
  struct Row {
    const char* name;
    int joining;
    std::u16string said;
  };
  const Row rows[] = {
      {"joining names the room", 1, u"Joining Design sprint..."},
      {"leaving returns to the main session", 0,
       std::u16string(Skarn::LoadResStringEx(meetings_res::kStringLeavingBreakoutRoom, -1))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared for each row, so that an announcement left from the previous row cannot count as
    // heard in this one.
    pt::testing::ClearAccAnnouncements();
    // The window is opened by the app event here, not by a direct show, so the way from the event
    // to the container is tested too. The Pump that follows gives the event time to arrive.
    Host().Script().AppEvent(52, row.joining);
    Pump();
    ASSERT_NE(CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container), nullptr);
    HWND hwnd = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND();
    auto* description = pt::test::UiFindControl(hwnd, u"lb_desc");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(std::u16string(description->GetText()), row.said);
    EXPECT_TRUE(description->IsVisible());
    const RECT pos = description->GetPos();
    EXPECT_FALSE(IsRectEmpty(&pos));
    bool heard = false;
    // One matching announcement is enough; others made along the way do not matter.
    for (const auto& a : pt::testing::AccAnnouncements()) heard = heard || a.text == row.said;
    EXPECT_TRUE(heard);
  }
}

TEST_F(BreakoutWindowTest, BoxesLightClockwiseAndComeBackAfterFourTicks) {
  container->ShowWaitingBOAnimationWnd(0, 1);
  CWaitingBOAnimationWnd* window = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container);
  HWND hwnd = window->GetHWND();
  // The comparison is exact, so the space at the end of both strings is part of what is expected.
  const std::u16string lit = u"res='waiting_BO_animation_box.svg' restype='TKIMGRES' ";
  const std::u16string dim = u"res='waiting_BO_animation_box.svg|:#FF4B4B4B' restype='TKIMGRES' ";
  struct Row {
    const char* name;
    LPCWSTR litBox;
    LPCWSTR dimBox;
  };
  // Each row is the state after one more tick, where the box lit before goes dim. The window
  // starts with the top-left box lit, so the first tick lights top-right and dims top-left.
  const Row rows[] = {{"step 1", u"ctrl_tr", u"ctrl_tl"},
                      {"step 2", u"ctrl_br", u"ctrl_tr"},
                      {"step 3", u"ctrl_bl", u"ctrl_br"},
                      {"step 0 again", u"ctrl_tl", u"ctrl_bl"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Advance(CWaitingBOAnimationWnd::kAnimationPeriodMs);
    EXPECT_EQ(BkImage(hwnd, row.litBox), lit);
    EXPECT_EQ(BkImage(hwnd, row.dimBox), dim);
  }
  // Four ticks through four steps bring the counter from 0 back to 0, which shows that it wraps
  // rather than growing.
  EXPECT_EQ(CWaitingBOAnimationWndTestApi::GetAnimationStep(window), 0);
}

TEST_F(BreakoutWindowTest, DefaultSizeForA1080Screen) {
  CWaitingBOAnimationWnd window;
  RECT rc = {};
  // The object never gets a window: the size is worked out from the screen rectangle passed in, so
  // the result does not depend on the test desktop.
  window.GetWindowSize(&rc, RECT{0, 0, 1920, 1080});
  EXPECT_EQ(rc.right - rc.left, 1216);
  EXPECT_EQ(rc.bottom - rc.top, 780);
}

TEST_F(BreakoutWindowTest, TheFirstMoveIsNotStoredAndANarrowWindowIsNot) {
  container->ShowWaitingBOAnimationWnd(0, 1);
  HWND hwnd = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND();
  // Creation and placing made the one move that is skipped.
  EXPECT_EQ(StoredSide(0), -1);
  // The width of 150 is what rules this move out; the height of 300 plays no part in the check
  // below. SetWindowPos delivers its messages before it returns, so no Pump is needed.
  SetWindowPos(hwnd, nullptr, 50, 60, 150, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(StoredSide(0), -1) << "narrower than 160";
  SetWindowPos(hwnd, nullptr, 70, 80, 800, 500, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(StoredSide(0), 70);
  EXPECT_EQ(StoredSide(1), 80);
  // Edges are stored, not sizes: 70 + 800 = 870 for the right and 80 + 500 = 580 for the bottom.
  EXPECT_EQ(StoredSide(2), 870);
  EXPECT_EQ(StoredSide(3), 580);

  // The next window goes where this one was.
  container->ShowWaitingBOAnimationWnd(0, 1);
  RECT placed = {};
  GetWindowRect(CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND(), &placed);
  EXPECT_EQ(placed.left, 70);
  EXPECT_EQ(placed.top, 80);
  EXPECT_EQ(placed.right, 870);
}

TEST_F(BreakoutWindowTest, SavedPlacementIsCheckedAgainstDpiAndScreen) {
  struct Row {
    const char* name;
    RECT stored;
    int dpi;
    bool usable;
  };
  // The screen is 1920 wide and an overhang of 2 is tolerated: a right edge at 1922 passes and one
  // at 1923 does not. The 144 DPI row has the same rectangle as the first, so only the DPI can
  // cause its refusal.
  const Row rows[] = {
      {"inside the screen", {100, 100, 900, 700}, 96, true},
      {"2 pixels past the right edge", {1122, 100, 1922, 700}, 96, true},
      {"3 pixels past the right edge", {1123, 100, 1923, 700}, 96, false},
      {"stored at 144 DPI on a 96 DPI screen", {100, 100, 900, 700}, 144, false},
      {"empty", {0, 0, 0, 0}, 96, false},
  };
  // One object without a window serves all rows, so each load has to read the store afresh and not
  // keep an earlier answer.
  CWaitingBOAnimationWnd window;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StorePlacement(row.stored, row.dpi);
    RECT rc = {};
    EXPECT_EQ(CWaitingBOAnimationWndTestApi::LoadSavedPlacement(&window, &rc), row.usable);
  }
  // An unusable place gives the default rectangle instead.
  StorePlacement(RECT{100, 100, 900, 700}, 144);
  const RECT placed = window.GetPlacementRect();
  EXPECT_NE(placed.left, 100);
  // The stored rectangle is only 800 wide, so a width of at least 1216 shows that the default was
  // used and not the saved place moved elsewhere.
  EXPECT_GE(placed.right - placed.left, 1216);
}

TEST_F(BreakoutWindowTest, SignOutKeepsItAndUninitDestroysIt) {
  container->ShowWaitingBOAnimationWnd(0, 1);
  HWND hwnd = CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND();
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd));
  container->DestroyAll();
  EXPECT_EQ(CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace

namespace {

constexpr WCHAR kCommonConnectingClass[] = u"kCommonConnectingWndClass";

using CommonConnectingTest = WaitingWindowsTest;

TEST_F(CommonConnectingTest, AnEmptyTextNamesTheWindowAndTheFirstNameIsKept) {
  container->ShowCommonConnectingWnd(u"");
  CCommonConnectingWnd* first = container->GetCommonConnectingWnd();
  ASSERT_NE(first, nullptr);
  HWND hwnd = first->GetHWND();
  ASSERT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(TextOf(hwnd), std::u16string(Skarn::LoadResStringEx(2033, -1)));

  // The window is already open, so this text is ignored: the caption stays the one from the first
  // show.
  container->ShowCommonConnectingWnd(u"Reconnecting");
  EXPECT_EQ(container->GetCommonConnectingWnd(), first);
  EXPECT_EQ(first->GetHWND(), hwnd);
  EXPECT_EQ(TextOf(hwnd), std::u16string(Skarn::LoadResStringEx(2033, -1)));
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kCommonConnectingClass), 1);
  // The label has a text of its own and does not follow the name passed to the show call.
  EXPECT_EQ(std::u16string(pt::test::UiFindControl(hwnd, u"lb_connecting")->GetText()),
            std::u16string(Skarn::LoadResStringEx(2010, -1)));
}

TEST_F(CommonConnectingTest, TheUserCannotCloseIt) {
  container->ShowCommonConnectingWnd(u"Connecting");
  HWND hwnd = container->GetCommonConnectingWnd()->GetHWND();
  EXPECT_EQ(TextOf(hwnd), u"Connecting");
  struct Row {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // All rows go to the same window in turn, so each one also relies on the window having survived
  // those before it.
  const Row rows[] = {
      {"Escape", WM_KEYDOWN, VK_ESCAPE, 0},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, 1 << 29},
      {"greyed close command", WM_SYSCOMMAND, SC_CLOSE, 0},
      {"close box", WM_NCLBUTTONUP, HTCLOSE, 0},
      {"WM_CLOSE itself", WM_CLOSE, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SendMessageW(hwnd, row.message, row.wParam, row.lParam);
    Pump();
    // Checks visibility and not mere existence, since hiding the window would also count as
    // closing it for the user.
    EXPECT_TRUE(IsWindowVisible(hwnd));
  }
}

TEST_F(CommonConnectingTest, SpinnerTurnsOnTheClockUntilUninitDestroysTheWindow) {
  container->ShowCommonConnectingWnd(u"");
  CCommonConnectingWnd* window = container->GetCommonConnectingWnd();
  Skarn::CAnimateWaitingImg* spinner = CCommonConnectingWndTestApi::GetWaitingImage(*window);
  ASSERT_NE(spinner, nullptr);
  ASSERT_TRUE(spinner->IsRunning());
  EXPECT_EQ(std::u16string(spinner->GetBkImage()),
            u"res='g_waiting.svg|x1.33|r0' restype='tkimgres' highcontrast_coloradaptive='true'");
  Advance(Skarn::CAnimateWaitingImg::kPeriodMs * 2);
  EXPECT_EQ(spinner->GetAngle(), 2 * Skarn::CAnimateWaitingImg::kStepDegrees);
  // Two steps must read 60 in the image string, so one step is 30 degrees and a change of the
  // constant needs a change here. The closing quote in the search keeps a longer number such as
  // r600 from matching.
  EXPECT_NE(std::u16string(spinner->GetBkImage()).find(u"|r60'"), std::u16string::npos);

  HWND hwnd = window->GetHWND();
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd));
  container->DestroyAll();
  EXPECT_EQ(container->GetCommonConnectingWnd(), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace

namespace {

TEST_F(WaitingWindowsTest, EachLayoutHoldsEveryControlItsWindowBinds) {
  container->ShowWaitingPromoteWnd(0);
  container->ShowWaitingBOAnimationWnd(0, 1);
  container->ShowCommonConnectingWnd(u"");
  container->ShowConnectingWnd();
  struct Row {
    const char* name;
    HWND hwnd;
    std::vector<LPCWSTR> controls;
  };
  // The handles are read while the table is built, so all four shows have to come before it; an
  // object not yet made would be a null access here.
  const Row rows[] = {
      {"waiting-promote window",
       CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)->GetHWND(),
       {u"btn_join"}},
      {"breakout waiting animation",
       CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND(),
       {u"hor_anim", u"ctrl_arrow", u"hor_boxs", u"ctrl_tl", u"ctrl_bl", u"ctrl_tr", u"ctrl_br",
        u"lb_desc"}},
      {"common connecting window",
       container->GetCommonConnectingWnd()->GetHWND(),
       {u"gif_waiting", u"lb_connecting"}},
      {"connecting window",
       CYLWndContainerTestApi::GetConnectingWnd(*container)->GetHWND(),
       {u"lb_waitinginfo"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // EXPECT is used so that one run names every missing control instead of stopping at the first.
    for (LPCWSTR control : row.controls)
      EXPECT_NE(pt::test::UiFindControl(row.hwnd, control), nullptr) << pt::Utf16ToUtf8(control);
  }
}

}  // namespace
