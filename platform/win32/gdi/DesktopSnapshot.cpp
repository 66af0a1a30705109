#include "win32/gdi/DesktopSnapshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "win32/gdi/NonClientPaint.h"
#include "win32/gdi/WindowSurfaces.h"
#include "win32/user/Desktop.h"

namespace pt {

namespace {

constexpr uint32_t kOpaque = 0xFF000000;

uint32_t RgbOfKey(COLORREF key) {
  return (uint32_t{GetRValue(key)} << 16) | (uint32_t{GetGValue(key)} << 8) | GetBValue(key);
}

uint32_t Blend(uint32_t src, uint32_t dst, uint32_t alpha) {
  uint32_t out = kOpaque;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// A premultiplied pixel over an opaque one, its alpha scaled by the constant alpha first.
uint32_t Over(uint32_t src, uint32_t dst, uint32_t constant) {
  const uint32_t a = ((src >> 24) * constant + 127) / 255;
  uint32_t out = kOpaque;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t s = (((src >> shift) & 0xFF) * constant + 127) / 255, d = (dst >> shift) & 0xFF;
    out |= std::min<uint32_t>(255, s + (d * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// The part of an image inside a rectangle of its own coordinates (transparent outside it).
Image Crop(const Image& from, const RECT& r) {
  Image out(std::max<int>(0, r.right - r.left), std::max<int>(0, r.bottom - r.top));
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      const int sx = r.left + x, sy = r.top + y;
      if (sx >= 0 && sy >= 0 && sx < from.Width() && sy < from.Height())
        out.Pixels()[static_cast<size_t>(y) * out.Width() + x] = from.Pixel(sx, sy);
    }
  }
  return out;
}

}  // namespace

namespace {

// Paints the part of a picture at `place` (screen coordinates) that lies inside `area` onto
// the canvas, which covers `rect`.
void Compose(Image& canvas, const RECT& rect, const Image& picture, const RECT& area,
             const user::ComposedWindow& w, bool updated) {
  const int width = canvas.Width();
  const bool keyed = w.layered && (w.flags & LWA_COLORKEY);
  const uint32_t alpha = w.layered && (w.flags & LWA_ALPHA) ? w.alpha : 255;
  const bool perPixel = updated && w.perPixel;
  const uint32_t key = RgbOfKey(w.key);
  for (int y = 0; y < picture.Height(); ++y) {
    uint32_t* row = canvas.Pixels() + static_cast<size_t>(area.top - rect.top + y) * width +
                    (area.left - rect.left);
    for (int x = 0; x < picture.Width(); ++x) {
      const uint32_t pixel = picture.Pixel(x, y);
      // Premultiplied, so the colour over black is the colour bits as they are.
      const uint32_t src = pixel & 0xFFFFFF;
      if (keyed && src == key) continue;
      if (perPixel) row[x] = Over(pixel, row[x], alpha);
      else row[x] = alpha == 255 ? (src | kOpaque) : Blend(src, row[x], alpha);
    }
  }
}

RECT Within(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool IsEmptyArea(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The windows of `windows` painted from the bottom up into a canvas covering `rect`.
Image Snapshot(const RECT& rect, const std::vector<user::ComposedWindow>& windows) {
  const int width = std::max<int>(0, rect.right - rect.left);
  const int height = std::max<int>(0, rect.bottom - rect.top);
  Image canvas(width, height);
  if (canvas.Empty()) return canvas;
  std::fill(canvas.Pixels(), canvas.Pixels() + static_cast<size_t>(width) * height, kOpaque);
  canvas.SetHasAlpha(false);

  for (const user::ComposedWindow& w : windows) {
    if (w.layered && !w.layeredSet) continue;
    const bool updated = w.layered && w.byUpdate;
    // The system's frame around the client area, for a window layered by its attributes too
    // (the system draws that whole window, frame and all, into its layer); a picture given
    // by UpdateLayeredWindow has none, as it covers the whole window.
    if (!updated) {
      const RECT area = Within(w.windowVisible, rect);
      if (!IsEmptyArea(area)) {
        Image frame = NonClientPicture(w);
        if (!frame.Empty()) {
          const RECT source{area.left - w.window.left, area.top - w.window.top,
                            area.right - w.window.left, area.bottom - w.window.top};
          Compose(canvas, rect, Crop(frame, source), area, w, false);
        }
      }
    }
    const RECT& place = updated ? w.window : w.client;
    const RECT area = Within(updated ? w.window : w.visible, rect);
    if (IsEmptyArea(area)) continue;
    const RECT source{area.left - place.left, area.top - place.top, area.right - place.left,
                      area.bottom - place.top};
    Image picture;
    if (updated) {
      auto given = WindowSurfaces::Instance().LayeredPictureOf(w.hwnd);
      if (!given) continue;
      picture = Crop(given->pixels, source);
    } else {
      std::shared_ptr<Surface> surface = WindowSurfaces::Instance().SurfaceOf(w.hwnd);
      if (!surface) continue;
      picture = surface->Snapshot(source);
    }
    if (picture.Empty()) continue;
    Compose(canvas, rect, picture, area, w, updated);
  }
  return canvas;
}

}  // namespace

Image DesktopSnapshot(const RECT& rect) { return Snapshot(rect, user::DesktopWindowsBottomUp()); }

Image WindowSnapshot(HWND hwnd) {
  std::vector<user::ComposedWindow> windows = user::DesktopWindowsBottomUp();
  auto shown = std::find_if(windows.begin(), windows.end(),
                            [hwnd](const user::ComposedWindow& w) { return w.hwnd == hwnd; });
  if (shown == windows.end()) return {};
  const RECT rect = shown->window;
  const HWND root = shown->root;
  // The window and its children only: another window over it is not part of its picture.
  std::erase_if(windows, [root](const user::ComposedWindow& w) { return w.root != root; });
  return Snapshot(rect, windows);
}

}  // namespace pt
