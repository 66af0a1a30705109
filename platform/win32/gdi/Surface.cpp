#include "win32/gdi/Surface.h"

#include <utility>
#include <vector>

namespace pt {

Surface::Surface(int width, int height, int dpi) : width_(width), height_(height), dpi_(dpi) {}

void Surface::ClearList() {
  list_.Clear();
  recordedClip_.reset();
}

RECT Surface::Reach(const Region* clip) const {
  const RECT whole{0, 0, width_, height_};
  return clip ? IntersectRects(whole, clip->Bounds()) : whole;
}

void Surface::Record(DisplayItem&& item, const Region* clip) {
  RECT whole{0, 0, width_, height_};
  item.reach = Reach(clip);
  // Drawn wholly outside the surface or its clip, the item painted nothing and shows nothing;
  // listed, it would stay for good, as no fill ever covers where it lies.
  if (RectEmpty(item.reach)) return;
  // A vector clear replaces every pixel, whatever its alpha.
  bool clear = item.kind == DisplayKind::Shape && item.shape.kind == Shape::Kind::Clear;
  // A turned item covers less than the box around it.
  bool opaque =
      !item.transform && (item.kind == DisplayKind::FillRect || clear ||
                          (item.kind == DisplayKind::Image && !item.blend && item.alpha == 255));
  if (opaque && (!clip || !clip->IsRounded())) {
    RECT hidden = IntersectRects(clear ? whole : item.rect, whole);
    if (clip) hidden = IntersectRects(hidden, clip->Bounds());
    if (RectContains(hidden, whole)) ClearList();
    else if (!RectEmpty(hidden)) list_.DropHidden(hidden);
  }
  bool clipChanged =
      clip ? (!recordedClip_ || !(*recordedClip_ == *clip)) : recordedClip_.has_value();
  if (clipChanged) {
    DisplayItem c;
    c.kind = DisplayKind::Clip;
    if (clip) {
      c.clip = *clip;
      c.rect = clip->Bounds();
      recordedClip_ = *clip;
    } else {
      c.rect = whole;
      recordedClip_.reset();
    }
    list_.Add(std::move(c));
  }
  list_.Add(std::move(item));
}

void Surface::Draw(DisplayItem&& item, const Region* clip) {
  if (frozen_) return;
  Paint(item, clip);
  Record(std::move(item), clip);
}

void Surface::DrawBlit(DisplayItem&& image, const Region* clip,
                       std::vector<DisplayItem> sourceItems, int dx, int dy) {
  if (frozen_) return;
  // The source's items show only where the blit put its pixels.
  const RECT within = IntersectRects(image.rect, Reach(clip));
  Draw(std::move(image), clip);
  list_.AddCovered(std::move(sourceItems), dx, dy, &within);
}

}  // namespace pt
