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

BOOL HasContentInClipBoard(HWND hWnd) {
  if (IsClipboardFormatAvailable(CF_HDROP) || IsClipboardFormatAvailable(CF_BITMAP)) return TRUE;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) && !IsClipboardFormatAvailable(CF_TEXT))
    return FALSE;
  if (!OpenClipboard(hWnd)) return TRUE;
  bool hasText = false;
  for (UINT format : {UINT(CF_UNICODETEXT), UINT(CF_TEXT)}) {
    HANDLE data = GetClipboardData(format);
    const void* chars = data ? GlobalLock(data) : nullptr;
    if (!chars) continue;
    // A block of no characters, or one that starts with its terminator, pastes nothing.
    const SIZE_T bytes = GlobalSize(data);
    hasText = format == CF_UNICODETEXT
                  ? bytes >= sizeof(WCHAR) && *static_cast<const WCHAR*>(chars) != u'\0'
                  : bytes >= 1 && *static_cast<const char*>(chars) != '\0';
    GlobalUnlock(data);
    if (hasText) break;
  }
  CloseClipboard();
  return hasText ? TRUE : FALSE;
}

int BitmapToClipboard(HBITMAP bitmap, HWND hWnd) {
  pt::Image image = pt::ImageFromBitmap(bitmap);
  if (image.Empty()) return 0;
  return PlaceOnly(CF_BITMAP, pt::BitmapFromImage(image), hWnd);
}

}  // namespace Skarn
