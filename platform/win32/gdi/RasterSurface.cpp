#include "win32/gdi/RasterSurface.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "win32/WinGdi.h"
#include "win32/gdi/PangoTextEngine.h"

namespace pt {

struct RasterSurface::Cairo {
  cairo_surface_t* surface = nullptr;
  // The compositor's view of the pixels, made on the first composite and kept.
  pixman_image_t* target = nullptr;
  // Its views of the pictures composited lately. A view is only the memory's address and
  // shape, and reads nothing until it is composited, so one found for the same address and
  // shape shows the memory there now, whichever picture holds it.
  struct View {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    pixman_image_t* image = nullptr;
  };
  // Placed by address: a frame's lines of text are each a picture of their own.
  std::array<View, 256> views{};

  pixman_image_t* ViewOf(const Image& picture) {
    const auto address = reinterpret_cast<uintptr_t>(picture.Pixels());
    View& v = views[((address >> 4) ^ (address >> 12)) % views.size()];
    if (v.image && v.pixels == picture.Pixels() && v.width == picture.Width() &&
        v.height == picture.Height())
      return v.image;
    if (v.image) pixman_image_unref(v.image);
    v.pixels = picture.Pixels();
    v.width = picture.Width();
    v.height = picture.Height();
    v.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, v.width, v.height,
                                       const_cast<uint32_t*>(v.pixels), v.width * 4);
    return v.image;
  }

  ~Cairo() {
    for (const View& v : views)
      if (v.image) pixman_image_unref(v.image);
    if (target) pixman_image_unref(target);
    if (surface) cairo_surface_destroy(surface);
  }
};

namespace {

void SetColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void RoundedRectPath(cairo_t* cr, const RECT& r, double ew, double eh) {
  double w = r.right - r.left, h = r.bottom - r.top;
  double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
  auto corner = [&](double cx, double cy, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
  };
  cairo_new_path(cr);
  corner(r.right - rx, r.top + ry, -M_PI / 2, 0);
  corner(r.right - rx, r.bottom - ry, 0, M_PI / 2);
  corner(r.left + rx, r.bottom - ry, M_PI / 2, M_PI);
  corner(r.left + rx, r.top + ry, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ApplyClip(cairo_t* cr, const Region* clip) {
  if (!clip) return;
  RECT limit = clip->Limit();
  cairo_rectangle(cr, limit.left, limit.top, limit.right - limit.left, limit.bottom - limit.top);
  cairo_clip(cr);
  if (clip->IsRounded()) {
    RoundedRectPath(cr, clip->Shape(), clip->EllipseWidth(), clip->EllipseHeight());
    cairo_clip(cr);
  }
}

void FillBox(cairo_t* cr, const RECT& r, COLORREF color) {
  if (RectEmpty(r)) return;
  SetColor(cr, color);
  cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cr);
}

// An arc of the ellipse in box, its angles measured to the points themselves (not as the
// ellipse's parameter), so an arc from 0 over 45 degrees of a wide ellipse ends on the
// diagonal through the centre. A sweep beyond a whole turn draws the whole turn.
void ArcPath(cairo_t* cr, const ShapeSegment& arc, bool join) {
  double rx = arc.box.width / 2, ry = arc.box.height / 2;
  if (rx <= 0 || ry <= 0) return;
  double cx = arc.box.x + rx, cy = arc.box.y + ry;
  // The parameter lies in the angle's own quadrant, so it is taken in the turn nearest to
  // the angle: an angle of a whole turn (whose sine rounds below 0) stays a whole turn.
  auto parameter = [&](double degrees) {
    double a = degrees * M_PI / 180;
    double t = std::atan2(rx * std::sin(a), ry * std::cos(a));
    return t + 2 * M_PI * std::round((a - t) / (2 * M_PI));
  };
  double sweep = std::clamp(arc.sweepAngle, -360.0, 360.0);
  double from = parameter(arc.startAngle);
  double to = std::abs(sweep) >= 360 ? from + (sweep > 0 ? 2 * M_PI : -2 * M_PI)
                                     : parameter(arc.startAngle + sweep);
  if (sweep > 0 && to < from) to += 2 * M_PI;
  if (sweep < 0 && to > from) to -= 2 * M_PI;
  if (!join) cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (sweep >= 0) cairo_arc(cr, 0, 0, 1, from, to);
  else cairo_arc_negative(cr, 0, 0, 1, from, to);
  cairo_restore(cr);
}

void ShapePath(cairo_t* cr, const Shape& shape) {
  cairo_new_path(cr);
  for (const ShapeFigure& figure : shape.figures) {
    bool started = false;
    for (const ShapeSegment& segment : figure.segments) {
      if (segment.kind == ShapeSegment::Kind::Arc) {
        ArcPath(cr, segment, started);
      } else {
        if (started) cairo_line_to(cr, segment.from.x, segment.from.y);
        else cairo_move_to(cr, segment.from.x, segment.from.y);
        cairo_line_to(cr, segment.to.x, segment.to.y);
      }
      started = true;
    }
    if (started && figure.closed) cairo_close_path(cr);
  }
}

cairo_surface_t* ImageSurface(const Image& image) {
  return cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.Pixels())), CAIRO_FORMAT_ARGB32,
      image.Width(), image.Height(), image.Width() * 4);
}

// cairo extends a pattern one way on both axes: the horizontal mode serves both.
cairo_extend_t PatternExtend(ShapePattern::Extend extend) {
  switch (extend) {
    case ShapePattern::Extend::Wrap: return CAIRO_EXTEND_REPEAT;
    case ShapePattern::Extend::Mirror: return CAIRO_EXTEND_REFLECT;
    case ShapePattern::Extend::Clamp: break;
  }
  return CAIRO_EXTEND_PAD;
}

// The pattern as the source, or null when it has nothing to paint.
cairo_surface_t* SetPatternSource(cairo_t* cr, const ShapePattern& pattern) {
  const Image* image = pattern.image.get();
  if (!image || image->Empty() || pattern.tile.width <= 0 || pattern.tile.height <= 0)
    return nullptr;
  cairo_surface_t* src = ImageSurface(*image);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(src);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, image->Width() / pattern.tile.width,
                          image->Height() / pattern.tile.height);
  cairo_matrix_translate(&m, -pattern.tile.x, -pattern.tile.y);
  cairo_pattern_set_matrix(p, &m);
  cairo_pattern_set_extend(p, PatternExtend(pattern.extendX));
  cairo_pattern_set_filter(p, pattern.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  return src;
}

void PaintShape(cairo_t* cr, const Shape& shape) {
  cairo_set_antialias(cr, shape.antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, shape.sourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
  if (shape.pattern) {
    // The pattern's pixels as they are, then the opacity over the whole shape.
    cairo_push_group(cr);
    cairo_surface_t* src = SetPatternSource(cr, *shape.pattern);
    if (src) {
      Shape plain = shape;
      plain.pattern.reset();
      plain.sourceCopy = false;
      ShapePath(cr, plain);
      cairo_set_fill_rule(cr,
                          shape.windingFill ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
      if (shape.filled) cairo_fill(cr);
      else {
        cairo_set_line_width(cr, std::max(shape.penWidth, 1.0));
        cairo_stroke(cr);
      }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, (shape.argb >> 24) / 255.0);
    if (src) cairo_surface_destroy(src);
    return;
  }
  cairo_set_source_rgba(cr, ((shape.argb >> 16) & 0xFF) / 255.0, ((shape.argb >> 8) & 0xFF) / 255.0,
                        (shape.argb & 0xFF) / 255.0, (shape.argb >> 24) / 255.0);
  if (shape.kind == Shape::Kind::Clear) {
    cairo_paint(cr);
    return;
  }
  ShapePath(cr, shape);
  if (shape.filled) {
    cairo_set_fill_rule(cr, shape.windingFill ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    return;
  }
  cairo_set_line_width(cr, std::max(shape.penWidth, 1.0));
  // The pen's joins as the vector interface numbers them: miter, bevel, round, clipped miter.
  cairo_set_line_join(cr, shape.lineJoin == 1   ? CAIRO_LINE_JOIN_BEVEL
                          : shape.lineJoin == 2 ? CAIRO_LINE_JOIN_ROUND
                                                : CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

// Whether the outermost pixels of the image are all transparent: nothing painted reached
// past it.
bool EdgeClear(const Image& image) {
  const int w = image.Width(), h = image.Height();
  for (int x = 0; x < w; ++x)
    if (image.Pixel(x, 0) || image.Pixel(x, h - 1)) return false;
  for (int y = 0; y < h; ++y)
    if (image.Pixel(0, y) || image.Pixel(w - 1, y)) return false;
  return true;
}

}  // namespace

RasterSurface::RasterSurface(int width, int height, int dpi)
    : Surface(width, height, dpi), cairo_(std::make_unique<Cairo>()) {
  if (!WithinPixelBudget(width, height)) return;
  own_.assign(static_cast<size_t>(width) * height, 0);
  bits_ = own_.data();
  serial_ = NextContentSerial();
  cairo_->surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bits_), CAIRO_FORMAT_ARGB32, width, height, width * 4);
}

RasterSurface::RasterSurface(int width, int height, int dpi, uint32_t* memory, bool bottomUp)
    : Surface(width, height, dpi),
      bits_(memory),
      bottomUp_(bottomUp),
      cairo_(std::make_unique<Cairo>()) {
  if (memory)
    cairo_->surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bits_), CAIRO_FORMAT_ARGB32, width, height, width * 4);
}

RasterSurface::~RasterSurface() = default;

void RasterSurface::Load(const Image& image) {
  if (!bits_ || Frozen()) return;
  Touch();
  int w = std::min(Width(), image.Width()), h = std::min(Height(), image.Height());
  for (int y = 0; y < h; ++y) {
    int row = bottomUp_ ? Height() - 1 - y : y;
    std::copy_n(image.Pixels() + static_cast<size_t>(y) * image.Width(), w,
                bits_ + static_cast<size_t>(row) * Width());
  }
}

Image RasterSurface::Snapshot(const RECT& rect) {
  int w = std::max(0, int(rect.right - rect.left)), h = std::max(0, int(rect.bottom - rect.top));
  Image image(w, h);
  if (image.Empty() || !bits_) return image;
  // Nothing paints a frozen surface, and its readers may be on several threads at once.
  if (cairo_->surface && !Frozen()) cairo_surface_flush(cairo_->surface);
  for (int y = 0; y < h; ++y) {
    int sy = rect.top + y;
    if (sy < 0 || sy >= Height()) continue;
    int row = bottomUp_ ? Height() - 1 - sy : sy;
    for (int x = 0; x < w; ++x) {
      int sx = rect.left + x;
      if (sx < 0 || sx >= Width()) continue;
      image.Pixels()[static_cast<size_t>(y) * w + x] =
          bits_[static_cast<size_t>(row) * Width() + sx];
    }
  }
  return image;
}

std::shared_ptr<const Image> RasterSurface::SharedSnapshot(const RECT& rect) {
  // A frozen surface is read on many threads; a large one would be held twice: the shared
  // parts hold that many pixels at most together.
  constexpr int64_t kLargestShared = 256 * 1024;
  const int64_t pixels = int64_t(std::max<LONG>(0, rect.right - rect.left)) *
                         std::max<LONG>(0, rect.bottom - rect.top);
  if (!serial_ || Frozen() || pixels > kLargestShared) return Surface::SharedSnapshot(rect);
  constexpr size_t kSharedRects = 9;
  if (sharedSerial_ != serial_) {
    shared_.clear();
    sharedSerial_ = serial_;
  }
  for (const Shared& s : shared_)
    if (s.rect.left == rect.left && s.rect.top == rect.top && s.rect.right == rect.right &&
        s.rect.bottom == rect.bottom)
      return s.image;
  int64_t held = pixels;
  for (const Shared& s : shared_) held += int64_t(s.image->Width()) * s.image->Height();
  if (shared_.size() >= kSharedRects || held > kLargestShared) shared_.clear();
  shared_.push_back({rect, std::make_shared<const Image>(Snapshot(rect))});
  return shared_.back().image;
}

bool RasterSurface::FillDirect(const DisplayItem& item, const Region* clip) {
  if (item.kind != DisplayKind::FillRect && item.kind != DisplayKind::FrameRect) return false;
  if (clip && clip->IsRounded()) return false;
  const RECT whole{0, 0, Width(), Height()};
  const RECT within = clip ? IntersectRects(whole, clip->Limit()) : whole;
  // An opaque colour replaces the pixels: what the compositor would write, without it.
  const uint32_t pixel = 0xFF000000u | (uint32_t{GetRValue(item.color)} << 16) |
                         (uint32_t{GetGValue(item.color)} << 8) | GetBValue(item.color);
  auto fill = [&](const RECT& box) {
    if (RectEmpty(box)) return;
    const RECT r = IntersectRects(box, within);
    if (RectEmpty(r)) return;
    // Rows of a bottom-up buffer run the other way, so the rectangle's rows stay together.
    const int top = bottomUp_ ? Height() - r.bottom : r.top;
    // Rows of whole 32-bit pixels: a plain store loop the compiler widens, cheaper than the
    // compositor's general fill for the many narrow boxes a window paints.
    const size_t width = static_cast<size_t>(r.right - r.left);
    uint32_t* row = bits_ + static_cast<size_t>(top) * Width() + r.left;
    for (LONG y = r.top; y < r.bottom; ++y, row += Width()) std::fill_n(row, width, pixel);
  };
  const RECT& r = item.rect;
  if (item.kind == DisplayKind::FillRect) {
    fill(r);
  } else {
    fill({r.left, r.top, r.right, r.top + 1});
    fill({r.left, r.bottom - 1, r.right, r.bottom});
    fill({r.left, r.top, r.left + 1, r.bottom});
    fill({r.right - 1, r.top, r.right, r.bottom});
  }
  return true;
}

bool RasterSurface::CopyDirect(const DisplayItem& item, const Region* clip) {
  if (item.kind != DisplayKind::Image || bottomUp_ || (clip && clip->IsRounded())) return false;
  if (!item.image || item.image->Empty() || item.alpha != 255 || item.exactDest || item.exactSource)
    return false;
  const Image& image = *item.image;
  const RECT& r = item.rect;
  if (r.right - r.left != image.Width() || r.bottom - r.top != image.Height()) return false;
  const RECT whole{0, 0, Width(), Height()};
  const RECT d = IntersectRects(r, clip ? IntersectRects(whole, clip->Limit()) : whole);
  if (RectEmpty(d)) return true;
  // Unscaled, at whole pixels: the compositor's own copy or blend, without a cairo context.
  Composite(image, item.blend, r, d);
  return true;
}

void RasterSurface::Composite(const Image& image, bool blend, const RECT& at, const RECT& whole) {
  // Blending a pixel of 0 over the surface leaves it as it was: only the ink is blended.
  RECT part = whole;
  if (blend) {
    RECT ink = image.Ink();
    OffsetRect(ink, at.left, at.top);
    part = IntersectRects(part, ink);
    if (RectEmpty(part)) return;
  }
  // Made once per surface and picture instead of twice per call: a frame composites every
  // line of text and every icon.
  if (!cairo_->target)
    cairo_->target =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, Width(), Height(), bits_, Width() * 4);
  pixman_image_t* src = cairo_->ViewOf(image);
  if (!cairo_->target || !src) return;
  pixman_image_composite32(blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, src, nullptr, cairo_->target,
                           part.left - at.left, part.top - at.top, 0, 0, part.left, part.top,
                           part.right - part.left, part.bottom - part.top);
}

std::shared_ptr<const Image> RasterSurface::KeptOrMade(const PictureKey& key,
                                                       const DisplayItem& alone, const Region* clip,
                                                       bool clearEdge) {
  PictureCache& cache = PictureCache::Instance();
  if (std::shared_ptr<const Image> kept = cache.Find(key)) return kept;
  // The item alone at the origin, over nothing: what it adds wherever the clip's limit lets
  // it show. Made so on every paint, kept or not: sampling a scaled picture and covering the
  // edge of a rounded clip depend on where they land to a part of a pixel, so an item painted
  // in place would differ from the kept one by a shade, and a window's pixels would change
  // with the cache's state.
  RasterSurface surface(alone.rect.right, alone.rect.bottom, Dpi());
  surface.PaintWithCairo(alone, clip);
  auto made = std::make_shared<Image>(surface.Snapshot(alone.rect));
  if (made->Empty() || (clearEdge && !EdgeClear(*made))) return nullptr;
  made->FindInk();
  // A source drawn for one paint only (a buffer made and dropped) would fill the cache with
  // pictures never asked for again: a picture is kept the second time it is asked for.
  if (cache.AskedBefore(key)) cache.Keep(key, made);
  return made;
}

bool RasterSurface::PaintTextKept(const DisplayItem& item, const Region* clip) {
  if (item.kind != DisplayKind::Text || item.background || bottomUp_) return false;
  if (clip && clip->IsRounded()) return false;
  const RECT whole{0, 0, Width(), Height()};
  const RECT within = clip ? IntersectRects(whole, clip->Limit()) : whole;
  // Room around each line's box for ink that reaches past it (overhangs, accents, descents).
  const int room = std::max(2, static_cast<int>(std::ceil(item.font.pixelSize)));
  auto padded = [&](const TextLine& line) {
    return RECT{line.box.left - room, line.box.top - room, line.box.right + room,
                line.box.bottom + room};
  };
  for (const TextLine& line : item.lines) {
    const RECT p = padded(line);
    if (size_t(p.right - p.left) * size_t(p.bottom - p.top) > PictureCache::kLargestPixels)
      return false;
  }
  for (const TextLine& line : item.lines) {
    const RECT p = padded(line);
    const RECT d = IntersectRects(p, within);
    if (line.text.empty() || RectEmpty(d)) continue;
    // One key for every line, so that its name and face reuse their memory from line to line.
    PictureKey& key = textKey_;
    key.text = true;
    key.line.assign(line.text);
    key.font = item.font;
    key.color = item.color & 0xFFFFFF;
    // Most lines of a frame were painted in the one before: the line alone is made only
    // when nothing was kept for it.
    std::shared_ptr<const Image> kept = PictureCache::Instance().Find(key);
    if (kept) {
      Composite(*kept, true, p, d);
      continue;
    }
    DisplayItem alone;
    alone.kind = DisplayKind::Text;
    alone.font = item.font;
    alone.color = item.color;
    alone.rect = RECT{0, 0, p.right - p.left, p.bottom - p.top};
    TextLine moved = line;
    OffsetRect(moved.box, -p.left, -p.top);
    alone.lines.push_back(std::move(moved));
    kept = KeptOrMade(key, alone, nullptr, true);
    if (kept) {
      Composite(*kept, true, p, d);
      continue;
    }
    // Ink beyond the room: this line as it is, in place.
    DisplayItem one = item;
    one.lines = {line};
    PaintWithCairo(one, clip);
  }
  return true;
}

bool RasterSurface::FillRounded(const DisplayItem& item, const Region* clip) {
  if (item.kind != DisplayKind::FillRect || !clip || !clip->IsRounded() || bottomUp_) return false;
  const RECT& shape = clip->Shape();
  const RECT area = IntersectRects(item.rect, shape);
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (RectEmpty(area) || size_t(width) * size_t(height) > PictureCache::kLargestPixels)
    return RectEmpty(area);
  const RECT whole{0, 0, Width(), Height()};
  const RECT d = IntersectRects(area, IntersectRects(whole, clip->Limit()));
  if (RectEmpty(d)) return true;
  PictureKey key;
  key.color = item.color & 0xFFFFFF;
  key.source = area;
  OffsetRect(key.source, -shape.left, -shape.top);
  key.width = shape.right - shape.left;
  key.height = shape.bottom - shape.top;
  key.rounded = true;
  key.ellipseWidth = clip->EllipseWidth();
  key.ellipseHeight = clip->EllipseHeight();
  // An opaque colour replacing the pixels by the clip's cover is that colour, premultiplied
  // by the cover, blended over them.
  DisplayItem alone = item;
  alone.rect = RECT{0, 0, width, height};
  RECT moved = shape;
  OffsetRect(moved, -area.left, -area.top);
  const Region within = Region::RoundRect(moved, key.ellipseWidth, key.ellipseHeight);
  std::shared_ptr<const Image> kept = KeptOrMade(key, alone, &within, false);
  if (!kept) return false;
  Composite(*kept, true, area, d);
  return true;
}

bool RasterSurface::PaintKept(const DisplayItem& item, const Region* clip) {
  if (item.kind != DisplayKind::Image || !item.sourceSerial || bottomUp_) return false;
  if (!item.image || item.image->Empty() || item.alpha != 255 || item.exactDest || item.exactSource)
    return false;
  const bool rounded = clip && clip->IsRounded();
  // A copy under a rounded clip mixes the old pixels in by coverage: no picture alone gives it.
  if (rounded && !item.blend) return false;
  const RECT& r = item.rect;
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0 || size_t(width) * size_t(height) > PictureCache::kLargestPixels)
    return false;
  const RECT whole{0, 0, Width(), Height()};
  const RECT d = IntersectRects(r, clip ? IntersectRects(whole, clip->Limit()) : whole);
  if (RectEmpty(d)) return true;

  PictureKey key;
  key.sourceSerial = item.sourceSerial;
  key.source = item.source;
  key.width = width;
  key.height = height;
  key.blend = item.blend;
  key.smooth = item.smooth;
  std::optional<Region> shape;
  if (rounded) {
    key.rounded = true;
    key.shape = clip->Shape();
    OffsetRect(key.shape, -r.left, -r.top);
    key.ellipseWidth = clip->EllipseWidth();
    key.ellipseHeight = clip->EllipseHeight();
    shape = Region::RoundRect(key.shape, key.ellipseWidth, key.ellipseHeight);
  }
  DisplayItem moved = item;
  moved.rect = RECT{0, 0, width, height};
  std::shared_ptr<const Image> kept = KeptOrMade(key, moved, shape ? &*shape : nullptr, false);
  if (!kept) return false;
  Composite(*kept, item.blend, r, d);
  return true;
}

void RasterSurface::Paint(const DisplayItem& item, const Region* clip) {
  if (!cairo_->surface || item.kind == DisplayKind::Clip) return;
  Touch();
  // The short ways all paint axis-aligned boxes of device pixels.
  if (item.transform) {
    PaintWithCairo(item, clip);
    return;
  }
  if (FillDirect(item, clip) || FillRounded(item, clip) || CopyDirect(item, clip) ||
      PaintKept(item, clip) || PaintTextKept(item, clip))
    return;
  PaintWithCairo(item, clip);
}

void RasterSurface::PaintWithCairo(const DisplayItem& item, const Region* clip) {
  // The memory of a DIB may have been written directly since the last paint.
  cairo_surface_mark_dirty(cairo_->surface);
  cairo_t* cr = cairo_create(cairo_->surface);
  if (bottomUp_) {
    cairo_translate(cr, 0, Height());
    cairo_scale(cr, 1, -1);
  }
  ApplyClip(cr, clip);
  if (item.transform) {
    const Affine& t = *item.transform;
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.xx, t.yx, t.xy, t.yy, t.x0, t.y0);
    cairo_transform(cr, &m);
  }
  switch (item.kind) {
    case DisplayKind::FillRect:
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      FillBox(cr, item.rect, item.color);
      break;
    case DisplayKind::FrameRect: {
      const RECT& r = item.rect;
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      FillBox(cr, {r.left, r.top, r.right, r.top + 1}, item.color);
      FillBox(cr, {r.left, r.bottom - 1, r.right, r.bottom}, item.color);
      FillBox(cr, {r.left, r.top, r.left + 1, r.bottom}, item.color);
      FillBox(cr, {r.right - 1, r.top, r.right, r.bottom}, item.color);
      break;
    }
    case DisplayKind::Line: {
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      cairo_set_line_width(cr, std::max(1, item.width));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      SetColor(cr, item.color);
      double off = (item.width % 2) ? 0.5 : 0;
      cairo_move_to(cr, item.from.x + off, item.from.y + off);
      cairo_line_to(cr, item.to.x + off, item.to.y + off);
      cairo_stroke(cr);
      break;
    }
    case DisplayKind::Shape: PaintShape(cr, item.shape); break;
    case DisplayKind::Text:
      for (const TextLine& line : item.lines) {
        if (item.background) FillBox(cr, line.box, *item.background);
        PangoTextEngine::Instance().PaintLine(cr, item.font, line.text, line.box.left, line.box.top,
                                              item.color);
      }
      break;
    case DisplayKind::Image: {
      if (!item.image || item.image->Empty()) break;
      const Image& img = *item.image;
      // The destination, and the source within the pixels held (all of them unless exact).
      const RECT& r = item.rect;
      RealRect d = item.exactDest.value_or(RealRect{
          double(r.left), double(r.top), double(r.right - r.left), double(r.bottom - r.top)});
      RealRect s{0, 0, double(img.Width()), double(img.Height())};
      if (item.exactSource)
        s = RealRect{item.exactSource->x - item.source.left, item.exactSource->y - item.source.top,
                     item.exactSource->width, item.exactSource->height};
      if (d.width <= 0 || d.height <= 0 || s.width <= 0 || s.height <= 0) break;
      cairo_surface_t* src = ImageSurface(img);
      cairo_rectangle(cr, d.x, d.y, d.width, d.height);
      cairo_clip(cr);
      cairo_translate(cr, d.x, d.y);
      cairo_scale(cr, d.width / s.width, d.height / s.height);
      cairo_set_source_surface(cr, src, -s.x, -s.y);
      cairo_pattern_t* pattern = cairo_get_source(cr);
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(pattern, item.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
      cairo_set_operator(cr, item.blend ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
      if (item.alpha == 255) cairo_paint(cr);
      else cairo_paint_with_alpha(cr, item.alpha / 255.0);
      cairo_surface_destroy(src);
      break;
    }
    case DisplayKind::Clip: break;
  }
  cairo_destroy(cr);
  cairo_surface_flush(cairo_->surface);
}

}  // namespace pt
