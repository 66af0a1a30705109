#pragma once
// What the vector-drawing objects hold behind their public faces, shared by the files that
// implement them.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "win32/GdiPlus.h"
#include "win32/gdi/DisplayList.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/RasterSurface.h"

namespace Gdiplus {

struct PathData {
  std::vector<pt::ShapeFigure> figures;
  bool figureOpen = false;  // the last figure takes the next segment
  FillMode fillMode = FillModeAlternate;
};

struct FontData {
  std::u16string family;
  REAL size = 0;
  Unit unit = UnitPixel;
  INT style = FontStyleRegular;
  int weight = FW_NORMAL;  // a font from a LOGFONT keeps its exact weight
  bool available = false;

  // The font at a resolution, in device pixels.
  pt::FontSpec Spec(double dpi) const;
};

struct ImageData {
  std::shared_ptr<pt::RasterSurface> surface;
  PixelFormat format = PixelFormat32bppARGB;
  bool locked = false;
  Rect lockRect;
  UINT lockFlags = 0;
  PixelFormat lockFormat = 0;
  std::vector<uint32_t> lockBuffer;
};

struct GraphicsData {
  std::shared_ptr<pt::DcObject> dc;      // drawing through a DC
  std::shared_ptr<pt::Surface> surface;  // or into a bitmap
  SmoothingMode smoothing = SmoothingModeNone;
  CompositingMode compositing = CompositingModeSourceOver;
  CompositingQuality compositingQuality = CompositingQualityDefault;
  InterpolationMode interpolation = InterpolationModeBilinear;
  TextRenderingHint textHint = TextRenderingHintSystemDefault;
  pt::Affine transform;

  pt::Surface* Target() const { return dc ? dc->Target() : surface.get(); }
  const pt::Region* Clip() const { return dc ? dc->Clip() : nullptr; }
  int Dpi() const { return dc ? dc->Dpi() : surface ? surface->Dpi() : 96; }
  // The item drawn over the user-space bounds, under the transform in force.
  void Submit(pt::DisplayItem&& item, const pt::RealRect& bounds, const pt::Region* clip) {
    if (!transform.Identity()) {
      // The rectangle becomes the device pixels around it; a picture keeps its destination.
      if (item.kind == pt::DisplayKind::Image && !item.exactDest) item.exactDest = bounds;
      item.transform = transform;
      item.rect = transform.Cover(bounds);
    }
    Target()->Draw(std::move(item), clip);
  }
  bool Antialias() const {
    return smoothing == SmoothingModeHighQuality || smoothing == SmoothingModeAntiAlias ||
           smoothing == SmoothingModeAntiAlias8x8;
  }
};

// Whether every value is a number (no NaN, no infinity): anything else is a bad argument.
inline bool Finite(std::initializer_list<REAL> values) {
  for (REAL v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The rectangle around an arc's points.
pt::RealRect ArcBounds(const pt::ShapeSegment& arc);
pt::RealRect FigureBounds(const std::vector<pt::ShapeFigure>& figures);
// Pixels that cover a real rectangle, grown by margin on every side.
RECT CoveringRect(const pt::RealRect& r, double margin = 0);

// A string laid out in a rectangle as the format says (see Graphics::DrawString).
struct StringLayout {
  std::vector<pt::TextLine> lines;
  pt::RealRect bounds;
  int codepointsFitted = 0;
  int linesFilled = 0;
  UINT drawTextFormat = 0;  // the DT_* flags that say the same
};
StringLayout LayOutString(const pt::FontSpec& font, std::u16string_view text, const RectF& layout,
                          const StringFormat* format);

// Start-up tokens not shut down yet.
int OpenStartupTokens();

}  // namespace Gdiplus
