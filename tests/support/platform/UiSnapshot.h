#pragma once
// Pictures of a window: it paints what is pending, then its surface is written as PNG or
// read as the display list of what it drew.

#include <string>
#include <vector>

#include "win32/gdi/DisplayList.h"
#include "win32/gdi/Image.h"
#include "win32/WinTypes.h"

namespace pt::test {

bool UiWritePng(HWND hwnd, const std::string& path);
std::vector<pt::DisplayItem> UiDisplayList(HWND hwnd);
std::vector<std::u16string> UiTexts(HWND hwnd);
// The pixels of the window's client area (premultiplied 0xAARRGGBB).
pt::Image UiImage(HWND hwnd);

}  // namespace pt::test
