#pragma once
// A GIF played on the one clock: its frames composed on the logical screen as they come up,
// the active frame moved on by the time passed between calls of Play, and that frame kept as
// a bitmap to draw. A frame stays for its delay; delays under 20 ms count as 100 ms, as
// viewers show such files. It loops forever. One object is used by one thread at a time.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "win32/WinTypes.h"
#include "win32/gdi/Image.h"

namespace pt {

struct GifPicture;
class GifComposer;

class GifAnimation {
 public:
  // Null (with the reason) for bytes that are no GIF, a damaged one, one over the pixel
  // budget or one whose logical screen is empty.
  static std::unique_ptr<GifAnimation> Create(std::span<const uint8_t> bytes,
                                              ImageError* error = nullptr);
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int FrameCount() const { return static_cast<int>(delays_.size()); }
  // A frame's delay in milliseconds, after the floor above.
  ULONGLONG DelayOf(int frame) const;
  static ULONGLONG DelayFromHundredths(int hundredths);

  int Active() const { return active_; }
  // The first call after creation or Stop starts the count; each later one moves the
  // active frame on by the time since the previous call.
  void Play();
  void Stop();
  // Milliseconds until the active frame gives way, while playing (its whole delay before).
  ULONGLONG TimeToNextFrame() const;

  // The composed picture of a frame (empty for an index out of range).
  const Image& Frame(int index);
  // The active frame as a bitmap, made again only when the frame changed; null when it
  // cannot be made.
  HBITMAP ActiveBitmap();

 private:
  GifAnimation() = default;

  std::shared_ptr<const GifPicture> gif_;
  std::unique_ptr<GifComposer> composer_;
  int width_ = 0;
  int height_ = 0;
  std::vector<ULONGLONG> delays_;
  ULONGLONG cycle_ = 0;
  int active_ = 0;
  bool counting_ = false;
  ULONGLONG last_ = 0;
  ULONGLONG intoFrame_ = 0;
  HBITMAP bitmap_ = nullptr;
  int bitmapFrame_ = -1;
};

}  // namespace pt
