#pragma once
// A clip or region: one shape (a rectangle, or a rectangle with elliptic corners) cut by a
// limiting rectangle. That covers what callers build: rectangles, rounded corners, and
// rectangles intersected into either.

#include "win32/WinTypes.h"

namespace pt {

class Region {
 public:
  Region() = default;  // empty
  static Region Rect(const RECT& rect);
  static Region RoundRect(const RECT& rect, int ellipseWidth, int ellipseHeight);

  void Intersect(const RECT& rect);
  void Offset(int dx, int dy);
  RECT Bounds() const;
  bool IsEmpty() const;
  bool IsRounded() const { return ellipseWidth_ > 0 && ellipseHeight_ > 0; }
  int Complexity() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
  const RECT& Shape() const { return shape_; }
  const RECT& Limit() const { return limit_; }
  int EllipseWidth() const { return ellipseWidth_; }
  int EllipseHeight() const { return ellipseHeight_; }

  bool operator==(const Region& other) const;

 private:
  RECT shape_{};
  RECT limit_{};
  int ellipseWidth_ = 0;
  int ellipseHeight_ = 0;
};

RECT IntersectRects(const RECT& a, const RECT& b);
bool RectEmpty(const RECT& r);
bool RectContains(const RECT& outer, const RECT& inner);

}  // namespace pt
