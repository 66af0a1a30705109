// Fills, frames, lines and blits. Each call becomes one display item on the DC's surface,
// drawn under the DC's clip.

#include "win32/WinGdi.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "win32/WinCore.h"
#include "win32/gdi/GdiTable.h"

using pt::DcFromHandle;
using pt::DcObject;
using pt::DisplayItem;
using pt::DisplayKind;
using pt::GdiTable;

namespace {

// Gives null with ERROR_INVALID_HANDLE set when the handle is not in the table or names an object
// of another type, so callers need only test for null.
std::shared_ptr<pt::BrushObject> BrushOf(const std::shared_ptr<DcObject>& dc, HBRUSH brush) {
  // A brush handle may also be a system colour index + 1, which this subset does not serve.
  auto b = GdiTable::Instance().Find<pt::BrushObject>(brush, OBJ_BRUSH);
  (void)dc;
  if (!b) SetLastError(ERROR_INVALID_HANDLE);
  return b;
}

// The one path behind BitBlt, StretchBlt and AlphaBlend. A zero width or height succeeds without
// drawing; otherwise negative extents, or a source size of zero or less, fail, so nothing is
// mirrored here.
bool Blit(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
          bool blend, BYTE alpha, bool sourceAlpha) {
  auto d = DcFromHandle(dest);
  auto s = DcFromHandle(source);
  if (!d || !s) return false;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return width == 0 || height == 0;
  pt::Surface* src = s->Target();
  RECT srcRect{sx, sy, sx + sw, sy + sh};
  // Taken before the pixels are, so the serial noted on the item cannot belong to drawing later
  // than the snapshot.
  const uint64_t serial = src->ContentSerial();
  std::shared_ptr<const pt::Image> image;
  // The alpha bytes are rewritten here, so this needs an image of its own; the shared snapshot is
  // const and may have other holders. A pixel 0x00123456 becomes 0xFF123456.
  if (blend && !sourceAlpha) {
    // Constant alpha only: the source counts as opaque.
    auto opaque = std::make_shared<pt::Image>(src->Snapshot(srcRect));
    uint32_t* p = opaque->Pixels();
    for (size_t i = 0, n = size_t(opaque->Width()) * opaque->Height(); i < n; ++i)
      p[i] |= 0xFF000000u;
    image = std::move(opaque);
  } else {
    image = src->SharedSnapshot(srcRect);
  }
  DisplayItem item;
  item.kind = DisplayKind::Image;
  item.rect = RECT{x, y, x + width, y + height};
  item.source = srcRect;
  item.image = image;
  // The pixels are the source's own only when nothing was made opaque above.
  if (!blend || sourceAlpha) item.sourceSerial = serial;
  item.alpha = alpha;
  item.blend = blend;
  // A blend is smoothed whatever the stretch mode; a plain copy only after SetStretchBltMode has
  // chosen HALFTONE.
  item.smooth = d->state.stretchMode == HALFTONE || blend;
  pt::Surface* dst = d->Target();
  // The source's items can be passed on only when an offset is enough to place them, hence the
  // equal sizes. A surface copied onto itself goes the other way, as a plain image item.
  if (width == sw && height == sh && src != dst) {
    // Unscaled: the source's drawing reappears in the destination's list, in place.
    std::vector<DisplayItem> within;
    // Items that do not touch the copied rectangle are left out. Clip items stay whatever their
    // rectangle. The copies keep the source's coordinates; the offset passed below moves them.
    for (const DisplayItem& i : src->List().Items()) {
      if (i.kind == DisplayKind::Clip || !pt::RectEmpty(pt::IntersectRects(i.rect, srcRect)))
        within.push_back(i);
    }
    // Copying from (10, 20) to (100, 50) passes the offset (90, 30), so a source item at x = 15
    // belongs at x = 105.
    dst->DrawBlit(std::move(item), d->Clip(), std::move(within), x - sx, y - sy);
  } else {
    dst->Draw(std::move(item), d->Clip());
  }
  return true;
}

// A rectangle filled or framed with a brush; a hollow brush or an empty rectangle draws
// nothing and still succeeds.
int DrawBrushRect(HDC hdc, const RECT* rect, HBRUSH brush, DisplayKind kind) {
  auto dc = DcFromHandle(hdc);
  if (!dc || !rect) return 0;
  // Looked up before the empty test, so a bad brush handle fails even for an empty rectangle.
  auto b = BrushOf(dc, brush);
  if (!b) return 0;
  if (b->hollow || pt::RectEmpty(*rect)) return 1;
  DisplayItem item;
  item.kind = kind;
  item.rect = *rect;
  item.color = b->color;
  dc->Target()->Draw(std::move(item), dc->Clip());
  return 1;
}

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  return DrawBrushRect(hdc, rect, brush, DisplayKind::FillRect);
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  return DrawBrushRect(hdc, rect, brush, DisplayKind::FrameRect);
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.position;
  // The position is part of the DC's state, so SaveDC and RestoreDC keep and bring it back with
  // the colours and the selected objects.
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  auto dc = DcFromHandle(hdc);
  if (!dc) return FALSE;
  POINT from = dc->state.position;
  // Moved before the pen is looked at: a null pen draws nothing, but the next LineTo still starts
  // from here.
  dc->state.position = POINT{x, y};
  const auto& pen = dc->state.pen;
  if (!pen || pen->style == PS_NULL) return TRUE;
  DisplayItem item;
  item.kind = DisplayKind::Line;
  item.from = from;
  item.to = POINT{x, y};
  // Right and bottom are exclusive, hence the + 1: a line from (2, 5) to (10, 5) gets {2, 5, 11,
  // 6}. Without it a level or upright line would have an empty rectangle, and Blit would drop it
  // when choosing the source items to pass on. The min and max let the line run in any direction.
  item.rect = RECT{std::min(from.x, x), std::min(from.y, y), std::max(from.x, x) + 1,
                   std::max(from.y, y) + 1};
  item.color = pen->color;
  item.width = pen->width;
  dc->Target()->Draw(std::move(item), dc->Clip());
  return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  // CAPTUREBLT is masked off and has no effect; every other raster operation is refused.
  if ((rop & ~CAPTUREBLT) != SRCCOPY) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  return Blit(dest, x, y, width, height, source, sx, sy, width, height, false, 255, false) ? TRUE
                                                                                           : FALSE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int sourceWidth, int sourceHeight, DWORD rop) {
  if ((rop & ~CAPTUREBLT) != SRCCOPY) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  return Blit(dest, x, y, width, height, source, sx, sy, sourceWidth, sourceHeight, false, 255,
              false)
             ? TRUE
             : FALSE;
}

BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
  if (blend.BlendOp != AC_SRC_OVER) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The constant alpha is passed on in both cases. Without AC_SRC_ALPHA the source's own alpha
  // bytes are ignored and it alone sets the strength.
  return Blit(dest, x, y, width, height, source, sx, sy, sourceWidth, sourceHeight, true,
              blend.SourceConstantAlpha, (blend.AlphaFormat & AC_SRC_ALPHA) != 0)
             ? TRUE
             : FALSE;
}
