// The default procedure's modal parts that a user drives with the mouse or the keyboard:
// sizing and moving a window by its border or caption, and the menu that F10 opens. A
// headless desktop has no user in the loop: a test says where the drag ends, and the menu
// closes again at once.

#include <algorithm>
#include <optional>

#include "win32/WinCore.h"
#include "win32/WinMenu.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// Where the drag the test scripted for this thread ends, and the rectangle the loop used.
thread_local std::optional<RECT> t_dragTo;
thread_local std::optional<RECT> t_dragUsed;

bool MovesLeft(UINT edge) {
  return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
}
bool MovesRight(UINT edge) {
  return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
}
bool MovesTop(UINT edge) {
  return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
}
bool MovesBottom(UINT edge) {
  return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
}

// The dragged rectangle kept within the window's tracking limits, by moving the edges that
// are dragged; the others stay where they were.
RECT KeepToLimits(const RECT& start, RECT r, UINT edge, const MINMAXINFO& limits) {
  if (!MovesLeft(edge)) r.left = start.left;
  if (!MovesRight(edge)) r.right = start.right;
  if (!MovesTop(edge)) r.top = start.top;
  if (!MovesBottom(edge)) r.bottom = start.bottom;
  const LONG width =
      std::clamp<LONG>(r.right - r.left, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
  const LONG height =
      std::clamp<LONG>(r.bottom - r.top, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
  if (MovesLeft(edge)) r.left = r.right - width;
  else r.right = r.left + width;
  if (MovesTop(edge)) r.top = r.bottom - height;
  else r.bottom = r.top + height;
  return r;
}

// The move that a press on the caption starts: the window follows the pointer's moves that
// are queued for this thread, offset from the grip, and the loop ends with the left button's
// release, which it swallows. A press already released ends it at once; input that runs out
// while the button is still held ends it too, as nobody is left to move the mouse.
void RunPointerMoveLoop(HWND hwnd, POINT grip) {
  if (!(GetKeyState(VK_LBUTTON) & 0x8000)) return;
  RECT start{};
  if (!GetWindowRect(hwnd, &start)) return;
  HWND parent = nullptr;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || !VisibleChain(w) || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
    if (w->style & WS_CHILD) parent = w->parent;
  }
  SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  MSG m{};
  while (IsWindow(hwnd) && PeekMessageW(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    if (m.message == WM_LBUTTONUP) break;
    if (m.message != WM_MOUSEMOVE) continue;
    RECT r = start;
    OffsetRect(&r, m.pt.x - grip.x, m.pt.y - grip.y);
    SendMessageW(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    if (!IsWindow(hwnd)) return;
    POINT origin{r.left, r.top};
    if (parent) ScreenToClient(parent, &origin);
    SetWindowPos(hwnd, nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  if (IsWindow(hwnd)) SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace

namespace pt::user {

void ScriptDrag(const RECT& to) {
  t_dragTo = to;
  t_dragUsed.reset();
}

std::optional<RECT> TakeDragResult() {
  t_dragTo.reset();
  std::optional<RECT> used = t_dragUsed;
  t_dragUsed.reset();
  return used;
}

void RunSizeMoveLoop(HWND hwnd, WPARAM command, LPARAM lParam) {
  // Without a scripted drag only a press on the caption moves the window, with the mouse.
  if (!t_dragTo) {
    if (command == SC_MOVE + HTCAPTION)
      RunPointerMoveLoop(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return;
  }
  const RECT to = *t_dragTo;
  t_dragTo.reset();
  HWND parent = nullptr;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || !VisibleChain(w) || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
    if (w->style & WS_CHILD) parent = w->parent;
  }
  const bool sizing = (command & 0xFFF0) == SC_SIZE;
  // A size command without an edge is the keyboard's; its drag takes the bottom-right corner.
  UINT edge = static_cast<UINT>(command & 0x000F);
  if (sizing && (edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT)) edge = WMSZ_BOTTOMRIGHT;
  RECT start{};
  GetWindowRect(hwnd, &start);
  const MINMAXINFO limits = QueryMinMaxInfo(hwnd);
  if (!IsWindow(hwnd)) return;
  SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  if (!IsWindow(hwnd)) return;
  RECT r = to;
  if (sizing) {
    r = KeepToLimits(start, r, edge, limits);
  } else {
    r.right = r.left + (start.right - start.left);
    r.bottom = r.top + (start.bottom - start.top);
  }
  // The window may correct the rectangle in place.
  SendMessageW(hwnd, sizing ? WM_SIZING : WM_MOVING, sizing ? edge : 0,
               reinterpret_cast<LPARAM>(&r));
  if (!IsWindow(hwnd)) return;
  POINT origin{r.left, r.top};
  if (parent) ScreenToClient(parent, &origin);
  SetWindowPos(hwnd, nullptr, origin.x, origin.y, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE | (sizing ? 0 : SWP_NOSIZE));
  t_dragUsed = r;
  if (IsWindow(hwnd)) SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

void OpenSystemMenuByKey(HWND hwnd) {
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || !(w->style & WS_SYSMENU)) return;
    ++w->systemMenuOpens;
  }
  // The menu loop of the keyboard: in and, with nobody to choose, out again.
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  SendMessageW(hwnd, WM_ENTERMENULOOP, FALSE, 0);
  SendMessageW(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  SendMessageW(hwnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  SendMessageW(hwnd, WM_EXITMENULOOP, FALSE, 0);
}

int SystemMenuOpens(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w ? w->systemMenuOpens : 0;
}

}  // namespace pt::user
