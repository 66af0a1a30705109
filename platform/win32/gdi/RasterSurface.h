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
  std::shared_ptr<const Image> SharedSnapshot(const RECT& rect) override;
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
  // An opaque fill under a rounded clip, composited from what PictureCache keeps for its
  // colour, the part of the shape it fills and the shape; false for anything else.
  bool FillRounded(const DisplayItem& item, const Region* clip);
  // Text without a background under a rectangular clip, each line composited from what
  // PictureCache keeps for its text, font and colour; false for anything else.
  bool PaintTextKept(const DisplayItem& item, const Region* clip);
  // What the cache keeps for the key, else the item (placed at the origin) painted alone
  // under the clip, kept when asked for before; null when it cannot be made, or when
  // clearEdge asks for an edge of transparent pixels and what was painted reaches it.
  std::shared_ptr<const Image> KeptOrMade(const PictureKey& key, const DisplayItem& alone,
                                          const Region* clip, bool clearEdge);
  // The image placed with its top-left corner at at's, copied or blended over within part.
  void Composite(const Image& image, bool blend, const RECT& at, const RECT& part);
  void Touch() {
    if (serial_) serial_ = NextContentSerial();
  }
  std::vector<uint32_t> own_;
  uint32_t* bits_ = nullptr;
  bool bottomUp_ = false;
  uint64_t serial_ = 0;  // 0 for memory the caller owns and may write behind our back
  // The shared snapshots of the pixels at sharedSerial_, a few rectangles (the nine parts of
  // a stretched picture among them).
  struct Shared {
    RECT rect;
    std::shared_ptr<const Image> image;
  };
  std::vector<Shared> shared_;
  uint64_t sharedSerial_ = 0;
  std::unique_ptr<Cairo> cairo_;
  PictureKey textKey_;  // the key of the line of text painted last (see PaintTextKept)
};

}  // namespace pt
