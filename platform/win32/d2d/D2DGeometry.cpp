// Path geometries and the sink that writes them: figures of lines and elliptic arcs, usable
// for drawing once the sink is closed.

#include <cmath>

#include "win32/d2d/D2DObjects.h"
#include "win32/gdiplus/GdiPlusData.h"

namespace pt::d2d {

// ---- arcs ---------------------------------------------------------------------------------

namespace {

double Degrees(double radians) { return radians * 180 / M_PI; }

// The angle of the point at parameter t of an ellipse with radii rx, ry.
double PointAngle(double t, double rx, double ry) {
  return std::atan2(ry * std::sin(t), rx * std::cos(t));
}

// The sweep from one angle to another in the arc's direction, within one turn.
double SweepBetween(double startDegrees, double endDegrees, bool clockwise) {
  double sweep = std::remainder(endDegrees - startDegrees, 360.0);  // [-180, 180]
  if (clockwise && sweep < 0) sweep += 360;
  if (!clockwise && sweep > 0) sweep -= 360;
  return sweep;
}

}  // namespace

// The end-point form turned into the centre form, as vector formats with the same arcs
// describe the conversion: radii too small for the two points grow until they just reach.
std::vector<ShapeSegment> ArcSegments(const D2D1_POINT_2F& from, const D2D1_ARC_SEGMENT& arc) {
  double x1 = from.x, y1 = from.y, x2 = arc.point.x, y2 = arc.point.y;
  if (x1 == x2 && y1 == y2) return {};
  double rx = std::abs(double(arc.size.width)), ry = std::abs(double(arc.size.height));
  if (rx == 0 || ry == 0) return {LineSegment(x1, y1, x2, y2)};
  double phi = std::fmod(double(arc.rotationAngle), 360.0) * M_PI / 180;
  double c = std::cos(phi), s = std::sin(phi);
  double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
  double x1p = c * dx + s * dy, y1p = -s * dx + c * dy;
  double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  bool clockwise = arc.sweepDirection == D2D1_SWEEP_DIRECTION_CLOCKWISE;
  bool large = arc.arcSize == D2D1_ARC_SIZE_LARGE;
  double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  if (large == clockwise) coef = -coef;
  double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
  double cx = c * cxp - s * cyp + (x1 + x2) / 2, cy = s * cxp + c * cyp + (y1 + y2) / 2;
  double t1 = std::atan2((y1p - cyp) / ry, (x1p - cxp) / rx);
  double t2 = std::atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx);
  double dt = t2 - t1;
  if (clockwise && dt < 0) dt += 2 * M_PI;
  if (!clockwise && dt > 0) dt -= 2 * M_PI;

  bool turned = std::abs(std::sin(phi)) > 1e-9 && std::abs(rx - ry) > 1e-9;
  if (turned) {
    // The display list's arcs lie on upright ellipses: a turned one goes as short lines.
    int pieces = std::max(8, int(std::ceil(std::abs(dt) / (M_PI / 32))));
    std::vector<ShapeSegment> lines;
    double px = x1, py = y1;
    for (int i = 1; i <= pieces; ++i) {
      double t = t1 + dt * i / pieces;
      double x = i == pieces ? x2 : cx + rx * c * std::cos(t) - ry * s * std::sin(t);
      double y = i == pieces ? y2 : cy + rx * s * std::cos(t) + ry * c * std::sin(t);
      lines.push_back(LineSegment(px, py, x, y));
      px = x;
      py = y;
    }
    return lines;
  }
  // Upright: parameters count from the x axis, turned by the rotation (a circle turned any
  // way, an ellipse turned half a turn).
  if (std::abs(rx - ry) <= 1e-9) t1 += phi;
  else if (c < 0) t1 += M_PI;
  ShapeSegment a;
  a.kind = ShapeSegment::Kind::Arc;
  a.from = {x1, y1};
  a.to = {x2, y2};
  a.box = RealRect{cx - rx, cy - ry, 2 * rx, 2 * ry};
  a.startAngle = Degrees(PointAngle(t1, rx, ry));
  a.sweepAngle = SweepBetween(a.startAngle, Degrees(PointAngle(t1 + dt, rx, ry)), clockwise);
  if (std::abs(dt) > M_PI && std::abs(a.sweepAngle) < 180) a.sweepAngle += clockwise ? 360 : -360;
  return {a};
}

// ---- the sink -----------------------------------------------------------------------------

namespace {

class GeometrySink final : public Object<ID2D1GeometrySink> {
 public:
  explicit GeometrySink(PathGeometry* path) : path_(path) {}

  void STDMETHODCALLTYPE SetFillMode(D2D1_FILL_MODE fillMode) override {
    if (!Usable("SetFillMode")) return;
    if (fillMode != D2D1_FILL_MODE_ALTERNATE && fillMode != D2D1_FILL_MODE_WINDING)
      return Fail(E_INVALIDARG);
    written_.fillMode = fillMode;
  }

  void STDMETHODCALLTYPE BeginFigure(D2D1_POINT_2F startPoint,
                                     D2D1_FIGURE_BEGIN figureBegin) override {
    if (!Usable("BeginFigure")) return;
    if (inFigure_) return Fail(D2DERR_WRONG_STATE);
    if (!std::isfinite(startPoint.x) || !std::isfinite(startPoint.y))
      return Fail(D2DERR_BAD_NUMBER);
    written_.figures.emplace_back();
    written_.filled.push_back(figureBegin == D2D1_FIGURE_BEGIN_FILLED);
    current_ = startPoint;
    inFigure_ = true;
  }

  void STDMETHODCALLTYPE AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) override {
    if (!Usable("AddLines")) return;
    if (!points && pointsCount) return Fail(E_INVALIDARG);
    for (UINT32 i = 0; i < pointsCount; ++i) AddPoint(points[i]);
  }

  void STDMETHODCALLTYPE AddLine(D2D1_POINT_2F point) override {
    if (Usable("AddLine")) AddPoint(point);
  }

  using ID2D1GeometrySink::AddArc;
  void STDMETHODCALLTYPE AddArc(const D2D1_ARC_SEGMENT* arc) override {
    if (!Usable("AddArc")) return;
    if (!arc) return Fail(E_INVALIDARG);
    if (!inFigure_) return Fail(D2DERR_WRONG_STATE);
    if (!std::isfinite(arc->point.x) || !std::isfinite(arc->point.y) ||
        !std::isfinite(arc->size.width) || !std::isfinite(arc->size.height) ||
        !std::isfinite(arc->rotationAngle))
      return Fail(D2DERR_BAD_NUMBER);
    for (ShapeSegment& s : ArcSegments(current_, *arc))
      written_.figures.back().segments.push_back(s);
    current_ = arc->point;
    ++written_.segments;
  }

  void STDMETHODCALLTYPE EndFigure(D2D1_FIGURE_END figureEnd) override {
    if (!Usable("EndFigure")) return;
    if (!inFigure_) return Fail(D2DERR_WRONG_STATE);
    written_.figures.back().closed = figureEnd == D2D1_FIGURE_END_CLOSED;
    inFigure_ = false;
  }

  HRESULT STDMETHODCALLTYPE Close() override {
    HRESULT failure;
    if (FailsNow("Close", &failure)) {
      closed_ = true;
      return failure;
    }
    if (closed_) return D2DERR_WRONG_STATE;
    closed_ = true;
    if (inFigure_) Fail(D2DERR_WRONG_STATE);
    if (FAILED(error_)) return error_;
    path_->SetClosed(std::move(written_));
    return S_OK;
  }

 protected:
  bool Answers(REFIID riid) const override {
    return riid == IID_ID2D1SimplifiedGeometrySink || riid == IID_ID2D1GeometrySink;
  }

 private:
  // Records the call; false when the sink takes no more (closed, or failed before).
  bool Usable(const char* operation) {
    HRESULT failure;
    if (FailsNow(operation, &failure)) Fail(failure);
    return !closed_ && SUCCEEDED(error_);
  }
  void Fail(HRESULT hr) {
    if (SUCCEEDED(error_)) error_ = hr;
  }
  void AddPoint(D2D1_POINT_2F point) {
    if (!inFigure_) return Fail(D2DERR_WRONG_STATE);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return Fail(D2DERR_BAD_NUMBER);
    written_.figures.back().segments.push_back(
        LineSegment(current_.x, current_.y, point.x, point.y));
    current_ = point;
    ++written_.segments;
  }

  Ref<PathGeometry> path_;
  Figures written_;
  D2D1_POINT_2F current_{0, 0};
  bool inFigure_ = false;
  bool closed_ = false;
  HRESULT error_ = S_OK;
};

}  // namespace

// ---- the geometry -------------------------------------------------------------------------

PathGeometry::PathGeometry(Factory* factory) : factory_(factory) {}

bool PathGeometry::Answers(REFIID riid) const {
  return riid == IID_ID2D1Resource || riid == IID_ID2D1Geometry || riid == IID_ID2D1PathGeometry;
}

void PathGeometry::GetFactory(ID2D1Factory** factory) const {
  if (factory) factory_.CopyTo(factory);
}

HRESULT PathGeometry::GetBounds(const D2D1_MATRIX_3X2_F* worldTransform,
                                D2D1_RECT_F* bounds) const {
  if (!bounds) return E_INVALIDARG;
  if (worldTransform) return D2DERR_UNSUPPORTED_OPERATION;
  if (state_ != State::Closed) return D2DERR_WRONG_STATE;
  bool any = false;
  for (const ShapeFigure& f : figures_.figures) any = any || !f.segments.empty();
  if (!any) {
    // What the platform answers for an empty geometry: an inverted infinite rectangle.
    *bounds = {D2D1::FloatMax(), D2D1::FloatMax(), -D2D1::FloatMax(), -D2D1::FloatMax()};
    return S_OK;
  }
  RealRect r = Gdiplus::FigureBounds(figures_.figures);
  *bounds = {FLOAT(r.x), FLOAT(r.y), FLOAT(r.x + r.width), FLOAT(r.y + r.height)};
  return S_OK;
}

HRESULT PathGeometry::Open(ID2D1GeometrySink** geometrySink) {
  HRESULT failure;
  if (FailsNow("Open", &failure)) return failure;
  if (!geometrySink) return E_POINTER;
  *geometrySink = nullptr;
  if (state_ != State::New) return D2DERR_WRONG_STATE;
  state_ = State::Open;
  *geometrySink = new GeometrySink(this);
  return S_OK;
}

void PathGeometry::SetClosed(Figures figures) {
  figures_ = std::move(figures);
  state_ = State::Closed;
}

HRESULT PathGeometry::GetSegmentCount(UINT32* count) const {
  if (!count) return E_INVALIDARG;
  if (state_ != State::Closed) return D2DERR_WRONG_STATE;
  *count = figures_.segments;
  return S_OK;
}

HRESULT PathGeometry::GetFigureCount(UINT32* count) const {
  if (!count) return E_INVALIDARG;
  if (state_ != State::Closed) return D2DERR_WRONG_STATE;
  *count = UINT32(figures_.figures.size());
  return S_OK;
}

}  // namespace pt::d2d
