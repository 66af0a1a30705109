#pragma once
// What a surface was asked to draw, in order, in device pixels. Tests read it to check what
// a window shows; a recording surface replays it to make pixels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win32/gdi/Font.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/Region.h"

namespace pt {

enum class DisplayKind { FillRect, FrameRect, Line, Text, Image, Clip, Shape };

struct RealPoint {
  double x = 0;
  double y = 0;
  bool operator==(const RealPoint&) const = default;
};

struct RealRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const RealRect&) const = default;
};

// One piece of a figure: a straight line, or an arc of the ellipse in box from startAngle
// over sweepAngle (degrees, clockwise from the positive x axis, as given by the caller).
struct ShapeSegment {
  enum class Kind { Line, Arc };
  Kind kind = Kind::Line;
  RealPoint from;
  RealPoint to;
  RealRect box;
  double startAngle = 0;
  double sweepAngle = 0;
  bool operator==(const ShapeSegment&) const = default;
};

// The straight segment from (x1, y1) to (x2, y2).
inline ShapeSegment LineSegment(double x1, double y1, double x2, double y2) {
  ShapeSegment line;
  line.kind = ShapeSegment::Kind::Line;
  line.from = {x1, y1};
  line.to = {x2, y2};
  return line;
}

struct ShapeFigure {
  std::vector<ShapeSegment> segments;
  bool closed = false;
  bool operator==(const ShapeFigure&) const = default;
};

// An image that paints a shape instead of one colour: laid out over tile (device pixels) and
// extended beyond it as the modes say.
struct ShapePattern {
  enum class Extend { Clamp, Wrap, Mirror };
  std::shared_ptr<const Image> image;
  RealRect tile;
  Extend extendX = Extend::Clamp;
  Extend extendY = Extend::Clamp;
  bool smooth = true;
};

// A vector shape, filled or stroked: what a vector-drawing call asked for, in device pixels.
struct Shape {
  enum class Kind { Clear, Rectangle, Ellipse, Arc, Line, Path };
  Kind kind = Kind::Path;
  std::vector<ShapeFigure> figures;
  bool filled = false;
  bool windingFill = false;
  double penWidth = 0;  // stroked shapes
  int lineJoin = 0;     // the pen's line join
  bool antialias = true;
  bool sourceCopy = false;  // replaces the pixels instead of blending over them
  uint32_t argb = 0;        // straight (not premultiplied) 0xAARRGGBB
  RealRect bounds;          // around the figures' points (before any pen width)
  // Painted with the pattern instead of argb's colour; argb's alpha is then the opacity.
  std::optional<ShapePattern> pattern;
};

// A mapping of user space to device pixels: x' = xx x + xy y + x0, y' = yx x + yy y + y0 (the
// layout of a cairo matrix). Items drawn under a vector-drawing transform carry it.
struct Affine {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
  bool operator==(const Affine&) const = default;
  bool Identity() const { return *this == Affine{}; }
  RealPoint Apply(RealPoint p) const {
    return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0};
  }
  // This mapping applied after `first`.
  Affine After(const Affine& first) const;
  // The rotation it holds, in degrees in [0, 360), clockwise on the screen.
  double AngleDegrees() const;
  // The device pixels that cover a user-space rectangle mapped.
  RECT Cover(const RealRect& r) const;
};

struct TextLine {
  std::u16string text;
  RECT box{};  // where the line is drawn (its advance width by the line height)
};

struct DisplayItem {
  DisplayKind kind = DisplayKind::FillRect;
  RECT rect{};  // the filled or framed rectangle, the text's or line's bounds, the image's
                // destination, the clip's bounds
  COLORREF color = 0;

  // Text: what was drawn (prefix marks removed, ellipsis applied; lines joined by '\n'),
  // the font, the DT_* format, each line, and the background when drawn opaque.
  std::u16string text;
  FontSpec font{.face = {}};  // text only: the many other items allocate no face name
  UINT format = 0;
  std::vector<TextLine> lines;
  std::optional<COLORREF> background;

  // Line: end points and pen width.
  POINT from{};
  POINT to{};
  int width = 1;

  // Image: the source rectangle (in the source's coordinates), the pixels of that
  // rectangle, constant alpha, whether source alpha blends (false: copied), smoothing.
  RECT source{};
  std::shared_ptr<const Image> image;
  BYTE alpha = 255;
  bool blend = false;
  bool smooth = false;
  // Drawn with real coordinates: the exact destination, and the exact source in the source's
  // coordinates (rect and source above are the pixels that cover them).
  std::optional<RealRect> exactDest;
  std::optional<RealRect> exactSource;
  // The content serial of the surface the pixels were taken from (0: unknown).
  uint64_t sourceSerial = 0;

  // Clip: the clip in force from here on; none when the clip was removed.
  std::optional<Region> clip;

  // Shape: the figures and how they are painted. Text drawn by the vector interface also
  // keeps its colour with alpha here (argb) and whether it is smoothed.
  Shape shape;

  // Drawn under this transform: every coordinate above but rect and reach (which are device
  // pixels around what was painted) is in user space.
  std::optional<Affine> transform;

  // Copied along with a blit whose pixels already hold it: listed, not painted again.
  bool covered = false;

  // Where the item can have painted: the surface, cut to the clip in force (and for a
  // covered item to its blit); empty when unknown.
  RECT reach{};
};

class DisplayList {
 public:
  const std::vector<DisplayItem>& Items() const {
    Compact();
    return items_;
  }
  void Clear() {
    items_.clear();
    hideBoxes_.clear();
    dead_ = 0;
    compactAt_ = kFirstCompaction;
  }
  void Add(DisplayItem&& item);
  // Items of another list moved by (dx, dy), marked covered; their reach cut to `within`
  // (where they show now) when given.
  void AddCovered(std::vector<DisplayItem> items, int dx, int dy, const RECT* within = nullptr);
  // Drops the items whose painted part lies wholly inside `area`, which something opaque is
  // about to cover, and the clips that no longer apply to anything; so a window whose parts
  // are repainted again and again keeps a list about one frame long. The painted part is the
  // item's rectangle within its reach; lines and shapes may spill past their rectangle (pen
  // widths, anti-aliasing), so for them it is the reach alone.
  void DropHidden(const RECT& area);

 private:
  // Takes the dropped items out, moving each kept one once: a frame's fills each drop a part
  // of the last frame, and taking every part out at once would move the rest of the list
  // once per fill. Done before the items are read, and once as many are dropped as kept.
  void Compact() const;

  mutable std::vector<DisplayItem> items_;
  // For each item, what an opaque area must hold whole to hide it (see DropHidden); a clip's
  // holds nothing, a dropped item's is kDropped. Kept beside the items, so finding what a
  // fill hides reads no item.
  mutable std::vector<RECT> hideBoxes_;
  mutable size_t dead_ = 0;  // items dropped and not yet taken out
  // The length at which the list is taken in though fewer than half of its items are dropped.
  static constexpr size_t kFirstCompaction = 256;
  mutable size_t compactAt_ = kFirstCompaction;
};

void OffsetRect(RECT& r, int dx, int dy);
void OffsetShape(Shape& shape, double dx, double dy);

}  // namespace pt
