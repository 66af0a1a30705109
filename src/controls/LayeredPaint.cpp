#include "controls/LayeredPaint.h"

#include "win32/Win32.h"

void UpdateLayeredWindowPicture(HWND hwnd, const std::function<void(HDC)>& paint) {
  RECT rc{};
  ::GetWindowRect(hwnd, &rc);
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  HDC window = ::GetDC(hwnd);
  HDC memory = CreateCompatibleDC(window);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(w) * 4 * static_cast<DWORD>(h);
  void* bits = nullptr;
  HBITMAP dib =
      memory ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (dib) {
    HGDIOBJ old = SelectObject(memory, dib);
    paint(memory);
    POINT dst{rc.left, rc.top};
    SIZE size{w, h};
    POINT src{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(hwnd, nullptr, &dst, &size, memory, &src, 0, &blend, ULW_ALPHA);
    SelectObject(memory, old);
    DeleteObject(dib);
  }
  if (memory) DeleteDC(memory);
  ::ReleaseDC(hwnd, window);
}
