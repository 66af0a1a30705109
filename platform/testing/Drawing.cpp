/*
 * Reads back what was drawn, as display items, pixels or PNG files. Handles are resolved through
 * the GDI table, the window surfaces or the icon store, and one that resolves to nothing gives an
 * empty result. Items and pixels are returned as copies, so a test can change them without
 * touching the surface. Both snapshots take the platform's picture first and then paint the open
 * draw menus over it.
 */
#include "testing/Drawing.h"

#include <fstream>

#include "testing/DrawMenus.h"
#include "win32/WinUser.h"
#include "win32/gdi/DesktopSnapshot.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/TextEngine.h"
#include "win32/gdi/WindowSurfaces.h"
#include "win32/gdiplus/GdiPlusData.h"
#include "win32/res/IconStore.h"

namespace pt::testing {

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // No bytes means there was no picture to encode; returning before the open leaves an existing
  // file as it was.
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers both the open
  // and the write.
  return static_cast<bool>(out);
}

}  // namespace

void UseFixedMetrics(bool fixed) { SetFixedMetricsEngine(fixed); }

std::vector<DisplayItem> DisplayList(HDC hdc) {
  auto dc = GdiTable::Instance().FindDc(hdc);
  return dc ? dc->Target()->List().Items() : std::vector<DisplayItem>{};
}

std::vector<DisplayItem> DisplayList(HBITMAP bitmap) {
  auto b = GdiTable::Instance().Find<BitmapObject>(bitmap, OBJ_BITMAP);
  return b ? b->surface->List().Items() : std::vector<DisplayItem>{};
}

std::vector<DisplayItem> DisplayList(const Gdiplus::Bitmap& bitmap) {
  const auto& surface = bitmap.Data().surface;
  return surface ? surface->List().Items() : std::vector<DisplayItem>{};
}

std::vector<DisplayItem> LayeredDisplayList(HWND hwnd) {
  auto picture = pt::WindowSurfaces::Instance().LayeredPictureOf(hwnd);
  return picture ? picture->items : std::vector<DisplayItem>{};
}

Image LayeredPixels(HWND hwnd) {
  auto picture = pt::WindowSurfaces::Instance().LayeredPictureOf(hwnd);
  return picture ? picture->pixels : Image{};
}

std::vector<DisplayItem> TextItems(HDC hdc) {
  std::vector<DisplayItem> texts;
  // The list is a temporary copy that lives as long as the loop, so its items can be moved from
  // while the surface keeps its own.
  for (DisplayItem& item : DisplayList(hdc))
    if (item.kind == DisplayKind::Text) texts.push_back(std::move(item));
  return texts;
}

std::vector<std::u16string> Texts(HDC hdc) {
  std::vector<std::u16string> texts;
  for (DisplayItem& item : TextItems(hdc)) texts.push_back(std::move(item.text));
  return texts;
}

void ClearDisplayList(HDC hdc) {
  if (auto dc = GdiTable::Instance().FindDc(hdc)) dc->Target()->ClearList();
}

bool WritePng(HDC hdc, const std::string& path) {
  return WriteFile(path, EncodePng(ImageFromDc(hdc)));
}

bool WritePng(HBITMAP bitmap, const std::string& path) {
  return WriteFile(path, EncodePng(ImageFromBitmap(bitmap)));
}

bool WritePng(HWND hwnd, const std::string& path) {
  HDC dc = GetDC(hwnd);
  if (!dc) return false;
  bool written = WritePng(dc, path);
  // The DC is given back whether or not the file was written.
  ReleaseDC(hwnd, dc);
  return written;
}

// The draw menus have no windows here: they are painted over the windows they are up over,
// as a user sees them.
Image DesktopSnapshot(const RECT& rect) {
  // The pt:: prefix is needed: without it the name would find this function itself and recurse
  // without end.
  Image picture = pt::DesktopSnapshot(rect);
  PaintShownDrawMenus(picture, rect);
  return picture;
}

Image WindowSnapshot(HWND hwnd) {
  Image picture = pt::WindowSnapshot(hwnd);
  RECT window{};
  if (picture.Empty() || !GetWindowRect(hwnd, &window)) return picture;
  // The origin comes from the window but the size from the picture, because PaintShownDrawMenus
  // does nothing unless rectangle and picture agree in size. A 300 by 200 picture of a window at
  // (100, 50) covers (100, 50, 400, 250). Passing hwnd keeps out menus that belong to other
  // windows.
  PaintShownDrawMenus(
      picture,
      RECT{window.left, window.top, window.left + picture.Width(), window.top + picture.Height()},
      hwnd);
  return picture;
}

void SetImagePixelBudget(uint64_t pixels) { pt::SetImagePixelBudget(pixels); }
uint64_t ImagePixelBudget() { return pt::ImagePixelBudget(); }

int LiveIcons() { return pt::res::LiveUnsharedIcons(); }

Image IconPixels(HICON icon) {
  std::shared_ptr<const Image> image = pt::res::IconImage(icon);
  return image ? *image : Image();
}

bool WritePng(HICON icon, const std::string& path) {
  Image image = IconPixels(icon);
  // An icon without a picture fails here, before any file is opened.
  return !image.Empty() && WriteFile(path, EncodePng(image));
}

int OpenGdiplusTokens() { return Gdiplus::OpenStartupTokens(); }

}  // namespace pt::testing
