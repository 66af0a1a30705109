#include "support/platform/UiSnapshot.h"

#include "duilib/Win32Deps.h"
#include "support/platform/UiInput.h"
#include "testing/Drawing.h"

namespace pt::test {

namespace {

// Paints what is invalid now, so the surface holds the window's current look.
HDC PaintedDc(HWND hwnd) {
  UpdateWindow(hwnd);
  UiPump();
  return GetDC(hwnd);
}

}  // namespace

bool UiWritePng(HWND hwnd, const std::string& path) {
  HDC dc = PaintedDc(hwnd);
  if (!dc) return false;
  bool ok = pt::testing::WritePng(dc, path);
  ReleaseDC(hwnd, dc);
  return ok;
}

std::vector<pt::DisplayItem> UiDisplayList(HWND hwnd) {
  HDC dc = PaintedDc(hwnd);
  if (!dc) return {};
  auto items = pt::testing::DisplayList(dc);
  ReleaseDC(hwnd, dc);
  return items;
}

std::vector<std::u16string> UiTexts(HWND hwnd) {
  HDC dc = PaintedDc(hwnd);
  if (!dc) return {};
  auto texts = pt::testing::Texts(dc);
  ReleaseDC(hwnd, dc);
  return texts;
}

pt::Image UiImage(HWND hwnd) {
  HDC dc = PaintedDc(hwnd);
  if (!dc) return {};
  pt::Image image = pt::ImageFromDc(dc);
  ReleaseDC(hwnd, dc);
  return image;
}

}  // namespace pt::test
