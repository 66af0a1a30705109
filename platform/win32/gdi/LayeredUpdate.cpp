// UpdateLayeredWindow: a layered window given its whole picture at once. The window manager
// keeps how it is blended; the drawing layer keeps the picture, which the desktop's picture
// shows instead of what the window paints.

#include <memory>
#include <utility>
#include <vector>

#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/WindowSurfaces.h"
#include "win32/user/Desktop.h"

namespace {

constexpr DWORD kKnownFlags = ULW_COLORKEY | ULW_ALPHA | ULW_OPAQUE;

// Checks the window and the arguments; the window's own state is read under the lock.
bool Acceptable(HWND hwnd, const SIZE* size, const BLENDFUNCTION* blend, DWORD flags) {
  {
    auto lock = pt::user::Lock();
    pt::user::Window* w = pt::user::FindLiveOrFail(hwnd);
    if (!w) return false;
    if (!(w->exStyle & WS_EX_LAYERED)) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
    // Attributes given since it became layered make it a window that paints itself.
    if (w->layeredSet && !w->layeredByUpdate) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  }
  if ((flags & ~kKnownFlags) != 0) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  if ((flags & ULW_ALPHA) && (!blend || blend->BlendOp != AC_SRC_OVER))
    return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  if (size && (size->cx <= 0 || size->cy <= 0))
    return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  return true;
}

std::shared_ptr<pt::LayeredPicture> PictureFrom(HDC source, POINT from, SIZE size) {
  auto dc = pt::DcFromHandle(source);
  if (!dc) return nullptr;
  pt::Surface* surface = dc->Target();
  const RECT rect{from.x, from.y, from.x + size.cx, from.y + size.cy};
  auto picture = std::make_shared<pt::LayeredPicture>();
  picture->pixels = surface->Snapshot(rect);
  if (picture->pixels.Empty()) return nullptr;
  std::vector<pt::DisplayItem> within;
  for (const pt::DisplayItem& item : surface->List().Items()) {
    if (item.kind == pt::DisplayKind::Clip || !pt::RectEmpty(pt::IntersectRects(item.rect, rect)))
      within.push_back(item);
  }
  pt::DisplayList moved;
  moved.AddCovered(std::move(within), -from.x, -from.y);
  picture->items = moved.Items();
  return picture;
}

}  // namespace

BOOL UpdateLayeredWindow(HWND hwnd, HDC screen, POINT* dstPoint, SIZE* size, HDC source,
                         POINT* srcPoint, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
  (void)screen;
  if (!Acceptable(hwnd, size, blend, flags)) return FALSE;
  if (dstPoint || size) {
    UINT how = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (!dstPoint) how |= SWP_NOMOVE;
    if (!size) how |= SWP_NOSIZE;
    if (!SetWindowPos(hwnd, nullptr, dstPoint ? dstPoint->x : 0, dstPoint ? dstPoint->y : 0,
                      size ? size->cx : 0, size ? size->cy : 0, how))
      return FALSE;
    // A handler of the move may have destroyed it.
    if (!IsWindow(hwnd)) return pt::FailWithLastError(ERROR_INVALID_WINDOW_HANDLE);
  }
  std::shared_ptr<pt::LayeredPicture> picture;
  if (source) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    const SIZE whole = size ? *size : SIZE{r.right - r.left, r.bottom - r.top};
    if (whole.cx <= 0 || whole.cy <= 0) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
    picture = PictureFrom(source, srcPoint ? *srcPoint : POINT{0, 0}, whole);
    // A source that is no DC has set its error already.
    if (!picture)
      return GetLastError() == 0 ? pt::FailWithLastError(ERROR_INVALID_PARAMETER) : FALSE;
  }
  {
    auto lock = pt::user::Lock();
    pt::user::Window* w = pt::user::FindLiveOrFail(hwnd);
    if (!w) return FALSE;
    w->layeredByUpdate = true;
    if (picture) w->layeredSet = true;
    w->layeredFlags = 0;
    if (flags & ULW_ALPHA) w->layeredFlags |= LWA_ALPHA;
    if (flags & ULW_COLORKEY) w->layeredFlags |= LWA_COLORKEY;
    w->layeredAlpha = (flags & ULW_ALPHA) ? blend->SourceConstantAlpha : 255;
    w->layeredPerPixel = (flags & ULW_ALPHA) && (blend->AlphaFormat & AC_SRC_ALPHA) != 0;
    w->layeredKey = key;
  }
  if (picture) pt::WindowSurfaces::Instance().SetLayeredPicture(hwnd, std::move(picture));
  return TRUE;
}
