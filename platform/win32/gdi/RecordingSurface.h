#pragma once
// A surface without pixels: it keeps the display list and makes pixels only when asked, by
// replaying the list on a raster surface.

#include "win32/gdi/Surface.h"

namespace pt {

class RecordingSurface : public Surface {
 public:
  RecordingSurface(int width, int height, int dpi) : Surface(width, height, dpi) {}

  bool HasPixels() const override { return false; }
  Image Snapshot(const RECT& rect) override;

 protected:
  void Paint(const DisplayItem&, const Region*) override {}
};

}  // namespace pt
