#pragma once
// A button of the sign-in window that draws its text with GDI+ (so a middle dot and other
// symbols of its text render as the method buttons want), and measures it the same way.

#include "duilib/UIlib.h"

class CButtonUIWithMiddleDot : public DuiLib::CButtonUI {
 public:
  explicit CButtonUIWithMiddleDot(bool paintWithGdiplus = true);
  ~CButtonUIWithMiddleDot() override;
  void PaintText(HDC hDC) override;
  // "highcontrast_keepstate": hot and pushed keep their own colour in high contrast.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  bool PaintsWithGdiplus() const { return m_bPaintWithGdiplus; }

  // Draws (or, with DT_CALCRECT, measures: rc's right and bottom become its left and top
  // plus the size) text with the manager's font of that index. With inPixels false rc is
  // logical and converted for the manager's DPI around the work.
  static void DrawGdiplusText(HDC hDC, DuiLib::CPaintManagerUI* manager, RECT& rc, LPCTSTR text,
                              DWORD color, int font, UINT style, bool inPixels);
  // The alpha a text colour is drawn with: its own between 1 and 254, else 254.
  static BYTE TextAlpha(DWORD color);

 private:
  DWORD PaintColor();
  bool m_bPaintWithGdiplus;
  bool m_bHighContrastKeepState = false;
};
