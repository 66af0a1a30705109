#pragma once
// The surface each window draws on, keyed by its handle, and the desktop's. A window's
// surface has pixels, so a picture of the window can be written; it is sized by the window's
// client rectangle and replaced (blank) when that size changes.

#include <cstdint>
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
  // window. A null hwnd, or the desktop window's, is the desktop. Every GDI call on a window
  // DC asks, so the answer is kept per window until the window manager's geometry serial
  // moves (a resize, a move, a DPI or monitor change, a window destroyed).
  std::shared_ptr<Surface> SurfaceOf(HWND hwnd);

 private:
  struct Kept {
    std::shared_ptr<Surface> surface;
    uint64_t serial = 0;  // the geometry serial the surface was checked against
  };

  // Drops the surfaces of windows that are gone (handles are never reused).
  void DropDestroyedLocked();

  std::mutex mutex_;
  std::map<HWND, Kept> surfaces_;
  HWND desktopWindow_ = nullptr;
  uint64_t desktopSerial_ = 0;
  std::map<HWND, std::shared_ptr<const LayeredPicture>> layered_;
  std::shared_ptr<Surface> desktop_;
};

// A window DC on the window's surface (GetDC's, and BeginPaint's limited to the update
// area); null for a handle that is no window.
HDC CreateWindowDC(HWND hwnd, const RECT* visible = nullptr);

}  // namespace pt
