#include "win32/gdi/DisplayList.h"

#include <cstddef>

namespace pt {

void OffsetRect(RECT& r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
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

void DisplayList::AddCovered(const std::vector<DisplayItem>& items, int dx, int dy,
                             const RECT* within) {
  for (DisplayItem item : items) {
    OffsetRect(item.rect, dx, dy);
    if (!RectEmpty(item.reach)) {
      OffsetRect(item.reach, dx, dy);
      if (within) item.reach = IntersectRects(item.reach, *within);
    }
    for (TextLine& line : item.lines) OffsetRect(line.box, dx, dy);
    item.from.x += dx;
    item.from.y += dy;
    item.to.x += dx;
    item.to.y += dy;
    if (item.clip) item.clip->Offset(dx, dy);
    if (item.exactDest) {
      item.exactDest->x += dx;
      item.exactDest->y += dy;
    }
    OffsetShape(item.shape, dx, dy);
    item.covered = true;
    items_.push_back(std::move(item));
  }
}

// In place: a fill hides nothing of most lists, and then not one item moves.
void DisplayList::DropHidden(const RECT& area) {
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    DisplayItem& item = items_[i];
    if (item.kind != DisplayKind::Clip) {
      const bool exact = item.kind != DisplayKind::Line && item.kind != DisplayKind::Shape;
      const RECT painted = exact ? IntersectRects(item.rect, item.reach) : item.reach;
      // Without a painted part to go by (nothing known, or nothing left inside the clip) the
      // rectangle decides, and a line or shape stays.
      const bool hidden = !RectEmpty(painted) ? RectContains(area, painted)
                                              : exact && RectContains(area, item.rect);
      if (hidden) continue;
    } else if (kept > 0 && items_[kept - 1].kind == DisplayKind::Clip) {
      // A clip followed by another clip at once applies to nothing.
      items_[kept - 1] = std::move(item);
      continue;
    }
    if (kept != i) items_[kept] = std::move(item);
    ++kept;
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
}

}  // namespace pt
