/*
 * Advances a decoded GIF by elapsed tick time. Create decodes the bytes and stores each frame's
 * delay and their sum; Play adds the time since its previous call and steps the active frame;
 * ActiveBitmap composes that frame and caches it as a bitmap. Nothing moves between calls to Play.
 */
#include "win32/gdi/GifAnimation.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"
#include "win32/gdi/Gif.h"

namespace pt {

std::unique_ptr<GifAnimation> GifAnimation::Create(std::span<const uint8_t> bytes,
                                                   ImageError* error) {
  ImageError reason = ImageError::None;
  std::shared_ptr<const GifPicture> gif = DecodeGif(bytes, &reason);
  if (gif && (gif->frames.empty() || gif->screenWidth <= 0 || gif->screenHeight <= 0)) {
    gif.reset();
    reason = ImageError::Malformed;
  }
  if (error) *error = gif ? ImageError::None : reason;
  if (!gif) return nullptr;
  std::unique_ptr<GifAnimation> animation(new GifAnimation());
  animation->gif_ = gif;
  animation->composer_ = std::make_unique<GifComposer>(gif);
  animation->width_ = gif->screenWidth;
  animation->height_ = gif->screenHeight;
  for (const GifFrame& frame : gif->frames) {
    animation->delays_.push_back(DelayFromHundredths(frame.hasControl ? frame.delay : 0));
    animation->cycle_ += animation->delays_.back();
  }
  return animation;
}

GifAnimation::~GifAnimation() {
  if (bitmap_) DeleteObject(bitmap_);
}

ULONGLONG GifAnimation::DelayFromHundredths(int hundredths) {
  // 0 and 1 become 100 ms, 2 becomes 20 ms. No delay is ever 0, so the loop in Play always makes
  // progress.
  return hundredths < 2 ? 100 : static_cast<ULONGLONG>(hundredths) * 10;
}

ULONGLONG GifAnimation::DelayOf(int frame) const {
  return frame >= 0 && frame < FrameCount() ? delays_[frame] : 0;
}

void GifAnimation::Play() {
  ULONGLONG now = GetTickCount64();
  if (!counting_) {
    counting_ = true;
    last_ = now;
    return;
  }
  intoFrame_ += now > last_ ? now - last_ : 0;
  last_ = now;
  // A whole cycle brings the same frame back: only the remainder moves it.
  if (cycle_) intoFrame_ %= cycle_;
  int count = FrameCount();
  // With delays 100, 50 and 200, 170 ms into frame 0 ends at frame 2, 20 ms in.
  while (count > 0 && intoFrame_ >= delays_[active_]) {
    intoFrame_ -= delays_[active_];
    active_ = (active_ + 1) % count;
  }
}

void GifAnimation::Stop() {
  active_ = 0;
  counting_ = false;
  intoFrame_ = 0;
}

ULONGLONG GifAnimation::TimeToNextFrame() const {
  ULONGLONG delay = DelayOf(active_);
  return delay > intoFrame_ ? delay - intoFrame_ : 0;
}

const Image& GifAnimation::Frame(int index) {
  static const Image kNone;
  if (index < 0 || index >= FrameCount()) return kNone;
  return composer_->Frame(static_cast<size_t>(index));
}

HBITMAP GifAnimation::ActiveBitmap() {
  if (bitmap_ && bitmapFrame_ == active_) return bitmap_;
  HBITMAP made = BitmapFromImage(Frame(active_));
  // On failure the earlier bitmap is kept and returned; `bitmapFrame_` is unchanged, so the next
  // call tries again.
  if (!made) return bitmap_;
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = made;
  bitmapFrame_ = active_;
  return bitmap_;
}

}  // namespace pt
