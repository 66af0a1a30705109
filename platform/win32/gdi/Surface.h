#pragma once
// What an HDC draws on. Every surface keeps the display list of what it was asked to draw;
// a raster surface also paints it into premultiplied ARGB pixels. Coordinates are device
// pixels; the clip given with each operation is the DC's clip in force (null: none).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "win32/gdi/DisplayList.h"

namespace pt {

class Surface {
 public:
  Surface(int width, int height, int dpi);
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Dpi() const { return dpi_; }
  void SetDpi(int dpi) { dpi_ = dpi; }
  virtual bool HasPixels() const = 0;
  // Moves to a value never seen before whenever the pixels may have changed; 0 when that
  // cannot be known (memory the caller writes to directly, a recording).
  virtual uint64_t ContentSerial() const { return 0; }

  const DisplayList& List() const { return list_; }
  void ClearList();

  // A surface that many DCs on many threads share (the stock bitmap of a new memory DC)
  // keeps nothing drawn on it, so it stays the same for every reader.
  void Freeze() { frozen_ = true; }
  bool Frozen() const { return frozen_; }

  // Records the item (after a clip item when the clip changed) and paints it. An opaque
  // fill, a clear or a copy over the whole surface hides everything before it, so those items are
  // dropped: a buffer painted again and again keeps a list of one frame. Over a part of the
  // surface it hides what lies inside that part (DisplayList::DropHidden).
  void Draw(DisplayItem&& item, const Region* clip);
  // A blit: the image item, then the source's own items (those of another surface) moved
  // into place, listed only.
  void DrawBlit(DisplayItem&& image, const Region* clip, std::vector<DisplayItem> sourceItems,
                int dx, int dy);

  // The pixels of a rectangle (transparent outside the surface); a recording surface
  // replays its list to make them.
  virtual Image Snapshot(const RECT& rect) = 0;
  // The same pixels, shared: a surface that knows when its pixels change may hand out one
  // image again while they have not.
  virtual std::shared_ptr<const Image> SharedSnapshot(const RECT& rect) {
    return std::make_shared<const Image>(Snapshot(rect));
  }

 protected:
  virtual void Paint(const DisplayItem& item, const Region* clip) = 0;

 private:
  void Record(DisplayItem&& item, const Region* clip);
  // Where a drawing under the clip can paint: the surface within the clip's bounds.
  RECT Reach(const Region* clip) const;

  int width_;
  int height_;
  int dpi_;
  DisplayList list_;
  std::optional<Region> recordedClip_;
  bool frozen_ = false;
};

}  // namespace pt
