#include "win32/gdi/DesktopSnapshot.h"

#include <algorithm>
#include <cstdint>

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

}  // namespace

Image DesktopSnapshot(const RECT& rect) {
  const int width = std::max<int>(0, rect.right - rect.left);
  const int height = std::max<int>(0, rect.bottom - rect.top);
  Image canvas(width, height);
  if (canvas.Empty()) return canvas;
  std::fill(canvas.Pixels(), canvas.Pixels() + static_cast<size_t>(width) * height, kOpaque);
  canvas.SetHasAlpha(false);

  for (const user::ComposedWindow& w : user::DesktopWindowsBottomUp()) {
    if (w.layered && !w.layeredSet) continue;
    const RECT area{std::max(w.visible.left, rect.left), std::max(w.visible.top, rect.top),
                    std::min(w.visible.right, rect.right), std::min(w.visible.bottom, rect.bottom)};
    if (area.left >= area.right || area.top >= area.bottom) continue;
    std::shared_ptr<Surface> surface = WindowSurfaces::Instance().SurfaceOf(w.hwnd);
    if (!surface) continue;
    const RECT source{area.left - w.client.left, area.top - w.client.top,
                      area.right - w.client.left, area.bottom - w.client.top};
    Image picture = surface->Snapshot(source);
    if (picture.Empty()) continue;
    const bool keyed = w.layered && (w.flags & LWA_COLORKEY);
    const uint32_t alpha = w.layered && (w.flags & LWA_ALPHA) ? w.alpha : 255;
    const uint32_t key = RgbOfKey(w.key);
    for (int y = 0; y < picture.Height(); ++y) {
      uint32_t* row = canvas.Pixels() + static_cast<size_t>(area.top - rect.top + y) * width +
                      (area.left - rect.left);
      for (int x = 0; x < picture.Width(); ++x) {
        // Premultiplied, so the colour over black is the colour bits as they are.
        const uint32_t src = picture.Pixel(x, y) & 0xFFFFFF;
        if (keyed && src == key) continue;
        row[x] = alpha == 255 ? (src | kOpaque) : Blend(src, row[x], alpha);
      }
    }
  }
  return canvas;
}

}  // namespace pt
