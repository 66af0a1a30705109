#include "win32/gdi/DisplayList.h"

namespace pt {

void OffsetRect(RECT& r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
}

void DisplayList::AddCovered(const std::vector<DisplayItem>& items, int dx, int dy) {
  for (DisplayItem item : items) {
    OffsetRect(item.rect, dx, dy);
    for (TextLine& line : item.lines) OffsetRect(line.box, dx, dy);
    item.from.x += dx;
    item.from.y += dy;
    item.to.x += dx;
    item.to.y += dy;
    if (item.clip) item.clip->Offset(dx, dy);
    item.covered = true;
    items_.push_back(std::move(item));
  }
}

}  // namespace pt
