// Bitmaps and brushes: the pixels a target draws from, and how a brush paints a shape.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "win32/d2d/D2DObjects.h"

namespace pt::d2d {

// ---- pixel formats and colours ------------------------------------------------------------

bool ResolveFormat(D2D1_PIXEL_FORMAT requested, D2D1_PIXEL_FORMAT fallback,
                   D2D1_PIXEL_FORMAT* resolved) {
  // The two halves fall back separately, so a request that names just an alpha mode keeps it and
  // takes the fallback's layout. The answer lands in *resolved even when the function then returns
  // false, so callers must look at the result before using it.
  if (requested.format == DXGI_FORMAT_UNKNOWN) requested.format = fallback.format;
  if (requested.alphaMode == D2D1_ALPHA_MODE_UNKNOWN) requested.alphaMode = fallback.alphaMode;
  *resolved = requested;
  // One layout in memory: 32-bit blue, green, red, alpha, premultiplied or with alpha unused.
  return requested.format == DXGI_FORMAT_B8G8R8A8_UNORM &&
         (requested.alphaMode == D2D1_ALPHA_MODE_PREMULTIPLIED ||
          requested.alphaMode == D2D1_ALPHA_MODE_IGNORE);
}

// The alpha is multiplied by the opacity and the colour channels are left as they are, not
// premultiplied. With color.a 0.5 and opacity 0.5 the alpha is 0.25 * 255 = 63.75, rounded to 64,
// so the top byte is 0x40.
uint32_t ArgbOf(const D2D1_COLOR_F& color, FLOAT opacity) {
  auto byte = [](double v) {
    // NaN and infinities become 0 before the clamp: std::clamp hands a NaN straight through, and
    // lround of a NaN has no defined value.
    return uint32_t(std::lround(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0) * 255));
  };
  return (byte(double(color.a) * opacity) << 24) | (byte(color.r) << 16) | (byte(color.g) << 8) |
         byte(color.b);
}

// ---- pixels -------------------------------------------------------------------------------

Pixels::Pixels(int width, int height, int dpi, bool opaque)
    : width_(width), height_(height), dpi_(dpi), opaque_(opaque) {}

// Dropping the surface makes the given picture the sole content; the next Surface() call starts
// from it. Read() returns a held picture untouched, so for opaque pixels the caller must already
// have set every alpha byte to 255.
void Pixels::SetPicture(std::shared_ptr<const Image> picture) {
  surface_.reset();
  picture_ = std::move(picture);
}

// Answers from the held picture while there is one. After Changed() it takes a snapshot of the
// surface and keeps that for later reads; with neither picture nor surface it makes a new Image of
// the full size.
std::shared_ptr<const Image> Pixels::Read() {
  if (picture_) return picture_;
  auto image = std::make_shared<Image>(surface_ ? surface_->Snapshot(RECT{0, 0, width_, height_})
                                                : Image(width_, height_));
  if (opaque_) {
    uint32_t* p = image->Pixels();
    for (size_t i = 0, n = size_t(image->Width()) * image->Height(); i < n; ++i)
      p[i] |= 0xFF000000u;
  }
  picture_ = std::move(image);
  return picture_;
}

// A surface made late first loads the held picture, so drawing adds to the existing pixels. The
// picture stays cached, so whoever draws on the returned surface must call Changed() afterwards or
// Read() keeps giving the old pixels.
RasterSurface& Pixels::Surface() {
  if (!surface_) {
    surface_ = std::make_unique<RasterSurface>(width_, height_, dpi_);
    if (picture_) surface_->Load(*picture_);
  }
  return *surface_;
}

Resource::Resource(Factory* factory, std::shared_ptr<Domain> domain)
    : factory_(factory), domain_(std::move(domain)) {}

void Resource::FactoryTo(ID2D1Factory** factory) const {
  if (factory) factory_.CopyTo(factory);
}

// ---- bitmaps ------------------------------------------------------------------------------

namespace {}  // namespace

// r must lie inside the picture, as nothing here checks it; the callers clip or reject first. Each
// row is copied from y * width + left: in a picture 100 pixels wide, row 2 of a cut with left 10
// starts at pixel 210.
std::shared_ptr<const Image> Cut(const std::shared_ptr<const Image>& picture, const RECT& r) {
  if (r.left == 0 && r.top == 0 && r.right == picture->Width() && r.bottom == picture->Height())
    return picture;
  auto part = std::make_shared<Image>(r.right - r.left, r.bottom - r.top);
  for (int y = r.top; y < r.bottom; ++y)
    std::copy_n(picture->Pixels() + size_t(y) * picture->Width() + r.left, r.right - r.left,
                part->Pixels() + size_t(y - r.top) * part->Width());
  return part;
}

namespace {

// Writes pixels into a rectangle of a bitmap as they are (no blending).
void Put(Pixels& into, const RECT& at, std::shared_ptr<const Image> pixels, const RECT& source) {
  DisplayItem item;
  item.kind = DisplayKind::Image;
  item.rect = at;
  item.source = source;
  item.image = std::move(pixels);
  item.blend = false;
  item.smooth = false;
  // Surface() has to come before Changed(): a surface created here loads the held picture, and if
  // that were dropped first, the pixels outside the written rectangle would be lost.
  into.Surface().Draw(std::move(item), nullptr);
  into.Changed();
}

// Empty rectangles pass, and the callers treat them as nothing to do. Left and top need no test
// against the size, since they may not exceed right and bottom.
bool InsideBitmap(const D2D1_RECT_U& r, UINT32 width, UINT32 height) {
  return r.left <= r.right && r.top <= r.bottom && r.right <= width && r.bottom <= height;
}

}  // namespace

Bitmap::Bitmap(Factory* factory, std::shared_ptr<Domain> domain, std::shared_ptr<Pixels> pixels,
               D2D1_PIXEL_FORMAT format, FLOAT dpiX, FLOAT dpiY)
    : Resource(factory, std::move(domain)),
      pixels_(std::move(pixels)),
      format_(format),
      dpiX_(dpiX),
      dpiY_(dpiY) {}

// The ids of the whole interface chain must be listed here, because QueryInterface adds nothing
// but IUnknown to them.
bool Bitmap::Answers(REFIID riid) const {
  return riid == IID_ID2D1Resource || riid == IID_ID2D1Image || riid == IID_ID2D1Bitmap;
}

void Bitmap::GetFactory(ID2D1Factory** factory) const { FactoryTo(factory); }

// The size in units of 1/96 inch: 300 pixels at 144 DPI give 200. The DPI values divide here, so
// they must not be 0.
D2D1_SIZE_F Bitmap::GetSize() const {
  return {FLOAT(pixels_->Width() * 96.0 / dpiX_), FLOAT(pixels_->Height() * 96.0 / dpiY_)};
}

D2D1_SIZE_U Bitmap::GetPixelSize() const {
  return {UINT32(pixels_->Width()), UINT32(pixels_->Height())};
}

void Bitmap::GetDpi(FLOAT* dpiX, FLOAT* dpiY) const {
  if (dpiX) *dpiX = dpiX_;
  if (dpiY) *dpiY = dpiY_;
}

HRESULT Bitmap::CopyFromBitmap(const D2D1_POINT_2U* destPoint, ID2D1Bitmap* bitmap,
                               const D2D1_RECT_U* srcRect) {
  HRESULT failure;
  if (FailsNow("CopyFromBitmap", &failure)) return failure;
  // A null pointer and a bitmap of another implementation both come out of the cast as null and
  // are refused.
  auto* source = dynamic_cast<Bitmap*>(bitmap);
  if (!source) return E_INVALIDARG;
  if (source->OwnerDomain() != OwnerDomain()) return D2DERR_WRONG_RESOURCE_DOMAIN;
  // Just the memory layout has to match; the alpha modes and the DPI may differ, as the copy moves
  // pixels one to one without scaling.
  if (source->format_.format != format_.format) return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
  D2D1_SIZE_U from = source->GetPixelSize(), to = GetPixelSize();
  D2D1_RECT_U r = srcRect ? *srcRect : D2D1_RECT_U{0, 0, from.width, from.height};
  D2D1_POINT_2U at = destPoint ? *destPoint : D2D1_POINT_2U{0, 0};
  if (!InsideBitmap(r, from.width, from.height)) return E_INVALIDARG;
  UINT32 w = r.right - r.left, h = r.bottom - r.top;
  // Compared by subtraction so that nothing wraps: with at.x 4294967295 and w 2, at.x + w would be
  // 1 and seem to fit. The tests of at.x and at.y come first to keep the subtractions from going
  // below zero.
  if (at.x > to.width || at.y > to.height || w > to.width - at.x || h > to.height - at.y)
    return E_INVALIDARG;
  if (w == 0 || h == 0) return S_OK;
  RECT cut{LONG(r.left), LONG(r.top), LONG(r.right), LONG(r.bottom)};
  // The source pixels are read before the write begins, so a bitmap can be copied onto itself,
  // even with overlapping rectangles.
  Put(*pixels_, RECT{LONG(at.x), LONG(at.y), LONG(at.x + w), LONG(at.y + h)},
      Cut(source->pixels_->Read(), cut), cut);
  return S_OK;
}

HRESULT Bitmap::CopyFromMemory(const D2D1_RECT_U* dstRect, const void* srcData, UINT32 pitch) {
  HRESULT failure;
  if (FailsNow("CopyFromMemory", &failure)) return failure;
  D2D1_SIZE_U size = GetPixelSize();
  D2D1_RECT_U r = dstRect ? *dstRect : D2D1_RECT_U{0, 0, size.width, size.height};
  if (!srcData || !InsideBitmap(r, size.width, size.height)) return E_INVALIDARG;
  UINT32 w = r.right - r.left, h = r.bottom - r.top;
  if (w == 0 || h == 0) return S_OK;
  // Rows may be padded, so pitch can exceed w * 4, but a smaller one would make rows overlap. The
  // loop below packs the rows tightly; a 10-pixel row with pitch 48 copies 40 bytes and skips 8.
  if (pitch < w * 4) return E_INVALIDARG;
  auto image = std::make_shared<Image>(int(w), int(h));
  const auto* bytes = static_cast<const uint8_t*>(srcData);
  for (UINT32 y = 0; y < h; ++y)
    std::memcpy(image->Pixels() + size_t(y) * w, bytes + size_t(y) * pitch, size_t(w) * 4);
  Put(*pixels_, RECT{LONG(r.left), LONG(r.top), LONG(r.right), LONG(r.bottom)}, std::move(image),
      RECT{0, 0, LONG(w), LONG(h)});
  return S_OK;
}

// ---- brushes ------------------------------------------------------------------------------

namespace {

// Targets get from an ID2D1Brush to BrushPaint with dynamic_cast, so a brush has to derive from
// both to be usable for painting.
template <typename I>
class D2DBrush : public Object<I>, public Resource, public BrushPaint {
 public:
  D2DBrush(Factory* factory, std::shared_ptr<Domain> domain, FLOAT opacity)
      : Resource(factory, std::move(domain)), opacity_(opacity) {}

  void STDMETHODCALLTYPE GetFactory(ID2D1Factory** factory) const override { FactoryTo(factory); }
  void STDMETHODCALLTYPE SetOpacity(FLOAT opacity) override {
    // The method returns nothing, so a value that is not finite is ignored and the old opacity
    // stays; others are clamped to 0 to 1.
    if (std::isfinite(opacity)) opacity_ = std::clamp(opacity, 0.0f, 1.0f);
  }
  FLOAT STDMETHODCALLTYPE GetOpacity() const override { return opacity_; }
  const Resource& BrushResource() const override { return *this; }

 protected:
  FLOAT opacity_;
};

class SolidBrush final : public D2DBrush<ID2D1SolidColorBrush> {
 public:
  SolidBrush(Factory* factory, std::shared_ptr<Domain> domain, const D2D1_COLOR_F& color,
             FLOAT opacity)
      : D2DBrush(factory, std::move(domain), opacity), color_(color) {}

  using ID2D1SolidColorBrush::SetColor;
  void STDMETHODCALLTYPE SetColor(const D2D1_COLOR_F* color) override {
    if (color) color_ = *color;
  }
  D2D1_COLOR_F STDMETHODCALLTYPE GetColor() const override { return color_; }

  void Paint(Shape& shape, double, double, double, double) const override {
    shape.argb = ArgbOf(color_, opacity_);
  }

 protected:
  bool Answers(REFIID riid) const override {
    return riid == IID_ID2D1Resource || riid == IID_ID2D1Brush || riid == IID_ID2D1SolidColorBrush;
  }

 private:
  D2D1_COLOR_F color_;
};

ShapePattern::Extend ExtendOf(D2D1_EXTEND_MODE mode) {
  switch (mode) {
    case D2D1_EXTEND_MODE_WRAP: return ShapePattern::Extend::Wrap;
    case D2D1_EXTEND_MODE_MIRROR: return ShapePattern::Extend::Mirror;
    case D2D1_EXTEND_MODE_CLAMP: break;
  }
  return ShapePattern::Extend::Clamp;
}

bool ValidExtend(D2D1_EXTEND_MODE mode) {
  // Relies on the three modes having consecutive values, from clamp through wrap to mirror.
  return mode >= D2D1_EXTEND_MODE_CLAMP && mode <= D2D1_EXTEND_MODE_MIRROR;
}

bool ValidInterpolation(D2D1_BITMAP_INTERPOLATION_MODE mode) {
  return mode == D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR ||
         mode == D2D1_BITMAP_INTERPOLATION_MODE_LINEAR;
}

class BitmapBrush final : public D2DBrush<ID2D1BitmapBrush> {
 public:
  BitmapBrush(Factory* factory, std::shared_ptr<Domain> domain, Bitmap* bitmap,
              const D2D1_BITMAP_BRUSH_PROPERTIES& properties, FLOAT opacity)
      : D2DBrush(factory, std::move(domain), opacity), bitmap_(bitmap), properties_(properties) {}

  void STDMETHODCALLTYPE SetExtendModeX(D2D1_EXTEND_MODE mode) override {
    if (ValidExtend(mode)) properties_.extendModeX = mode;
  }
  void STDMETHODCALLTYPE SetExtendModeY(D2D1_EXTEND_MODE mode) override {
    if (ValidExtend(mode)) properties_.extendModeY = mode;
  }
  void STDMETHODCALLTYPE SetInterpolationMode(D2D1_BITMAP_INTERPOLATION_MODE mode) override {
    if (ValidInterpolation(mode)) properties_.interpolationMode = mode;
  }
  void STDMETHODCALLTYPE SetBitmap(ID2D1Bitmap* bitmap) override {
    // A bitmap of another domain cannot paint here: the brush keeps none.
    auto* b = dynamic_cast<Bitmap*>(bitmap);
    // The new reference is taken before the old one is released, so setting the bitmap the brush
    // already holds cannot destroy it.
    bitmap_ = Ref<Bitmap>(b && b->OwnerDomain() == OwnerDomain() ? b : nullptr);
  }
  D2D1_EXTEND_MODE STDMETHODCALLTYPE GetExtendModeX() const override {
    return properties_.extendModeX;
  }
  D2D1_EXTEND_MODE STDMETHODCALLTYPE GetExtendModeY() const override {
    return properties_.extendModeY;
  }
  D2D1_BITMAP_INTERPOLATION_MODE STDMETHODCALLTYPE GetInterpolationMode() const override {
    return properties_.interpolationMode;
  }
  void STDMETHODCALLTYPE GetBitmap(ID2D1Bitmap** bitmap) const override {
    if (bitmap) bitmap_.CopyTo(bitmap);
  }

  void Paint(Shape& shape, double ox, double oy, double kx, double ky) const override {
    // The opacity travels in the alpha of a white colour, as the pattern supplies the real
    // colours. An opacity of 0.5 gives 0x80FFFFFF.
    shape.argb = (ArgbOf(D2D1_COLOR_F{1, 1, 1, 1}, opacity_) & 0xFF000000u) | 0xFFFFFFu;
    ShapePattern pattern;
    pattern.extendX = ExtendOf(properties_.extendModeX);
    pattern.extendY = ExtendOf(properties_.extendModeY);
    pattern.smooth = properties_.interpolationMode == D2D1_BITMAP_INTERPOLATION_MODE_LINEAR;
    if (bitmap_) {
      D2D1_SIZE_F size = bitmap_->GetSize();
      pattern.image = bitmap_->Content().Read();
      // The tile starts at the origin of the target's space, not at the shape, so neighbouring
      // shapes painted with this brush share one grid. A 64-pixel bitmap at 96 DPI with kx 2 gives
      // tiles 128 device pixels wide.
      pattern.tile = RealRect{ox, oy, size.width * kx, size.height * ky};
    }
    shape.pattern = std::move(pattern);
  }

 protected:
  bool Answers(REFIID riid) const override {
    return riid == IID_ID2D1Resource || riid == IID_ID2D1Brush || riid == IID_ID2D1BitmapBrush;
  }

 private:
  Ref<Bitmap> bitmap_;
  D2D1_BITMAP_BRUSH_PROPERTIES properties_;
};

}  // namespace

HRESULT MakeSolidBrush(Factory* factory, std::shared_ptr<Domain> domain, const D2D1_COLOR_F& color,
                       FLOAT opacity, ID2D1SolidColorBrush** brush) {
  *brush = new SolidBrush(factory, std::move(domain), color, opacity);
  return S_OK;
}

HRESULT MakeBitmapBrush(Factory* factory, std::shared_ptr<Domain> domain, Bitmap* bitmap,
                        const D2D1_BITMAP_BRUSH_PROPERTIES& properties, FLOAT opacity,
                        ID2D1BitmapBrush** brush) {
  if (!ValidExtend(properties.extendModeX) || !ValidExtend(properties.extendModeY) ||
      !ValidInterpolation(properties.interpolationMode))
    return E_INVALIDARG;
  // Domains are told apart by the identity of the shared object, which has no content. No bitmap
  // at all is accepted, and the check must run before domain is moved from below.
  if (bitmap && bitmap->OwnerDomain() != domain) return D2DERR_WRONG_RESOURCE_DOMAIN;
  *brush = new BitmapBrush(factory, std::move(domain), bitmap, properties, opacity);
  return S_OK;
}

}  // namespace pt::d2d
