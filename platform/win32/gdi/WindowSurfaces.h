#pragma once
// The surface each window draws on, keyed by its handle, and the desktop's. A window's
// surface has pixels, so a picture of the window can be written; it is replaced (blank)
// when the window's size changes.

#include <map>
#include <memory>
#include <mutex>

#include "win32/gdi/Surface.h"

namespace pt {

class WindowSurfaces {
 public:
  static WindowSurfaces& Instance();

  std::shared_ptr<Surface> SurfaceOf(HWND hwnd);  // null: the desktop
  void Resize(HWND hwnd, int width, int height, int dpi);
  void Release(HWND hwnd);

 private:
  std::mutex mutex_;
  std::map<HWND, std::shared_ptr<Surface>> surfaces_;
  std::shared_ptr<Surface> desktop_;
};

HDC CreateWindowDC(HWND hwnd);

}  // namespace pt
