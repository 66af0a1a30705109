// The user sizing or moving a window by dragging its border or caption: the default
// procedure's size and move loop, with the window's chances to limit and correct the
// rectangle, as the test hooks drive it.

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class SizeMoveTest : public DesktopFixture {
 protected:
  static constexpr RECT kStart{100, 100, 500, 400};
  static std::vector<LONG> Edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
  static std::vector<LONG> WindowEdges(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return Edges(r);
  }
};

struct DragCase {
  const char* name;
  UINT edge;  // 0: a move of the caption
  RECT proposed;
  RECT result;
  std::vector<Expected> heard;
};

TEST_F(SizeMoveTest, ADragRunsTheSizeLoopAndMovesTheWindowOnce) {
  const DragCase cases[] = {
      {.name = "the left edge",
       .edge = WMSZ_LEFT,
       .proposed = {50, 100, 500, 400},
       .result = {50, 100, 500, 400},
       .heard = {{WM_SYSCOMMAND, sent, SC_SIZE + WMSZ_LEFT},
                 {WM_GETMINMAXINFO, sent},
                 {WM_ENTERSIZEMOVE, sent, 0, 0},
                 {WM_SIZING, sent, WMSZ_LEFT},
                 {WM_WINDOWPOSCHANGING, sent},
                 {WM_NCCALCSIZE, sent, TRUE},
                 {WM_WINDOWPOSCHANGED, sent},
                 {WM_MOVE, sent},
                 {WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(434, 261)},
                 {WM_EXITSIZEMOVE, sent, 0, 0}}},
      {.name = "the right edge, which leaves the client area where it is",
       .edge = WMSZ_RIGHT,
       .proposed = {100, 100, 700, 400},
       .result = {100, 100, 700, 400},
       .heard = {{WM_SYSCOMMAND, sent, SC_SIZE + WMSZ_RIGHT},
                 {WM_GETMINMAXINFO, sent},
                 {WM_ENTERSIZEMOVE, sent},
                 {WM_SIZING, sent, WMSZ_RIGHT},
                 {WM_WINDOWPOSCHANGING, sent},
                 {WM_NCCALCSIZE, sent, TRUE},
                 {WM_WINDOWPOSCHANGED, sent},
                 {WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(584, 261)},
                 {WM_EXITSIZEMOVE, sent}}},
      {.name = "a corner drags two edges and no other",
       .edge = WMSZ_BOTTOMRIGHT,
       .proposed = {0, 0, 600, 450},
       .result = {100, 100, 600, 450},
       .heard = {{WM_SYSCOMMAND, sent, SC_SIZE + WMSZ_BOTTOMRIGHT},
                 {WM_GETMINMAXINFO, sent},
                 {WM_ENTERSIZEMOVE, sent},
                 {WM_SIZING, sent, WMSZ_BOTTOMRIGHT},
                 {WM_WINDOWPOSCHANGING, sent},
                 {WM_NCCALCSIZE, sent, TRUE},
                 {WM_WINDOWPOSCHANGED, sent},
                 {WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(484, 311)},
                 {WM_EXITSIZEMOVE, sent}}},
      {.name = "the caption",
       .edge = 0,
       .proposed = {300, 200, 0, 0},
       .result = {300, 200, 700, 500},
       .heard = {{WM_SYSCOMMAND, sent, SC_MOVE + HTCAPTION},
                 {WM_GETMINMAXINFO, sent},
                 {WM_ENTERSIZEMOVE, sent},
                 {WM_MOVING, sent, 0},
                 {WM_WINDOWPOSCHANGING, sent},
                 {WM_WINDOWPOSCHANGED, sent},
                 {WM_MOVE, sent},
                 {WM_EXITSIZEMOVE, sent}}},
  };
  for (const DragCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, kStart);
    RECT sizingRect{};
    rec.OnMessage([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (msg == WM_SIZING || msg == WM_MOVING) sizingRect = *reinterpret_cast<RECT*>(lParam);
      return std::nullopt;
    });
    rec.Only({WM_SYSCOMMAND, WM_GETMINMAXINFO, WM_ENTERSIZEMOVE, WM_SIZING, WM_MOVING,
              WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE,
              WM_EXITSIZEMOVE});
    const RECT used = row.edge ? UserResizeWindow(w, row.edge, row.proposed)
                               : UserMoveWindow(w, POINT{row.proposed.left, row.proposed.top});
    EXPECT_MESSAGES(rec, row.heard);
    EXPECT_EQ(Edges(used), Edges(row.result));
    EXPECT_EQ(Edges(sizingRect), Edges(row.result)) << "the window was told the rectangle";
    EXPECT_EQ(WindowEdges(w), Edges(row.result));
    rec.OnMessage(nullptr);
    DestroyWindow(w);
  }
}

TEST_F(SizeMoveTest, TheWindowLimitsAndCorrectsTheRectangle) {
  Recorder rec;
  HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, kStart);
  // The limits keep a window at least 300 wide; while sizing, the window widens anything
  // under 350 on the dragged side, as a window with a wide view does.
  rec.OnMessage([](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg == WM_GETMINMAXINFO) {
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize.x = 300;
      return 0;
    }
    if (msg == WM_SIZING) {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (r->right - r->left < 350) {
        if (wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT)
          r->left = r->right - 350;
        else r->right = r->left + 350;
      }
      return TRUE;
    }
    return std::nullopt;
  });
  const struct {
    const char* name;
    UINT edge;
    RECT proposed;
    RECT result;
  } rows[] = {
      {"wide enough", WMSZ_RIGHT, {100, 100, 480, 400}, {100, 100, 480, 400}},
      {"narrower than the window allows, by the left edge",
       WMSZ_LEFT,
       {400, 100, 480, 400},
       {130, 100, 480, 400}},
      {"narrower than the window allows, by the right edge",
       WMSZ_BOTTOMRIGHT,
       {130, 100, 200, 420},
       {130, 100, 480, 420}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Edges(UserResizeWindow(w, row.edge, row.proposed)), Edges(row.result));
    EXPECT_EQ(WindowEdges(w), Edges(row.result));
  }
  rec.OnMessage(nullptr);
  DestroyWindow(w);
}

TEST_F(SizeMoveTest, NoDragWhereNothingCanBeDragged) {
  Recorder rec;
  const struct {
    const char* name;
    DWORD style;
    int show;  // after creation
    bool keepsSizeCommand;
    UINT edge;
  } rows[] = {
      {"a window that keeps the size command", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -1, true,
       WMSZ_LEFT},
      {"a maximised window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_MAXIMIZE, false, WMSZ_LEFT},
      {"a minimised window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_MINIMIZE, false, WMSZ_LEFT},
      {"a hidden window", WS_OVERLAPPEDWINDOW, -1, false, WMSZ_LEFT},
      {"an edge out of range", WS_OVERLAPPEDWINDOW | WS_VISIBLE, -1, false, 9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HWND w = rec.Create(row.style, 0, nullptr, kStart);
    if (row.show >= 0) ShowWindow(w, row.show);
    if (row.keepsSizeCommand)
      rec.OnMessage([](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_SIZE) return 0;
        return std::nullopt;
      });
    const std::vector<LONG> before = WindowEdges(w);
    rec.Only({WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE});
    EXPECT_EQ(Edges(UserResizeWindow(w, row.edge, RECT{0, 0, 900, 900})), before);
    EXPECT_EQ(WindowEdges(w), before);
    EXPECT_MESSAGES(rec, {});
    rec.OnMessage(nullptr);
    DestroyWindow(w);
  }
  // The size command from the window menu waits for a user to drag: there is none here.
  HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, kStart);
  rec.Only({WM_ENTERSIZEMOVE});
  SendMessageW(w, WM_SYSCOMMAND, SC_SIZE, 0);
  EXPECT_MESSAGES(rec, {});
  DestroyWindow(w);
}

// A press on a frameless window that asks for the caption's move (as windows without a
// caption do on their own button-down) moves it with the pointer until the button is up.
TEST_F(SizeMoveTest, APressOnTheCaptionFollowsThePointerUntilTheButtonIsUp) {
  const struct {
    const char* name;
    std::vector<POINT> moves;  // client points of the window where it started
    RECT result;
    std::vector<Expected> heard;
  } rows[] = {
      {"two moves",
       {{60, 30}, {110, 50}},
       {200, 140, 600, 440},
       {{WM_SYSCOMMAND, sent, SC_MOVE + HTCAPTION},
        {WM_ENTERSIZEMOVE, sent},
        {WM_MOVING, sent},
        {WM_MOVING, sent},
        {WM_EXITSIZEMOVE, sent}}},
      {"a press and a release in place",
       {},
       kStart,
       {{WM_SYSCOMMAND, sent, SC_MOVE + HTCAPTION},
        {WM_ENTERSIZEMOVE, sent},
        {WM_EXITSIZEMOVE, sent}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, kStart);
    rec.OnMessage([](HWND hwnd, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (msg != WM_LBUTTONDOWN) return std::nullopt;
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &pt);
      PostMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
      return 0;
    });
    rec.Only({WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE, WM_LBUTTONUP});
    MouseButton(w, 10, 10, WM_LBUTTONDOWN);
    for (POINT pt : row.moves) MoveMouse(w, pt.x, pt.y);
    MouseButton(w, 10, 10, WM_LBUTTONUP);
    PumpUntilIdle();
    // The release ends the loop and never reaches the window.
    EXPECT_MESSAGES(rec, row.heard);
    EXPECT_EQ(WindowEdges(w), Edges(row.result));
    rec.OnMessage(nullptr);
    DestroyWindow(w);
  }
}

TEST_F(SizeMoveTest, ACaptionPressWithoutAHeldButtonEndsAtOnce) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, kStart);
  rec.Only({WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
  SendMessageW(w, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(120, 120));
  EXPECT_MESSAGES(rec, {{WM_SYSCOMMAND, sent, SC_MOVE + HTCAPTION}});
  EXPECT_EQ(WindowEdges(w), Edges(kStart));
  DestroyWindow(w);
}

}  // namespace
}  // namespace pt::testing
