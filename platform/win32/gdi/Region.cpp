/*
 * Holds a region as a shape cut by a limit, and reads bounds and emptiness from their overlap.
 * Intersecting narrows the limit, and a plain region's shape follows it. Offsetting moves both, so
 * the cut keeps its place on the shape.
 */
#include "win32/gdi/Region.h"

#include <algorithm>

#include "win32/WinGdi.h"

namespace pt {

RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Spans that only touch, such as 0..10 and 10..20, share no pixel and give the zero rectangle.
  if (r.right <= r.left || r.bottom <= r.top) return RECT{};
  return r;
}

bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool RectContains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Region Region::Rect(const RECT& rect) {
  Region r;
  r.shape_ = RectEmpty(rect) ? RECT{} : rect;
  r.limit_ = r.shape_;
  return r;
}

Region Region::RoundRect(const RECT& rect, int ellipseWidth, int ellipseHeight) {
  Region r = Rect(rect);
  r.ellipseWidth_ = std::max(0, ellipseWidth);
  r.ellipseHeight_ = std::max(0, ellipseHeight);
  return r;
}

void Region::Intersect(const RECT& rect) {
  limit_ = IntersectRects(limit_, rect);
  // A rounded shape keeps its full size, or its corners would move to the cut edge.
  if (!IsRounded()) shape_ = limit_;
}

void Region::Offset(int dx, int dy) {
  for (RECT* r : {&shape_, &limit_}) {
    // An empty rectangle stays all zeros, so it still compares equal after a move.
    if (RectEmpty(*r)) continue;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
  }
}

RECT Region::Bounds() const { return IntersectRects(shape_, limit_); }

bool Region::IsEmpty() const { return RectEmpty(Bounds()); }

int Region::Complexity() const {
  if (IsEmpty()) return NULLREGION;
  return IsRounded() ? COMPLEXREGION : SIMPLEREGION;
}

// Compares the stored parts, so rounded regions covering the same pixels can still differ.
bool Region::operator==(const Region& o) const {
  auto same = [](const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  return same(shape_, o.shape_) && same(limit_, o.limit_) && ellipseWidth_ == o.ellipseWidth_ &&
         ellipseHeight_ == o.ellipseHeight_;
}

}  // namespace pt
