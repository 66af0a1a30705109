#pragma once
// A vertical layout whose background is a picture cropped to fill it, shaded towards the
// bottom and cut with rounded top corners (a card's header). The picture is prepared once
// per size and picture and kept as a bitmap of the layout's size. Layouts create it under
// "RoundVerticalLayout".

#include <memory>

#include "duilib/VerticalLayoutUI.h"
#include "vadorar/StringT.h"
#include "win32/GdiPlus.h"

namespace Skarn {
class CTKImage;
}

// The largest rectangle of the aspect a : b centred in a box of W x H: when the box is
// relatively wider its width is cut equally on both sides, otherwise its height at top and
// bottom (at least 1 pixel high). All zeros when any value is below 1.
RECT FitAspectRect(int a, int b, int W, int H);

// Fills the graphics with a mask W + 1 by H + 1 pixels: opaque black with rounded top corners
// of radius 12 and square bottom corners.
void DrawTopRoundedMask(Gdiplus::Graphics& graphics, int W, int H);

// Copies every pixel's alpha of the mask into the bitmap (both of the same size); false when
// either cannot be locked.
bool CopyAlphaChannel(Gdiplus::Bitmap& mask, Gdiplus::Bitmap& target);

class CRoundVerticalLayout : public DuiLib::CVerticalLayoutUI {
 public:
  CRoundVerticalLayout();
  ~CRoundVerticalLayout() override;
  CRoundVerticalLayout(const CRoundVerticalLayout&) = delete;
  CRoundVerticalLayout& operator=(const CRoundVerticalLayout&) = delete;
  LPCTSTR GetClass() const override;

  // A picture of the module's resources when isResource is nonzero, else a file. The same
  // path again (in any letter case) changes nothing, whatever the flag.
  void SetImage(const Vrel::CStringW& path, int isResource);
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void PaintBkImage(HDC hDC) override;

  // Prepares the bitmap for the layout's size from the picture; none when the layout is
  // empty or the picture does not load.
  void RebuildImage();

 private:
  friend class CRoundVerticalLayoutTestApi;

  Gdiplus::Bitmap* GetPreparedBitmap() const { return m_pBitmap.get(); }
  const Vrel::CStringW& GetImagePath() const { return m_strPath; }

  Vrel::CStringW m_strPath;
  int m_nIsResource = 0;
  std::unique_ptr<Skarn::CTKImage> m_pSource;  // held only while a bitmap is being built
  std::unique_ptr<Gdiplus::Bitmap> m_pBitmap;
};
