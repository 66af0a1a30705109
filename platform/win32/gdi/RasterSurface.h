#pragma once
// A surface with pixels, painted with cairo: premultiplied ARGB, in its own buffer or in the
// memory of a DIB section (whose rows may run bottom-up, as the caller laid them out).

#include <cstdint>
#include <memory>
#include <vector>

#include "win32/gdi/Surface.h"

namespace pt {

class RasterSurface : public Surface {
 public:
  RasterSurface(int width, int height, int dpi);  // transparent black
  // Paints into memory the caller keeps alive for the surface's life (a DIB's bits).
  RasterSurface(int width, int height, int dpi, uint32_t* memory, bool bottomUp);
  ~RasterSurface() override;

  bool HasPixels() const override { return true; }
  Image Snapshot(const RECT& rect) override;
  uint32_t* Bits() { return bits_; }
  bool BottomUp() const { return bottomUp_; }
  // Copies an image into the top-left corner, as it is.
  void Load(const Image& image);
  // Paints an item without recording it (used to replay a display list).
  void Replay(const DisplayItem& item, const Region* clip) { Paint(item, clip); }

 protected:
  void Paint(const DisplayItem& item, const Region* clip) override;

 private:
  struct Cairo;
  // Paints an opaque rectangle or frame under a rectangular clip straight into the pixels,
  // which is much cheaper than a cairo context per fill; false for anything else.
  bool FillDirect(const DisplayItem& item, const Region* clip);
  // The same for an unscaled picture at whole pixels in a top-down buffer, copied or blended
  // over with its own alpha.
  bool CopyDirect(const DisplayItem& item, const Region* clip);
  std::vector<uint32_t> own_;
  uint32_t* bits_ = nullptr;
  bool bottomUp_ = false;
  std::unique_ptr<Cairo> cairo_;
};

}  // namespace pt
