#pragma once
// Test hooks of the 2D drawing interface: a scripted failure of the next call of a named
// operation, the objects still alive, the order of calls, and what a bitmap holds.

#include <string>
#include <string_view>
#include <vector>

#include "win32/D2D1.h"
#include "win32/gdi/DisplayList.h"

namespace pt::testing {

// The next call of the operation fails: one that returns an HRESULT returns hr; a drawing
// call draws nothing and puts its target in the error state, so the pass's EndDraw returns
// hr; EndDraw itself ends the pass and returns hr. Names are the methods' own ("EndDraw",
// "CreateCompatibleRenderTarget", "DrawBitmap", "Open", "Close", "D2D1CreateFactory", ...);
// false for a name that is no operation. Each call arms one more failure.
bool FailNextD2DCall(std::string_view operation, HRESULT hr = E_FAIL);
// Forgets every armed failure.
void ResetD2DFailures();

// Objects of the interface (factories, targets, bitmaps, brushes, geometries, sinks) not
// released yet, in the whole process.
int LiveD2DObjects();

// Targets between BeginDraw and EndDraw now, in the whole process.
int OpenD2DPasses();

// While on, every call of a named operation is recorded, in order (its name only).
void RecordD2DCalls(bool on);
std::vector<std::string> D2DCalls();
void ClearD2DCalls();

// The pixels of a bitmap (premultiplied 0xAARRGGBB), and what its target was asked to draw
// since it was last covered whole; empty for null.
Image D2DBitmapPixels(ID2D1Bitmap* bitmap);
std::vector<DisplayItem> D2DBitmapDisplayList(ID2D1Bitmap* bitmap);

}  // namespace pt::testing
