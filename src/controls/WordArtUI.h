#pragma once
// A label whose text is painted as an outlined, filled path with a soft grey shadow around
// it, for headlines over a picture. With a shadow size of 0 it is a plain label. Layouts
// create it under "WordArt".

#include <memory>

#include "duilib/LabelUI.h"
#include "win32/GdiPlus.h"

// The text drawn as word art on a transparent bitmap of w x h: a dark outline, shadow pens
// of widths 2, 4, ... below the shadow size fading out, and a white fill, from the bitmap's
// top-left. bounds receives the text path's whole-pixel bounds.
std::unique_ptr<Gdiplus::Bitmap> DrawWordArtBitmap(HDC hdc, HFONT font, LPCWSTR text, int w, int h,
                                                   int shadow, Gdiplus::Rect* bounds);

class CWordArtUI : public DuiLib::CLabelUI {
 public:
  CWordArtUI() = default;
  LPCTSTR GetClass() const override;

  // "shadowsize": the shadow's reach in pixels (a decimal integer).
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintText(HDC hDC) override;

 private:
  friend class CWordArtUITestApi;

  int GetShadowSize() const { return m_nShadowSize; }

 public:
  void SetShadowSize(int size) { m_nShadowSize = size; }

 private:
  int m_nShadowSize = 0;
};
