#include "win32/gdi/WindowSurfaces.h"

#include <algorithm>

#include "win32/gdi/RasterSurface.h"
#include "win32/gdi/RecordingSurface.h"

namespace pt {

WindowSurfaces& WindowSurfaces::Instance() {
  static WindowSurfaces* surfaces = new WindowSurfaces();  // lives as long as the process
  return *surfaces;
}

std::shared_ptr<Surface> WindowSurfaces::SurfaceOf(HWND hwnd) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!hwnd) {
    // The desktop only records: nothing paints it, and a capture of it shows what was drawn.
    if (!desktop_) desktop_ = std::make_shared<RecordingSurface>(1920, 1080, 96);
    return desktop_;
  }
  auto& surface = surfaces_[hwnd];
  if (!surface) surface = std::make_shared<RasterSurface>(1, 1, 96);
  return surface;
}

void WindowSurfaces::Resize(HWND hwnd, int width, int height, int dpi) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto& surface = surfaces_[hwnd];
  width = std::max(1, width);
  height = std::max(1, height);
  if (surface && surface->Width() == width && surface->Height() == height) {
    surface->SetDpi(dpi);
    return;
  }
  surface = std::make_shared<RasterSurface>(width, height, dpi);
}

void WindowSurfaces::Release(HWND hwnd) {
  std::lock_guard<std::mutex> lock(mutex_);
  surfaces_.erase(hwnd);
}

}  // namespace pt
