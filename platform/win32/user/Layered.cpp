// Layered windows: their attributes, how the pointer passes them, and the windows of the
// desktop's picture.

#include <algorithm>
#include <climits>
#include <vector>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// Flattens the window tree into a list of records in painting order, and stores the layered
// attributes that decide how a window is hit. DesktopWindowsBottomUp walks the top-level windows
// under the lock, and Collect descends from each into its shown children, parent first, so
// overlapping siblings come bottom before top. The attributes that SetLayeredWindowAttributes
// writes are read by LayeredHitPass, by Collect and by the getter.
bool Shown(const Window* w) {
  return w && !w->destroying && !w->messageOnly && !w->desktop && (w->style & WS_VISIBLE) &&
         !(w->style & WS_MINIMIZE);
}

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Disjoint rectangles collapse to an empty one instead of a negative size: 0..10 against 20..30
  // gives left 20, right 10, and right then becomes 20.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

RECT ClientOnScreen(const Window* w) {
  POINT o = ClientOriginOnScreen(w);
  return {o.x, o.y, o.x + (w->client.right - w->client.left),
          o.y + (w->client.bottom - w->client.top)};
}

void Collect(const Window* w, const RECT& clip, std::vector<ComposedWindow>& out) {
  ComposedWindow c;
  c.hwnd = w->handle;
  c.client = ClientOnScreen(w);
  c.visible = Intersect(c.client, clip);
  c.layered = (w->exStyle & WS_EX_LAYERED) != 0;
  c.layeredSet = w->layeredSet;
  c.key = w->layeredKey;
  c.alpha = w->layeredAlpha;
  c.flags = w->layeredFlags;
  c.byUpdate = w->layeredByUpdate;
  c.perPixel = w->layeredPerPixel;
  const POINT o = ClientOriginOnScreen(w);
  // The client rectangle is held relative to the window's corner, so stepping back by its left and
  // top gives that corner: origin (108, 130) with client left 8 and top 30 puts the window at
  // (100, 100).
  c.window = {o.x - w->client.left, o.y - w->client.top,
              o.x - w->client.left + (w->rect.right - w->rect.left),
              o.y - w->client.top + (w->rect.bottom - w->rect.top)};
  c.windowVisible = Intersect(c.window, clip);
  c.style = w->style;
  c.exStyle = w->exStyle;
  c.title = w->text;
  c.active = w->queue && w->queue->active == w->handle;
  const Window* top = w;
  while (top->parent && Find(top->parent)) top = Find(top->parent);
  c.root = top->handle;
  out.push_back(c);
  // Children are listed top first; the picture is painted from the bottom.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    const Window* child = Find(*it);
    // A child is clipped to its parent's visible client area, and a hidden child takes its whole
    // subtree out of the picture.
    if (Shown(child)) Collect(child, c.visible, out);
  }
}

}  // namespace

namespace pt::user {

HitPass LayeredHitPass(const Window* w) {
  if (!(w->exStyle & WS_EX_LAYERED)) return HitPass::Take;
  if ((w->exStyle & WS_EX_TRANSPARENT) || !w->layeredSet) return HitPass::Through;
  // Alpha counts just when its flag is set, and it is tested before the colour key, so a fully
  // transparent window with a key also lets the pointer through.
  if ((w->layeredFlags & LWA_ALPHA) && w->layeredAlpha == 0) return HitPass::Through;
  if (w->layeredFlags & LWA_COLORKEY) return HitPass::ColorKey;
  return HitPass::Take;
}

std::vector<ComposedWindow> DesktopWindowsBottomUp() {
  auto lock = Lock();
  std::vector<ComposedWindow> out;
  // Halved limits keep the width within a LONG: 1073741823 + 1073741824 = 2147483647.
  const RECT everywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  const std::vector<HWND>& top = D().topLevel;
  for (auto it = top.rbegin(); it != top.rend(); ++it) {
    const Window* w = Find(*it);
    if (Shown(w)) Collect(w, everywhere, out);
  }
  return out;
}

}  // namespace pt::user

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags) {
  auto lock = Lock();
  Window* w = FindLiveOrFail(hwnd);
  if (!w) return FALSE;
  if (!(w->exStyle & WS_EX_LAYERED)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  w->layeredSet = true;
  // Clearing this mark lets GetLayeredWindowAttributes succeed again, as it refuses windows that
  // carry it.
  w->layeredByUpdate = false;
  w->layeredPerPixel = false;
  w->layeredKey = key;
  w->layeredAlpha = alpha;
  w->layeredFlags = flags;
  return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags) {
  auto lock = Lock();
  Window* w = FindLiveOrFail(hwnd);
  if (!w) return FALSE;
  if (!(w->exStyle & WS_EX_LAYERED) || !w->layeredSet || w->layeredByUpdate) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (key) *key = w->layeredKey;
  if (alpha) *alpha = w->layeredAlpha;
  if (flags) *flags = w->layeredFlags;
  return TRUE;
}
