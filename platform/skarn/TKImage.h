#pragma once
// The library's picture object: a picture read from a resource library by name and type
// ("TKIMGRES"), kept as a bitmap of its own size and drawn into rectangles. Later users add
// the other sources (files, bitmaps, streams) and the animation.

#include "win32/WinTypes.h"

namespace Skarn {

class CTKImage {
 public:
  CTKImage() = default;
  ~CTKImage();
  CTKImage(const CTKImage&) = delete;
  CTKImage& operator=(const CTKImage&) = delete;

  // Reads the named resource of the library `instance` (PNG, JPEG, BMP or SVG). What was
  // held before is released first; FALSE (and an empty picture) when the resource is
  // missing or cannot be decoded.
  BOOL LoadFromResource(HINSTANCE instance, LPCWSTR name, LPCWSTR type);
  bool IsNull() const { return m_hBitmap == nullptr; }
  int GetImageWidth() const { return m_nWidth; }
  int GetImageHeight() const { return m_nHeight; }
  // Draws the whole picture stretched into rc, blending by its alpha; FALSE when empty.
  BOOL FastRender(HDC hdc, const RECT& rc) const;
  // Frees the picture; the object may load again.
  void Release();

 private:
  HBITMAP m_hBitmap = nullptr;
  int m_nWidth = 0;
  int m_nHeight = 0;
  bool m_bAlpha = true;
};

}  // namespace Skarn
