/*
 * A snapshot paints the whole list, less its covered items, at full surface size before cutting
 * out the rectangle; a clip holds until the next.
 */
#include "win32/gdi/RecordingSurface.h"

#include "win32/gdi/RasterSurface.h"

namespace pt {

Image RecordingSurface::Snapshot(const RECT& rect) {
  RasterSurface raster(Width(), Height(), Dpi());
  std::optional<Region> clip;
  for (const DisplayItem& item : List().Items()) {
    if (item.covered) continue;
    if (item.kind == DisplayKind::Clip) {
      clip = item.clip;
      continue;
    }
    raster.Replay(item, clip ? &*clip : nullptr);
  }
  return raster.Snapshot(rect);
}

}  // namespace pt
