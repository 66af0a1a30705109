// Graphics: the modes in force and the drawing calls, each one display item on the surface
// of the DC or bitmap it was made for.

#include <algorithm>
#include <cmath>
#include <optional>

#include "win32/gdiplus/GdiPlusData.h"

namespace Gdiplus {

namespace {

// Checks drawing requests and turns them into display items for the target in GraphicsData.
// Outlines are built by Stroke and areas by FilledShape, and both pass through DrawShape, which
// works out the pixels touched; DrawImage skips the shape and submits a snapshot of the source.
// Modes and transform are read when a call draws, so setting one affects later calls only. A
// constructor that fails leaves no target, which PT_GRAPHICS_READY turns into an error at the
// start of a drawing call.
pt::ShapeSegment ArcSegment(REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep) {
  pt::ShapeSegment arc;
  arc.kind = pt::ShapeSegment::Kind::Arc;
  arc.box = {x, y, w, h};
  arc.startAngle = start;
  arc.sweepAngle = sweep;
  return arc;
}

// Only three sides are listed; marking the figure closed supplies the fourth, back to the first
// point.
std::vector<pt::ShapeFigure> RectangleFigure(REAL x, REAL y, REAL w, REAL h) {
  pt::ShapeFigure figure;
  figure.segments = {pt::LineSegment(x, y, x + w, y), pt::LineSegment(x + w, y, x + w, y + h),
                     pt::LineSegment(x + w, y + h, x, y + h)};
  figure.closed = true;
  return {figure};
}

}  // namespace

Graphics::Graphics(HDC hdc) : data_(std::make_unique<GraphicsData>()) {
  data_->dc = pt::DcFromHandle(hdc);
  if (!data_->dc || !data_->dc->Target()) {
    // Dropping the DC makes Target() null, so later drawing calls fail with the status set here.
    data_->dc.reset();
    SetStatus(OutOfMemory);  // what a DC that cannot be drawn on answers
  }
}

Graphics::Graphics(Image* image) : data_(std::make_unique<GraphicsData>()) {
  if (!image || !image->Data().surface) {
    SetStatus(InvalidParameter);
    return;
  }
  if (image->Data().locked) {
    SetStatus(WrongState);
    return;
  }
  // The surface is shared, not copied: drawing changes the image's own pixels, and the surface
  // stays alive even if the image is destroyed first.
  data_->surface = image->Data().surface;
}

Graphics::~Graphics() = default;

Graphics* Graphics::FromHDC(HDC hdc) { return new Graphics(hdc); }
Graphics* Graphics::FromImage(Image* image) { return new Graphics(image); }

// ---- modes -----------------------------------------------------------------------------

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
  // The default mode passes and is stored as it is; GraphicsData::Antialias treats it as no
  // smoothing.
  if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
    return SetStatus(InvalidParameter);
  data_->smoothing = mode;
  return Ok;
}
SmoothingMode Graphics::GetSmoothingMode() const { return data_->smoothing; }

Status Graphics::SetCompositingMode(CompositingMode mode) {
  if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
    return SetStatus(InvalidParameter);
  data_->compositing = mode;
  return Ok;
}
CompositingMode Graphics::GetCompositingMode() const { return data_->compositing; }

Status Graphics::SetCompositingQuality(CompositingQuality quality) {
  if (quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear)
    return SetStatus(InvalidParameter);
  data_->compositingQuality = quality;
  return Ok;
}
CompositingQuality Graphics::GetCompositingQuality() const { return data_->compositingQuality; }

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
  // The mode is kept exact for the getter, but DrawImage only distinguishes nearest neighbour from
  // the rest.
  if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
    return SetStatus(InvalidParameter);
  data_->interpolation = mode;
  return Ok;
}
InterpolationMode Graphics::GetInterpolationMode() const { return data_->interpolation; }

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
  if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
    return SetStatus(InvalidParameter);
  data_->textHint = hint;
  return Ok;
}
TextRenderingHint Graphics::GetTextRenderingHint() const { return data_->textHint; }

// Prepend applies the move before the transform in force, Append after it. With a quarter turn in
// force, prepending (10, 0) shifts the drawing by (0, 10) on the device, while appending it shifts
// by (10, 0).
Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  if (!Finite({dx, dy}) || (order != MatrixOrderPrepend && order != MatrixOrderAppend))
    return SetStatus(InvalidParameter);
  // A default Affine is the identity, so only the offsets need setting.
  pt::Affine move;
  move.x0 = dx;
  move.y0 = dy;
  data_->transform =
      order == MatrixOrderPrepend ? data_->transform.After(move) : move.After(data_->transform);
  return Ok;
}

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) {
  if (!Finite({angle}) || (order != MatrixOrderPrepend && order != MatrixOrderAppend))
    return SetStatus(InvalidParameter);
  // Whole quarter turns are exact, so a turned picture lands on whole pixels.
  const double turns = std::fmod(double(angle), 360.0) / 90.0;
  double c = std::cos(double(angle) * M_PI / 180), s = std::sin(double(angle) * M_PI / 180);
  // The computed cosine of 90 degrees is a tiny number rather than 0, so whole quarters take their
  // values from the table below.
  if (turns == std::floor(turns)) {
    // The remainder of a negative number is negative, hence the added 4: -90 degrees gives turns
    // -1, quarter 3, and so c 0 and s -1.
    const int quarter = (int(turns) % 4 + 4) % 4;
    c = quarter == 0 ? 1 : quarter == 2 ? -1 : 0;
    s = quarter == 1 ? 1 : quarter == 3 ? -1 : 0;
  }
  pt::Affine turn;
  // With y pointing down, a positive angle turns the x axis towards y, which looks clockwise.
  turn.xx = c;
  turn.yx = s;
  turn.xy = -s;
  turn.yy = c;
  data_->transform =
      order == MatrixOrderPrepend ? data_->transform.After(turn) : turn.After(data_->transform);
  return Ok;
}

Status Graphics::ResetTransform() {
  data_->transform = pt::Affine{};
  return Ok;
}

REAL Graphics::GetDpiX() const { return REAL(data_->Dpi()); }
REAL Graphics::GetDpiY() const { return REAL(data_->Dpi()); }

// ---- shapes ----------------------------------------------------------------------------

namespace {

// Records and paints one shape; a stroke's item rectangle covers half the pen around it.
Status DrawShape(GraphicsData& g, pt::Shape shape) {
  // Not tested for null: callers must have passed PT_GRAPHICS_READY.
  pt::Surface* target = g.Target();
  shape.antialias = g.Antialias();
  // Clear has set sourceCopy itself, and the compositing mode must not undo that.
  if (shape.kind != pt::Shape::Kind::Clear)
    shape.sourceCopy = g.compositing == CompositingModeSourceCopy;
  shape.bounds = FigureBounds(shape.figures);
  pt::DisplayItem item;
  item.kind = pt::DisplayKind::Shape;
  item.color = Color(shape.argb).ToCOLORREF();
  // A pen thinner than one pixel counts as one, so width 0.25 grows the rectangle by 0.5 on each
  // side. Fills do not grow.
  item.rect =
      shape.kind == pt::Shape::Kind::Clear
          ? RECT{0, 0, target->Width(), target->Height()}
          : CoveringRect(shape.bounds, shape.filled ? 0 : std::max(shape.penWidth, 1.0) / 2);
  // Zero marks a filled shape; a stroke is at least 1, and a pen of 2.6 becomes 3.
  item.width = shape.filled ? 0 : std::max(1, int(std::lround(shape.penWidth)));
  // The kind and bounds are read out here because the shape is moved into the item below.
  const bool clearing = shape.kind == pt::Shape::Kind::Clear;
  const double margin = shape.filled ? 0 : std::max(shape.penWidth, 1.0) / 2;
  // The same area as item.rect but unrounded and in user space. Submit needs it to recompute the
  // rectangle under a transform; with the identity, item.rect stands.
  const pt::RealRect bounds{shape.bounds.x - margin, shape.bounds.y - margin,
                            shape.bounds.width + 2 * margin, shape.bounds.height + 2 * margin};
  item.shape = std::move(shape);
  // A clear replaces every pixel, whatever the transform.
  if (clearing) target->Draw(std::move(item), g.Clip());
  else g.Submit(std::move(item), bounds, g.Clip());
  return Ok;
}

// Copies the pen's settings into the shape, so changing or deleting the pen afterwards does not
// affect what was drawn.
pt::Shape Stroke(pt::Shape::Kind kind, const Pen& pen, std::vector<pt::ShapeFigure> figures) {
  pt::Shape shape;
  shape.kind = kind;
  Color color;
  pen.GetColor(&color);
  shape.argb = color.GetValue();
  shape.penWidth = pen.GetWidth();
  shape.lineJoin = pen.GetLineJoin();
  shape.figures = std::move(figures);
  return shape;
}

// One colour between two at t (0 to 1), premultiplied as images hold it.
uint32_t GrMix(const Color& a, const Color& b, double t) {
  auto lerp = [t](int x, int y) { return x + (y - x) * t; };
  const double alpha = lerp(a.GetA(), b.GetA());
  // Each end colour is weighted by its own alpha before mixing, so a transparent end adds no tint.
  // Halfway from opaque red to transparent, alpha and red both come to 127.5, rounded to 128.
  auto channel = [&](int x, int y) {
    return uint32_t(std::lround(lerp(x * a.GetA(), y * b.GetA()) / 255.0));
  };
  uint32_t r = channel(a.GetR(), b.GetR()), g = channel(a.GetG(), b.GetG()),
           bl = channel(a.GetB(), b.GetB());
  const uint32_t al = uint32_t(std::lround(alpha));
  // The caps keep every channel at or below alpha, as premultiplied pixels require.
  return (al << 24) | (std::min(r, al) << 16) | (std::min(g, al) << 8) | std::min(bl, al);
}

// The gradient as one tile of pixels over the brush's rectangle: a column for a vertical
// gradient, a row for a horizontal one, a block (at most 512 on a side) for a diagonal.
std::optional<pt::ShapePattern> GradientPattern(const LinearGradientBrush& brush) {
  RectF rect;
  Color colors[2];
  brush.GetRectangle(&rect);
  brush.GetLinearColors(colors);
  // Written as negations so that NaN is refused too. Without a pattern, FilledShape falls back to
  // the brush's plain colour.
  if (!(rect.Width > 0) || !(rect.Height > 0)) return std::nullopt;
  const LinearGradientMode mode = brush.GetMode();
  // Rounded up, then limited: 0.4 gives 1 step, 99.2 gives 100 and 2000 gives 512.
  auto steps = [](REAL extent) { return int(std::clamp(std::ceil(extent), 1.0f, 512.0f)); };
  const int w = mode == LinearGradientModeVertical ? 1 : steps(rect.Width);
  const int h = mode == LinearGradientModeHorizontal ? 1 : steps(rect.Height);
  auto image = std::make_shared<pt::Image>(w, h);
  if (image->Empty()) return std::nullopt;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Sampled at pixel centres, so four columns have u at 0.125, 0.375, 0.625 and 0.875 and
      // never quite reach the end colours.
      const double u = (x + 0.5) / w, v = (y + 0.5) / h;
      double t = u;
      // Forward runs from the top left (t 0) to the bottom right (t 1). Backward starts at the top
      // right, where u is 1 and v is 0, and ends at the bottom left.
      if (mode == LinearGradientModeVertical) t = v;
      else if (mode == LinearGradientModeForwardDiagonal) t = (u + v) / 2;
      else if (mode == LinearGradientModeBackwardDiagonal) t = (1 - u + v) / 2;
      image->Pixels()[size_t(y) * w + x] = GrMix(colors[0], colors[1], t);
    }
  pt::ShapePattern pattern;
  pattern.image = std::move(image);
  // The tile keeps the brush's full size, so where the 512 limit applied the image has fewer
  // pixels than the area it stands for.
  pattern.tile = {rect.X, rect.Y, rect.Width, rect.Height};
  const WrapMode wrap = brush.GetWrapMode();
  // Every wrap mode other than Clamp and Tile becomes Mirror, and both axes share the result.
  pattern.extendX = wrap == WrapModeClamp  ? pt::ShapePattern::Extend::Clamp
                    : wrap == WrapModeTile ? pt::ShapePattern::Extend::Wrap
                                           : pt::ShapePattern::Extend::Mirror;
  pattern.extendY = pattern.extendX;
  return pattern;
}

pt::Shape FilledShape(pt::Shape::Kind kind, const Brush& brush,
                      std::vector<pt::ShapeFigure> figures) {
  pt::Shape shape;
  shape.kind = kind;
  shape.filled = true;
  shape.argb = brush.PaintColor();
  // Only a linear gradient gets a pattern; any other brush paints with the colour from PaintColor.
  if (const auto* gradient = dynamic_cast<const LinearGradientBrush*>(&brush)) {
    shape.pattern = GradientPattern(*gradient);
    if (shape.pattern) shape.argb = 0xFF000000;  // the pattern's own alpha, at full opacity
  }
  shape.figures = std::move(figures);
  return shape;
}

std::vector<pt::ShapeFigure> OneFigure(pt::ShapeSegment segment, bool closed) {
  pt::ShapeFigure figure;
  figure.segments.push_back(segment);
  figure.closed = closed;
  return {figure};
}

}  // namespace

// Returns from the calling method when there is nothing to draw on, preferring the status already
// recorded, such as the constructor's, over a plain InvalidParameter. The do-while makes the macro
// behave as one statement.
#define PT_GRAPHICS_READY()                                                                     \
  do {                                                                                          \
    if (!data_->Target()) return SetStatus(lastStatus_ != Ok ? lastStatus_ : InvalidParameter); \
  } while (0)

Status Graphics::Clear(const Color& color) {
  PT_GRAPHICS_READY();
  pt::Shape shape;
  shape.kind = pt::Shape::Kind::Clear;
  shape.filled = true;
  // Without this a transparent colour would blend and change nothing; copying really sets the
  // pixels to it.
  shape.sourceCopy = true;
  shape.argb = color.GetValue();
  pt::Surface* target = data_->Target();
  // In device pixels, because DrawShape sends a clear past the transform. The DC's clip still
  // limits it.
  shape.figures = RectangleFigure(0, 0, REAL(target->Width()), REAL(target->Height()));
  return DrawShape(*data_, std::move(shape));
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  PT_GRAPHICS_READY();
  if (!pen || !Finite({x1, y1, x2, y2})) return SetStatus(InvalidParameter);
  return DrawShape(*data_, Stroke(pt::Shape::Kind::Line, *pen,
                                  OneFigure(pt::LineSegment(x1, y1, x2, y2), false)));
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
  PT_GRAPHICS_READY();
  // One point makes no segment, so at least two are needed.
  if (!pen || !points || count < 2) return SetStatus(InvalidParameter);
  pt::ShapeFigure figure;
  // Four points give three segments in one open figure, drawn as a single shape so that the pen's
  // line join applies at the inner points.
  for (INT i = 1; i < count; ++i) {
    // Tested while the figure is being built, so a bad coordinate anywhere in the list means
    // nothing is drawn.
    if (!Finite({points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y}))
      return SetStatus(InvalidParameter);
    figure.segments.push_back(
        pt::LineSegment(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y));
  }
  return DrawShape(*data_, Stroke(pt::Shape::Kind::Path, *pen, {figure}));
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                         REAL sweepAngle) {
  PT_GRAPHICS_READY();
  if (!pen || !Finite({x, y, width, height, startAngle, sweepAngle}))
    return SetStatus(InvalidParameter);
  if (width <= 0 || height <= 0) return Ok;  // nothing to draw
  return DrawShape(
      *data_, Stroke(pt::Shape::Kind::Arc, *pen,
                     OneFigure(ArcSegment(x, y, width, height, startAngle, sweepAngle), false)));
}

Status Graphics::DrawArc(const Pen* pen, const RectF& r, REAL startAngle, REAL sweepAngle) {
  return DrawArc(pen, r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  PT_GRAPHICS_READY();
  if (!pen || !Finite({x, y, width, height})) return SetStatus(InvalidParameter);
  if (width <= 0 || height <= 0) return Ok;
  // An ellipse is an arc of 360 degrees over its box, closed so that it has no loose ends.
  return DrawShape(*data_, Stroke(pt::Shape::Kind::Ellipse, *pen,
                                  OneFigure(ArcSegment(x, y, width, height, 0, 360), true)));
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& r) {
  return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height);
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  PT_GRAPHICS_READY();
  if (!pen || !Finite({x, y, width, height})) return SetStatus(InvalidParameter);
  // Unlike the ellipse, a zero width or height is still drawn, since the outline of a flat
  // rectangle is a visible line. Negative sizes draw nothing and succeed.
  if (width < 0 || height < 0) return Ok;
  return DrawShape(*data_,
                   Stroke(pt::Shape::Kind::Rectangle, *pen, RectangleFigure(x, y, width, height)));
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  PT_GRAPHICS_READY();
  if (!pen || !path) return SetStatus(InvalidParameter);
  // An empty path is not an error; there is just nothing to draw.
  if (path->Data().figures.empty()) return Ok;
  // The figures are copied as they are, so open ones stay open in an outline.
  pt::Shape shape = Stroke(pt::Shape::Kind::Path, *pen, path->Data().figures);
  shape.windingFill = path->Data().fillMode == FillModeWinding;
  return DrawShape(*data_, std::move(shape));
}

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  PT_GRAPHICS_READY();
  if (!brush || !Finite({x, y, width, height})) return SetStatus(InvalidParameter);
  if (width <= 0 || height <= 0) return Ok;
  return DrawShape(*data_, FilledShape(pt::Shape::Kind::Ellipse, *brush,
                                       OneFigure(ArcSegment(x, y, width, height, 0, 360), true)));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& r) {
  return FillEllipse(brush, r.X, r.Y, r.Width, r.Height);
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height) {
  return FillEllipse(brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  PT_GRAPHICS_READY();
  if (!brush || !Finite({x, y, width, height})) return SetStatus(InvalidParameter);
  // An area needs both extents above zero, so a flat rectangle that DrawRectangle would outline is
  // skipped here.
  if (width <= 0 || height <= 0) return Ok;
  return DrawShape(*data_, FilledShape(pt::Shape::Kind::Rectangle, *brush,
                                       RectangleFigure(x, y, width, height)));
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& r) {
  return FillRectangle(brush, r.X, r.Y, r.Width, r.Height);
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
  return FillRectangle(brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& r) {
  // The members are integers, so this picks the INT overload, which converts them to REAL.
  return FillRectangle(brush, r.X, r.Y, r.Width, r.Height);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  PT_GRAPHICS_READY();
  if (!brush || !path) return SetStatus(InvalidParameter);
  if (path->Data().figures.empty()) return Ok;
  // A fill closes every figure.
  std::vector<pt::ShapeFigure> figures = path->Data().figures;
  // Works on the copy, so the path keeps its open figures for a later DrawPath.
  for (pt::ShapeFigure& figure : figures) figure.closed = true;
  pt::Shape shape = FilledShape(pt::Shape::Kind::Path, *brush, std::move(figures));
  shape.windingFill = path->Data().fillMode == FillModeWinding;
  return DrawShape(*data_, std::move(shape));
}

// ---- images ----------------------------------------------------------------------------

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height) {
  PT_GRAPHICS_READY();
  if (!image || !image->Data().surface || !Finite({x, y, width, height}))
    return SetStatus(InvalidParameter);
  // While the image is locked its pixels may still be in the lock buffer, not yet written back to
  // the surface.
  if (image->Data().locked) return SetStatus(WrongState);
  pt::RasterSurface& source = *image->Data().surface;
  RECT whole{0, 0, source.Width(), source.Height()};
  pt::DisplayItem item;
  item.kind = pt::DisplayKind::Image;
  // The edges are rounded, not the size: x 0.4 with width 10.3 covers 0 to 11. Pictures placed
  // edge to edge therefore meet without a gap or an overlap.
  item.rect = RECT{LONG(std::lround(x)), LONG(std::lround(y)), LONG(std::lround(x + width)),
                   LONG(std::lround(y + height))};
  item.source = whole;
  // The item holds a snapshot instead of the live surface, so it does not depend on the image
  // object after this call.
  item.image = std::make_shared<pt::Image>(source.Snapshot(whole));
  // Under SourceCopy the picture replaces what is below it, transparent pixels included.
  item.blend = data_->compositing == CompositingModeSourceOver;
  item.smooth = data_->interpolation != InterpolationModeNearestNeighbor;
  // With the identity transform the rounded rectangle is the destination; otherwise Submit stores
  // these exact bounds as exactDest.
  data_->Submit(std::move(item), pt::RealRect{x, y, width, height}, data_->Clip());
  return Ok;
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
  return DrawImage(image, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::DrawImage(Image* image, const RectF& d, REAL srcX, REAL srcY, REAL srcWidth,
                           REAL srcHeight, Unit srcUnit, const void* attributes, void* callback,
                           void*) {
  PT_GRAPHICS_READY();
  if (!image || !image->Data().surface ||
      !Finite({d.X, d.Y, d.Width, d.Height, srcX, srcY, srcWidth, srcHeight}))
    return SetStatus(InvalidParameter);
  // Only pixel source units are handled. Attributes or a callback are refused rather than ignored,
  // while the last argument is not looked at.
  if (srcUnit != UnitPixel || attributes || callback) return SetStatus(NotImplemented);
  if (image->Data().locked) return SetStatus(WrongState);
  // An empty source or destination succeeds without drawing.
  if (d.Width <= 0 || d.Height <= 0 || srcWidth <= 0 || srcHeight <= 0) return Ok;
  pt::RasterSurface& source = *image->Data().surface;
  // The pixels that cover the source, within the image; the exact source reads past them
  // as their edge repeated.
  RECT cover = CoveringRect(pt::RealRect{srcX, srcY, srcWidth, srcHeight});
  // The four clamps leave at least one column and one row. For an image 10 wide, a source from 12
  // to 15 becomes left 9, right 10, and one from -5 to -2 becomes left 0, right 1.
  cover.left = std::clamp<LONG>(cover.left, 0, source.Width() - 1);
  cover.top = std::clamp<LONG>(cover.top, 0, source.Height() - 1);
  cover.right = std::clamp<LONG>(cover.right, cover.left + 1, source.Width());
  cover.bottom = std::clamp<LONG>(cover.bottom, cover.top + 1, source.Height());
  if (source.Width() < 1 || source.Height() < 1) return Ok;
  pt::DisplayItem item;
  item.kind = pt::DisplayKind::Image;
  // Set here even without a transform, so fractional destinations are kept; Submit leaves an
  // exactDest that is already present alone.
  item.exactDest = pt::RealRect{d.X, d.Y, d.Width, d.Height};
  item.rect = CoveringRect(*item.exactDest);
  // Given in the coordinates of the whole image, although the snapshot holds only the cover block;
  // item.source records where that block lies.
  item.exactSource = pt::RealRect{srcX, srcY, srcWidth, srcHeight};
  item.source = cover;
  item.image = std::make_shared<pt::Image>(source.Snapshot(cover));
  item.blend = data_->compositing == CompositingModeSourceOver;
  item.smooth = data_->interpolation != InterpolationModeNearestNeighbor;
  // Submit takes the bounds by reference and gives the item away, so they are copied out rather
  // than pointing into it.
  const pt::RealRect dest = *item.exactDest;
  data_->Submit(std::move(item), dest, data_->Clip());
  return Ok;
}

Status Graphics::DrawImage(Image* image, const Rect& d, INT srcX, INT srcY, INT srcWidth,
                           INT srcHeight, Unit srcUnit, const void* attributes, void* callback,
                           void* callbackData) {
  // Converts to REAL and leaves all checks to the overload above.
  return DrawImage(image, RectF(REAL(d.X), REAL(d.Y), REAL(d.Width), REAL(d.Height)), REAL(srcX),
                   REAL(srcY), REAL(srcWidth), REAL(srcHeight), srcUnit, attributes, callback,
                   callbackData);
}

#undef PT_GRAPHICS_READY

}  // namespace Gdiplus
