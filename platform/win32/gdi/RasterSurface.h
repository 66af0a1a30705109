#pragma once
// A surface with pixels, painted with cairo: premultiplied ARGB, in its own buffer or in the
// memory of a DIB section (whose rows may run bottom-up, as the caller laid them out).

#include <cstdint>
#include <memory>
#include <vector>

#include "win32/gdi/PictureCache.h"
#include "win32/gdi/Surface.h"

namespace pt {

class RasterSurface : public Surface {
 public:
  RasterSurface(int width, int height, int dpi);  // transparent black
  // Paints into memory the caller keeps alive for the surface's life (a DIB's bits).
  RasterSurface(int width, int height, int dpi, uint32_t* memory, bool bottomUp);
  ~RasterSurface() override;

  bool HasPixels() const override { return true; }
  uint64_t ContentSerial() const override { return serial_; }
  Image Snapshot(const RECT& rect) override;
  // The pixels, for a caller that may write them.
  uint32_t* Bits() {
    Touch();
    return bits_;
  }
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
  // A picture scaled or under a rounded clip, composited from what PictureCache keeps for its
  // source, size and clip shape (made and kept first when nothing is); false when the item is
  // not such a picture of a known source.
  bool PaintKept(const DisplayItem& item, const Region* clip);
  void PaintWithCairo(const DisplayItem& item, const Region* clip);
  // The image placed with its top-left corner at at's, copied or blended over within part.
  void Composite(const Image& image, bool blend, const RECT& at, const RECT& part);
  void Touch() {
    if (serial_) serial_ = NextContentSerial();
  }
  std::vector<uint32_t> own_;
  uint32_t* bits_ = nullptr;
  bool bottomUp_ = false;
  uint64_t serial_ = 0;  // 0 for memory the caller owns and may write behind our back
  std::unique_ptr<Cairo> cairo_;
};

}  // namespace pt
