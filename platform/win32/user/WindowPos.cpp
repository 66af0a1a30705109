// Showing, sizing, moving and stacking windows, and their geometry.

#include <algorithm>

#include "win32/WinCore.h"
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

enum class State { Keep, Normal, Minimized, Maximized };

int Scale(int value, UINT dpi) { return static_cast<int>((static_cast<int64_t>(value) * dpi + 48) / 96); }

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

RECT ClientOf(HWND hwnd, POINT* origin) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return RECT{};
  if (origin) *origin = POINT{w->rect.left + w->client.left, w->rect.top + w->client.top};
  return w->client;
}

WPARAM SizeType(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return SIZE_RESTORED;
  return (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// Sends WM_MOVE and WM_SIZE for what really changed since `before`.
void NotifyGeometry(HWND hwnd, const RECT& beforeClient, POINT beforeOrigin, bool force = false) {
  POINT origin{};
  RECT client = ClientOf(hwnd, &origin);
  LONG w0 = beforeClient.right - beforeClient.left, h0 = beforeClient.bottom - beforeClient.top;
  LONG w1 = client.right - client.left, h1 = client.bottom - client.top;
  if (force || w0 != w1 || h0 != h1) SendInternal(hwnd, WM_SIZE, SizeType(hwnd), MAKELPARAM(w1, h1));
  if (origin.x != beforeOrigin.x || origin.y != beforeOrigin.y)
    SendInternal(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

void MoveFocusOffHidden(HWND hwnd) {
  HWND target = nullptr;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    bool inside = false;
    for (Window* f = Find(q.focus); f; f = f->parent ? Find(f->parent) : nullptr)
      if (f->handle == hwnd) inside = true;
    if (!inside) return;
    Window* w = Find(hwnd);
    target = w && w->parent && FindLive(w->parent) ? w->parent : nullptr;
  }
  SetFocusInternal(target);
}

void ApplyState(HWND hwnd, State state) {
  RECT beforeClient{};
  POINT beforeOrigin{};
  bool changed = false;
  bool minimized = false;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || state == State::Keep) return;
    beforeClient = w->client;
    beforeOrigin = POINT{w->rect.left + w->client.left, w->rect.top + w->client.top};
    bool isMin = (w->style & WS_MINIMIZE) != 0, isMax = (w->style & WS_MAXIMIZE) != 0;
    if (state == State::Normal && isMin && w->restoreToMax) state = State::Maximized;
    auto maxRect = [w]() {
      if (w->parent) {
        Window* p = Find(w->parent);
        return p ? RECT{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top} : w->normal;
      }
      const Monitor* m = NearestMonitor(w->normal);
      return m ? m->work : w->normal;
    };
    if (state == State::Minimized && !isMin) {
      if (!isMax) w->normal = w->rect;
      w->restoreToMax = isMax;
      w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
      w->rect = RECT{kIconicPos, kIconicPos, kIconicPos + kIconicWidth, kIconicPos + kIconicHeight};
      changed = true;
    } else if (state == State::Maximized && (!isMax || isMin)) {
      if (!isMin && !isMax) w->normal = w->rect;
      w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
      w->rect = maxRect();
      w->restoreToMax = false;
      changed = true;
    } else if (state == State::Normal && (isMin || isMax)) {
      w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      w->rect = w->normal;
      w->restoreToMax = false;
      changed = true;
    }
    minimized = (w->style & WS_MINIMIZE) != 0;
    if (changed && minimized) w->client = RECT{0, 0, 0, 0};
    if (changed && !minimized) InvalidateTreeLocked(w);
  }
  if (!changed) return;
  if (!minimized) RecalcClient(hwnd);
  NotifyGeometry(hwnd, beforeClient, beforeOrigin, true);
}

bool ActiveIs(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && w->queue && w->queue->active == hwnd;
}

}  // namespace

namespace pt::user {

RECT FrameFor(DWORD style, DWORD exStyle, bool menu, UINT dpi) {
  int border = 0;
  if (style & WS_THICKFRAME) border = kSizingFrame;
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) border = kFixedFrame;
  else if (style & WS_BORDER) border = 1;
  if (exStyle & WS_EX_CLIENTEDGE) border += 2;
  if (exStyle & WS_EX_STATICEDGE) border += 1;
  int b = Scale(border, dpi);
  RECT f{b, b, b, b};
  if ((style & WS_CAPTION) == WS_CAPTION) f.top += Scale(kCaption, dpi);
  if (menu && !(style & WS_CHILD)) f.top += Scale(kMenu, dpi);
  return f;
}

void RecalcClient(HWND hwnd) {
  NCCALCSIZE_PARAMS params{};
  WINDOWPOS pos{};
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w || (w->style & WS_MINIMIZE)) return;
    params.rgrc[0] = w->rect;
    params.rgrc[1] = w->rect;
    params.rgrc[2] = RECT{w->rect.left + w->client.left, w->rect.top + w->client.top, w->rect.left + w->client.right,
                          w->rect.top + w->client.bottom};
    pos.hwnd = hwnd;
    pos.x = w->rect.left;
    pos.y = w->rect.top;
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
    params.lppos = &pos;
  }
  SendInternal(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return;
  RECT c = params.rgrc[0];
  LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  LONG left = std::clamp<LONG>(c.left - w->rect.left, 0, width);
  LONG top = std::clamp<LONG>(c.top - w->rect.top, 0, height);
  LONG right = std::clamp<LONG>(c.right - w->rect.left, left, width);
  LONG bottom = std::clamp<LONG>(c.bottom - w->rect.top, top, height);
  w->client = RECT{left, top, right, bottom};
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

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL ShowWindow(HWND hwnd, int cmd) {
  bool wasVisible = false, isTop = false, noActivate = false, show = true, activate = false, deactivate = false;
  State state = State::Keep;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || w->desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    wasVisible = (w->style & WS_VISIBLE) != 0;
    isTop = !w->parent && !w->messageOnly;
    noActivate = (w->exStyle & WS_EX_NOACTIVATE) != 0;
  }
  switch (cmd) {
    case SW_HIDE: show = false; break;
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    case SW_RESTORE: activate = true; state = State::Normal; break;
    case SW_SHOWMINIMIZED: activate = true; state = State::Minimized; break;
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE: deactivate = true; state = State::Minimized; break;
    case SW_SHOWMINNOACTIVE: state = State::Minimized; break;
    case SW_SHOWMAXIMIZED: activate = true; state = State::Maximized; break;
    case SW_SHOWNOACTIVATE: state = State::Normal; break;
    case SW_SHOW: activate = true; break;
    case SW_SHOWNA: break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
  }
  activate = activate && isTop && !noActivate;
  if (!show) {
    if (!wasVisible) return FALSE;
    SendInternal(hwnd, WM_SHOWWINDOW, FALSE, 0);
    {
      auto lock = Lock();
      if (Window* w = FindLive(hwnd)) w->style &= ~WS_VISIBLE;
    }
    if (ActiveIs(hwnd)) ActivateOtherThan(hwnd);
    MoveFocusOffHidden(hwnd);
    return TRUE;
  }
  if (!wasVisible) SendInternal(hwnd, WM_SHOWWINDOW, TRUE, 0);
  ApplyState(hwnd, state);
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w) return wasVisible;
    if (!wasVisible) {
      w->style |= WS_VISIBLE;
      InvalidateTreeLocked(w);
    }
    if (isTop) RaiseLocked(hwnd, true);
  }
  if (deactivate && ActiveIs(hwnd)) ActivateOtherThan(hwnd);
  if (activate) ActivateWindow(hwnd, WA_ACTIVE);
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

// A top-level window moved onto a monitor of another DPI hears WM_DPICHANGED with the
// new DPI and its rectangle scaled to it, as a per-monitor aware window does.
void NotifyDpiMove(HWND hwnd, const RECT& before) {
  RECT now;
  if (!GetWindowRect(hwnd, &now)) return;
  UINT oldDpi = pt::DpiForRect(before);
  UINT newDpi = pt::DpiForRect(now);
  if (oldDpi == newDpi || oldDpi == 0 || newDpi == 0) return;
  RECT suggested{now.left, now.top,
                 now.left + static_cast<LONG>((now.right - now.left) * static_cast<int64_t>(newDpi) / oldDpi),
                 now.top + static_cast<LONG>((now.bottom - now.top) * static_cast<int64_t>(newDpi) / oldDpi)};
  SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi), reinterpret_cast<LPARAM>(&suggested));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  RECT beforeClient{};
  POINT beforeOrigin{};
  bool wasVisible = false;
  RECT beforeRect{};
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || w->desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    if (flags & SWP_NOMOVE) {
      pos.x = w->rect.left;
      pos.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
      pos.cx = w->rect.right - w->rect.left;
      pos.cy = w->rect.bottom - w->rect.top;
    }
    wasVisible = (w->style & WS_VISIBLE) != 0;
    beforeRect = w->rect;
  }
  if (!(flags & SWP_NOSENDCHANGING)) SendInternal(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  bool sized = false;
  bool isTop = false;
  bool noActivateStyle = false;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w) return FALSE;
    flags = pos.flags;
    beforeClient = w->client;
    beforeOrigin = POINT{w->rect.left + w->client.left, w->rect.top + w->client.top};
    RECT next{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
    sized = (next.right - next.left) != (w->rect.right - w->rect.left) ||
            (next.bottom - next.top) != (w->rect.bottom - w->rect.top);
    if (!(w->style & WS_MINIMIZE)) {
      w->rect = next;
      if (!(w->style & WS_MAXIMIZE)) w->normal = next;
    }
    if (!(flags & SWP_NOZORDER)) PlaceLocked(w, pos.hwndInsertAfter, !(flags & SWP_NOOWNERZORDER));
    if ((flags & SWP_SHOWWINDOW) && !wasVisible) {
      w->style |= WS_VISIBLE;
      InvalidateTreeLocked(w);
    }
    if ((flags & SWP_HIDEWINDOW) && wasVisible) w->style &= ~WS_VISIBLE;
    if (sized && !(flags & SWP_NOREDRAW)) InvalidateTreeLocked(w);
    isTop = !w->parent && !w->messageOnly;
    noActivateStyle = (w->exStyle & WS_EX_NOACTIVATE) != 0;
  }
  if (sized || (flags & SWP_FRAMECHANGED)) RecalcClient(hwnd);
  SendInternal(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  NotifyGeometry(hwnd, beforeClient, beforeOrigin);
  if (isTop && !(flags & SWP_NOMOVE)) NotifyDpiMove(hwnd, beforeRect);
  if ((flags & SWP_HIDEWINDOW) && wasVisible) {
    if (ActiveIs(hwnd)) ActivateOtherThan(hwnd);
    MoveFocusOffHidden(hwnd);
  }
  if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && isTop && !noActivateStyle && IsWindowVisible(hwnd) &&
      !ActiveIs(hwnd))
    ActivateWindow(hwnd, WA_ACTIVE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = w->restoreToMax ? WPF_RESTORETOMAXIMIZED : 0;
  placement->showCmd = (w->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  placement->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normal : w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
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
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd, static_cast<int>(placement->showCmd));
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
  return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)), static_cast<WORD>(static_cast<SHORT>(dy)));
}
