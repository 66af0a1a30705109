// Render targets: the passes, the clips, and each drawing call as one display item on the
// surface the target draws on (a DC's, or its own bitmap's).

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "win32/WinCodec.h"
#include "win32/WinUser.h"
#include "win32/d2d/D2DObjects.h"
#include "win32/gdiplus/GdiPlusData.h"

namespace pt::d2d {

namespace {

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Pixels that cover a real rectangle; values a rounding error past a whole pixel count as it.
RECT Covering(const RealRect& r) {
  // Without this tolerance a rectangle from 0 to 20.0000001 would cover 21 columns; with it the
  // right edge is ceil(19.9999991) = 20.
  constexpr double e = 1e-6;
  // The limit keeps huge coordinates within what a LONG can hold, since converting a larger double
  // is undefined.
  auto clampInt = [](double v) { return LONG(std::clamp(v, -1e9, 1e9)); };
  return RECT{clampInt(std::floor(r.x + e)), clampInt(std::floor(r.y + e)),
              clampInt(std::ceil(r.x + r.width - e)), clampInt(std::ceil(r.y + r.height - e))};
}

COLORREF ColorOf(uint32_t argb) {
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// An angle of an upright ellipse's point after the ellipse is scaled by kx, ky.
double ScaledAngle(double degrees, double kx, double ky) {
  // With kx 2 and ky 1, a point at 45 degrees moves to atan2(0.707, 1.414), about 26.6 degrees.
  // The result lies between -180 and 180, so a caller that subtracts two of them has to restore
  // lost full turns itself.
  double a = degrees * M_PI / 180;
  return std::atan2(ky * std::sin(a), kx * std::cos(a)) * 180 / M_PI;
}

FLOAT DefaultDpi() { return FLOAT(PrimaryDpi()); }

}  // namespace

template <typename I>
Target<I>::Target(Factory* factory, std::shared_ptr<Domain> domain, D2D1_PIXEL_FORMAT format,
                  FLOAT dpiX, FLOAT dpiY)
    : Resource(factory, std::move(domain)), format_(format), dpiX_(dpiX), dpiY_(dpiY) {}

template <typename I>
Target<I>::~Target() {
  // A target may be destroyed in the middle of a pass; the count of open passes would otherwise
  // stay one too high, as EndDraw can no longer run.
  if (drawing_) CountOpenPass(-1);
}

template <typename I>
void Target<I>::GetFactory(ID2D1Factory** factory) const {
  FactoryTo(factory);
}

// ---- passes -------------------------------------------------------------------------------

template <typename I>
void Target<I>::Fail(HRESULT hr) {
  // The first failure wins: later ones, often mere consequences of it, must not replace what
  // EndDraw reports.
  if (SUCCEEDED(error_)) error_ = hr;
}

template <typename I>
bool Target<I>::Enter(const char* operation) {
  HRESULT failure;
  if (FailsNow(operation, &failure)) {
    Fail(failure);
    return false;
  }
  // Drawing outside a pass leaves its error in error_. BeginDraw does not clear it, so the
  // following pass draws nothing and its EndDraw returns D2DERR_WRONG_STATE.
  if (!drawing_) {
    Fail(D2DERR_WRONG_STATE);
    return false;
  }
  // An unsupported matrix is reported here, at the first drawing or clip call that would use it,
  // and not in SetTransform. A caller that replaces the matrix before drawing sees no error.
  if (!transformServed_) Fail(D2DERR_UNSUPPORTED_OPERATION);
  return SUCCEEDED(error_) && canvas_.surface;
}

template <typename I>
void Target<I>::BeginDraw() {
  HRESULT failure;
  bool fails = FailsNow("BeginDraw", &failure);
  // A second BeginDraw does not restart the pass: it puts the running one in the error state, and
  // a single EndDraw still closes it.
  if (drawing_) {
    Fail(D2DERR_WRONG_STATE);
    return;
  }
  drawing_ = true;
  CountOpenPass(1);
  if (fails) Fail(failure);
  // The scale is fixed for the whole pass, so a SetDpi during it moves no drawing until the next
  // BeginDraw, though GetDpi and GetSize follow at once. At 144 DPI kx_ is 1.5.
  kx_ = dpiX_ / 96.0;
  ky_ = dpiY_ / 96.0;
  canvas_ = Canvas{};
  HRESULT hr = StartPass(&canvas_);
  if (FAILED(hr)) {
    // StartPass may have filled part of the canvas, so it is emptied. The pass remains open in the
    // error state, and the caller still has to end it with EndDraw to learn the failure.
    canvas_ = Canvas{};
    Fail(hr);
  }
}

template <typename I>
HRESULT Target<I>::EndDraw(D2D1_TAG* tag1, D2D1_TAG* tag2) {
  HRESULT failure;
  bool fails = FailsNow("EndDraw", &failure);
  if (tag1) *tag1 = 0;
  if (tag2) *tag2 = 0;
  // Without an open pass nothing is reset: an error left by an earlier drawing call stays for the
  // next pass.
  if (!drawing_) return fails ? failure : D2DERR_WRONG_STATE;
  drawing_ = false;
  CountOpenPass(-1);
  HRESULT hr = error_;
  error_ = S_OK;
  // Clips left over must go, or they would cut the next pass. They count as a failure just when
  // the pass had none: after an error Enter turns pops away too, so leftovers are then expected.
  if (!clips_.empty()) {
    clips_.clear();
    if (SUCCEEDED(hr)) hr = D2DERR_PUSH_POP_UNBALANCED;
  }
  // EndPass lets go of what kept the surface available, so the canvas pointers are cleared right
  // after it and not used again. This runs for failed passes as well, and an armed failure changes
  // the result but still closes the pass.
  EndPass();
  canvas_ = Canvas{};
  return fails ? failure : hr;
}

// ---- clips and transform ------------------------------------------------------------------

template <typename I>
std::optional<Region> Target<I>::ClipInForce() const {
  const RECT& area = canvas_.area;
  RECT whole{0, 0, canvas_.surface->Width(), canvas_.surface->Height()};
  // No clip is needed when the target covers the whole surface and neither the DC nor the caller
  // set one. A bitmap target without pushed clips takes this way out.
  if (!canvas_.clip && clips_.empty() && RectContains(area, whole)) return std::nullopt;
  // All rectangles are in surface pixels, so they can be intersected directly. For an area of (10,
  // 10, 110, 60) and a pushed clip of (0, 0, 50, 50), what remains is (10, 10, 50, 50).
  Region clip = canvas_.clip ? *canvas_.clip : Region::Rect(area);
  clip.Intersect(area);
  for (const RECT& r : clips_) clip.Intersect(r);
  return clip;
}

template <typename I>
void Target<I>::Put(DisplayItem item) {
  std::optional<Region> clip = ClipInForce();
  if (clip && clip->IsEmpty()) return;  // nothing of it would show
  canvas_.surface->Draw(std::move(item), clip ? &*clip : nullptr);
  // Called after the drawing and skipped when the clip is empty, so a bitmap target drops its
  // cached picture just when an item reached the surface.
  Drew();
}

template <typename I>
void Target<I>::SetTransform(const D2D1_MATRIX_3X2_F* transform) {
  if (!transform) return;
  // The matrix is kept even when it cannot be served, so GetTransform returns what was set. Served
  // are finite, positive scales with an offset; rotation, skew and mirroring make the next drawing
  // call fail. The arc code in PaintGeometry depends on the scales being positive.
  m_ = *transform;
  transformServed_ = Finite({m_._11, m_._22, m_._31, m_._32}) && m_._12 == 0 && m_._21 == 0 &&
                     m_._11 > 0 && m_._22 > 0;
}

template <typename I>
void Target<I>::GetTransform(D2D1_MATRIX_3X2_F* transform) const {
  if (transform) *transform = m_;
}

template <typename I>
void Target<I>::PushAxisAlignedClip(const D2D1_RECT_F* clipRect, D2D1_ANTIALIAS_MODE) {
  if (!Enter("PushAxisAlignedClip")) return;
  if (!clipRect) return Fail(E_INVALIDARG);
  // The corners are mapped with the transform of this moment and stored as device pixels, so a
  // later SetTransform does not move a clip already pushed.
  double x1 = X(clipRect->left), x2 = X(clipRect->right);
  double y1 = Y(clipRect->top), y2 = Y(clipRect->bottom);
  if (!Finite({x1, x2, y1, y2})) return Fail(D2DERR_BAD_NUMBER);
  // Edges between pixels go to the nearer pixel boundary.
  auto edge = [](double v) { return LONG(std::clamp(std::round(v), -1e9, 1e9)); };
  // Taking the smaller and larger edge puts a reversed rectangle in order. Rounding sends halves
  // away from zero: edges at 10.4 and 20.5 become 10 and 21.
  clips_.push_back(RECT{edge(std::min(x1, x2)), edge(std::min(y1, y2)), edge(std::max(x1, x2)),
                        edge(std::max(y1, y2))});
}

template <typename I>
void Target<I>::PopAxisAlignedClip() {
  if (!Enter("PopAxisAlignedClip")) return;
  // A pop without a push fails the pass at this point, while a push without a pop is found in
  // EndDraw.
  if (clips_.empty()) return Fail(D2DERR_PUSH_POP_UNBALANCED);
  clips_.pop_back();
}

// ---- drawing ------------------------------------------------------------------------------

template <typename I>
void Target<I>::Clear(const D2D1_COLOR_F* clearColor) {
  if (!Enter("Clear")) return;
  Shape shape;
  shape.kind = Shape::Kind::Clear;
  shape.filled = true;
  shape.sourceCopy = true;
  // No colour means transparent black; a target that ignores alpha turns that into opaque black on
  // the next line.
  shape.argb = clearColor ? ArgbOf(*clearColor, 1.0f) : 0;
  if (format_.alphaMode == D2D1_ALPHA_MODE_IGNORE) shape.argb |= 0xFF000000u;
  // The box is the target's area in device pixels, so the transform has no influence on it. Pushed
  // clips do, because the item goes through Put like other drawing.
  const RECT& a = canvas_.area;
  ShapeFigure box;
  auto line = [](double x1, double y1, double x2, double y2) {
    ShapeSegment s;
    s.from = {x1, y1};
    s.to = {x2, y2};
    return s;
  };
  // Three edges are enough: closed makes the figure return from the bottom left corner to its
  // start.
  box.segments = {line(a.left, a.top, a.right, a.top), line(a.right, a.top, a.right, a.bottom),
                  line(a.right, a.bottom, a.left, a.bottom)};
  box.closed = true;
  shape.figures = {box};
  shape.bounds =
      RealRect{double(a.left), double(a.top), double(a.right - a.left), double(a.bottom - a.top)};
  DisplayItem item;
  item.kind = DisplayKind::Shape;
  item.rect = a;
  item.color = ColorOf(shape.argb);
  item.width = 0;
  item.shape = std::move(shape);
  Put(std::move(item));
}

template <typename I>
void Target<I>::DrawBitmap(ID2D1Bitmap* bitmap, const D2D1_RECT_F* destinationRectangle,
                           FLOAT opacity, D2D1_BITMAP_INTERPOLATION_MODE interpolationMode,
                           const D2D1_RECT_F* sourceRectangle) {
  if (!Enter("DrawBitmap")) return;
  auto* b = dynamic_cast<Bitmap*>(bitmap);
  if (!b) return Fail(E_INVALIDARG);
  if (b->OwnerDomain() != OwnerDomain()) return Fail(D2DERR_WRONG_RESOURCE_DOMAIN);
  // Display items hold pictures of what they draw, and this bitmap is the very one being changed
  // by the pass. A DC target has no bitmap of its own, so the test never matches there.
  if (b == OwnBitmap()) return Fail(D2DERR_INVALID_CALL);
  if (interpolationMode != D2D1_BITMAP_INTERPOLATION_MODE_LINEAR &&
      interpolationMode != D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR)
    return Fail(E_INVALIDARG);
  D2D1_SIZE_F size = b->GetSize();
  D2D1_RECT_F whole{0, 0, size.width, size.height};
  D2D1_RECT_F d = destinationRectangle ? *destinationRectangle : whole;
  D2D1_RECT_F s = sourceRectangle ? *sourceRectangle : whole;
  if (!Finite({d.left, d.top, d.right, d.bottom, s.left, s.top, s.right, s.bottom, opacity}))
    return Fail(D2DERR_BAD_NUMBER);
  // An empty or reversed rectangle draws nothing and is not an error, unlike a value that is not
  // finite.
  if (d.right <= d.left || d.bottom <= d.top || s.right <= s.left || s.bottom <= s.top) return;
  // The source in the bitmap's pixels, the destination in device pixels.
  double bx = b->DpiX() / 96.0, by = b->DpiY() / 96.0;
  // DrawBitmap's source rectangle is in units of the bitmap's own DPI: at 192 DPI bx is 2, so a
  // left edge of 10 units is pixel 20.
  RealRect source{s.left * bx, s.top * by, (s.right - s.left) * bx, (s.bottom - s.top) * by};
  RealRect dest{X(d.left), Y(d.top), (d.right - d.left) * Kx(), (d.bottom - d.top) * Ky()};
  D2D1_SIZE_U pixels = b->GetPixelSize();
  // The part to read is cut to the bitmap's pixels, while exactSource and exactDest below keep the
  // full rectangles. The scale therefore stays that of the request even when the source reaches
  // past the bitmap's edge.
  RECT held = IntersectRects(Covering(source), RECT{0, 0, LONG(pixels.width), LONG(pixels.height)});
  if (RectEmpty(held)) return;  // the source lies outside the bitmap
  DisplayItem item;
  item.kind = DisplayKind::Image;
  item.rect = Covering(dest);
  item.source = held;
  item.image = Cut(b->Content().Read(), held);
  // Rounded to the nearest of 256 steps: an opacity of 0.5 is 127.5 and becomes 128.
  item.alpha = BYTE(std::lround(std::clamp(double(opacity), 0.0, 1.0) * 255));
  item.blend = true;
  item.smooth = interpolationMode == D2D1_BITMAP_INTERPOLATION_MODE_LINEAR;
  item.exactDest = dest;
  item.exactSource = source;
  Put(std::move(item));
}

template <typename I>
void Target<I>::PaintGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, bool fill,
                              FLOAT strokeWidth) {
  // Null pointers and objects of another implementation both give null here and are refused
  // together. The remaining checks need the real classes, so they come after.
  auto* path = dynamic_cast<PathGeometry*>(geometry);
  auto* paint = dynamic_cast<const BrushPaint*>(brush);
  if (!path || !paint) return Fail(E_INVALIDARG);
  if (path->OwnerFactory() != OwnerFactory()) return Fail(D2DERR_WRONG_FACTORY);
  // A geometry's figures count as written once its sink is closed, so a new or still open one
  // cannot be drawn.
  if (path->GetState() != PathGeometry::State::Closed) return Fail(D2DERR_WRONG_STATE);
  if (paint->BrushResource().OwnerDomain() != OwnerDomain())
    return Fail(D2DERR_WRONG_RESOURCE_DOMAIN);
  if (!Finite({strokeWidth})) return Fail(D2DERR_BAD_NUMBER);
  const Figures& written = path->Written();
  Shape shape;
  shape.kind = Shape::Kind::Path;
  shape.filled = fill;
  shape.windingFill = written.fillMode == D2D1_FILL_MODE_WINDING;
  // A pen has one width although the axes may scale differently, so the mean of both is used:
  // width 2 with scales 1 and 3 gives 4. A negative width counts as 0.
  shape.penWidth = fill ? 0 : std::max(0.0, double(strokeWidth)) * (Kx() + Ky()) / 2;
  shape.antialias = true;
  for (size_t i = 0; i < written.figures.size(); ++i) {
    const ShapeFigure& from = written.figures[i];
    // filled runs parallel to figures, one entry for each. Hollow figures are left out of fills
    // but not out of strokes.
    if (from.segments.empty() || (fill && !written.filled[i])) continue;
    ShapeFigure to;
    to.closed = fill || from.closed;  // a fill closes every figure
    for (ShapeSegment s : from.segments) {
      s.from = {X(s.from.x), Y(s.from.y)};
      s.to = {X(s.to.x), Y(s.to.y)};
      if (s.kind == ShapeSegment::Kind::Arc) {
        // Stretching an ellipse unevenly moves its points to other angles, so both ends are
        // converted and the sweep is taken from their difference. The loops then restore the
        // direction: from 90 degrees with a sweep of 180, the end comes back as -90, the
        // difference is -180, and adding 360 gives 180.
        double end = ScaledAngle(s.startAngle + s.sweepAngle, Kx(), Ky());
        double start = ScaledAngle(s.startAngle, Kx(), Ky());
        double sweep = end - start;
        while (s.sweepAngle > 0 && sweep < 0) sweep += 360;
        while (s.sweepAngle < 0 && sweep > 0) sweep -= 360;
        // Both ends of a full turn map to the same angle, so the difference can be 0 or a rounding
        // error beside it, and the loops leave that alone. Adding a turn in the original direction
        // makes it 360 again.
        if (std::abs(s.sweepAngle) > 180 && std::abs(sweep) < 180)
          sweep += s.sweepAngle > 0 ? 360 : -360;
        s.box = RealRect{X(s.box.x), Y(s.box.y), s.box.width * Kx(), s.box.height * Ky()};
        s.startAngle = start;
        s.sweepAngle = sweep;
      }
      to.segments.push_back(s);
    }
    shape.figures.push_back(std::move(to));
  }
  if (shape.figures.empty()) return;
  // Paint sets shape.argb, so it has to run before the item's colour is taken from it. The
  // arguments give a pattern the device position of the target's origin and the size of one unit.
  paint->Paint(shape, X(0), Y(0), Kx(), Ky());
  shape.bounds = Gdiplus::FigureBounds(shape.figures);
  DisplayItem item;
  item.kind = DisplayKind::Shape;
  // A stroke reaches half its width beyond the figures, so the rectangle grows by that much. Pens
  // thinner than a pixel count as 1, in line with the item's width below: a width of 0 still gets
  // half a pixel on each side.
  item.rect = Gdiplus::CoveringRect(shape.bounds, fill ? 0 : std::max(shape.penWidth, 1.0) / 2);
  item.color = ColorOf(shape.argb);
  item.width = fill ? 0 : std::max(1, int(std::lround(shape.penWidth)));
  item.shape = std::move(shape);
  Put(std::move(item));
}

template <typename I>
void Target<I>::DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth,
                             ID2D1StrokeStyle* strokeStyle) {
  if (!Enter("DrawGeometry")) return;
  if (strokeStyle) return Fail(D2DERR_UNSUPPORTED_OPERATION);
  PaintGeometry(geometry, brush, false, strokeWidth);
}

template <typename I>
void Target<I>::FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, ID2D1Brush* opacityBrush) {
  if (!Enter("FillGeometry")) return;
  if (opacityBrush) return Fail(D2DERR_UNSUPPORTED_OPERATION);
  PaintGeometry(geometry, brush, true, 0);
}

// ---- resources ----------------------------------------------------------------------------

namespace {

bool BitmapDpi(const D2D1_BITMAP_PROPERTIES* properties, FLOAT* dpiX, FLOAT* dpiY) {
  *dpiX = properties ? properties->dpiX : 0;
  *dpiY = properties ? properties->dpiY : 0;
  // Only both values being 0, or no properties at all, ask for the default of 96. A single 0 fails
  // the test below, because the DPI is later used as a divisor.
  if (*dpiX == 0 && *dpiY == 0) *dpiX = *dpiY = 96;
  return std::isfinite(*dpiX) && std::isfinite(*dpiY) && *dpiX > 0 && *dpiY > 0;
}

}  // namespace

template <typename I>
HRESULT Target<I>::CreateBitmap(D2D1_SIZE_U size, const void* srcData, UINT32 pitch,
                                const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                ID2D1Bitmap** bitmap) {
  HRESULT failure;
  if (FailsNow("CreateBitmap", &failure)) return failure;
  if (!bitmap) return E_POINTER;
  *bitmap = nullptr;
  if (!bitmapProperties) return E_INVALIDARG;
  D2D1_PIXEL_FORMAT format;
  if (!ResolveFormat(bitmapProperties->pixelFormat, format_, &format))
    return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
  FLOAT dpiX, dpiY;
  if (!BitmapDpi(bitmapProperties, &dpiX, &dpiY)) return E_INVALIDARG;
  if (size.width == 0 || size.height == 0) return E_INVALIDARG;
  // The size is checked before the casts to int and before any memory for the pixels is taken.
  if (!WithinPixelBudget(size.width, size.height)) return D2DERR_MAX_TEXTURE_SIZE_EXCEEDED;
  if (srcData && pitch < size.width * 4) return E_INVALIDARG;
  bool opaque = format.alphaMode == D2D1_ALPHA_MODE_IGNORE;
  auto pixels = std::make_shared<Pixels>(int(size.width), int(size.height), int(dpiX), opaque);
  if (srcData) {
    // The whole picture given: held as it is, without a surface until something draws.
    auto picture = std::make_shared<Image>(int(size.width), int(size.height));
    const auto* bytes = static_cast<const uint8_t*>(srcData);
    for (UINT32 y = 0; y < size.height; ++y) {
      uint32_t* row = picture->Pixels() + size_t(y) * size.width;
      std::memcpy(row, bytes + size_t(y) * pitch, size_t(size.width) * 4);
      // Done here because Pixels::Read returns a picture set by SetPicture without touching its
      // alpha.
      if (opaque)
        for (UINT32 x = 0; x < size.width; ++x) row[x] |= 0xFF000000u;
    }
    pixels->SetPicture(std::move(picture));
  }
  *bitmap = new Bitmap(OwnerFactory(), OwnerDomain(), pixels, format, dpiX, dpiY);
  return S_OK;
}

template <typename I>
HRESULT Target<I>::CreateBitmapFromWicBitmap(IWICBitmapSource* wicBitmapSource,
                                             const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                             ID2D1Bitmap** bitmap) {
  HRESULT failure;
  if (FailsNow("CreateBitmapFromWicBitmap", &failure)) return failure;
  if (!bitmap) return E_POINTER;
  *bitmap = nullptr;
  if (!wicBitmapSource) return E_INVALIDARG;
  UINT width = 0, height = 0;
  WICPixelFormatGUID wicFormat{};
  HRESULT hr = wicBitmapSource->GetSize(&width, &height);
  if (SUCCEEDED(hr)) hr = wicBitmapSource->GetPixelFormat(&wicFormat);
  if (FAILED(hr)) return hr;
  // The source's layout names the bitmap's format; properties may only repeat it, or ignore
  // the alpha of premultiplied pixels.
  D2D1_PIXEL_FORMAT native{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
  // A source without alpha cannot be asked for as premultiplied: its fourth byte carries no
  // meaning, and the comparison after ResolveFormat refuses the mismatch. The other way round,
  // premultiplied pixels with the alpha ignored, is accepted.
  if (wicFormat == GUID_WICPixelFormat32bppBGR) native.alphaMode = D2D1_ALPHA_MODE_IGNORE;
  else if (!(wicFormat == GUID_WICPixelFormat32bppPBGRA)) return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
  D2D1_PIXEL_FORMAT format;
  if (!ResolveFormat(bitmapProperties ? bitmapProperties->pixelFormat : D2D1::PixelFormat(), native,
                     &format) ||
      (format.alphaMode != native.alphaMode && format.alphaMode != D2D1_ALPHA_MODE_IGNORE))
    return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
  FLOAT dpiX, dpiY;
  if (!BitmapDpi(bitmapProperties, &dpiX, &dpiY)) return E_INVALIDARG;
  if (width == 0 || height == 0) return E_INVALIDARG;
  // CopyPixels takes the buffer size as a UINT, so the byte count is worked out in 64 bits first;
  // otherwise width * height * 4 could wrap in the call below.
  if (!WithinPixelBudget(width, height) || uint64_t(width) * height * 4 > UINT_MAX)
    return D2DERR_MAX_TEXTURE_SIZE_EXCEEDED;
  auto picture = std::make_shared<Image>(int(width), int(height));
  hr = wicBitmapSource->CopyPixels(nullptr, width * 4, width * height * 4,
                                   reinterpret_cast<BYTE*>(picture->Pixels()));
  if (FAILED(hr)) return hr;
  bool opaque = format.alphaMode == D2D1_ALPHA_MODE_IGNORE;
  if (opaque) {
    uint32_t* p = picture->Pixels();
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) p[i] |= 0xFF000000u;
  }
  auto pixels = std::make_shared<Pixels>(int(width), int(height), int(dpiX), opaque);
  pixels->SetPicture(std::move(picture));
  *bitmap = new Bitmap(OwnerFactory(), OwnerDomain(), pixels, format, dpiX, dpiY);
  return S_OK;
}

template <typename I>
HRESULT Target<I>::CreateBitmapBrush(ID2D1Bitmap* bitmap,
                                     const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
                                     const D2D1_BRUSH_PROPERTIES* brushProperties,
                                     ID2D1BitmapBrush** bitmapBrush) {
  HRESULT failure;
  if (FailsNow("CreateBitmapBrush", &failure)) return failure;
  if (!bitmapBrush) return E_POINTER;
  *bitmapBrush = nullptr;
  auto* b = dynamic_cast<Bitmap*>(bitmap);
  // A null bitmap is allowed and makes a brush without one, to be given later through SetBitmap. A
  // bitmap that is not of this implementation is an error.
  if (bitmap && !b) return E_INVALIDARG;
  if (brushProperties &&
      !D2D1::Matrix3x2F(brushProperties->transform._11, brushProperties->transform._12,
                        brushProperties->transform._21, brushProperties->transform._22,
                        brushProperties->transform._31, brushProperties->transform._32)
           .IsIdentity())
    return D2DERR_UNSUPPORTED_OPERATION;
  FLOAT opacity = brushProperties ? std::clamp(brushProperties->opacity, 0.0f, 1.0f) : 1.0f;
  return MakeBitmapBrush(
      OwnerFactory(), OwnerDomain(), b,
      bitmapBrushProperties ? *bitmapBrushProperties : D2D1::BitmapBrushProperties(), opacity,
      bitmapBrush);
}

template <typename I>
HRESULT Target<I>::CreateSolidColorBrush(const D2D1_COLOR_F* color,
                                         const D2D1_BRUSH_PROPERTIES* brushProperties,
                                         ID2D1SolidColorBrush** solidColorBrush) {
  HRESULT failure;
  if (FailsNow("CreateSolidColorBrush", &failure)) return failure;
  if (!solidColorBrush) return E_POINTER;
  *solidColorBrush = nullptr;
  if (!color) return E_INVALIDARG;
  FLOAT opacity = brushProperties ? std::clamp(brushProperties->opacity, 0.0f, 1.0f) : 1.0f;
  return MakeSolidBrush(OwnerFactory(), OwnerDomain(), *color, opacity, solidColorBrush);
}

template <typename I>
HRESULT Target<I>::CreateCompatibleRenderTarget(const D2D1_SIZE_F* desiredSize,
                                                const D2D1_SIZE_U* desiredPixelSize,
                                                const D2D1_PIXEL_FORMAT* desiredFormat,
                                                D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
                                                ID2D1BitmapRenderTarget** bitmapRenderTarget) {
  HRESULT failure;
  if (FailsNow("CreateCompatibleRenderTarget", &failure)) return failure;
  if (!bitmapRenderTarget) return E_POINTER;
  *bitmapRenderTarget = nullptr;
  if (options != D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE) return D2DERR_UNSUPPORTED_OPERATION;
  D2D1_PIXEL_FORMAT format;
  // Alpha falls back to premultiplied even if this target ignores alpha, so a compatible target
  // keeps transparency unless the caller asks otherwise.
  if (!ResolveFormat(desiredFormat ? *desiredFormat : D2D1::PixelFormat(),
                     D2D1_PIXEL_FORMAT{format_.format, D2D1_ALPHA_MODE_PREMULTIPLIED}, &format))
    return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
  if (desiredSize && (!Finite({desiredSize->width, desiredSize->height}) ||
                      desiredSize->width < 0 || desiredSize->height < 0))
    return E_INVALIDARG;
  // Pixels from the size at this target's DPI unless both are given, which fixes the DPI.
  FLOAT dpiX = dpiX_, dpiY = dpiY_;
  D2D1_SIZE_U pixels = PixelSize();
  auto toPixels = [](double dips, double dpi) {
    // Partial pixels round up, except for tiny excesses: at 96 DPI 10.00001 units stay 10 pixels,
    // while 100.5 units at 144 DPI are 150.75 and become 151. The upper limit still fits a UINT32.
    return std::clamp(std::ceil(dips * dpi / 96 - 1e-4), 0.0, 4e9);
  };
  if (desiredPixelSize) {
    pixels = *desiredPixelSize;
    if (desiredSize && desiredSize->width > 0 && desiredSize->height > 0) {
      // With both sizes given, 200 pixels across 100 units mean 192 DPI. If either unit size is 0,
      // this target's DPI is kept.
      dpiX = FLOAT(pixels.width * 96.0 / desiredSize->width);
      dpiY = FLOAT(pixels.height * 96.0 / desiredSize->height);
    }
  } else if (desiredSize) {
    pixels = {UINT32(toPixels(desiredSize->width, dpiX)),
              UINT32(toPixels(desiredSize->height, dpiY))};
  }
  // Also reached without any requested size, for example on a DC target that was never bound,
  // whose own size is 0 by 0.
  if (pixels.width == 0 || pixels.height == 0) return E_INVALIDARG;
  if (!WithinPixelBudget(pixels.width, pixels.height)) return D2DERR_MAX_TEXTURE_SIZE_EXCEEDED;
  auto content = std::make_shared<Pixels>(int(pixels.width), int(pixels.height), int(dpiX),
                                          format.alphaMode == D2D1_ALPHA_MODE_IGNORE);
  // The reference from new passes to the BitmapTarget, which releases it in its destructor, so it
  // is not released here. Both objects get this target's domain, which lets their bitmaps and
  // brushes be used on either target.
  auto* bitmap = new Bitmap(OwnerFactory(), OwnerDomain(), content, format, dpiX, dpiY);
  *bitmapRenderTarget = new BitmapTarget(OwnerFactory(), OwnerDomain(), bitmap);
  return S_OK;
}

// ---- size and resolution ------------------------------------------------------------------

template <typename I>
void Target<I>::SetDpi(FLOAT dpiX, FLOAT dpiY) {
  if (dpiX == 0 && dpiY == 0) dpiX = dpiY = DefaultDpi();
  // There is no result to report through, so bad values leave the old DPI in place. GetSize and
  // the pass scale rely on it being above 0.
  if (!Finite({dpiX, dpiY}) || dpiX <= 0 || dpiY <= 0) return;
  dpiX_ = dpiX;
  dpiY_ = dpiY;
}

template <typename I>
void Target<I>::GetDpi(FLOAT* dpiX, FLOAT* dpiY) const {
  if (dpiX) *dpiX = dpiX_;
  if (dpiY) *dpiY = dpiY_;
}

template <typename I>
D2D1_SIZE_F Target<I>::GetSize() const {
  D2D1_SIZE_U p = PixelSize();
  return {FLOAT(p.width * 96.0 / dpiX_), FLOAT(p.height * 96.0 / dpiY_)};
}

template <typename I>
D2D1_SIZE_U Target<I>::GetPixelSize() const {
  return PixelSize();
}

// The member functions are defined in this source file, so each interface used with Target needs
// an instantiation here; a new one without it fails to link.
template class Target<ID2D1DCRenderTarget>;
template class Target<ID2D1BitmapRenderTarget>;

// ---- the DC target ------------------------------------------------------------------------

DcTarget::DcTarget(Factory* factory, D2D1_PIXEL_FORMAT format, FLOAT dpiX, FLOAT dpiY)
    : Target(factory, std::make_shared<Domain>(), format, dpiX, dpiY) {}

bool DcTarget::Answers(REFIID riid) const {
  return riid == IID_ID2D1Resource || riid == IID_ID2D1RenderTarget ||
         riid == IID_ID2D1DCRenderTarget;
}

HRESULT DcTarget::BindDC(HDC hDC, const RECT* pSubRect) {
  HRESULT failure;
  if (FailsNow("BindDC", &failure)) return failure;
  if (!pSubRect || pSubRect->right < pSubRect->left || pSubRect->bottom < pSubRect->top)
    return E_INVALIDARG;
  if (!GdiTable::Instance().FindDc(hDC)) return E_INVALIDARG;
  // Rebinding during a pass is refused, since PixelSize() would change while the canvas still
  // pointed at the old area. Every refusal leaves the previous binding as it was.
  if (Drawing()) return D2DERR_WRONG_STATE;
  hdc_ = hDC;
  rect_ = *pSubRect;
  return S_OK;
}

D2D1_SIZE_U DcTarget::PixelSize() const {
  return {UINT32(rect_.right - rect_.left), UINT32(rect_.bottom - rect_.top)};
}

HRESULT DcTarget::StartPass(Canvas* canvas) {
  if (!hdc_) return D2DERR_WRONG_STATE;  // never bound
  // BindDC kept just the handle, so the DC is looked up again for each pass. dc_ then holds the
  // object until EndPass, so it cannot be freed while the canvas points to its surface and clip.
  dc_ = GdiTable::Instance().FindDc(hdc_);
  if (!dc_ || !dc_->Target()) {
    dc_.reset();
    return E_INVALIDARG;  // the DC went away since
  }
  canvas->surface = dc_->Target();
  canvas->area = rect_;
  canvas->clip = dc_->Clip();
  return S_OK;
}

// ---- the bitmap target --------------------------------------------------------------------

BitmapTarget::BitmapTarget(Factory* factory, std::shared_ptr<Domain> domain, Bitmap* bitmap)
    : Target(factory, std::move(domain), bitmap->GetPixelFormat(), bitmap->DpiX(), bitmap->DpiY()),
      bitmap_(bitmap) {}

// Gives back the reference taken over in the constructor. The bitmap lives on if a caller got it
// from GetBitmap, which adds a reference of its own.
BitmapTarget::~BitmapTarget() { bitmap_->Release(); }

bool BitmapTarget::Answers(REFIID riid) const {
  return riid == IID_ID2D1Resource || riid == IID_ID2D1RenderTarget ||
         riid == IID_ID2D1BitmapRenderTarget;
}

HRESULT BitmapTarget::GetBitmap(ID2D1Bitmap** bitmap) {
  HRESULT failure;
  if (FailsNow("GetBitmap", &failure)) return failure;
  if (!bitmap) return E_POINTER;
  bitmap_->AddRef();
  *bitmap = bitmap_;
  return S_OK;
}

D2D1_SIZE_U BitmapTarget::PixelSize() const { return bitmap_->GetPixelSize(); }

HRESULT BitmapTarget::StartPass(Canvas* canvas) {
  Pixels& pixels = bitmap_->Content();
  // The first pass creates the surface here, loaded with the bitmap's present picture. clip stays
  // null from the fresh Canvas, so just pushed clips limit the drawing.
  canvas->surface = &pixels.Surface();
  canvas->area = RECT{0, 0, pixels.Width(), pixels.Height()};
  return S_OK;
}

}  // namespace pt::d2d
