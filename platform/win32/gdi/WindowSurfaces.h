#pragma once
// The surface each window draws on, keyed by its handle, and the desktop's. A window's
// surface has pixels, so a picture of the window can be written; it is sized by the window's
// client rectangle and replaced (blank) when that size changes.

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/gdi/Surface.h"

namespace pt {

// What UpdateLayeredWindow last gave a window: the pixels (premultiplied) and the source's
// drawing within them, moved to the window's origin.
struct LayeredPicture {
  Image pixels;
  std::vector<DisplayItem> items;
};

class WindowSurfaces {
 public:
  static WindowSurfaces& Instance();

  // The layered window's picture; null before the first one (or for no window).
  void SetLayeredPicture(HWND hwnd, std::shared_ptr<const LayeredPicture> picture);
  std::shared_ptr<const LayeredPicture> LayeredPictureOf(HWND hwnd);

  // The window's surface at its current client size and DPI; null for a handle that is no
  // window. A null hwnd, or the desktop window's, is the desktop.
  std::shared_ptr<Surface> SurfaceOf(HWND hwnd);

 private:
  // Drops the surfaces of windows that are gone (handles are never reused).
  void DropDestroyedLocked();

  std::mutex mutex_;
  std::map<HWND, std::shared_ptr<Surface>> surfaces_;
  std::map<HWND, std::shared_ptr<const LayeredPicture>> layered_;
  std::shared_ptr<Surface> desktop_;
};

// A window DC on the window's surface (GetDC's, and BeginPaint's limited to the update
// area); null for a handle that is no window.
HDC CreateWindowDC(HWND hwnd, const RECT* visible = nullptr);

}  // namespace pt
