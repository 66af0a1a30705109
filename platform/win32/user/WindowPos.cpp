// Showing, sizing, moving and stacking windows, and their geometry.

#include <algorithm>
#include <vector>

#include "win32/WinCore.h"
#include "win32/shell/AppBars.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

constexpr int kCaption = 23;
constexpr int kMenu = 20;
constexpr int kSizingFrame = 8;  // sizing border plus padding
constexpr int kFixedFrame = 3;
constexpr LONG kIconicPos = -32000;
constexpr LONG kIconicWidth = 160;
constexpr LONG kIconicHeight = 28;

enum class SizeState { Keep, Normal, Minimized, Maximized };

bool IsTopmost(const Window* w) { return (w->exStyle & WS_EX_TOPMOST) != 0; }

std::vector<HWND>::iterator NonTopmostStart(std::vector<HWND>& list) {
  return std::find_if(list.begin(), list.end(), [](HWND h) {
    Window* o = Find(h);
    return !o || !IsTopmost(o);
  });
}

void OwnedInOrder(HWND owner, std::vector<HWND>& out) {
  for (HWND h : D().topLevel) {
    Window* o = Find(h);
    if (o && o->owner == owner && std::find(out.begin(), out.end(), h) == out.end()) {
      out.push_back(h);
      OwnedInOrder(h, out);
    }
  }
}

// Places a window in its sibling list. Top-level windows keep the topmost band first.
void PlaceLocked(Window* w, HWND after, bool ownedFollow) {
  auto& list = SiblingList(w);
  auto self = std::find(list.begin(), list.end(), w->handle);
  if (self == list.end()) return;
  if (w->parent) {
    list.erase(self);
    if (after == HWND_BOTTOM) {
      list.push_back(w->handle);
    } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
      list.insert(list.begin(), w->handle);
    } else {
      auto pos = std::find(list.begin(), list.end(), after);
      list.insert(pos == list.end() ? list.begin() : pos + 1, w->handle);
    }
    return;
  }
  bool topmost = IsTopmost(w);
  if (after == HWND_NOTOPMOST && !topmost) return;
  list.erase(self);
  auto insertAt = list.begin();
  if (after == HWND_TOPMOST) {
    topmost = true;
  } else if (after == HWND_NOTOPMOST) {
    topmost = false;
    insertAt = NonTopmostStart(list);
  } else if (after == HWND_BOTTOM) {
    topmost = false;
    insertAt = list.end();
  } else if (after == HWND_TOP) {
    insertAt = topmost ? list.begin() : NonTopmostStart(list);
  } else {
    Window* other = Find(after);
    auto pos = std::find(list.begin(), list.end(), after);
    if (!other || pos == list.end()) {
      insertAt = topmost ? list.begin() : NonTopmostStart(list);
    } else if (IsTopmost(other) && !topmost) {
      insertAt = NonTopmostStart(list);
    } else {
      if (!IsTopmost(other)) topmost = false;
      insertAt = pos + 1;
    }
  }
  if (topmost) w->exStyle |= WS_EX_TOPMOST;
  else w->exStyle &= ~WS_EX_TOPMOST;
  list.insert(insertAt, w->handle);
  if (!ownedFollow) return;
  // Owned windows stay above their owner, and a topmost owner makes them topmost.
  std::vector<HWND> owned;
  OwnedInOrder(w->handle, owned);
  std::vector<HWND> moving;
  for (HWND h : owned) {
    Window* o = Find(h);
    if (!o) continue;
    if (topmost) o->exStyle |= WS_EX_TOPMOST;
    if (IsTopmost(o) == topmost) moving.push_back(h);
  }
  if (moving.empty()) return;
  for (HWND h : moving) list.erase(std::remove(list.begin(), list.end(), h), list.end());
  auto pos = std::find(list.begin(), list.end(), w->handle);
  list.insert(pos, moving.begin(), moving.end());
}

// Whether this thread's focus is in `hwnd` or below it, and then where it goes when `hwnd`
// hides: to its parent while that lives, else nowhere (mutex held).
bool FocusInHiddenLocked(HWND hwnd, HWND* target) {
  ThreadQueue& q = CurrentQueue();
  bool inside = false;
  for (Window* f = Find(q.focus); f; f = f->parent ? Find(f->parent) : nullptr)
    if (f->handle == hwnd) inside = true;
  if (!inside) return false;
  Window* w = Find(hwnd);
  *target = w && w->parent && FindLive(w->parent) ? w->parent : nullptr;
  return true;
}

void MoveFocusOffHidden(HWND hwnd) {
  HWND target = nullptr;
  {
    auto lock = Lock();
    if (!FocusInHiddenLocked(hwnd, &target)) return;
  }
  SetFocusInternal(target);
}

// Whether the window, last visible or not at `beforeRect`, is or was a full-screen window the
// shell's watch must look at (mutex held; `w` null for a window gone).
bool FullScreenMayChangeLocked(const Window* w, bool wasVisible, const RECT& beforeRect) {
  if (wasVisible && pt::AppBars::CoversAMonitorLocked(beforeRect)) return true;
  return w && VisibleChain(w) && pt::AppBars::CoversAMonitorLocked(WindowRectOnScreen(w));
}

// What follows a window's change of place or visibility, in this order: a hidden window gives
// up the activation and the focus, the taskbar's button follows a shown or hidden top-level
// window, and the shell's full-screen watch looks again when the window covers, or covered, a
// monitor. Most hides move neither the activation nor the focus: then nothing runs between
// the steps, and one look at the desktop serves them all.
void FollowChange(HWND hwnd, bool hidden, bool buttonMayChange, bool screenMayChange,
                  bool wasVisible, const RECT& beforeRect) {
  if (!hidden && !buttonMayChange && !screenMayChange) return;
  const bool watching = screenMayChange && pt::AppBars::Instance().Watching();
  bool quiet = true, active = false, focusInside = false, buttonMade = false, lookAgain = false;
  HWND focusTarget = nullptr;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (hidden) {
      active = w && w->queue && w->queue->active == hwnd;
      focusInside = !active && FocusInHiddenLocked(hwnd, &focusTarget);
      quiet = !active && !focusInside;
    }
    if (quiet) {
      if (buttonMayChange && w) buttonMade = UpdateTaskbarButtonLocked(*w);
      lookAgain = watching && FullScreenMayChangeLocked(w, wasVisible, beforeRect);
    }
  }
  if (quiet) {
    if (buttonMade) TellOfTaskbarButton(hwnd);
    if (lookAgain) pt::AppBars::Instance().WatchFullScreen();
    return;
  }
  // The activation's and the focus's messages may change anything: each step looks afresh.
  if (active) {
    ActivateOtherThan(hwnd);
    MoveFocusOffHidden(hwnd);
  } else {
    SetFocusInternal(focusTarget);
  }
  if (buttonMayChange) UpdateTaskbarButton(hwnd);
  if (screenMayChange && pt::AppBars::Instance().Watching()) {
    bool again = false;
    {
      auto lock = Lock();
      again = FullScreenMayChangeLocked(Find(hwnd), wasVisible, beforeRect);
    }
    if (again) pt::AppBars::Instance().WatchFullScreen();
  }
}

// What the window's limits would be had it not answered WM_GETMINMAXINFO. Mutex released.
MINMAXINFO DefaultMinMax(HWND hwnd) {
  MINMAXINFO info{};
  RECT screen{};
  POINT origin{};
  DWORD style = 0, exStyle = 0;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w) return info;
    screen = WindowRectOnScreen(w);
    origin = POINT{w->rect.left, w->rect.top};
    style = w->style;
    exStyle = w->exStyle;
  }
  UINT dpi = pt::DpiForRect(screen);
  if (dpi == 0) dpi = 96;
  RECT f = FrameFor(style, exStyle, false, dpi);
  LONG border = f.left;
  info.ptReserved = origin;
  info.ptMaxSize = POINT{GetSystemMetricsForDpi(SM_CXSCREEN, dpi) + 2 * border,
                         GetSystemMetricsForDpi(SM_CYSCREEN, dpi) + 2 * border};
  info.ptMaxPosition = POINT{-border, -border};
  if ((style & WS_CAPTION) == WS_CAPTION)
    info.ptMinTrackSize = POINT{GetSystemMetricsForDpi(SM_CXMINTRACK, dpi),
                                GetSystemMetricsForDpi(SM_CYMINTRACK, dpi)};
  else info.ptMinTrackSize = POINT{2 * border, 2 * border};
  info.ptMaxTrackSize = POINT{GetSystemMetricsForDpi(SM_CXVIRTUALSCREEN, dpi) + 2 * border,
                              GetSystemMetricsForDpi(SM_CYVIRTUALSCREEN, dpi) + 2 * border};
  return info;
}

// Sets the minimised, maximised or restored state in the style and answers the rectangle the
// window takes in it; false when the window is in that state already. Mutex released.
bool EnterState(HWND hwnd, SizeState state, RECT* next) {
  MINMAXINFO limits{};
  bool customMax = false;
  // A restore may turn into a maximise (a window minimised from maximised).
  LONG border = state == SizeState::Maximized || state == SizeState::Normal
                    ? -DefaultMinMax(hwnd).ptMaxPosition.x
                    : 0;
  if (state == SizeState::Maximized) {
    MINMAXINFO defaults = DefaultMinMax(hwnd);
    limits = QueryMinMaxInfo(hwnd);
    customMax = limits.ptMaxSize.x != defaults.ptMaxSize.x ||
                limits.ptMaxSize.y != defaults.ptMaxSize.y ||
                limits.ptMaxPosition.x != defaults.ptMaxPosition.x ||
                limits.ptMaxPosition.y != defaults.ptMaxPosition.y;
  }
  auto lock = Lock();
  Window* w = FindLive(hwnd);
  if (!w || state == SizeState::Keep) return false;
  bool isMin = (w->style & WS_MINIMIZE) != 0, isMax = (w->style & WS_MAXIMIZE) != 0;
  if (state == SizeState::Normal && isMin && w->restoreToMax) state = SizeState::Maximized;
  auto maxRect = [&]() {
    if (customMax && !w->parent)
      return RECT{limits.ptMaxPosition.x, limits.ptMaxPosition.y,
                  limits.ptMaxPosition.x + limits.ptMaxSize.x,
                  limits.ptMaxPosition.y + limits.ptMaxSize.y};
    if (w->parent) {
      Window* p = Find(w->parent);
      return p ? RECT{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top}
               : w->normal;
    }
    // The default limits put the frame's borders just outside the work area, so the
    // client area reaches its edges.
    const Monitor* m = NearestMonitor(w->normal);
    if (!m) return w->normal;
    RECT out = m->work;
    InflateRect(&out, border, border);
    return out;
  };
  if (state == SizeState::Minimized && !isMin) {
    if (!isMax) w->normal = w->rect;
    w->restoreToMax = isMax;
    w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    *next = RECT{kIconicPos, kIconicPos, kIconicPos + kIconicWidth, kIconicPos + kIconicHeight};
    return true;
  }
  if (state == SizeState::Maximized && (!isMax || isMin)) {
    if (!isMin && !isMax) w->normal = w->rect;
    w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    *next = maxRect();
    w->restoreToMax = false;
    return true;
  }
  if (state == SizeState::Normal && (isMin || isMax)) {
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    *next = w->normal;
    w->restoreToMax = false;
    return true;
  }
  return false;
}

// A top-level window moved onto a monitor of another DPI hears WM_DPICHANGED with the
// new DPI and its rectangle scaled to it, as a per-monitor aware window does.
void NotifyDpiMove(HWND hwnd, const RECT& before) {
  RECT now;
  if (!GetWindowRect(hwnd, &now)) return;
  UINT oldDpi = pt::DpiForRect(before);
  UINT newDpi = pt::DpiForRect(now);
  if (oldDpi == newDpi || oldDpi == 0 || newDpi == 0) return;
  RECT suggested{
      now.left, now.top,
      now.left + static_cast<LONG>((now.right - now.left) * static_cast<int64_t>(newDpi) / oldDpi),
      now.top + static_cast<LONG>((now.bottom - now.top) * static_cast<int64_t>(newDpi) / oldDpi)};
  pt::user::SendDpiChanged(hwnd, newDpi, suggested);
}

bool ActiveIs(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && w->queue && w->queue->active == hwnd;
}

}  // namespace

namespace pt::user {

namespace {
// The child tree below `hwnd`, each window before the windows below it (mutex held).
void CollectChildTree(HWND hwnd, std::vector<HWND>& out) {
  Window* w = Find(hwnd);
  if (!w) return;
  for (HWND child : w->children) {
    out.push_back(child);
    CollectChildTree(child, out);
  }
}
}  // namespace

void SendDpiChanged(HWND hwnd, UINT dpi, const RECT& suggested) {
  std::vector<HWND> tree;
  {
    auto lock = Lock();
    CollectChildTree(hwnd, tree);
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    if (IsWindow(*it)) SendMessageW(*it, WM_DPICHANGED_BEFOREPARENT, 0, 0);
  RECT rc = suggested;
  SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&rc));
  for (HWND child : tree)
    if (IsWindow(child)) SendMessageW(child, WM_DPICHANGED_AFTERPARENT, 0, 0);
}

RECT FrameFor(DWORD style, DWORD exStyle, bool menu, UINT dpi) {
  int border = 0;
  if (style & WS_THICKFRAME) border = kSizingFrame;
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) border = kFixedFrame;
  else if (style & WS_BORDER) border = 1;
  if (exStyle & WS_EX_CLIENTEDGE) border += 2;
  if (exStyle & WS_EX_STATICEDGE) border += 1;
  int b = ScaleForDpi(border, dpi);
  RECT f{b, b, b, b};
  if ((style & WS_CAPTION) == WS_CAPTION) f.top += ScaleForDpi(kCaption, dpi);
  if (menu && !(style & WS_CHILD)) f.top += ScaleForDpi(kMenu, dpi);
  return f;
}

void RecalcClient(HWND hwnd, bool valid) {
  NCCALCSIZE_PARAMS params{};
  WINDOWPOS pos{};
  POINT screenOrigin{};
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w || (w->style & WS_MINIMIZE)) return;
    if (valid) {
      params.rgrc[0] = w->rect;
      params.rgrc[1] = w->rect;
      params.rgrc[2] = RECT{w->rect.left + w->client.left, w->rect.top + w->client.top,
                            w->rect.left + w->client.right, w->rect.top + w->client.bottom};
      pos.hwnd = hwnd;
      pos.x = w->rect.left;
      pos.y = w->rect.top;
      pos.cx = w->rect.right - w->rect.left;
      pos.cy = w->rect.bottom - w->rect.top;
      params.lppos = &pos;
    } else {
      // Without valid areas the one rectangle is the window's on the screen.
      RECT screen = WindowRectOnScreen(w);
      params.rgrc[0] = screen;
      screenOrigin = POINT{screen.left - w->rect.left, screen.top - w->rect.top};
    }
  }
  SendInternal(hwnd, WM_NCCALCSIZE, valid ? TRUE : FALSE, reinterpret_cast<LPARAM>(&params));
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return;
  RECT c = params.rgrc[0];
  OffsetRect(&c, -screenOrigin.x, -screenOrigin.y);
  LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  LONG left = std::clamp<LONG>(c.left - w->rect.left, 0, width);
  LONG top = std::clamp<LONG>(c.top - w->rect.top, 0, height);
  LONG right = std::clamp<LONG>(c.right - w->rect.left, left, width);
  LONG bottom = std::clamp<LONG>(c.bottom - w->rect.top, top, height);
  w->client = RECT{left, top, right, bottom};
  GeometryChanged();
}

MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
  MINMAXINFO info = DefaultMinMax(hwnd);
  SendInternal(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  info.ptMinTrackSize.x = std::max<LONG>(info.ptMinTrackSize.x, 0);
  info.ptMinTrackSize.y = std::max<LONG>(info.ptMinTrackSize.y, 0);
  info.ptMaxTrackSize.x = std::max(info.ptMaxTrackSize.x, info.ptMinTrackSize.x);
  info.ptMaxTrackSize.y = std::max(info.ptMaxTrackSize.y, info.ptMinTrackSize.y);
  return info;
}

// A position change keeps the place under SWP_NOMOVE and the size under SWP_NOSIZE; a size
// is never negative.
static void KeepWhatIsNotChanged(WINDOWPOS* pos, const RECT& rect) {
  if (pos->flags & SWP_NOMOVE) {
    pos->x = rect.left;
    pos->y = rect.top;
  }
  if (pos->flags & SWP_NOSIZE) {
    pos->cx = rect.right - rect.left;
    pos->cy = rect.bottom - rect.top;
  }
  pos->cx = std::max(pos->cx, 0);
  pos->cy = std::max(pos->cy, 0);
}

// What WM_MOVE and WM_SIZE tell of a window: its client area's origin on screen, and the
// size kind with the client size packed as WM_SIZE carries them.
struct ClientReport {
  LPARAM origin = 0;
  WPARAM sizeKind = SIZE_RESTORED;
  LPARAM size = 0;
};

bool ReadClientReport(HWND hwnd, ClientReport* out) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return false;
  out->origin = MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top);
  if (w->style & WS_MINIMIZE) {
    out->sizeKind = SIZE_MINIMIZED;
    out->size = 0;
  } else {
    out->sizeKind = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    out->size = MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top);
  }
  return true;
}

// Marks in `flags` a client area that kept its size or its place on screen (mutex held).
static void NoteClientChangeLocked(const Window& w, const RECT& beforeRect,
                                   const RECT& beforeClient, UINT& flags) {
  LONG w0 = beforeClient.right - beforeClient.left, h0 = beforeClient.bottom - beforeClient.top;
  LONG w1 = w.client.right - w.client.left, h1 = w.client.bottom - w.client.top;
  if (w0 == w1 && h0 == h1) flags |= kSwpNoClientSize;
  if (beforeRect.left + beforeClient.left == w.rect.left + w.client.left &&
      beforeRect.top + beforeClient.top == w.rect.top + w.client.top)
    flags |= kSwpNoClientMove;
}

void SendSizeAndMove(HWND hwnd, const WINDOWPOS& pos) {
  const bool move = !(pos.flags & kSwpNoClientMove);
  const bool size = !(pos.flags & kSwpNoClientSize) || (pos.flags & kSwpStateChanged);
  // A hide or a change of stacking alone tells nothing, and needs no look at the window.
  if (!move && !size) return;
  ClientReport report;
  if (!ReadClientReport(hwnd, &report)) return;
  if (move) SendMessageW(hwnd, WM_MOVE, 0, report.origin);
  if (!size) return;
  SendMessageW(hwnd, WM_SIZE, report.sizeKind, report.size);
}

void EnterStateAtCreation(HWND hwnd, bool minimize) {
  RECT next{};
  if (!EnterState(hwnd, minimize ? SizeState::Minimized : SizeState::Maximized, &next)) return;
  SetWindowPosInternal(hwnd, nullptr, next.left, next.top, next.right - next.left,
                       next.bottom - next.top,
                       SWP_NOACTIVATE | SWP_NOZORDER | SWP_FRAMECHANGED | kSwpStateChanged);
}

void SendFirstSizeAndMove(HWND hwnd) {
  ClientReport report;
  if (!ReadClientReport(hwnd, &report)) return;
  SendInternal(hwnd, WM_SIZE, report.sizeKind, report.size);
  SendInternal(hwnd, WM_MOVE, 0, report.origin);
}

BOOL SetWindowPosInternal(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                          bool* gone) {
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  RECT beforeRect{};
  RECT beforeClient{};
  bool wasVisible = false;
  const bool stateChange = (flags & kSwpStateChanged) != 0;
  // The window's procedure, read with the rest each time nothing runs between the look and
  // the send.
  WNDPROC proc = nullptr;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w && gone) {
      *gone = true;
      return FALSE;
    }
    if (!w || w->destroying || w->desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    beforeRect = w->rect;
    beforeClient = w->client;
    wasVisible = (w->style & WS_VISIBLE) != 0;
    // What is asked and already so is no change.
    if (wasVisible) pos.flags &= ~SWP_SHOWWINDOW;
    else pos.flags &= ~SWP_HIDEWINDOW;
    KeepWhatIsNotChanged(&pos, w->rect);
    if (pos.x == w->rect.left && pos.y == w->rect.top) pos.flags |= SWP_NOMOVE;
    if (pos.cx == w->rect.right - w->rect.left && pos.cy == w->rect.bottom - w->rect.top)
      pos.flags |= SWP_NOSIZE;
    proc = SendTargetLocked(w);
  }
  if (!(pos.flags & SWP_NOSENDCHANGING))
    Deliver(proc, hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos), false);
  bool isTop = false;
  bool noActivateStyle = false;
  bool recalc = false;
  bool minimized = false;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w) return FALSE;
    pos.hwnd = hwnd;
    // The handler of WM_WINDOWPOSCHANGING may have changed the place, the size or the flags.
    KeepWhatIsNotChanged(&pos, w->rect);
    // A minimised window keeps its place until it is restored.
    bool placeable = stateChange || !(w->style & WS_MINIMIZE);
    RECT next{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    bool moved = placeable && (next.left != w->rect.left || next.top != w->rect.top);
    bool sized = placeable && ((next.right - next.left) != (w->rect.right - w->rect.left) ||
                               (next.bottom - next.top) != (w->rect.bottom - w->rect.top));
    if (!moved) pos.flags |= SWP_NOMOVE;
    if (!sized) pos.flags |= SWP_NOSIZE;
    if (moved || sized) {
      w->rect = next;
      GeometryChanged();
      if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal = next;
    }
    pos.x = w->rect.left;
    pos.y = w->rect.top;
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
    if (!(pos.flags & SWP_NOZORDER)) {
      // A move to where the window already is in the stacking order is no change either.
      auto& list = SiblingList(w);
      std::vector<HWND> before = list;
      std::vector<DWORD> bands;
      for (HWND h : before) bands.push_back(Find(h) ? Find(h)->exStyle & WS_EX_TOPMOST : 0);
      PlaceLocked(w, pos.hwndInsertAfter, !(pos.flags & SWP_NOOWNERZORDER));
      std::vector<DWORD> after;
      for (HWND h : before) after.push_back(Find(h) ? Find(h)->exStyle & WS_EX_TOPMOST : 0);
      if (SiblingList(w) == before && bands == after) pos.flags |= SWP_NOZORDER;
    }
    if (pos.flags & SWP_SHOWWINDOW) {
      w->style |= WS_VISIBLE;
      InvalidateTreeLocked(w);
    }
    if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    if (sized && !(pos.flags & SWP_NOREDRAW)) InvalidateTreeLocked(w);
    minimized = (w->style & WS_MINIMIZE) != 0;
    if (stateChange && minimized) {
      w->client = RECT{0, 0, 0, 0};
      GeometryChanged();
    }
    if (stateChange && !minimized) InvalidateTreeLocked(w);
    recalc = !minimized && (sized || (pos.flags & SWP_FRAMECHANGED));
    isTop = !w->parent && !w->messageOnly;
    noActivateStyle = (w->exStyle & WS_EX_NOACTIVATE) != 0;
    // Without a new client area to work out, nothing runs before the client's change is read.
    if (!recalc) {
      NoteClientChangeLocked(*w, beforeRect, beforeClient, pos.flags);
      proc = SendTargetLocked(w);
    }
  }
  if (recalc) {
    RecalcClient(hwnd);
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w) return TRUE;
    NoteClientChangeLocked(*w, beforeRect, beforeClient, pos.flags);
    proc = SendTargetLocked(w);
  }
  bool hidden = (pos.flags & SWP_HIDEWINDOW) != 0;
  // The window was found just now; only an activation's messages can have changed it since.
  bool lookAgain = false;
  if (!(pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && isTop && !noActivateStyle &&
      IsWindowVisible(hwnd) && !ActiveIs(hwnd)) {
    ActivateWindow(hwnd, WA_ACTIVE);
    lookAgain = true;
  }
  constexpr UINT kNoPosChange =
      SWP_NOSIZE | SWP_NOMOVE | kSwpNoClientSize | kSwpNoClientMove | SWP_NOZORDER;
  constexpr UINT kStatus = kNoPosChange | SWP_FRAMECHANGED | SWP_HIDEWINDOW | SWP_SHOWWINDOW;
  if ((pos.flags & kStatus) != kNoPosChange) {
    if (!lookAgain)
      Deliver(proc, hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos), false);
    else if (IsWindow(hwnd))
      SendInternal(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  }
  const bool buttonMayChange = isTop && (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW));
  const bool screenMayChange = isTop && (pos.flags & kStatus) != kNoPosChange;
  FollowChange(hwnd, hidden, buttonMayChange, screenMayChange, wasVisible, beforeRect);
  if (isTop && !(pos.flags & SWP_NOMOVE) && !stateChange) NotifyDpiMove(hwnd, beforeRect);
  return TRUE;
}

void RaiseLocked(HWND hwnd, bool ownedFollow) {
  Window* w = Find(hwnd);
  if (w) PlaceLocked(w, HWND_TOP, ownedFollow);
}

}  // namespace pt::user

BOOL AdjustWindowRectExForDpi(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi) {
  if (!rect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  RECT f = FrameFor(style, exStyle, menu != FALSE, dpi ? dpi : 96);
  rect->left -= f.left;
  rect->top -= f.top;
  rect->right += f.right;
  rect->bottom += f.bottom;
  return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  return AdjustWindowRectExForDpi(rect, style, menu, exStyle, pt::PrimaryDpi());
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
  return AdjustWindowRectEx(rect, style, menu, 0);
}

BOOL ShowWindow(HWND hwnd, int cmd) {
  bool wasVisible = false, isTop = false, isChild = false, noActivate = false;
  bool isMin = false, isMax = false;
  bool parentVisible = true;
  bool active = false;
  // Read with the rest: WM_SHOWWINDOW is the first message the show or hide sends.
  WNDPROC proc = nullptr;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || w->desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    wasVisible = (w->style & WS_VISIBLE) != 0;
    isTop = !w->parent && !w->messageOnly;
    isChild = (w->style & WS_CHILD) != 0;
    noActivate = (w->exStyle & WS_EX_NOACTIVATE) != 0;
    isMin = (w->style & WS_MINIMIZE) != 0;
    isMax = (w->style & WS_MAXIMIZE) != 0;
    if (w->messageOnly) parentVisible = false;
    else if (w->parent) parentVisible = VisibleChain(Find(w->parent));
    // What ActiveIs would answer, read under the same lock: every show and hide asks it.
    active = w->queue && w->queue->active == hwnd;
    proc = SendTargetLocked(w);
  }
  UINT swp = 0;
  SizeState state = SizeState::Keep;
  bool activate = false, deactivate = false;
  switch (cmd) {
    case SW_HIDE:
      if (!wasVisible) return FALSE;
      swp = SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE;
      if (!active) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      break;
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
    case SW_SHOWMINIMIZED:
      if (cmd == SW_SHOWMINNOACTIVE) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      if (cmd != SW_SHOWMINIMIZED && isChild) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      if (isMin && wasVisible) return TRUE;
      swp |= SWP_SHOWWINDOW | SWP_FRAMECHANGED;
      state = SizeState::Minimized;
      activate = cmd == SW_SHOWMINIMIZED;
      deactivate = cmd == SW_MINIMIZE || cmd == SW_FORCEMINIMIZE;
      break;
    case SW_SHOWMAXIMIZED:
      if (isMax && wasVisible) return TRUE;
      if (!wasVisible) swp |= SWP_SHOWWINDOW;
      swp |= SWP_FRAMECHANGED;
      state = SizeState::Maximized;
      activate = true;
      break;
    case SW_SHOWNA:
      swp = SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
      if (isChild) swp |= SWP_NOZORDER;
      break;
    case SW_SHOW:
      if (wasVisible) return TRUE;
      swp = SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
      if (isChild) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      activate = true;
      break;
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      if (cmd == SW_SHOWNOACTIVATE) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      swp |= SWP_SHOWWINDOW;
      if (isMin || isMax) {
        swp |= SWP_FRAMECHANGED;
        state = SizeState::Normal;
      } else {
        if (wasVisible) return TRUE;
        swp |= SWP_NOSIZE | SWP_NOMOVE;
        if (isChild) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      }
      activate = cmd != SW_SHOWNOACTIVATE;
      break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
  }
  const bool show = cmd != SW_HIDE;
  if (cmd != SW_HIDE && !(activate && isTop && !noActivate)) swp |= SWP_NOACTIVATE;
  RECT next{};
  if (state != SizeState::Keep && EnterState(hwnd, state, &next)) {
    swp |= kSwpStateChanged;
    swp &= ~static_cast<UINT>(SWP_NOSIZE | SWP_NOMOVE);
  } else if (state != SizeState::Keep) {
    swp |= SWP_NOSIZE | SWP_NOMOVE;
  }
  // A change of state moves and sizes the window; it says nothing of showing it.
  bool stateChanged = (swp & kSwpStateChanged) != 0;
  bool toldOfShow = false;
  if ((show != wasVisible || cmd == SW_SHOWNA) && cmd != SW_SHOWMAXIMIZED && !stateChanged) {
    // A change of state was tried just now (EnterState); otherwise nothing ran since the look.
    if (state == SizeState::Keep) Deliver(proc, hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0, false);
    else SendInternal(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // A handler may have destroyed the window: the next look at it says so.
    toldOfShow = true;
  }
  if (!parentVisible && !(swp & kSwpStateChanged)) {
    // Under a hidden parent only the window's own flag changes.
    {
      auto lock = Lock();
      Window* w = FindLive(hwnd);
      if (!w) return wasVisible ? TRUE : FALSE;
      if (show) {
        w->style |= WS_VISIBLE;
        InvalidateTreeLocked(w);
      } else {
        w->style &= ~WS_VISIBLE;
      }
    }
    if (!show) MoveFocusOffHidden(hwnd);
  } else {
    bool gone = false;
    SetWindowPosInternal(hwnd, HWND_TOP, next.left, next.top, next.right - next.left,
                         next.bottom - next.top, swp, toldOfShow ? &gone : nullptr);
    if (gone) return wasVisible ? TRUE : FALSE;
  }
  if (!show) return TRUE;
  if (deactivate && ActiveIs(hwnd)) ActivateOtherThan(hwnd);
  bool needSize = false;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w) return wasVisible ? TRUE : FALSE;
    needSize = w->needSize;
    w->needSize = false;
  }
  // The first WM_SIZE and WM_MOVE of an overlapped window, owed since its creation.
  if (needSize) SendFirstSizeAndMove(hwnd);
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && VisibleChain(w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  constexpr UINT kInternal = kSwpNoClientSize | kSwpNoClientMove | kSwpStateChanged;
  return SetWindowPosInternal(hwnd, insertAfter, x, y, cx, cy, flags & ~kInternal);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = w->restoreToMax ? WPF_RESTORETOMAXIMIZED : 0;
  placement->showCmd = (w->style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                       : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                  : SW_SHOWNORMAL;
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  placement->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normal : w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  if (!placement || placement->length != sizeof(WINDOWPLACEMENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool normalState = false;
  {
    auto lock = Lock();
    Window* w = FindLiveOrFail(hwnd);
    if (!w) return FALSE;
    w->normal = placement->rcNormalPosition;
    normalState = !(w->style & (WS_MINIMIZE | WS_MAXIMIZE));
  }
  const RECT& r = placement->rcNormalPosition;
  if (normalState)
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd, static_cast<int>(placement->showCmd));
  // The next restore of a window placed minimised maximises it when the flag says so.
  if (placement->flags & WPF_RESTORETOMAXIMIZED) {
    auto lock = Lock();
    if (Window* w = FindLive(hwnd); w && (w->style & WS_MINIMIZE)) w->restoreToMax = true;
  }
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  *rect = WindowRectOnScreen(w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt) {
  if (!pt) return FALSE;
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  POINT o = ClientOriginOnScreen(w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt) {
  if (!pt) return FALSE;
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  POINT o = ClientOriginOnScreen(w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  auto lock = Lock();
  POINT a{0, 0}, b{0, 0};
  if (from) {
    Window* w = FindOrFail(from);
    if (!w) return 0;
    if (!w->desktop) a = ClientOriginOnScreen(w);
  }
  if (to) {
    Window* w = FindOrFail(to);
    if (!w) return 0;
    if (!w->desktop) b = ClientOriginOnScreen(w);
  }
  LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  SetLastError(0);
  return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)),
                  static_cast<WORD>(static_cast<SHORT>(dy)));
}
