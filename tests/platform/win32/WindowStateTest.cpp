// Visibility, z-order, activation and focus, placement and geometry, pointer input, paint.

#include <future>
#include <thread>

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class WindowStateTest : public DesktopFixture {};

// EnumWindows visits top-level windows from front to back, so the filtered result is the z-order
// with the front window first. The order inside `among` has no effect, and other windows on the
// desktop drop out.
std::vector<HWND> TopLevelOrder(const std::vector<HWND>& among) {
  std::vector<HWND> all;
  // push_back returns void, so the comma operator supplies the TRUE that keeps the enumeration
  // going. EnumWindows finishes before it returns, which is why a pointer to the local vector can
  // travel in the LPARAM.
  EnumWindows(
      [](HWND h, LPARAM p) { return reinterpret_cast<std::vector<HWND>*>(p)->push_back(h), TRUE; },
      reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> out;
  for (HWND h : all)
    if (std::find(among.begin(), among.end(), h) != among.end()) out.push_back(h);
  return out;
}

// `top`, `middle` and `leaf` are the show state given to each window itself; `expectedLeaf` is
// what IsWindowVisible has to answer for the leaf, true just when all three are.
struct VisibilityCase {
  const char* name;
  bool top, middle, leaf;
  bool expectedLeaf;
};

TEST_F(WindowStateTest, VisibleOnlyWhenEveryAncestorIs) {
  const VisibilityCase cases[] = {
      {.name = "all shown", .top = true, .middle = true, .leaf = true, .expectedLeaf = true},
      {.name = "top hidden", .top = false, .middle = true, .leaf = true, .expectedLeaf = false},
      {.name = "middle hidden", .top = true, .middle = false, .leaf = true, .expectedLeaf = false},
      {.name = "leaf hidden", .top = true, .middle = true, .leaf = false, .expectedLeaf = false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND top = rec.Create(WS_POPUP);
    HWND middle = rec.Create(WS_CHILD, 0, top, {0, 0, 50, 50});
    HWND leaf = rec.Create(WS_CHILD, 0, middle, {0, 0, 10, 10});
    // The popup is shown with SW_SHOWNA because activation plays no part here; the two child
    // windows could not become active anyway.
    ShowWindow(top, row.top ? SW_SHOWNA : SW_HIDE);
    ShowWindow(middle, row.middle ? SW_SHOW : SW_HIDE);
    ShowWindow(leaf, row.leaf ? SW_SHOW : SW_HIDE);
    EXPECT_EQ(IsWindowVisible(leaf) != FALSE, row.expectedLeaf);
    // IsWindowVisible takes the parents into account while the style bit does not. In the row
    // "middle hidden" the leaf is not visible, yet its WS_VISIBLE bit is still set.
    EXPECT_EQ((GetWindowLongW(leaf, GWL_STYLE) & WS_VISIBLE) != 0, row.leaf)
        << "the own flag is kept";
    // Destroying the popup destroys its child and grandchild too, so the next row starts without
    // them.
    DestroyWindow(top);
  }
}

// One desktop state is carried through the whole test: each expected order follows from the one
// before it, so a step cannot be moved or dropped without reworking those after it.
TEST_F(WindowStateTest, ZOrderWithATopmostBand) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP | WS_VISIBLE);
  HWND b = rec.Create(WS_POPUP | WS_VISIBLE);
  HWND c = rec.Create(WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(TopLevelOrder({a, b, c}), (std::vector<HWND>{c, b, a})) << "newest on top";
  // SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless, so the call changes nothing but the
  // z-order and the topmost style.
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(GetWindowLongW(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The order before this call is a, c, b. Raising b moves it past c but not past the topmost a,
  // which gives a, b, c.
  BringWindowToTop(b);
  EXPECT_EQ(TopLevelOrder({a, b, c}), (std::vector<HWND>{a, b, c}))
      << "the top of the normal band is below topmost";
  HWND d = rec.Create(WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(TopLevelOrder({a, b, c, d}), (std::vector<HWND>{a, d, b, c}));
  // HWND_NOTOPMOST puts the window at the front of the normal band. As a was already in front of
  // the others, the order stays a, d, b, c, and the cleared WS_EX_TOPMOST bit is what shows that
  // the call worked.
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(TopLevelOrder({a, b, c, d}), (std::vector<HWND>{a, d, b, c}))
      << "topmost then not-topmost: in front";
  EXPECT_FALSE(GetWindowLongW(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(TopLevelOrder({a, b, c, d}), (std::vector<HWND>{d, b, c, a}));
  // The second argument names the window to be placed behind: c goes directly after d, turning d,
  // b, c, a into d, c, b, a.
  SetWindowPos(c, d, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(TopLevelOrder({a, b, c, d}), (std::vector<HWND>{d, c, b, a}));

  // The owner is at the very back at this point. Raising it has to carry the owned window along
  // and keep that one in front, so both pass d.
  HWND owned = rec.Create(WS_POPUP | WS_VISIBLE, 0, a);
  BringWindowToTop(a);
  EXPECT_EQ(TopLevelOrder({a, owned, d}), (std::vector<HWND>{owned, a, d}))
      << "owned windows stay above the owner";

  // The top-most visible window under a point, hidden ones skipped.
  SetWindowPos(d, HWND_TOP, 0, 0, 100, 100, SWP_NOACTIVATE);
  // Both windows now cover the point (50, 50), with d in front. SWP_NOZORDER keeps the owned
  // window behind d, so hiding d is what uncovers it.
  SetWindowPos(owned, nullptr, 0, 0, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), d);
  ShowWindow(d, SW_HIDE);
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), owned);
  // `owned` is not in the list because destroying its owner a destroys it as well.
  for (HWND h : {a, b, c, d}) DestroyWindow(h);
}

// WM_ACTIVATE's lParam names the other window: the one activated for the window losing
// activation, the one deactivated for the window gaining it; null when there is none.
TEST_F(WindowStateTest, ActivationNamesTheOtherWindow) {
  auto L = [](HWND h) { return reinterpret_cast<LPARAM>(h); };
  enum class Step { kSwitch, kActivateNone, kCloseOwnedPopup, kForegroundToOtherThread };
  const struct {
    const char* name;
    Step step;
  } rows[] = {
      {"switching between two windows", Step::kSwitch},
      {"SetActiveWindow(NULL) activates nothing", Step::kActivateNone},
      {"closing an owned popup gives its owner back", Step::kCloseOwnedPopup},
      {"the foreground goes to another thread's window", Step::kForegroundToOtherThread},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND a = rec.Create(WS_POPUP | WS_VISIBLE);
    // Creating a visible popup already activates it, so the log is emptied afterwards and holds
    // just what the step below causes.
    rec.Only({WM_ACTIVATE});
    rec.Clear();
    switch (row.step) {
      // Creating b visible is enough to switch to it; SetActiveWindow then switches back. In both
      // directions the window losing the activation hears first, and each side is given the
      // other's handle.
      case Step::kSwitch: {
        HWND b = rec.Create(WS_POPUP | WS_VISIBLE);
        EXPECT_MESSAGES(rec, {{WM_ACTIVATE, sent, WA_INACTIVE, L(b), a},
                              {WM_ACTIVATE, sent, WA_ACTIVE, L(a), b}});
        rec.Clear();
        SetActiveWindow(a);
        EXPECT_MESSAGES(rec, {{WM_ACTIVATE, sent, WA_INACTIVE, L(a), b},
                              {WM_ACTIVATE, sent, WA_ACTIVE, L(b), a}});
        DestroyWindow(b);
        break;
      }
      // No window gains the activation, so there is a single message and its lParam is 0.
      case Step::kActivateNone:
        SetActiveWindow(nullptr);
        EXPECT_MESSAGES(rec, {{WM_ACTIVATE, sent, WA_INACTIVE, 0, a}});
        break;
      // The popup became active on creation, and those messages are cleared before it is
      // destroyed. It still hears its own deactivation, naming the owner, before the owner hears
      // that it is active again.
      case Step::kCloseOwnedPopup: {
        HWND popup = rec.Create(WS_POPUP | WS_VISIBLE, 0, a);
        ASSERT_EQ(GetActiveWindow(), popup);
        rec.Clear();
        DestroyWindow(popup);
        EXPECT_MESSAGES(rec, {{WM_ACTIVATE, sent, WA_INACTIVE, L(a), popup},
                              {WM_ACTIVATE, sent, WA_ACTIVE, L(popup), a}});
        EXPECT_EQ(GetActiveWindow(), a);
        break;
      }
      // A window belongs to the thread that created it, so a second thread is needed. `made` hands
      // its window over, and `done` keeps that thread waiting so that the window still exists
      // during the checks.
      case Step::kForegroundToOtherThread: {
        std::promise<HWND> made;
        std::promise<void> done;
        std::thread other([&] {
          made.set_value(PlainPopup({300, 300, 400, 400}, WS_POPUP));
          done.get_future().wait();
          ResetDesktop();
        });
        HWND theirs = made.get_future().get();
        EXPECT_TRUE(SetForegroundWindow(theirs));
        EXPECT_MESSAGES(rec, {{WM_ACTIVATE, sent, WA_INACTIVE, L(theirs), a}});
        // GetActiveWindow answers for the calling thread, which has no active window left, whereas
        // GetForegroundWindow answers for the whole desktop.
        EXPECT_EQ(GetActiveWindow(), nullptr);
        EXPECT_EQ(GetForegroundWindow(), theirs);
        // This has to come before the join: the other thread is blocked on `done`, and joining
        // first would wait forever.
        done.set_value();
        other.join();
        break;
      }
    }
    DestroyWindow(a);
  }
}

TEST_F(WindowStateTest, ActivationAndFocusMessages) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP | WS_VISIBLE);
  // Created hidden, so that a keeps activation and focus until ShowWindow below moves both in one
  // recorded step.
  HWND b = rec.Create(WS_POPUP);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  rec.Only({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS});
  rec.Clear();
  ShowWindow(b, SW_SHOW);
  auto W = [](HWND h) { return reinterpret_cast<WPARAM>(h); };
  auto L = [](HWND h) { return reinterpret_cast<LPARAM>(h); };
  // The old window is fully deactivated before the new one is activated, and the focus moves last.
  // WM_KILLFOCUS names the window that receives the focus, WM_SETFOCUS the one that lost it.
  EXPECT_MESSAGES(rec, {{WM_NCACTIVATE, sent, FALSE, L(b), a},
                        {WM_ACTIVATE, sent, WA_INACTIVE, L(b), a},
                        {WM_NCACTIVATE, sent, TRUE, L(a), b},
                        {WM_ACTIVATE, sent, WA_ACTIVE, L(a), b},
                        {WM_KILLFOCUS, sent, W(b), {}, a},
                        {WM_SETFOCUS, sent, W(a), {}, b}});
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetForegroundWindow(), b);

  HWND child = rec.Create(WS_CHILD | WS_VISIBLE, 0, b, {0, 0, 10, 10});
  rec.Clear();
  // SetFocus answers the window that had the focus before. No activation message is expected,
  // since the child lies inside b, which is already active.
  EXPECT_EQ(SetFocus(child), b);
  EXPECT_MESSAGES(rec,
                  {{WM_KILLFOCUS, sent, W(child), {}, b}, {WM_SETFOCUS, sent, W(b), {}, child}});

  rec.Clear();
  SetForegroundWindow(a);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a) << "focus left the deactivated window";
  EXPECT_EQ(rec.Messages().back().message, static_cast<UINT>(WM_SETFOCUS));

  EnableWindow(a, FALSE);
  EXPECT_EQ(GetFocus(), nullptr) << "a disabled window gives up the focus";
  // The null answer would also fit a success, because no window had the focus before the call. The
  // GetFocus check that follows is what proves the disabled window was refused.
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EnableWindow(a, TRUE);

  // Destroying the active window activates another one.
  DestroyWindow(a);
  EXPECT_EQ(GetActiveWindow(), b);
  DestroyWindow(b);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

// `cmd` goes to ShowWindow and `exStyle` to the creation of the window, so a row can prevent
// activation through either: the last one uses plain SW_SHOW together with WS_EX_NOACTIVATE.
struct ShowCase {
  const char* name;
  int cmd;
  DWORD exStyle;
  bool activates;
};

TEST_F(WindowStateTest, ShowingActivatesUnlessAskedNotTo) {
  const ShowCase cases[] = {
      {"SW_SHOW", SW_SHOW, 0, true},
      {"SW_SHOWNORMAL", SW_SHOWNORMAL, 0, true},
      {"SW_SHOWNA", SW_SHOWNA, 0, false},
      {"SW_SHOWNOACTIVATE", SW_SHOWNOACTIVATE, 0, false},
      {"SW_SHOWMINNOACTIVE", SW_SHOWMINNOACTIVE, 0, false},
      {"WS_EX_NOACTIVATE", SW_SHOW, WS_EX_NOACTIVATE, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    // `first` holds the activation so that a show without activation has a definite window to
    // leave active.
    HWND first = rec.Create(WS_POPUP | WS_VISIBLE);
    HWND w = rec.Create(WS_POPUP, row.exStyle);
    EXPECT_FALSE(ShowWindow(w, row.cmd)) << "answers the previous visibility";
    // This holds for SW_SHOWMINNOACTIVE too: a minimised window still counts as visible.
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), row.activates ? w : first);
    DestroyWindow(w);
    DestroyWindow(first);
  }
}

TEST_F(WindowStateTest, MinimiseMaximiseAndRestoreKeepTheNormalRectangle) {
  Recorder rec;
  HWND w = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {100, 100, 500, 400});
  rec.Only({WM_SIZE});
  rec.Clear();
  ShowWindow(w, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(w));
  RECT r;
  GetWindowRect(w, &r);
  // The default limits put the borders outside the work area.
  EXPECT_EQ(r.left, -8);
  EXPECT_EQ(r.top, -8);
  // Left at -8 and 1936 wide, the window ends at 1928, 8 pixels past the 1920 wide work area. The
  // height works the same way: 1040 plus 8 above and 8 below.
  EXPECT_EQ(r.right - r.left, 1920 + 16);
  EXPECT_EQ(r.bottom - r.top, 1040 + 16) << "the work area and the borders";
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  EXPECT_FALSE(IsZoomed(w));
  ShowWindow(w, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(w)) << "restoring a window minimised from maximised maximises it";
  // A second restore is needed to leave the maximised state. The normal rectangle is 400 by 300;
  // less 8 at each side and at the bottom and 31 at the top, its client area is the 384 by 261 of
  // the last WM_SIZE below. The maximised 1936 by 1056 likewise gives 1920 by 1017.
  ShowWindow(w, SW_RESTORE);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right, 500);
  // Client sizes: the work area less the caption, nothing while iconic, then the old size. The
  // first show also hears the size owed since creation, after the default procedure's.
  EXPECT_MESSAGES(rec, {{WM_SIZE, sent, SIZE_MAXIMIZED, MAKELPARAM(1920, 1017)},
                        {WM_SIZE, sent, SIZE_MAXIMIZED, MAKELPARAM(1920, 1017)},
                        {WM_SIZE, sent, SIZE_MINIMIZED, 0},
                        {WM_SIZE, sent, SIZE_MAXIMIZED, MAKELPARAM(1920, 1017)},
                        {WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(384, 261)}});
  WINDOWPLACEMENT wp{};
  // The structure's size has to be filled in before the call, for reading a placement as well as
  // for setting one.
  wp.length = sizeof(wp);
  GetWindowPlacement(w, &wp);
  EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
  EXPECT_EQ(wp.rcNormalPosition.left, 100);
  DestroyWindow(w);
}

// A placement of the wrong length is refused and changes nothing; a minimised placement with
// WPF_RESTORETOMAXIMIZED maximises on the next restore, and without it restores to normal.
TEST_F(WindowStateTest, SetWindowPlacementChecksItsLengthAndHonoursRestoreToMaximized) {
  const struct {
    const char* name;
    UINT length;
    UINT flags;
    BOOL accepted;
    // Read for accepted rows alone; a refused placement leaves nothing to restore.
    bool zoomedAfterRestore;
  } rows[] = {
      {"length 0", 0, 0, FALSE, false},
      {"length one short", sizeof(WINDOWPLACEMENT) - 1, 0, FALSE, false},
      {"minimised, restores to normal", sizeof(WINDOWPLACEMENT), 0, TRUE, false},
      {"minimised, restores maximised", sizeof(WINDOWPLACEMENT), WPF_RESTORETOMAXIMIZED, TRUE,
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, {100, 100, 500, 400});
    WINDOWPLACEMENT wp{};
    wp.length = row.length;
    wp.flags = row.flags;
    wp.showCmd = SW_SHOWMINIMIZED;
    // The left edge of 50 differs from the 100 the window was created with, so the later checks
    // can tell an applied placement from an ignored one.
    wp.rcNormalPosition = RECT{50, 60, 450, 360};
    // Clears any earlier error code, so that ERROR_INVALID_PARAMETER can come from this call
    // alone.
    SetLastError(0);
    EXPECT_EQ(SetWindowPlacement(w, &wp), row.accepted);
    if (!row.accepted) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
      EXPECT_FALSE(IsIconic(w));
      RECT r;
      GetWindowRect(w, &r);
      EXPECT_EQ(r.left, 100);
    } else {
      EXPECT_TRUE(IsIconic(w));
      ShowWindow(w, SW_RESTORE);
      EXPECT_EQ(IsZoomed(w) != FALSE, row.zoomedAfterRestore);
      // Brings the maximised row back to normal and leaves the other row as it is, so both can
      // check the same left edge of 50.
      ShowWindow(w, SW_RESTORE);
      RECT r;
      GetWindowRect(w, &r);
      EXPECT_EQ(r.left, 50);
    }
    DestroyWindow(w);
  }
}

// `cx` and `cy` are a width and a height, not a right and bottom edge. `expected` lists the
// message ids in the order they must arrive.
struct PosCase {
  const char* name;
  int x, y, cx, cy;
  UINT flags;
  std::vector<UINT> expected;
};

TEST_F(WindowStateTest, MoveAndSizeOnlyOnRealChanges) {
  const PosCase cases[] = {
      {.name = "same place and size",
       .x = 10,
       .y = 20,
       .cx = 300,
       .cy = 200,
       .flags = SWP_NOZORDER,
       .expected = {}},
      {.name = "moved",
       .x = 15,
       .y = 20,
       .cx = 300,
       .cy = 200,
       .flags = SWP_NOZORDER,
       .expected = {WM_MOVE}},
      {.name = "sized",
       .x = 10,
       .y = 20,
       .cx = 310,
       .cy = 200,
       .flags = SWP_NOZORDER,
       .expected = {WM_SIZE}},
      {.name = "both: the move first",
       .x = 0,
       .y = 0,
       .cx = 100,
       .cy = 100,
       .flags = SWP_NOZORDER,
       .expected = {WM_MOVE, WM_SIZE}},
      {.name = "NOMOVE ignores the position",
       .x = 99,
       .y = 99,
       .cx = 310,
       .cy = 200,
       .flags = SWP_NOZORDER | SWP_NOMOVE,
       .expected = {WM_SIZE}},
      {.name = "NOSIZE ignores the size",
       .x = 15,
       .y = 20,
       .cx = 1,
       .cy = 1,
       .flags = SWP_NOZORDER | SWP_NOSIZE,
       .expected = {WM_MOVE}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    // The rectangle runs from (10, 20) to (310, 220), a size of 300 by 200. The first row repeats
    // exactly that, and a `cx` of 310 makes the window 10 wider.
    HWND w = rec.Create(WS_POPUP, 0, nullptr, {10, 20, 310, 220});
    rec.Only({WM_MOVE, WM_SIZE});
    rec.Clear();
    SetWindowPos(w, nullptr, row.x, row.y, row.cx, row.cy, row.flags | SWP_NOACTIVATE);
    EXPECT_EQ(rec.MessageIds(), row.expected);
    DestroyWindow(w);
  }
}

TEST_F(WindowStateTest, FramesOfCaptionedAndFramelessStyles) {
  RECT r{0, 0, 400, 300};
  // The rectangle goes in as a client area and comes out as the window around it: the frame adds 8
  // left, right and below, and 31 above.
  AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
  EXPECT_EQ(r.left, -8);
  EXPECT_EQ(r.top, -31);
  EXPECT_EQ(r.right, 408);
  EXPECT_EQ(r.bottom, 308);
  RECT p{0, 0, 400, 300};
  AdjustWindowRectEx(&p, WS_POPUP, FALSE, WS_EX_TOOLWINDOW);
  const RECT unchanged{0, 0, 400, 300};
  EXPECT_TRUE(EqualRect(&p, &unchanged)) << "a frameless popup has no frame";
  RECT big{0, 0, 400, 300};
  // 192 DPI is twice the standard 96, so the 31 above the client area becomes 62.
  AdjustWindowRectExForDpi(&big, WS_OVERLAPPEDWINDOW, FALSE, 0, 192);
  EXPECT_EQ(big.top, -62);

  Recorder rec;
  // The window measures 416 by 339. Less 16 across and 31 + 8 down, that leaves a client area of
  // 400 by 300 starting at (100 + 8, 100 + 31).
  HWND captioned = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {100, 100, 516, 439});
  RECT client;
  GetClientRect(captioned, &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  POINT origin{0, 0};
  ClientToScreen(captioned, &origin);
  EXPECT_EQ(origin.x, 108);
  EXPECT_EQ(origin.y, 131);
  HWND child = rec.Create(WS_CHILD, 0, captioned, {10, 10, 60, 60});
  POINT pts[1] = {{0, 0}};
  // A null target means screen coordinates. The child sits at (10, 10) in its parent's client
  // area, so its origin maps to (108 + 10, 131 + 10).
  MapWindowPoints(child, nullptr, pts, 1);
  EXPECT_EQ(pts[0].x, 118);
  EXPECT_EQ(pts[0].y, 141);
  // A frameless window that answers WM_NCCALCSIZE itself (at creation too, when the message
  // carries no valid areas) keeps its whole rectangle.
  Recorder own;
  // The handler has to be in place before Create, because WM_NCCALCSIZE already arrives during
  // creation. Answering 0 without touching the rectangle makes the whole window client area.
  own.OnMessage([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_NCCALCSIZE) return 0;
    return std::nullopt;
  });
  HWND frameless = own.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {0, 0, 300, 200});
  GetClientRect(frameless, &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
  DestroyWindow(frameless);
  DestroyWindow(captioned);
}

TEST_F(WindowStateTest, ClickOnAnInactiveWindowAsksFirst) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 100, 100});
  HWND b = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {200, 0, 300, 100});
  // The handler captures this by reference, so changing it between the clicks changes the reply
  // without installing another handler.
  LRESULT answer = MA_NOACTIVATE;
  rec.OnMessage([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_MOUSEACTIVATE) return answer;
    return std::nullopt;
  });
  rec.Only({WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  PumpUntilIdle();
  rec.Clear();
  // The question is sent ahead of the posted button messages, with the hit-test code and the mouse
  // message packed in its lParam. MA_NOACTIVATE refuses the activation but does not swallow the
  // click, so down and up still arrive.
  Click(a, 5, 5);
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_MOUSEACTIVATE, sent, reinterpret_cast<WPARAM>(a),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), a},
                        {WM_LBUTTONDOWN, posted, MK_LBUTTON, MAKELPARAM(5, 5), a},
                        {WM_LBUTTONUP, posted, 0, MAKELPARAM(5, 5), a}});
  EXPECT_EQ(GetActiveWindow(), b) << "MA_NOACTIVATE keeps the active window";
  answer = MA_ACTIVATE;
  Click(a, 5, 5);
  PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), a);
  EnableWindow(b, FALSE);
  rec.Clear();
  Click(b, 5, 5);
  PumpUntilIdle();
  EXPECT_TRUE(rec.Messages().empty()) << "a disabled window gets no input";
  DestroyWindow(a);
  DestroyWindow(b);
}

// A window that hands the activation on to its owned popup while it is being activated (a
// question that must stay in front) keeps it there: the default processing of its WM_ACTIVATE
// takes the focus only while the window is still the active one.
TEST_F(WindowStateTest, AnActivationPassedOnDuringWmActivateStaysPassedOn) {
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 300, 300});
  HWND popup = rec.Create(WS_POPUP | WS_VISIBLE, 0, owner, {50, 50, 150, 150});
  HWND other = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {400, 0, 500, 100});
  ASSERT_EQ(GetActiveWindow(), other);
  int ownerActivations = 0;
  rec.OnMessage([&](HWND h, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    // The high word of wParam carries the minimised state, so the low word alone is compared.
    if (h == owner && msg == WM_ACTIVATE && LOWORD(wParam) == WA_ACTIVE) {
      if (++ownerActivations > 3) return 0;  // a loop: stop it so the test can fail cleanly
      // This activates the popup while the owner's WM_ACTIVATE is still being handled. The handler
      // then answers nullopt, so the default processing runs afterwards with the popup already
      // active. If it took the focus for the owner regardless, the owner would be activated again
      // and the handler would run once more, hence the count.
      BringWindowToTop(popup);
    }
    return std::nullopt;
  });
  SetActiveWindow(owner);
  EXPECT_EQ(ownerActivations, 1);
  EXPECT_EQ(GetActiveWindow(), popup);
  EXPECT_EQ(GetFocus(), popup);
  for (HWND h : {popup, owner, other}) DestroyWindow(h);
}

TEST_F(WindowStateTest, CaptureAndMouseLeave) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 100, 100});
  HWND b = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {200, 0, 300, 100});
  rec.Only({WM_MOUSEMOVE, WM_MOUSELEAVE, WM_CAPTURECHANGED});
  MoveMouse(a, 10, 10);
  // The cursor is moved into a first, because leave tracking expects it to be there. Tracking ends
  // with the one WM_MOUSELEAVE it produces.
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, a, HOVER_DEFAULT};
  EXPECT_TRUE(TrackMouseEvent(&tme));
  PumpUntilIdle();
  rec.Clear();
  MoveMouse(b, 10, 10);
  PumpUntilIdle();
  EXPECT_MESSAGES(
      rec, {{WM_MOUSELEAVE, posted, {}, {}, a}, {WM_MOUSEMOVE, posted, {}, MAKELPARAM(10, 10), b}});
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 210);

  rec.Clear();
  // The point (20, 10) in b is (220, 10) on the screen. As a starts at the screen's origin, that
  // is also the position it receives, outside its own 100 by 100 area.
  SetCapture(a);
  MoveMouse(b, 20, 10);  // goes to the capture, in its client coordinates
  // WM_CAPTURECHANGED is sent at once, while the move is still queued, so it is recorded first.
  // The move is nevertheless expected at a, which held the capture when the mouse moved.
  ReleaseCapture();
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_CAPTURECHANGED, sent, 0, 0, a},
                        {WM_MOUSEMOVE, posted, {}, MAKELPARAM(220, 10), a}});
  DestroyWindow(a);
  DestroyWindow(b);
}

HWND g_paintedWith = nullptr;
// Remembers the window a DC was asked for and answers a marker value. No drawing can be done with
// it; the test just compares it with what BeginPaint returned.
HDC FakeDc(HWND hwnd, const RECT&) {
  g_paintedWith = hwnd;
  return reinterpret_cast<HDC>(0x1234);
}

TEST_F(WindowStateTest, PaintIsMadeWhenReadAndValidatedByBeginPaint) {
  // Installed before the window exists, so that its very first paint already goes through FakeDc.
  // The setting outlives this test's objects and has to be put back at the end.
  pt::SetWindowDcProvider(FakeDc, nullptr);
  Recorder rec;
  RECT painted{};
  HDC dc = nullptr;
  int paints = 0;
  bool validate = true;
  rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    ++paints;
    // With `validate` off, the handler returns without BeginPaint, which leaves the update region
    // in place.
    if (!validate) return 0;
    PAINTSTRUCT ps;
    dc = BeginPaint(h, &ps);
    painted = ps.rcPaint;
    EndPaint(h, &ps);
    return 0;
  });
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 200, 100});
  PumpUntilIdle();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(dc, reinterpret_cast<HDC>(0x1234));
  EXPECT_EQ(g_paintedWith, w);
  RECT part{10, 10, 20, 20};
  InvalidateRect(w, &part, FALSE);
  RECT more{30, 5, 40, 15};
  InvalidateRect(w, &more, FALSE);
  MSG m;
  // A pending update region makes the WM_PAINT when the queue is read. PM_NOREMOVE neither
  // dispatches it nor validates the region, so the pump below still paints once.
  EXPECT_TRUE(PeekMessageW(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  PumpUntilIdle();
  EXPECT_EQ(paints, 2) << "invalidations merge into one WM_PAINT";
  // The bounding box of both parts: left min(10, 30), top min(10, 5), right max(20, 40), bottom
  // max(20, 15).
  const RECT merged{10, 5, 40, 20};
  EXPECT_TRUE(EqualRect(&painted, &merged));
  InvalidateRect(w, nullptr, FALSE);
  // WM_PAINT is sent straight to the window procedure here, so the count rises without pumping the
  // queue.
  UpdateWindow(w);
  EXPECT_EQ(paints, 3) << "UpdateWindow paints at once";
  validate = false;
  InvalidateRect(w, nullptr, FALSE);
  PumpUntilIdle();
  EXPECT_EQ(paints, 4) << "a handler that does not validate is not called forever";
  ShowWindow(w, SW_HIDE);
  InvalidateRect(w, nullptr, FALSE);
  PumpUntilIdle();
  EXPECT_EQ(paints, 4) << "hidden windows are not painted";
  DestroyWindow(w);
  // Back to the drawing layer's window DCs for the tests that follow in this process.
  pt::SetWindowDcProvider(&pt::CreatePaintDC, [](HWND h, HDC hdc) { ReleaseDC(h, hdc); });
}

}  // namespace
}  // namespace pt::testing
