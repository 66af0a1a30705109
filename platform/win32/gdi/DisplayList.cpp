#include "win32/gdi/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace pt {

void OffsetRect(RECT& r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
}

Affine Affine::After(const Affine& first) const {
  Affine m;
  m.xx = xx * first.xx + xy * first.yx;
  m.yx = yx * first.xx + yy * first.yx;
  m.xy = xx * first.xy + xy * first.yy;
  m.yy = yx * first.xy + yy * first.yy;
  m.x0 = xx * first.x0 + xy * first.y0 + x0;
  m.y0 = yx * first.x0 + yy * first.y0 + y0;
  return m;
}

double Affine::AngleDegrees() const {
  double degrees = std::atan2(yx, xx) * 180 / M_PI;
  if (degrees < 0) degrees += 360;
  // A turn that rounds to a whole one is none.
  return degrees >= 360 - 1e-9 ? 0 : degrees;
}

RECT Affine::Cover(const RealRect& r) const {
  const RealPoint corners[] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}),
                               Apply({r.x, r.y + r.height}),
                               Apply({r.x + r.width, r.y + r.height})};
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const RealPoint& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return RECT{LONG(std::floor(left)), LONG(std::floor(top)), LONG(std::ceil(right)),
              LONG(std::ceil(bottom))};
}

void OffsetShape(Shape& shape, double dx, double dy) {
  auto move = [&](RealPoint& p) {
    p.x += dx;
    p.y += dy;
  };
  for (ShapeFigure& figure : shape.figures)
    for (ShapeSegment& segment : figure.segments) {
      move(segment.from);
      move(segment.to);
      segment.box.x += dx;
      segment.box.y += dy;
    }
  shape.bounds.x += dx;
  shape.bounds.y += dy;
  if (shape.pattern) {
    shape.pattern->tile.x += dx;
    shape.pattern->tile.y += dy;
  }
}

namespace {

// No area of a surface holds these whole; the first marks a clip, the last a dropped item.
constexpr RECT kClipBox{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
constexpr RECT kNeverHidden{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX - 1};
constexpr RECT kDropped{INT32_MIN, INT32_MIN, INT32_MAX - 1, INT32_MAX};

bool SameBox(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool IsClipBox(const RECT& box) { return SameBox(box, kClipBox); }

RECT HideBoxOf(const DisplayItem& item) {
  if (item.kind == DisplayKind::Clip) return kClipBox;
  const bool exact = item.kind != DisplayKind::Line && item.kind != DisplayKind::Shape;
  const RECT painted = exact ? IntersectRects(item.rect, item.reach) : item.reach;
  if (!RectEmpty(painted)) return painted;
  // Nothing of the rectangle inside the clip: whatever the item painted lies within its
  // reach, so covering that hides it (the rectangle would lie where no fill comes, and the
  // item would stay for good).
  if (!RectEmpty(item.reach)) return item.reach;
  // Nothing known: the rectangle decides, and a line or shape stays.
  return exact ? item.rect : kNeverHidden;
}

}  // namespace

void DisplayList::Add(DisplayItem&& item) {
  // Clips never die themselves, they go with the items they applied to: a list of many clips
  // may never hold as many dropped items as kept ones, so it is also taken in each time it
  // doubled since it was last.
  if (dead_ > 0 && (dead_ * 2 >= items_.size() || items_.size() >= compactAt_)) Compact();
  hideBoxes_.push_back(HideBoxOf(item));
  items_.push_back(std::move(item));
}

void DisplayList::AddCovered(std::vector<DisplayItem> items, int dx, int dy, const RECT* within) {
  for (DisplayItem& item : items) {
    OffsetRect(item.rect, dx, dy);
    if (item.clip) item.clip->Offset(dx, dy);
    item.covered = true;
    if (item.transform) {
      // What it drew keeps its user-space coordinates; the move is the mapping's.
      item.transform->x0 += dx;
      item.transform->y0 += dy;
      if (!RectEmpty(item.reach)) OffsetRect(item.reach, dx, dy);
      if (within && !RectEmpty(item.reach)) {
        item.reach = IntersectRects(item.reach, *within);
        if (RectEmpty(item.reach)) continue;
      }
      Add(std::move(item));
      continue;
    }
    if (!RectEmpty(item.reach)) {
      OffsetRect(item.reach, dx, dy);
      if (within) {
        item.reach = IntersectRects(item.reach, *within);
        // It shows nowhere here, and would stay listed for good.
        if (RectEmpty(item.reach)) continue;
      }
    }
    for (TextLine& line : item.lines) OffsetRect(line.box, dx, dy);
    item.from.x += dx;
    item.from.y += dy;
    item.to.x += dx;
    item.to.y += dy;
    if (item.exactDest) {
      item.exactDest->x += dx;
      item.exactDest->y += dy;
    }
    OffsetShape(item.shape, dx, dy);
    Add(std::move(item));
  }
}

void DisplayList::DropHidden(const RECT& area) {
  for (RECT& box : hideBoxes_) {
    if (SameBox(box, kDropped) || !RectContains(area, box)) continue;
    box = kDropped;
    ++dead_;
  }
}

// In place: a fill hides nothing of most lists, and then not one item moves.
void DisplayList::Compact() const {
  if (dead_ == 0) return;
  dead_ = 0;
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const RECT box = hideBoxes_[i];
    if (SameBox(box, kDropped)) continue;
    if (IsClipBox(box) && kept > 0 && IsClipBox(hideBoxes_[kept - 1])) {
      // A clip followed by another clip at once applies to nothing.
      items_[kept - 1] = std::move(items_[i]);
      continue;
    }
    if (kept != i) {
      items_[kept] = std::move(items_[i]);
      hideBoxes_[kept] = box;
    }
    ++kept;
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
  hideBoxes_.resize(kept);
  compactAt_ = std::max(kFirstCompaction, 2 * kept);
}

}  // namespace pt
