#include "win32/gdi/WindowSurfaces.h"

#include <algorithm>

#include "win32/WinUser.h"
#include "win32/WindowGeometry.h"
#include "win32/gdi/RasterSurface.h"
#include "win32/gdi/RecordingSurface.h"

namespace pt {

WindowSurfaces& WindowSurfaces::Instance() {
  static WindowSurfaces* surfaces = new WindowSurfaces();  // lives as long as the process
  return *surfaces;
}

std::shared_ptr<Surface> WindowSurfaces::SurfaceOf(HWND hwnd) {
  // Read before the window manager is asked: a change while it answers moves the serial
  // past what is kept, so the next call asks again.
  const uint64_t serial = WindowGeometrySerial();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (hwnd && desktopSerial_ == serial && hwnd != desktopWindow_) {
      auto found = surfaces_.find(hwnd);
      if (found != surfaces_.end() && found->second.serial == serial && found->second.surface)
        return found->second.surface;
    }
  }
  HWND desktop = GetDesktopWindow();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    desktopWindow_ = desktop;
    desktopSerial_ = serial;
  }
  if (!hwnd || hwnd == desktop) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The desktop only records: nothing paints it, and a capture of it shows what was drawn.
    if (!desktop_) desktop_ = std::make_shared<RecordingSurface>(1920, 1080, 96);
    return desktop_;
  }
  // The window manager never calls the drawing layer with its lock held, so asking it about
  // windows (here and under our lock, in DropDestroyedLocked) cannot deadlock.
  RECT client{};
  if (!GetClientRect(hwnd, &client)) return nullptr;
  int width = std::max<int>(1, client.right - client.left);
  int height = std::max<int>(1, client.bottom - client.top);
  int dpi = static_cast<int>(GetDpiForWindow(hwnd));
  if (dpi <= 0) dpi = 96;

  std::lock_guard<std::mutex> lock(mutex_);
  auto found = surfaces_.find(hwnd);
  if (found == surfaces_.end()) {
    DropDestroyedLocked();
    found = surfaces_.emplace(hwnd, Kept{}).first;
  }
  std::shared_ptr<Surface>& surface = found->second.surface;
  if (!surface || surface->Width() != width || surface->Height() != height)
    surface = std::make_shared<RasterSurface>(width, height, dpi);
  else surface->SetDpi(dpi);
  found->second.serial = serial;
  return surface;
}

void WindowSurfaces::SetLayeredPicture(HWND hwnd, std::shared_ptr<const LayeredPicture> picture) {
  std::lock_guard<std::mutex> lock(mutex_);
  DropDestroyedLocked();
  layered_[hwnd] = std::move(picture);
}

std::shared_ptr<const LayeredPicture> WindowSurfaces::LayeredPictureOf(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = layered_.find(hwnd);
  return found == layered_.end() ? nullptr : found->second;
}

void WindowSurfaces::DropDestroyedLocked() {
  for (auto it = surfaces_.begin(); it != surfaces_.end();) {
    if (IsWindow(it->first)) ++it;
    else it = surfaces_.erase(it);
  }
  for (auto it = layered_.begin(); it != layered_.end();) {
    if (IsWindow(it->first)) ++it;
    else it = layered_.erase(it);
  }
}

}  // namespace pt
