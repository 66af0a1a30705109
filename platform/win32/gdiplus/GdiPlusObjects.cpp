// Start-up, brushes, pens, paths and string formats: plain values until a Graphics draws them.

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include "win32/gdi/TextEngine.h"
#include "win32/gdiplus/GdiPlusData.h"

namespace Gdiplus {

namespace {

// Tokens handed out by startup and not yet shut down. The lock guards both the counter and the
// set, so taking a number and recording it happen as one step.
struct Tokens {
  std::mutex lock;
  std::set<ULONG_PTR> open;
  ULONG_PTR next = 0x6D000001;  // never reused, so a second shutdown of a token is ignored
};

// The first call builds the set. Initialisation of a function-local static is thread-safe in C++,
// so threads racing through their first startup end up sharing one instance.
Tokens& StartupTokens() {
  static Tokens* tokens = new Tokens;  // shut down by statics torn down after this one
  return *tokens;
}

}  // namespace

// The checks come before the first write, so a rejected call leaves the token, the output and the
// open set as they were.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output) {
  if (!token || !input) return InvalidParameter;
  if (input->GdiplusVersion != 1 && input->GdiplusVersion != 2) return UnsupportedGdiplusVersion;
  // Without a background thread the caller must be given the hooks to run it.
  if (input->SuppressBackgroundThread && !output) return InvalidParameter;
  if (output) *output = GdiplusStartupOutput{};
  Tokens& t = StartupTokens();
  std::lock_guard<std::mutex> guard(t.lock);
  *token = t.next++;
  t.open.insert(*token);
  return Ok;
}

// Erasing a token that is not in the set does nothing, so an unknown or repeated token leaves the
// count of open ones right. No brush, pen or path is touched here.
void GdiplusShutdown(ULONG_PTR token) {
  Tokens& t = StartupTokens();
  std::lock_guard<std::mutex> guard(t.lock);
  t.open.erase(token);
}

// ---- brushes and pens ------------------------------------------------------------------

SolidBrush::SolidBrush(const Color& color) : color_(color) {}

Status SolidBrush::GetColor(Color* color) const {
  if (!color) return SetStatus(InvalidParameter);
  *color = color_;
  return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
  color_ = color;
  return Ok;
}

Brush* SolidBrush::Clone() const { return new SolidBrush(color_); }

// A constructor cannot return a status, so bad input is recorded in the object, which still holds
// the values it was given. The mode test relies on the enum running from horizontal to backward
// diagonal without gaps.
LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1,
                                         const Color& color2, LinearGradientMode mode)
    : rect_(rect), color1_(color1), color2_(color2), mode_(mode) {
  if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal ||
      rect.Width <= 0 || rect.Height <= 0)
    SetStatus(InvalidParameter);
}

// The caller's array must have room for two colours, start colour first.
Status LinearGradientBrush::GetLinearColors(Color* colors) const {
  if (!colors) return InvalidParameter;
  colors[0] = color1_;
  colors[1] = color2_;
  return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const {
  if (!rect) return InvalidParameter;
  *rect = rect_;
  return Ok;
}

Status LinearGradientBrush::SetWrapMode(WrapMode mode) {
  if (mode < WrapModeTile || mode > WrapModeClamp) return InvalidParameter;
  wrap_ = mode;
  return Ok;
}

// The constructor takes no wrap mode, so that is copied by hand; a field added outside the
// constructor needs the same. The constructor also repeats its checks, so the copy of a brush with
// a rejected rectangle or mode reports the same status.
Brush* LinearGradientBrush::Clone() const {
  auto* copy = new LinearGradientBrush(rect_, color1_, color2_, mode_);
  copy->wrap_ = wrap_;
  return copy;
}

// A bad width becomes 1, so width_ is finite and not negative whatever was passed. SetWidth keeps
// the same rule by leaving the old width in place, and GraphicsPath::GetBounds can halve it
// without checking.
Pen::Pen(const Color& color, REAL width) : color_(color), width_(width) {
  if (!std::isfinite(width) || width < 0) {
    width_ = 1;
    SetStatus(InvalidParameter);
  }
}

// The brush is reduced to a single colour here, so later changes to it do not reach the pen. A
// null brush is replaced by colour 0 before the body runs, which lets the delegated constructor
// finish before the error is set.
Pen::Pen(const Brush* brush, REAL width) : Pen(Color(brush ? brush->PaintColor() : 0), width) {
  if (!brush) SetStatus(InvalidParameter);
}

// The line join is not a constructor argument and has to be carried over separately.
Pen* Pen::Clone() const {
  Pen* pen = new Pen(color_, width_);
  pen->lineJoin_ = lineJoin_;
  return pen;
}

Status Pen::SetWidth(REAL width) {
  if (!std::isfinite(width) || width < 0) return SetStatus(InvalidParameter);
  width_ = width;
  return Ok;
}

Status Pen::GetColor(Color* color) const {
  if (!color) return SetStatus(InvalidParameter);
  *color = color_;
  return Ok;
}

Status Pen::SetColor(const Color& color) {
  color_ = color;
  return Ok;
}

Status Pen::SetLineJoin(LineJoin join) {
  if (join < LineJoinMiter || join > LineJoinMiterClipped) return SetStatus(InvalidParameter);
  lineJoin_ = join;
  return Ok;
}

// ---- geometry --------------------------------------------------------------------------

pt::RealRect ArcBounds(const pt::ShapeSegment& arc) {
  double rx = arc.box.width / 2, ry = arc.box.height / 2;
  double cx = arc.box.x + rx, cy = arc.box.y + ry;
  // More than a full turn adds no new points to the bounds: a sweep of 720 is measured as 360.
  double sweep = std::clamp(arc.sweepAngle, -360.0, 360.0);
  // The limits start out reversed, so the first point taken replaces all four.
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  auto take = [&](double degrees) {
    // The point whose direction from the centre is that angle.
    double a = degrees * M_PI / 180;
    // The direction from the centre is not the ellipse's own parameter unless rx equals ry. With
    // rx 20, ry 10 and 45 degrees, t is about 63.4 degrees and the point lies about 8.9 right and
    // 8.9 down, which is indeed at 45 degrees. Using a directly would give 14.1 and 7.1.
    double t = std::atan2(rx * std::sin(a), ry * std::cos(a));
    double x = cx + rx * std::cos(t), y = cy + ry * std::sin(t);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  // Both ends are taken first, because an arc that passes no axis has its extremes there.
  take(arc.startAngle);
  take(arc.startAngle + sweep);
  // The extremes at the axes the arc passes.
  double low = std::min(arc.startAngle, arc.startAngle + sweep);
  double high = std::max(arc.startAngle, arc.startAngle + sweep);
  // Start 30 with sweep 100 spans 30 to 130, so the loop begins at 90 and takes just that axis.
  // Ordering low and high beforehand makes negative sweeps work too: 30 with sweep -60 spans -30
  // to 30 and takes 0.
  for (double axis = std::ceil(low / 90) * 90; axis <= high; axis += 90) take(axis);
  return pt::RealRect{minX, minY, maxX - minX, maxY - minY};
}

// Without the flag, the zero starting values would pull the origin into the bounds of a path lying
// elsewhere. With no segments the result is an empty rectangle at 0,0.
pt::RealRect FigureBounds(const std::vector<pt::ShapeFigure>& figures) {
  bool any = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  auto add = [&](const pt::RealRect& r) {
    if (!any) {
      minX = r.x, minY = r.y, maxX = r.x + r.width, maxY = r.y + r.height;
      any = true;
      return;
    }
    minX = std::min(minX, r.x);
    minY = std::min(minY, r.y);
    maxX = std::max(maxX, r.x + r.width);
    maxY = std::max(maxY, r.y + r.height);
  };
  for (const pt::ShapeFigure& figure : figures)
    for (const pt::ShapeSegment& s : figure.segments) {
      if (s.kind == pt::ShapeSegment::Kind::Arc) {
        add(ArcBounds(s));
      } else {
        // A line's ends go in as rectangles of no size, so lines and arcs share the same merging.
        add(pt::RealRect{s.from.x, s.from.y, 0, 0});
        add(pt::RealRect{s.to.x, s.to.y, 0, 0});
      }
    }
  return pt::RealRect{minX, minY, maxX - minX, maxY - minY};
}

// Rounds outwards, so that a partly covered pixel is included: x 1.2 with width 3.5 and no margin
// gives left 1 and right 5.
RECT CoveringRect(const pt::RealRect& r, double margin) {
  // The limit keeps the conversion to LONG in range, and also the differences taken by callers:
  // right minus left is at most 2e9, which still fits 32 bits.
  auto clampInt = [](double v) { return static_cast<LONG>(std::clamp(v, -1e9, 1e9)); };
  return RECT{clampInt(std::floor(r.x - margin)), clampInt(std::floor(r.y - margin)),
              clampInt(std::ceil(r.x + r.width + margin)),
              clampInt(std::ceil(r.y + r.height + margin))};
}

// ---- paths -----------------------------------------------------------------------------

GraphicsPath::GraphicsPath(FillMode fillMode) : data_(std::make_unique<PathData>()) {
  // An unknown mode falls back to alternate here, while SetFillMode rejects it.
  data_->fillMode = fillMode == FillModeWinding ? FillModeWinding : FillModeAlternate;
}

GraphicsPath::~GraphicsPath() = default;

// The copied data includes the open-figure flag, so adding to the copy continues the same figure
// without affecting this path.
GraphicsPath* GraphicsPath::Clone() const {
  GraphicsPath* copy = new GraphicsPath(data_->fillMode);
  *copy->data_ = *data_;
  return copy;
}

namespace {

// Figures are created lazily, on the first segment after a start or close. Repeated StartFigure
// calls therefore leave no empty figures, and an open figure implies that figures is not empty.
void AppendSegment(PathData& path, pt::ShapeSegment segment) {
  if (!path.figureOpen) {
    path.figures.emplace_back();
    path.figureOpen = true;
  }
  path.figures.back().segments.push_back(segment);
}

}  // namespace

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  if (!Finite({x1, y1, x2, y2})) return SetStatus(InvalidParameter);
  AppendSegment(*data_, pt::LineSegment(x1, y1, x2, y2));
  return Ok;
}

Status GraphicsPath::AddLine(const PointF& from, const PointF& to) {
  return AddLine(from.X, from.Y, to.X, to.Y);
}

// Width and height must be positive, so the arc's box has a real centre and radii for ArcBounds.
// The sweep is stored as given, with its sign.
Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                            REAL sweepAngle) {
  if (!Finite({x, y, width, height, startAngle, sweepAngle}) || width <= 0 || height <= 0)
    return SetStatus(InvalidParameter);
  pt::ShapeSegment arc;
  arc.kind = pt::ShapeSegment::Kind::Arc;
  arc.box = {x, y, width, height};
  arc.startAngle = startAngle;
  arc.sweepAngle = sweepAngle;
  AppendSegment(*data_, arc);
  return Ok;
}

Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle) {
  return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status GraphicsPath::AddRectangle(const RectF& r) {
  if (!Finite({r.X, r.Y, r.Width, r.Height})) return SetStatus(InvalidParameter);
  if (r.Width <= 0 || r.Height <= 0) return Ok;  // nothing to add
  // Keeps the rectangle out of a figure the caller has open. The empty case returns earlier and
  // leaves that figure open.
  StartFigure();
  AddLine(r.X, r.Y, r.GetRight(), r.Y);
  AddLine(r.GetRight(), r.Y, r.GetRight(), r.GetBottom());
  // Three edges are enough, as closing the figure supplies the fourth.
  AddLine(r.GetRight(), r.GetBottom(), r.X, r.GetBottom());
  return CloseFigure();
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
  StartFigure();
  Status s = AddArc(x, y, width, height, 0, 360);
  // After a failed arc no figure is open, so there is nothing to close.
  if (s != Ok) return s;
  return CloseFigure();
}

Status GraphicsPath::AddEllipse(const RectF& r) { return AddEllipse(r.X, r.Y, r.Width, r.Height); }

Status GraphicsPath::StartFigure() {
  data_->figureOpen = false;
  return Ok;
}

Status GraphicsPath::CloseFigure() {
  // The flag guarantees that back() exists. Closing with no open figure succeeds and changes
  // nothing.
  if (data_->figureOpen) data_->figures.back().closed = true;
  data_->figureOpen = false;
  return Ok;
}

Status GraphicsPath::Reset() {
  // Assigning fresh data would lose the fill mode, so it is saved and put back.
  FillMode mode = data_->fillMode;
  *data_ = PathData{};
  data_->fillMode = mode;
  return Ok;
}

FillMode GraphicsPath::GetFillMode() const { return data_->fillMode; }

Status GraphicsPath::SetFillMode(FillMode mode) {
  if (mode != FillModeAlternate && mode != FillModeWinding) return SetStatus(InvalidParameter);
  data_->fillMode = mode;
  return Ok;
}

// Counts two ends per segment, arcs included, and shared corners twice: AddRectangle contributes 6
// from its three lines.
INT GraphicsPath::GetPointCount() const {
  INT count = 0;
  for (const pt::ShapeFigure& figure : data_->figures)
    count += 2 * static_cast<INT>(figure.segments.size());
  return count;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const {
  // A matrix is reported as not implemented even when bounds is null too.
  if (!bounds || matrix) return SetStatus(matrix ? NotImplemented : InvalidParameter);
  pt::RealRect r = FigureBounds(data_->figures);
  // Half the pen lies on either side of the outline, so a width of 4 moves each edge out by 2. An
  // empty path has no outline to widen and stays at zero size.
  double grow = pen ? pen->GetWidth() / 2 : 0;
  if (data_->figures.empty()) grow = 0;
  *bounds = RectF(REAL(r.x - grow), REAL(r.y - grow), REAL(r.width + 2 * grow),
                  REAL(r.height + 2 * grow));
  return Ok;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen* pen) const {
  if (!bounds) return SetStatus(InvalidParameter);
  RectF real;
  Status status = GetBounds(&real, matrix, pen);
  if (status != Ok) return status;
  // Rounding happens after the pen has been added, so the integer rectangle covers the widened
  // one.
  const RECT r = CoveringRect(pt::RealRect{real.X, real.Y, real.Width, real.Height});
  *bounds = Rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  return Ok;
}

Status GraphicsPath::AddString(const WCHAR* string, INT length, const FontFamily* family, INT style,
                               REAL emSize, const PointF& origin, const StringFormat* format) {
  return AddString(string, length, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), format);
}

Status GraphicsPath::AddString(const WCHAR* string, INT length, const FontFamily* family, INT style,
                               REAL emSize, const RectF& layoutRect, const StringFormat*) {
  // A length of -1 means the string ends at its terminator; anything lower is an error.
  if (!string || !family || length < -1 || !Finite({emSize, layoutRect.X, layoutRect.Y}) ||
      emSize <= 0)
    return SetStatus(InvalidParameter);
  if (!family->IsAvailable()) return SetStatus(FontFamilyNotFound);
  std::u16string_view text(reinterpret_cast<const char16_t*>(string));
  if (length >= 0) text = std::u16string_view(reinterpret_cast<const char16_t*>(string), length);
  WCHAR name[LF_FACESIZE] = {};
  family->GetFamilyName(name);
  pt::FontSpec spec;
  spec.face = reinterpret_cast<const char16_t*>(name);
  spec.pixelSize = emSize;
  spec.weight = (style & FontStyleBold) ? FW_BOLD : FW_NORMAL;
  spec.italic = (style & FontStyleItalic) != 0;
  std::vector<pt::ShapeFigure> outline =
      pt::CurrentTextEngine().Outline(spec, text, layoutRect.X, layoutRect.Y);
  // A string without outlines, such as one the engine finds nothing to draw for, leaves an open
  // figure open.
  if (outline.empty()) return Ok;
  data_->figures.insert(data_->figures.end(), outline.begin(), outline.end());
  data_->figureOpen = false;  // the glyphs' contours are closed
  return Ok;
}

// ---- string formats --------------------------------------------------------------------

StringFormat::StringFormat(INT formatFlags, LANGID) : flags_(formatFlags) {}

// Clone goes through this constructor, so a new field must be copied here or clones will lose it.
StringFormat::StringFormat(const StringFormat* format) : flags_(0) {
  if (!format) {
    SetStatus(InvalidParameter);
    return;
  }
  flags_ = format->flags_;
  alignment_ = format->alignment_;
  lineAlignment_ = format->lineAlignment_;
  trimming_ = format->trimming_;
  typographic_ = format->typographic_;
}

StringFormat* StringFormat::Clone() const { return new StringFormat(this); }

// One shared object that is not freed; callers must not delete it, and should Clone it to get a
// format they can change.
const StringFormat* StringFormat::GenericDefault() {
  static const StringFormat* format = new StringFormat(0);
  return format;
}

const StringFormat* StringFormat::GenericTypographic() {
  // The lambda finishes the object before the static is set, so no thread can see it half
  // configured.
  static const StringFormat* format = [] {
    auto* f = new StringFormat(StringFormatFlagsLineLimit | StringFormatFlagsNoClip |
                               StringFormatFlagsNoFitBlackBox);
    f->trimming_ = StringTrimmingNone;
    f->typographic_ = true;
    return f;
  }();
  return format;
}

Status StringFormat::SetFormatFlags(INT flags) {
  flags_ = flags;
  return Ok;
}

// The range test depends on near, center and far being consecutive. A rejected value leaves the
// old alignment in force.
Status StringFormat::SetAlignment(StringAlignment align) {
  if (align < StringAlignmentNear || align > StringAlignmentFar) return SetStatus(InvalidParameter);
  alignment_ = align;
  return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align) {
  if (align < StringAlignmentNear || align > StringAlignmentFar) return SetStatus(InvalidParameter);
  lineAlignment_ = align;
  return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming) {
  if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath)
    return SetStatus(InvalidParameter);
  trimming_ = trimming;
  return Ok;
}

// Startups not yet matched by a shutdown: two startups and one token shut down twice leave 1.
int OpenStartupTokens() {
  Tokens& t = StartupTokens();
  std::lock_guard<std::mutex> guard(t.lock);
  return static_cast<int>(t.open.size());
}

}  // namespace Gdiplus
