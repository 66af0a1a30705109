#include "skarn/Clipboard.h"

#include <cstring>
#include <string_view>

#include "win32/WinClipboard.h"
#include "win32/WinGdi.h"
#include "win32/gdi/Image.h"

namespace Skarn {

namespace {

// Places `data` as the only format; the clipboard owns it on success, else it is freed.
int PlaceOnly(UINT format, HANDLE data, HWND hWnd) {
  auto release = [format, data] {
    if (format == CF_BITMAP) DeleteObject(data);
    else GlobalFree(data);
  };
  if (!data) return 0;
  if (!OpenClipboard(hWnd)) {
    release();
    return 0;
  }
  bool placed = EmptyClipboard() && SetClipboardData(format, data) != nullptr;
  CloseClipboard();
  if (!placed) release();
  return placed ? 1 : 0;
}

}  // namespace

int StringToClipboard(LPCWSTR text, HWND hWnd) {
  std::u16string_view view = text ? std::u16string_view(text) : std::u16string_view();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (view.size() + 1) * sizeof(WCHAR));
  auto* chars = static_cast<WCHAR*>(GlobalLock(block));
  if (!chars) {
    GlobalFree(block);
    return 0;
  }
  if (!view.empty()) std::memcpy(chars, view.data(), view.size() * sizeof(WCHAR));
  chars[view.size()] = u'\0';
  GlobalUnlock(block);
  return PlaceOnly(CF_UNICODETEXT, block, hWnd);
}

int StringToClipboard(HWND hWnd, LPCWSTR text) { return StringToClipboard(text, hWnd); }

int BitmapToClipboard(HBITMAP bitmap, HWND hWnd) {
  pt::Image image = pt::ImageFromBitmap(bitmap);
  if (image.Empty()) return 0;
  return PlaceOnly(CF_BITMAP, pt::BitmapFromImage(image), hWnd);
}

}  // namespace Skarn
