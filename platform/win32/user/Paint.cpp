// Invalidation and painting. WM_PAINT is not queued: it is made for a visible window with
// an invalid part when the queue has nothing else, parents before their children.

#include <algorithm>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

pt::WindowDcAcquire g_acquire = nullptr;
pt::WindowDcRelease g_release = nullptr;

RECT FullClient(const Window* w) {
  return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

void Invalidate(Window* w, const RECT* rect, bool erase) {
  RECT area = rect ? *rect : FullClient(w);
  RECT full = FullClient(w);
  IntersectRect(&area, &area, &full);
  if (IsRectEmpty(&area)) return;
  if (w->paintPending) UnionRect(&w->update, &w->update, &area);
  else w->update = area;
  w->paintPending = true;
  w->erasePending = w->erasePending || erase;
  ++w->paintSerial;
}

void Validate(Window* w, const RECT* rect) {
  ++w->paintSerial;
  if (!rect) {
    w->paintPending = false;
    w->erasePending = false;
    w->internalPaint = false;
    w->update = RECT{};
    return;
  }
  // The invalid part is kept as one rectangle; validating a part that covers it clears it.
  RECT covered;
  IntersectRect(&covered, &w->update, rect);
  if (EqualRect(&covered, &w->update)) Validate(w, nullptr);
}

void ForTree(Window* w, bool children, void (*fn)(Window*, const RECT*, bool), const RECT* rect,
             bool flag) {
  fn(w, rect, flag);
  if (!children) return;
  for (HWND c : w->children)
    if (Window* cw = Find(c)) ForTree(cw, true, fn, nullptr, flag);
}

}  // namespace

namespace pt {
void SetWindowDcProvider(WindowDcAcquire acquire, WindowDcRelease release) {
  auto lock = user::Lock();
  g_acquire = acquire;
  g_release = release;
}
}  // namespace pt

namespace pt::user {

void InvalidateTreeLocked(Window* w) {
  ForTree(
      w, true, [](Window* x, const RECT*, bool) { Invalidate(x, nullptr, true); }, nullptr, true);
}

bool TakePaint(ThreadQueue& q, HWND filter, UINT min, UINT max, bool, MSG* out) {
  if (!InRange(WM_PAINT, min, max)) return false;
  for (auto& [id, w] : D().windows) {
    if (w->queue.get() != &q || w->destroying || !(w->paintPending || w->internalPaint)) continue;
    if (!VisibleChain(w.get()) || !MatchesWindowFilter(filter, w->handle)) continue;
    *out = MSG{};
    out->hwnd = w->handle;
    out->message = WM_PAINT;
    out->time = static_cast<DWORD>(pt::ClockNowMs());
    out->pt = D().cursor;
    return true;
  }
  return false;
}

}  // namespace pt::user

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  auto lock = Lock();
  if (!hwnd) {
    for (auto& [id, w] : D().windows)
      if (!w->desktop && !w->destroying) Invalidate(w.get(), nullptr, erase != FALSE);
    return TRUE;
  }
  Window* w = FindLiveOrFail(hwnd);
  if (!w) return FALSE;
  Invalidate(w, rect, erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  auto lock = Lock();
  Window* w = FindLiveOrFail(hwnd);
  if (!w) return FALSE;
  Validate(w, rect);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->paintPending ? w->update : RECT{};
  return w->paintPending ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  bool pending = false;
  {
    auto lock = Lock();
    Window* w = FindLiveOrFail(hwnd);
    if (!w) return FALSE;
    pending = (w->paintPending || w->internalPaint) && VisibleChain(w);
  }
  if (pending) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = WM_PAINT;
    // Sent, not queued; DispatchMessageW's guard against an unvalidated paint applies too.
    DispatchMessageW(&m);
  }
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
  if (!hwnd)
    return (flags & RDW_INVALIDATE) ? InvalidateRect(nullptr, nullptr, (flags & RDW_ERASE) != 0)
                                    : TRUE;
  std::vector<HWND> now;
  {
    auto lock = Lock();
    Window* w = FindLiveOrFail(hwnd);
    if (!w) return FALSE;
    bool children = (flags & RDW_ALLCHILDREN) != 0;
    if (flags & RDW_INVALIDATE) {
      ForTree(
          w, children, [](Window* x, const RECT* r, bool erase) { Invalidate(x, r, erase); }, rect,
          (flags & RDW_ERASE) != 0);
    }
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    if (flags & RDW_VALIDATE)
      ForTree(
          w, children, [](Window* x, const RECT* r, bool) { Validate(x, r); }, rect, false);
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    if (flags & RDW_UPDATENOW) {
      now.push_back(hwnd);
      if (children) {
        std::vector<Window*> stack{w};
        while (!stack.empty()) {
          Window* x = stack.back();
          stack.pop_back();
          for (HWND c : x->children)
            if (Window* cw = Find(c)) {
              now.push_back(c);
              stack.push_back(cw);
            }
        }
      }
    }
  }
  for (HWND h : now) UpdateWindow(h);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  if (!paint) return nullptr;
  *paint = PAINTSTRUCT{};
  bool erase = false;
  pt::WindowDcAcquire acquire = nullptr;
  {
    auto lock = Lock();
    Window* w = FindLiveOrFail(hwnd);
    if (!w) return nullptr;
    paint->rcPaint = w->paintPending ? w->update : RECT{};
    erase = w->erasePending;
    Validate(w, nullptr);
    acquire = g_acquire;
  }
  paint->hdc = acquire ? acquire(hwnd, paint->rcPaint) : nullptr;
  paint->fErase = TRUE;
  if (erase)
    paint->fErase =
        SendInternal(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  pt::WindowDcRelease release = nullptr;
  {
    auto lock = Lock();
    release = g_release;
  }
  if (release && paint && paint->hdc) release(hwnd, paint->hdc);
  return TRUE;
}
