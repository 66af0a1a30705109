#pragma once
// Test hooks of the drawing layer: which text engine measures, what a DC or bitmap was asked
// to draw, pictures as PNG files, the image pixel budget and the icons still alive.

#include <cstdint>
#include <string>
#include <vector>

#include "win32/WinGdi.h"
#include "win32/gdi/DisplayList.h"

namespace Gdiplus {
class Bitmap;
}

namespace pt::testing {

// Fixed metrics (every UTF-16 unit 0.6 x the em size wide, lines 1.2 x) instead of pango.
void UseFixedMetrics(bool fixed);
// Fixed metrics for as long as it lives.
struct ScopedFixedMetrics {
  ScopedFixedMetrics() { UseFixedMetrics(true); }
  ~ScopedFixedMetrics() { UseFixedMetrics(false); }
  ScopedFixedMetrics(const ScopedFixedMetrics&) = delete;
  ScopedFixedMetrics& operator=(const ScopedFixedMetrics&) = delete;
};

// The items of the surface a DC draws on (its window's, its selected bitmap's, its own),
// or of a bitmap, oldest first.
std::vector<DisplayItem> DisplayList(HDC hdc);
std::vector<DisplayItem> DisplayList(HBITMAP bitmap);
std::vector<DisplayItem> DisplayList(const Gdiplus::Bitmap& bitmap);
// Only the text items, or the texts drawn, in order.
std::vector<DisplayItem> TextItems(HDC hdc);
std::vector<std::u16string> Texts(HDC hdc);
void ClearDisplayList(HDC hdc);

// Writes the pixels as PNG (a recording surface is replayed first); false on failure.
bool WritePng(HDC hdc, const std::string& path);
bool WritePng(HBITMAP bitmap, const std::string& path);
// The window's own surface, at its client size.
bool WritePng(HWND hwnd, const std::string& path);

// The screens' picture of a rectangle in screen pixels (see pt::DesktopSnapshot): the shown
// windows as their surfaces hold them, layered ones at their alpha and colour key.
Image DesktopSnapshot(const RECT& rect);
// One shown top-level window as a user sees it, its frame included (see pt::WindowSnapshot).
Image WindowSnapshot(HWND hwnd);

// What UpdateLayeredWindow last gave a window: the source's drawing moved to the window's
// origin, and the pixels; empty before the first picture.
std::vector<DisplayItem> LayeredDisplayList(HWND hwnd);
Image LayeredPixels(HWND hwnd);

// The most pixels one image or bitmap may have (default 100 megapixels).
void SetImagePixelBudget(uint64_t pixels);
uint64_t ImagePixelBudget();

// Icons loaded without sharing and not destroyed yet, in the whole process: each one is a
// handle that its loader still has to give back with DestroyIcon.
int LiveIcons();
// The picture of an icon or cursor (premultiplied ARGB); empty for a handle that is none.
Image IconPixels(HICON icon);
bool WritePng(HICON icon, const std::string& path);

// Vector-drawing start-up tokens not shut down yet.
int OpenGdiplusTokens();

}  // namespace pt::testing
