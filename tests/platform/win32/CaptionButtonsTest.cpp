// The caption's boxes: the hit test answers each box where the frame paints it, and a press
// and release on a box asks for its system command.

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class CaptionButtonsTest : public DesktopFixture {};

// Has a close box but neither a minimize nor a maximize box, and is visible from the start.
constexpr DWORD kDialogStyle = WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// A point on the caption's middle line, `fromRight` pixels left of the caption's right end.
POINT OnCaption(HWND w, int fromRight) {
  // The frame is measured, not assumed: with a window from 100 to 500 across, its top at 100 and
  // its client area starting at (108, 130), the border is 8, so fromRight 1 gives x = 500 - 8 - 1
  // = 491 and y = (108 + 130) / 2 = 119. A menu bar would lower the client area and spoil the
  // middle line.
  RECT window{};
  GetWindowRect(w, &window);
  POINT client{0, 0};
  ClientToScreen(w, &client);
  // The left border's width also stands for the top and right ones, so the frame must be equally
  // thick on these sides.
  const LONG border = client.x - window.left;
  return POINT{window.right - border - fromRight, (window.top + border + client.y) / 2};
}

// The point is in screen coordinates, and each one must fit in 16 bits to survive the packing.
LRESULT HitAt(HWND w, POINT pt) { return SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)); }

TEST_F(CaptionButtonsTest, TheHitTestAnswersEachBoxWhereItIsDrawn) {
  // The boxes are 36 pixels wide and touch each other: 1 to 36 is close, 37 to 72 maximize, 73 to
  // 108 minimize, and 109 is caption again. Testing both ends of each box catches a shift by a
  // single pixel.
  const struct {
    const char* name;
    DWORD style;
    int fromRight;
    LRESULT hit;
  } rows[] = {
      {"close box, right end", WS_OVERLAPPEDWINDOW, 1, HTCLOSE},
      {"close box, left end", WS_OVERLAPPEDWINDOW, 36, HTCLOSE},
      {"maximize box, right end", WS_OVERLAPPEDWINDOW, 37, HTMAXBUTTON},
      {"maximize box, left end", WS_OVERLAPPEDWINDOW, 72, HTMAXBUTTON},
      {"minimize box, right end", WS_OVERLAPPEDWINDOW, 73, HTMINBUTTON},
      {"minimize box, left end", WS_OVERLAPPEDWINDOW, 108, HTMINBUTTON},
      {"caption left of the boxes", WS_OVERLAPPEDWINDOW, 109, HTCAPTION},
      {"dialog: close box", kDialogStyle, 10, HTCLOSE},
      {"dialog: no other box", kDialogStyle, 50, HTCAPTION},
      {"minimize only: the greyed maximize box is drawn", kDialogStyle | WS_MINIMIZEBOX, 50,
       HTMAXBUTTON},
      {"no system menu: no boxes", WS_CAPTION | WS_VISIBLE, 10, HTCAPTION},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE, so it is added for all rows alike.
    HWND w = rec.Create(row.style | WS_VISIBLE);
    EXPECT_EQ(HitAt(w, OnCaption(w, row.fromRight)), row.hit);
  }
}

// What the window hears when the user presses the left button at one point of its caption
// and releases it at another, each message carrying the hit test's answer.
struct ClickCase {
  const char* name;
  DWORD style;
  // How the window is shown before the click; SW_MAXIMIZE lets the same box be tested for
  // restoring.
  int startShow;
  int pressFromRight;
  int releaseFromRight;
  // The messages expected after filtering, in order. A system command's low four bits can carry
  // the hit code, which is why a press on the caption is expected as SC_MOVE + HTCAPTION.
  std::vector<Expected> heard;
  const char* after;  // "destroyed", "minimised", "maximised" or "normal"
};

// The handle is tested first, because for a destroyed window both later questions answer no and
// the result would read "normal".
std::string StateOf(HWND w) {
  if (!IsWindow(w)) return "destroyed";
  return IsIconic(w) ? "minimised" : IsZoomed(w) ? "maximised" : "normal";
}

TEST_F(CaptionButtonsTest, APressAndReleaseOnABoxSendsItsCommand) {
  const ClickCase rows[] = {
      {.name = "close box",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 10,
       .releaseFromRight = 10,
       .heard = {{WM_SYSCOMMAND, sent, SC_CLOSE}, {WM_CLOSE, sent}, {WM_DESTROY, sent}},
       .after = "destroyed"},
      {.name = "dialog's close box",
       .style = kDialogStyle,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 10,
       .releaseFromRight = 10,
       .heard = {{WM_SYSCOMMAND, sent, SC_CLOSE}, {WM_CLOSE, sent}, {WM_DESTROY, sent}},
       .after = "destroyed"},
      {.name = "maximize box",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 50,
       .releaseFromRight = 50,
       .heard = {{WM_SYSCOMMAND, sent, SC_MAXIMIZE}},
       .after = "maximised"},
      {.name = "maximize box of a maximised window restores",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_MAXIMIZE,
       .pressFromRight = 50,
       .releaseFromRight = 50,
       .heard = {{WM_SYSCOMMAND, sent, SC_RESTORE}},
       .after = "normal"},
      {.name = "minimize box",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 90,
       .releaseFromRight = 90,
       .heard = {{WM_SYSCOMMAND, sent, SC_MINIMIZE}},
       .after = "minimised"},
      {.name = "greyed maximize box does nothing",
       .style = kDialogStyle | WS_MINIMIZEBOX,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 50,
       .releaseFromRight = 50,
       .heard = {},
       .after = "normal"},
      {.name = "released off the close box: cancelled",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 10,
       .releaseFromRight = 200,
       .heard = {},
       .after = "normal"},
      {.name = "pressed on maximize, released on close: cancelled",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 50,
       .releaseFromRight = 10,
       .heard = {},
       .after = "normal"},
      {.name = "pressed on the caption, released on close: a move, no click",
       .style = WS_OVERLAPPEDWINDOW,
       .startShow = SW_SHOWNORMAL,
       .pressFromRight = 200,
       .releaseFromRight = 10,
       .heard = {{WM_SYSCOMMAND, sent, SC_MOVE + HTCAPTION}},
       .after = "normal"},
  };
  for (const ClickCase& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(row.style);
    ShowWindow(w, row.startShow);
    // Narrows the record to the command and what follows from it, so hit tests, painting and
    // activation need not be listed in the rows.
    rec.Only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    // Both points are worked out before the press, while the window still has the place and size
    // that it was shown with.
    const POINT press = OnCaption(w, row.pressFromRight);
    const POINT release = OnCaption(w, row.releaseFromRight);
    // The hit code is asked for at each point on its own, so press and release can name different
    // boxes: a press at 50 carries HTMAXBUTTON and a release at 10 HTCLOSE, which must not count
    // as a click on either.
    SendMessageW(w, WM_NCLBUTTONDOWN, static_cast<WPARAM>(HitAt(w, press)),
                 MAKELPARAM(press.x, press.y));
    SendMessageW(w, WM_NCLBUTTONUP, static_cast<WPARAM>(HitAt(w, release)),
                 MAKELPARAM(release.x, release.y));
    EXPECT_MESSAGES(rec, row.heard);
    EXPECT_EQ(StateOf(w), row.after);
    // The close rows have already destroyed their window; the others still have one to clean up.
    if (IsWindow(w)) DestroyWindow(w);
  }
}

// The user's click finds the box by the hit test, wherever the frame puts it.
TEST_F(CaptionButtonsTest, TheUsersClickFindsTheBoxItNames) {
  const struct {
    const char* name;
    DWORD style;
    // The box is named by its hit-test code, so these rows hold no pixel positions.
    UINT box;
    bool found;
    const char* after;
  } rows[] = {
      {"close box", kDialogStyle, HTCLOSE, true, "destroyed"},
      {"minimize box", WS_OVERLAPPEDWINDOW | WS_VISIBLE, HTMINBUTTON, true, "minimised"},
      {"a dialog has no maximize box", kDialogStyle, HTMAXBUTTON, false, "normal"},
      {"no caption, no box", WS_POPUP | WS_VISIBLE, HTCLOSE, false, "normal"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(row.style);
    // If no point of the window answers with this code the click reports false, and the state
    // checked next must then be unchanged.
    EXPECT_EQ(UserClickCaptionBox(w, row.box), row.found);
    EXPECT_EQ(StateOf(w), row.after);
    if (IsWindow(w)) DestroyWindow(w);
  }
}

}  // namespace
}  // namespace pt::testing
