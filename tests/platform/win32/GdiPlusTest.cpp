/*
 * Exercises the GDI+ layer from start-up to icons, checking both what a drawing call records and
 * what it leaves in the pixels. A test typically makes a small bitmap, draws through a Graphics on
 * it, then reads the display list for geometry and text, or GetPixel for the raster result. The
 * shared fixture opens a start-up token before each of its tests and closes it afterwards, and
 * fixes the text metrics so that string sizes can be worked out by hand. The start-up and value
 * tests stand outside that fixture, as the first counts open tokens itself.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/Drawing.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"
#include "win32/res/IconStore.h"

namespace {

using namespace Gdiplus;
using pt::DisplayItem;
using pt::DisplayKind;
using pt::ShapeSegment;

// Started for each test, with fixed text metrics (em 10 px: 6 px a character, 12 px a line);
// the test must leave no start-up token and no icon behind.
class GdiPlusTest : public ::testing::Test {
 protected:
  // The number of live icons is taken before the test runs, so that TearDown can compare with it
  // instead of expecting zero. Fixed metrics are switched on first, ahead of any font the test
  // makes.
  void SetUp() override {
    pt::testing::UseFixedMetrics(true);
    icons_ = pt::testing::LiveIcons();
    GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&token_, &input, nullptr), Ok);
  }
  // The token is closed before the count is read, so any token left over was opened by the test
  // itself. The metrics setting isn't part of the fixture object and would reach later tests,
  // hence the reset at the end.
  void TearDown() override {
    GdiplusShutdown(token_);
    EXPECT_EQ(pt::testing::OpenGdiplusTokens(), 0);
    EXPECT_EQ(pt::testing::LiveIcons(), icons_);
    pt::testing::UseFixedMetrics(false);
  }

  // The items a bitmap's graphics recorded, without clip items.
  static std::vector<DisplayItem> Drawn(const Bitmap& bitmap) {
    // Drawing a string can put a clip item ahead of the text. Leaving clips out lets a test expect
    // one item for one drawing call; tests about clipping read DisplayList directly.
    std::vector<DisplayItem> items;
    for (DisplayItem& item : pt::testing::DisplayList(bitmap))
      if (item.kind != DisplayKind::Clip) items.push_back(std::move(item));
    return items;
  }

  ULONG_PTR token_ = 0;
  int icons_ = 0;
};

// A plain TEST, because the fixture's own token would raise the counts below by one.
TEST(GdiPlusStartupTest, StartupChecksItsArgumentsAndTokensNest) {
  struct Row {
    const char* name;
    UINT32 version;
    bool nullToken;
    bool nullInput;
    bool suppressThreadWithoutOutput;
    Status expected;
  };
  const Row rows[] = {
      {.name = "version 1",
       .version = 1,
       .nullToken = false,
       .nullInput = false,
       .suppressThreadWithoutOutput = false,
       .expected = Ok},
      {.name = "version 2",
       .version = 2,
       .nullToken = false,
       .nullInput = false,
       .suppressThreadWithoutOutput = false,
       .expected = Ok},
      {.name = "unknown version",
       .version = 3,
       .nullToken = false,
       .nullInput = false,
       .suppressThreadWithoutOutput = false,
       .expected = UnsupportedGdiplusVersion},
      {.name = "no token",
       .version = 1,
       .nullToken = true,
       .nullInput = false,
       .suppressThreadWithoutOutput = false,
       .expected = InvalidParameter},
      {.name = "no input",
       .version = 1,
       .nullToken = false,
       .nullInput = true,
       .suppressThreadWithoutOutput = false,
       .expected = InvalidParameter},
      {.name = "no background thread and no hooks",
       .version = 1,
       .nullToken = false,
       .nullInput = false,
       .suppressThreadWithoutOutput = true,
       .expected = InvalidParameter},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GdiplusStartupInput input;
    input.GdiplusVersion = row.version;
    // Without the background thread the caller must run the notification hooks itself, and it gets
    // them through the output record. The call below passes nullptr for that record, so setting
    // this flag makes the arguments invalid.
    input.SuppressBackgroundThread = row.suppressThreadWithoutOutput;
    ULONG_PTR token = 0;
    EXPECT_EQ(
        GdiplusStartup(row.nullToken ? nullptr : &token, row.nullInput ? nullptr : &input, nullptr),
        row.expected);
    // A refused start-up must leave no token open. As a successful row closes its token at once,
    // the count starts from 0 again in the next row.
    EXPECT_EQ(pt::testing::OpenGdiplusTokens(), row.expected == Ok ? 1 : 0);
    if (row.expected == Ok) GdiplusShutdown(token);
  }

  GdiplusStartupInput input;
  ULONG_PTR first = 0, second = 0;
  ASSERT_EQ(GdiplusStartup(&first, &input, nullptr), Ok);
  ASSERT_EQ(GdiplusStartup(&second, &input, nullptr), Ok);
  // Tokens must differ, or the repeated shutdown of `first` below would close `second`.
  EXPECT_NE(first, second);
  GdiplusShutdown(first);
  GdiplusShutdown(first);  // a second shutdown of the same token does nothing
  EXPECT_EQ(pt::testing::OpenGdiplusTokens(), 1);
  GdiplusShutdown(second);
  EXPECT_EQ(pt::testing::OpenGdiplusTokens(), 0);
}

TEST(GdiPlusValueTest, ColourChannelsAndConversions) {
  // The arguments run alpha, red, green, blue, and the packed value keeps that order from the top
  // byte down.
  Color c(0x80, 0x11, 0x22, 0x33);
  EXPECT_EQ(c.GetValue(), 0x80112233u);
  EXPECT_EQ(c.GetA(), 0x80);
  EXPECT_EQ(c.ToCOLORREF(), RGB(0x11, 0x22, 0x33));
  EXPECT_EQ(Color().GetValue(), 0xFF000000u) << "the default colour is opaque black";
  Color fromRef;
  // A COLORREF has red in its lowest byte, so RGB(1, 2, 3) is 0x00030201. The conversion swaps red
  // and blue and adds full alpha, which gives 0xFF010203.
  fromRef.SetFromCOLORREF(RGB(1, 2, 3));
  EXPECT_EQ(fromRef.GetValue(), 0xFF010203u);
  RectF r(1.5f, 2, 10, 4);
  EXPECT_FLOAT_EQ(r.GetRight(), 11.5f);
  EXPECT_FLOAT_EQ(r.GetBottom(), 6);
  // One side of zero is enough for an empty area, although the height is 5.
  EXPECT_FALSE(RectF(0, 0, 0, 5).IsEmptyArea() == FALSE);
}

// Each drawing call becomes one shape item whose geometry tests read without pixels.
TEST_F(GdiPlusTest, ShapesRecordTheirGeometryAndColour) {
  struct Row {
    const char* name;
    std::function<Status(Graphics&)> draw;
    pt::Shape::Kind kind;
    bool filled;
    ARGB argb;
    std::vector<ShapeSegment> segments;
    bool closed;
    RECT rect;
  };
  // Angles are in degrees, from the positive x axis and clockwise on the screen. The box is that
  // of the whole ellipse, even when the sweep covers just a part of it.
  auto arc = [](double x, double y, double w, double h, double start, double sweep) {
    ShapeSegment s;
    s.kind = ShapeSegment::Kind::Arc;
    s.box = {x, y, w, h};
    s.startAngle = start;
    s.sweepAngle = sweep;
    return s;
  };
  // Sets the end points and leaves the kind at the segment's default.
  auto line = [](double x1, double y1, double x2, double y2) {
    ShapeSegment s;
    s.from = {x1, y1};
    s.to = {x2, y2};
    return s;
  };
  // The pen's width of 4 adds 2 px on each side of the outline. The arc's box from 10 to 50 is
  // thus expected as 8 to 52, and the line from x 0 to 60 at y 30 as -2 to 62 by 28 to 32.
  Pen ring(Color(0xFF3366FF), 4);
  SolidBrush red(Color(0xFFFA3C3C));
  const Row rows[] = {
      {.name = "progress arc from the left, sweep beyond a turn kept as given",
       .draw = [&](Graphics& g) { return g.DrawArc(&ring, 10.f, 10.f, 40.f, 40.f, -180.f, 400.f); },
       .kind = pt::Shape::Kind::Arc,
       .filled = false,
       .argb = 0xFF3366FF,
       .segments = {arc(10, 10, 40, 40, -180, 400)},
       .closed = false,
       .rect = RECT{8, 8, 52, 52}},
      {.name = "filled disc",
       .draw = [&](Graphics& g) { return g.FillEllipse(&red, 6, 6, 8, 8); },
       .kind = pt::Shape::Kind::Ellipse,
       .filled = true,
       .argb = 0xFFFA3C3C,
       .segments = {arc(6, 6, 8, 8, 0, 360)},
       .closed = true,
       .rect = RECT{6, 6, 14, 14}},
      {.name = "filled rectangle at fractions",
       .draw = [&](Graphics& g) { return g.FillRectangle(&red, RectF(1.5f, 2, 10, 3.25f)); },
       .kind = pt::Shape::Kind::Rectangle,
       .filled = true,
       .argb = 0xFFFA3C3C,
       .segments = {line(1.5, 2, 11.5, 2), line(11.5, 2, 11.5, 5.25), line(11.5, 5.25, 1.5, 5.25)},
       .closed = true,
       .rect = RECT{1, 2, 12, 6}},
      {.name = "line",
       .draw = [&](Graphics& g) { return g.DrawLine(&ring, 0.f, 30.f, 60.f, 30.f); },
       .kind = pt::Shape::Kind::Line,
       .filled = false,
       .argb = 0xFF3366FF,
       .segments = {line(0, 30, 60, 30)},
       .closed = false,
       .rect = RECT{-2, 28, 62, 32}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new bitmap for each row, so that its list holds just this row's item.
    Bitmap bitmap(64, 64);
    Graphics g(&bitmap);
    ASSERT_EQ(row.draw(g), Ok);
    auto items = Drawn(bitmap);
    ASSERT_EQ(items.size(), 1u);
    const DisplayItem& item = items[0];
    EXPECT_EQ(item.kind, DisplayKind::Shape);
    EXPECT_EQ(item.shape.kind, row.kind);
    EXPECT_EQ(item.shape.filled, row.filled);
    EXPECT_EQ(item.shape.argb, row.argb);
    // `color` is the same colour as a COLORREF, which has no room for the alpha that `argb` keeps.
    EXPECT_EQ(item.color, Color(row.argb).ToCOLORREF());
    ASSERT_EQ(item.shape.figures.size(), 1u);
    // A closed rectangle lists three sides; the closed flag stands for the fourth.
    EXPECT_EQ(item.shape.figures[0].segments, row.segments);
    EXPECT_EQ(item.shape.figures[0].closed, row.closed);
    // The item's rectangle is in whole pixels and rounds outwards. The rectangle at fractions
    // spans x 1.5 to 11.5 and y 2 to 5.25, which becomes 1 to 12 and 2 to 6.
    EXPECT_EQ(item.rect.left, row.rect.left);
    EXPECT_EQ(item.rect.top, row.rect.top);
    EXPECT_EQ(item.rect.right, row.rect.right);
    EXPECT_EQ(item.rect.bottom, row.rect.bottom);
  }
}

// The rounded square of a badge: four corner arcs joined by the path's own lines.
TEST_F(GdiPlusTest, RoundedPathKeepsItsArcsInOneClosedFigure) {
  GraphicsPath path;
  const REAL d = 8;  // twice the corner radius
  // The four arcs go clockwise round a 16 px square from its top left corner. An arc begins where
  // the next straight side ends, so the order matters: the path joins an arc's end to the next
  // one's start.
  path.AddArc(0, 0, d, d, 180, 90);
  path.AddArc(16 - d, 0, d, d, 270, 90);
  path.AddArc(16 - d, 16 - d, d, d, 0, 90);
  path.AddArc(0, 16 - d, d, d, 90, 90);
  path.CloseFigure();
  path.AddLine(20.f, 20.f, 30.f, 20.f);  // after CloseFigure: a figure of its own

  RectF bounds;
  // The bounds cover both figures: the square reaches 16, but the separate line ends at (30, 20),
  // which gives 30 by 20 from the origin.
  ASSERT_EQ(path.GetBounds(&bounds), Ok);
  EXPECT_FLOAT_EQ(bounds.X, 0);
  EXPECT_FLOAT_EQ(bounds.Y, 0);
  EXPECT_FLOAT_EQ(bounds.Width, 30);
  EXPECT_FLOAT_EQ(bounds.Height, 20);
  Pen wide(Color::Black, 4);
  ASSERT_EQ(path.GetBounds(&bounds, nullptr, &wide), Ok);
  EXPECT_FLOAT_EQ(bounds.X, -2) << "a pen widens the bounds by half its width";

  Bitmap bitmap(32, 32);
  Graphics g(&bitmap);
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  SolidBrush brush(Color(0xFFFA3C3C));
  ASSERT_EQ(g.FillPath(&brush, &path), Ok);
  auto items = Drawn(bitmap);
  ASSERT_EQ(items.size(), 1u);
  const pt::Shape& shape = items[0].shape;
  EXPECT_EQ(shape.kind, pt::Shape::Kind::Path);
  EXPECT_TRUE(shape.antialias);
  ASSERT_EQ(shape.figures.size(), 2u);
  // Four arcs and nothing else: the straight sides between them are implied by the gaps and aren't
  // stored as segments.
  ASSERT_EQ(shape.figures[0].segments.size(), 4u);
  EXPECT_TRUE(shape.figures[0].closed);
  EXPECT_EQ(shape.figures[0].segments[1].startAngle, 270);
  EXPECT_TRUE(shape.figures[1].closed) << "a fill closes every figure";
  EXPECT_DOUBLE_EQ(shape.bounds.width, 30);

  // Pixels: the corner outside the arc stays clear, the middle is the brush's colour.
  Color pixel;
  // The corner's circle has its centre at (4, 4) and a radius of 4. Even the pixel's nearest
  // point, (1, 1), is about 4.24 away, so anti-aliasing gives it no partial cover.
  ASSERT_EQ(bitmap.GetPixel(0, 0, &pixel), Ok);
  EXPECT_EQ(pixel.GetA(), 0);
  ASSERT_EQ(bitmap.GetPixel(8, 8, &pixel), Ok);
  EXPECT_EQ(pixel.GetValue(), 0xFFFA3C3Cu);
  ASSERT_EQ(bitmap.GetPixel(8, 0, &pixel), Ok);
  EXPECT_EQ(pixel.GetValue(), 0xFFFA3C3Cu) << "the straight top edge between the corners";
  // Each corner's arc turns a quarter, even the one ending at a whole turn (360 degrees),
  // so no corner leaves a hole in the fill.
  for (POINT inside : {POINT{4, 4}, POINT{12, 4}, POINT{12, 12}, POINT{4, 12}}) {
    // The probes are the centres of the four corner arcs. A corner whose arc was lost would be cut
    // off by a straight line running close to them.
    ASSERT_EQ(bitmap.GetPixel(inside.x, inside.y, &pixel), Ok);
    EXPECT_EQ(pixel.GetValue(), 0xFFFA3C3Cu) << inside.x << "," << inside.y;
  }
}

TEST_F(GdiPlusTest, PathRefusesBadArguments) {
  GraphicsPath path;
  // An arc needs a box with an area; a width of 0 is refused.
  EXPECT_EQ(path.AddArc(0, 0, 0, 10, 0, 90), InvalidParameter);
  EXPECT_EQ(path.AddLine(0.f, NAN, 1.f, 1.f), InvalidParameter);
  EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(path.GetLastStatus(), Ok) << "reading the last status resets it";
  EXPECT_EQ(path.GetBounds(static_cast<RectF*>(nullptr)), InvalidParameter);
  Bitmap bitmap(8, 8);
  Graphics g(&bitmap);
  SolidBrush brush(Color::Red);
  // Both additions above were refused and left nothing in the path, so this fill succeeds with no
  // figure to draw.
  EXPECT_EQ(g.FillPath(&brush, &path), Ok) << "an empty path draws nothing";
  EXPECT_EQ(g.FillPath(nullptr, &path), InvalidParameter);
  EXPECT_EQ(g.FillPath(&brush, nullptr), InvalidParameter);
  EXPECT_TRUE(Drawn(bitmap).empty());
}

// What reaches the pixels: smoothing, alpha kept straight for the caller, compositing.
TEST_F(GdiPlusTest, RasterHonoursSmoothingAlphaAndCompositing) {
  struct Row {
    const char* name;
    SmoothingMode smoothing;
    CompositingMode compositing;
    bool partialEdge;  // anti-aliased pixels at the disc's rim
  };
  const Row rows[] = {
      {"none", SmoothingModeNone, CompositingModeSourceOver, false},
      {"high quality", SmoothingModeHighQuality, CompositingModeSourceOver, true},
      {"anti-alias", SmoothingModeAntiAlias, CompositingModeSourceOver, true},
      {"anti-alias, source copy", SmoothingModeAntiAlias, CompositingModeSourceCopy, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap bitmap(20, 20);
    Graphics g(&bitmap);
    ASSERT_EQ(g.SetSmoothingMode(row.smoothing), Ok);
    ASSERT_EQ(g.SetCompositingMode(row.compositing), Ok);
    SolidBrush blue(Color(0xFF0000FF));
    ASSERT_EQ(g.FillRectangle(&blue, 0, 0, 20, 20), Ok);
    SolidBrush halfRed(Color(0x80FF0000));
    // Half-transparent red over opaque blue: with SourceOver the red is 255 * 128 / 255 = 0x80,
    // the blue is the remaining 0x7F and the alpha stays 0xFF. SourceCopy puts 0x80FF0000 in place
    // of the blue without mixing.
    ASSERT_EQ(g.FillEllipse(&halfRed, 2.f, 2.f, 16.f, 16.f), Ok);
    Color centre;
    ASSERT_EQ(bitmap.GetPixel(10, 10, &centre), Ok);
    if (row.compositing == CompositingModeSourceCopy) {
      EXPECT_EQ(centre.GetA(), 0x80);
      EXPECT_EQ(centre.GetR(), 0xFF) << "straight colour, not premultiplied";
      EXPECT_EQ(centre.GetB(), 0);
    } else {
      EXPECT_EQ(centre.GetA(), 0xFF);
      EXPECT_NEAR(centre.GetR(), 0x80, 2);
      EXPECT_NEAR(centre.GetB(), 0x7F, 2);
    }
    bool partial = false;
    // Row 4 cuts the disc's rim. At y 4.5, the row's middle, the disc (centre 10, radius 8) spans
    // x from about 4.2 to 15.8, so pixels 4 and 15 are covered in part. Outside it red is 0 and
    // inside it equals the centre's; a value away from both can only be a smoothed edge.
    for (int x = 0; x < 20; ++x) {
      Color c;
      bitmap.GetPixel(x, 4, &c);
      int red = c.GetR();
      if (red != 0 && std::abs(red - centre.GetR()) > 8) partial = true;
    }
    EXPECT_EQ(partial, row.partialEdge);
  }
}

TEST_F(GdiPlusTest, ClearReplacesEveryPixelAndWhatWasListed) {
  Bitmap bitmap(10, 10);
  Graphics g(&bitmap);
  SolidBrush brush(Color::Red);
  g.FillRectangle(&brush, 0, 0, 10, 10);
  // Clear replaces instead of blending. Blended, a colour with alpha 0 would leave the red
  // rectangle as it was, and the pixel below wouldn't read 0.
  ASSERT_EQ(g.Clear(Color(0)), Ok);
  auto items = Drawn(bitmap);
  ASSERT_EQ(items.size(), 1u) << "a clear of the whole surface hides what came before";
  EXPECT_EQ(items[0].shape.kind, pt::Shape::Kind::Clear);
  Color c;
  ASSERT_EQ(bitmap.GetPixel(5, 5, &c), Ok);
  EXPECT_EQ(c.GetValue(), 0u);
}

TEST_F(GdiPlusTest, RingOfACircleProgressPaintsOnlyTheRing) {
  Bitmap bitmap(40, 40);
  Graphics g(&bitmap);
  g.SetSmoothingMode(SmoothingModeHighQuality);
  Pen track(Color(0xFF00FF00), 4);
  Pen done(Color(0xFFFF0000), 4);
  // The box gives a circle of radius 16 round (20, 20), and the 4 px pen covers radii 14 to 18.
  // The probes below lie about 16 from the centre, inside that band, except the first, which is
  // the centre itself.
  ASSERT_EQ(g.DrawArc(&track, 4.f, 4.f, 32.f, 32.f, -180.f, 360.f), Ok);
  // Starting at -180 degrees, on the left, a sweep of +90 runs clockwise to the top. It is drawn
  // second so that it covers the track there.
  ASSERT_EQ(g.DrawArc(&done, 4.f, 4.f, 32.f, 32.f, -180.f, 90.f), Ok);  // a quarter
  Color c;
  bitmap.GetPixel(20, 20, &c);
  EXPECT_EQ(c.GetA(), 0) << "the centre";
  // Butt ends: the pixels just before the end points, on the arc's side.
  bitmap.GetPixel(4, 18, &c);
  EXPECT_GT(c.GetR(), 0x80) << "the start, on the left";
  bitmap.GetPixel(4, 22, &c);
  // (4, 18) and (4, 22) lie on either side of the start point at y 20. An arc drawn the wrong way
  // round would swap the two results.
  EXPECT_LT(c.GetR(), 0x40) << "below the start: the track only";
  bitmap.GetPixel(18, 4, &c);
  EXPECT_GT(c.GetR(), 0x80) << "the end of the quarter, clockwise at the top";
  bitmap.GetPixel(36, 20, &c);
  EXPECT_GT(c.GetG(), 0x80) << "the track on the right";
  EXPECT_LT(c.GetR(), 0x40);
}

// A graphics on a DC draws into the DC's surface under its clip.
TEST_F(GdiPlusTest, GraphicsOnADcDrawsIntoItsListUnderItsClip) {
  HDC dc = pt::CreateRecordingDC(100, 50, 96);
  IntersectClipRect(dc, 0, 0, 40, 50);
  {
    // This Graphics lives in a scope of its own, so it is gone before the DC's list is read and
    // the DC is deleted.
    Graphics g(dc);
    ASSERT_EQ(g.GetLastStatus(), Ok);
    EXPECT_FLOAT_EQ(g.GetDpiX(), 96);
    SolidBrush brush(Color(0x40102030));
    ASSERT_EQ(g.FillEllipse(&brush, 5, 5, 20, 20), Ok);
  }
  // Reads the full list, as the clip item is what this test is about: it comes ahead of the shape
  // and carries the right edge of 40 set on the DC.
  auto items = pt::testing::DisplayList(dc);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, DisplayKind::Clip);
  EXPECT_EQ(items[0].rect.right, 40);
  EXPECT_EQ(items[1].shape.argb, 0x40102030u);
  DeleteDC(dc);

  // A constructor can't return a status, so a bad handle shows in GetLastStatus. The object still
  // exists, and drawing with it must fail instead of reaching for a surface.
  Graphics broken(reinterpret_cast<HDC>(uintptr_t(0x1234)));
  EXPECT_NE(broken.GetLastStatus(), Ok);
  SolidBrush brush(Color::Red);
  EXPECT_NE(broken.FillRectangle(&brush, 0, 0, 1, 1), Ok) << "a graphics without a surface";
}

TEST_F(GdiPlusTest, ModesReadBackAndRefuseValuesOutOfRange) {
  Bitmap bitmap(4, 4);
  Graphics g(&bitmap);
  EXPECT_EQ(g.SetSmoothingMode(SmoothingModeHighQuality), Ok);
  EXPECT_EQ(g.SetCompositingQuality(CompositingQualityHighQuality), Ok);
  EXPECT_EQ(g.SetInterpolationMode(InterpolationModeHighQualityBicubic), Ok);
  EXPECT_EQ(g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit), Ok);
  EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeHighQuality);
  EXPECT_EQ(g.GetCompositingQuality(), CompositingQualityHighQuality);
  EXPECT_EQ(g.GetInterpolationMode(), InterpolationModeHighQualityBicubic);
  EXPECT_EQ(g.GetTextRenderingHint(), TextRenderingHintClearTypeGridFit);
  // The three refused values lie just outside their enumerations: Invalid is -1, the interpolation
  // modes end at 7 and the text rendering hints at 5.
  EXPECT_EQ(g.SetSmoothingMode(SmoothingModeInvalid), InvalidParameter);
  EXPECT_EQ(g.SetInterpolationMode(InterpolationMode(8)), InvalidParameter);
  EXPECT_EQ(g.SetTextRenderingHint(TextRenderingHint(6)), InvalidParameter);
  EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeHighQuality) << "a refused mode changes nothing";
}

// ---- fonts -------------------------------------------------------------------------------

TEST_F(GdiPlusTest, FontsFromDcsLogfontsAndFamilies) {
  HDC dc = pt::CreateRecordingDC(10, 10, 96);
  Bitmap bitmap(4, 4);
  Graphics g(&bitmap);
  LOGFONTW lf{};
  // Starts from the stock GUI font to take over its face and character set, then changes the size
  // and weight. A negative height means the em size in pixels, so -22 is an em of 22 px. The HFONT
  // must be made after these changes to have them.
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  lf.lfHeight = -22;
  lf.lfWeight = FW_BOLD;
  HFONT hfont = CreateFontIndirectW(&lf);
  FontFamily segoe(u"Segoe UI");
  struct Row {
    const char* name;
    std::function<std::unique_ptr<Font>()> make;
    // Sizes in other units are brought to pixels: the row in points gives 9 * 96 / 72 = 12.
    double pixels;  // em size at 96 DPI
    INT style;
    const char16_t* family;
  };
  const Row rows[] = {
      {.name = "the DC's font",
       .make = [&] { return std::make_unique<Font>(dc); },
       .pixels = 12,
       .style = FontStyleRegular,
       .family = u"Segoe UI"},
      {.name = "a LOGFONT",
       .make = [&] { return std::make_unique<Font>(dc, &lf); },
       .pixels = 22,
       .style = FontStyleBold,
       .family = u"Segoe UI"},
      {.name = "an HFONT",
       .make = [&] { return std::make_unique<Font>(dc, hfont); },
       .pixels = 22,
       .style = FontStyleBold,
       .family = u"Segoe UI"},
      {.name = "pixels",
       .make = [&] { return std::make_unique<Font>(&segoe, 12.f, FontStyleRegular, UnitPixel); },
       .pixels = 12,
       .style = FontStyleRegular,
       .family = u"Segoe UI"},
      {.name = "points",
       .make = [&] { return std::make_unique<Font>(&segoe, 9.f); },
       .pixels = 12,
       .style = FontStyleRegular,
       .family = u"Segoe UI"},
      {.name = "a semibold family by name, bold",
       .make =
           [&] {
             // Semibold is part of the family name here and bold is the style. The name must come
             // back whole, not shortened to the base family with a heavier weight.
             return std::make_unique<Font>(u"Segoe UI Semibold", 12.f, FontStyleBold, UnitPixel);
           },
       .pixels = 12,
       .style = FontStyleBold,
       .family = u"Segoe UI Semibold"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<Font> font = row.make();
    ASSERT_TRUE(font->IsAvailable());
    EXPECT_EQ(font->GetLastStatus(), Ok);
    EXPECT_EQ(font->GetStyle(), row.style);
    FontFamily family;
    ASSERT_EQ(font->GetFamily(&family), Ok);
    // LF_FACESIZE, 32 characters with the terminator, is the buffer GetFamilyName expects.
    WCHAR name[LF_FACESIZE];
    ASSERT_EQ(family.GetFamilyName(name), Ok);
    EXPECT_EQ(std::u16string(name), row.family);
    LOGFONTW back{};
    ASSERT_EQ(font->GetLogFontW(&g, &back), Ok);
    EXPECT_EQ(back.lfHeight, -LONG(row.pixels));
    // The line height is 1.2 em rounded to whole pixels: 12 gives 14.4 and so 14, 22 gives 26.4
    // and so 26.
    EXPECT_FLOAT_EQ(font->GetHeight(&g), REAL(std::lround(1.2 * row.pixels)));
  }
  // The rows' lambdas hold `dc`, `lf` and `hfont` by reference, so the handles are freed after the
  // last row has made its font.
  DeleteObject(hfont);
  DeleteDC(dc);
}

TEST_F(GdiPlusTest, UnknownFamilyFallsBackOnlyWhenTheCallerAsks) {
  FontFamily missing(u"No Such Family");
  EXPECT_FALSE(missing.IsAvailable());
  EXPECT_EQ(missing.GetLastStatus(), FontFamilyNotFound);
  Font byName(u"No Such Family", 12.f, FontStyleRegular, UnitPixel);
  EXPECT_FALSE(byName.IsAvailable());
  EXPECT_EQ(byName.GetLastStatus(), FontFamilyNotFound);
  Font fallback(FontFamily::GenericSansSerif(), 12.f, FontStyleBold, UnitPixel);
  EXPECT_TRUE(fallback.IsAvailable());
  // A font size can't be given in UnitDisplay, so the status is InvalidParameter although the
  // family exists.
  Font badUnit(FontFamily::GenericSansSerif(), 12.f, FontStyleRegular, UnitDisplay);
  EXPECT_EQ(badUnit.GetLastStatus(), InvalidParameter);

  Bitmap bitmap(20, 20);
  Graphics g(&bitmap);
  SolidBrush brush(Color::White);
  RectF box;
  // A font that failed to load is a bad argument to the string calls: they answer
  // InvalidParameter, not the FontFamilyNotFound that the font itself reports.
  EXPECT_EQ(g.MeasureString(u"x", -1, &byName, RectF(), &box), InvalidParameter);
  EXPECT_EQ(g.DrawString(u"x", -1, &byName, PointF(0, 0), &brush), InvalidParameter);
}

// ---- strings -----------------------------------------------------------------------------

TEST_F(GdiPlusTest, MeasureStringFollowsTheFormat) {
  Bitmap bitmap(4, 4);
  Graphics g(&bitmap);
  Font font(FontFamily::GenericSansSerif(), 10.f, FontStyleRegular, UnitPixel);
  // Works on a copy, as GenericTypographic returns a shared object. SetFormatFlags replaces the
  // whole set, so the typographic flags, such as the line limit, are gone from `noWrap`;
  // `trailing` builds on the flags that remain.
  StringFormat noWrap(StringFormat::GenericTypographic());
  noWrap.SetFormatFlags(StringFormatFlagsNoWrap);
  StringFormat trailing(StringFormat::GenericTypographic());
  trailing.SetFormatFlags(noWrap.GetFormatFlags() | StringFormatFlagsMeasureTrailingSpaces);
  struct Row {
    const char* name;
    const char16_t* text;
    RectF layout;
    const StringFormat* format;
    RectF expected;
    INT lines;
    // Counts the characters used up, not those that add width: both "ab  " rows give 4, though one
    // measures 24 px and the other 12. A line break counts too, which makes "ab\ncdef" 7.
    INT fitted;
  };
  const REAL pad = 10.f / 6;  // a sixth of an em each side without the typographic format
  // Widths are 6 px a character and heights 12 px a line. In 33 px "ab cd" fits with 30 and "ef"
  // moves to a second line, so the box is 30 by 24. With the line limit, a width of 13 takes one
  // word a line and a height of 30 takes two lines, as a third would need 36; five characters fit.
  // A layout of 0 by 0 sets no limit.
  const Row rows[] = {
      {.name = "typographic: the text's own size",
       .text = u"abcd",
       .layout = RectF(0, 0, 999, 100),
       .format = StringFormat::GenericTypographic(),
       .expected = RectF(0, 0, 24, 12),
       .lines = 1,
       .fitted = 4},
      {.name = "default: padded",
       .text = u"abcd",
       .layout = RectF(0, 0, 999, 100),
       .format = nullptr,
       .expected = RectF(0, 0, 24 + 2 * pad, 12),
       .lines = 1,
       .fitted = 4},
      {.name = "wraps at blanks in the width",
       .text = u"ab cd ef",
       .layout = RectF(5, 7, 33, 100),
       .format = StringFormat::GenericTypographic(),
       .expected = RectF(5, 7, 30, 24),
       .lines = 2,
       .fitted = 8},
      {.name = "no wrap keeps one line",
       .text = u"ab cd ef",
       .layout = RectF(0, 0, 33, 100),
       .format = &noWrap,
       .expected = RectF(0, 0, 48, 12),
       .lines = 1,
       .fitted = 8},
      {.name = "hard breaks always break",
       .text = u"ab\ncdef",
       .layout = RectF(0, 0, 0, 0),
       .format = &noWrap,
       .expected = RectF(0, 0, 24, 24),
       .lines = 2,
       .fitted = 7},
      {.name = "trailing blanks measured on request",
       .text = u"ab  ",
       .layout = RectF(0, 0, 999, 100),
       .format = &trailing,
       .expected = RectF(0, 0, 24, 12),
       .lines = 1,
       .fitted = 4},
      {.name = "trailing blanks left out otherwise",
       .text = u"ab  ",
       .layout = RectF(0, 0, 999, 100),
       .format = &noWrap,
       .expected = RectF(0, 0, 12, 12),
       .lines = 1,
       .fitted = 4},
      {.name = "line limit keeps whole lines",
       .text = u"ab cd ef",
       .layout = RectF(0, 0, 13, 30),
       .format = StringFormat::GenericTypographic(),
       .expected = RectF(0, 0, 12, 24),
       .lines = 2,
       .fitted = 5},
      {.name = "empty text",
       .text = u"",
       .layout = RectF(3, 4, 50, 50),
       .format = nullptr,
       .expected = RectF(3, 4, 0, 0),
       .lines = 0,
       .fitted = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RectF box;
    // The counts start at -1, which no row expects, so an output the call didn't write fails the
    // check.
    INT fitted = -1, lines = -1;
    ASSERT_EQ(g.MeasureString(row.text, -1, &font, row.layout, row.format, &box, &fitted, &lines),
              Ok);
    EXPECT_FLOAT_EQ(box.X, row.expected.X);
    EXPECT_FLOAT_EQ(box.Y, row.expected.Y);
    EXPECT_FLOAT_EQ(box.Width, row.expected.Width);
    EXPECT_FLOAT_EQ(box.Height, row.expected.Height);
    EXPECT_EQ(lines, row.lines);
    EXPECT_EQ(fitted, row.fitted);
  }
}

// A badge's text: white, centred both ways in the square, without wrapping.
TEST_F(GdiPlusTest, DrawStringAlignsTrimsAndClipsInItsRectangle) {
  struct Row {
    const char* name;
    const char16_t* text;
    StringAlignment align;
    StringAlignment lineAlign;
    StringTrimming trimming;
    INT extraFlags;
    const char16_t* drawn;
    // The box of the line as laid out, before clipping. "12" is 12 by 12 px: centred in 40 px it
    // starts at (40 - 12) / 2 = 14, and aligned far it starts at 28.
    RECT firstLine;
    bool clipped;
  };
  // A width of 40 px holds six characters of 6 px. The character ellipsis therefore keeps "abc"
  // and three dots, 36 px; the word ellipsis goes back to the last whole word, 30 px. The path
  // ellipsis keeps the file name even though its nine characters take 54 px, so the clip has to
  // cut it.
  const Row rows[] = {
      {.name = "centred both ways",
       .text = u"12",
       .align = StringAlignmentCenter,
       .lineAlign = StringAlignmentCenter,
       .trimming = StringTrimmingNone,
       .extraFlags = 0,
       .drawn = u"12",
       .firstLine = RECT{14, 14, 26, 26},
       .clipped = true},
      {.name = "far both ways",
       .text = u"12",
       .align = StringAlignmentFar,
       .lineAlign = StringAlignmentFar,
       .trimming = StringTrimmingNone,
       .extraFlags = 0,
       .drawn = u"12",
       .firstLine = RECT{28, 28, 40, 40},
       .clipped = true},
      {.name = "no clip",
       .text = u"12",
       .align = StringAlignmentNear,
       .lineAlign = StringAlignmentNear,
       .trimming = StringTrimmingNone,
       .extraFlags = StringFormatFlagsNoClip,
       .drawn = u"12",
       .firstLine = RECT{0, 0, 12, 12},
       .clipped = false},
      {.name = "too wide, end ellipsis",
       .text = u"abcdefghij",
       .align = StringAlignmentNear,
       .lineAlign = StringAlignmentNear,
       .trimming = StringTrimmingEllipsisCharacter,
       .extraFlags = 0,
       .drawn = u"abc...",
       .firstLine = RECT{0, 0, 36, 12},
       .clipped = true},
      {.name = "too wide, word ellipsis",
       .text = u"ab cdefghij",
       .align = StringAlignmentNear,
       .lineAlign = StringAlignmentNear,
       .trimming = StringTrimmingEllipsisWord,
       .extraFlags = 0,
       .drawn = u"ab...",
       .firstLine = RECT{0, 0, 30, 12},
       .clipped = true},
      {.name = "too wide, path ellipsis keeps the name",
       .text = u"C:\\dir\\x.txt",
       .align = StringAlignmentNear,
       .lineAlign = StringAlignmentNear,
       .trimming = StringTrimmingEllipsisPath,
       .extraFlags = 0,
       .drawn = u"...\\x.txt",
       .firstLine = RECT{0, 0, 54, 12},
       .clipped = true},
      {.name = "too wide, no trimming: clipped whole",
       .text = u"abcdefghij",
       .align = StringAlignmentNear,
       .lineAlign = StringAlignmentNear,
       .trimming = StringTrimmingNone,
       .extraFlags = 0,
       .drawn = u"abcdefghij",
       .firstLine = RECT{0, 0, 60, 12},
       .clipped = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bitmap bitmap(40, 40);
    Graphics g(&bitmap);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    Font font(FontFamily::GenericSansSerif(), 10.f, FontStyleRegular, UnitPixel);
    StringFormat format(StringFormat::GenericTypographic());
    // The typographic format's own no-clip flag goes; only the row's flags remain.
    format.SetFormatFlags(StringFormatFlagsNoWrap | row.extraFlags);
    format.SetAlignment(row.align);
    format.SetLineAlignment(row.lineAlign);
    format.SetTrimming(row.trimming);
    SolidBrush white(Color(0xFFFFFFFF));
    ASSERT_EQ(g.DrawString(row.text, -1, &font, RectF(0, 0, 40, 40), &format, &white), Ok);
    // The full list and not Drawn, as the clip item is checked too. The text is the last item,
    // whether a clip precedes it or not.
    auto all = pt::testing::DisplayList(bitmap);
    ASSERT_FALSE(all.empty());
    const DisplayItem& item = all.back();
    EXPECT_EQ(item.kind, DisplayKind::Text);
    EXPECT_EQ(item.text, row.drawn);
    EXPECT_EQ(item.shape.argb, 0xFFFFFFFFu);
    EXPECT_TRUE(item.shape.antialias);
    EXPECT_EQ(item.font.pixelSize, 10);
    ASSERT_EQ(item.lines.size(), 1u);
    EXPECT_EQ(item.lines[0].box.left, row.firstLine.left);
    EXPECT_EQ(item.lines[0].box.top, row.firstLine.top);
    EXPECT_EQ(item.lines[0].box.right, row.firstLine.right);
    EXPECT_EQ(item.lines[0].box.bottom, row.firstLine.bottom);
    // A clipped string gives exactly two items, the clip first, because it has to be in force
    // before the text is drawn.
    bool clipItem = all.size() == 2 && all[0].kind == DisplayKind::Clip;
    EXPECT_EQ(clipItem, row.clipped);
  }
}

TEST_F(GdiPlusTest, DrawStringAtAPointIsUnbounded) {
  Bitmap bitmap(100, 40);
  Graphics g(&bitmap);
  Font font(FontFamily::GenericSansSerif(), 10.f, FontStyleRegular, UnitPixel);
  SolidBrush brush(Color(0xFF102030));
  // 13 is the full length of the text. A point gives an origin without a size, so there is no
  // width to wrap in and no edge to trim at.
  ASSERT_EQ(g.DrawString(u"one two three", 13, &font, PointF(4, 5),
                         StringFormat::GenericTypographic(), &brush),
            Ok);
  // This overload takes no format and so uses the default one, with its padding of a sixth of an
  // em: 10 / 6 = 1.67 px, rounded to 2 in the line's box.
  ASSERT_EQ(g.DrawString(u"cut here", 3, &font, PointF(4, 20), &brush), Ok);
  auto items = Drawn(bitmap);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, u"one two three") << "no width: no wrapping";
  EXPECT_EQ(items[0].lines[0].box.left, 4);
  EXPECT_EQ(items[0].lines[0].box.top, 5);
  EXPECT_EQ(items[0].color, RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(items[1].text, u"cut") << "the length limits the text";
  EXPECT_EQ(items[1].lines[0].box.left, 4 + 2) << "the default format's padding";
}

// ---- bitmaps -----------------------------------------------------------------------------

TEST_F(GdiPlusTest, LockBitsReadsAndWritesInTheAskedFormat) {
  Bitmap bitmap(4, 3);
  EXPECT_EQ(bitmap.GetWidth(), 4u);
  EXPECT_EQ(bitmap.GetHeight(), 3u);
  EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat32bppARGB);
  ASSERT_EQ(bitmap.SetPixel(1, 1, Color(0x80FF0000)), Ok);

  struct Row {
    const char* name;
    PixelFormat format;
    // The same pixel in three formats. Premultiplied, red becomes 255 * 128 / 255 = 0x80; without
    // alpha, the colour stays and the top byte reads 0xFF.
    uint32_t read;
  };
  const Row rows[] = {
      {"straight", PixelFormat32bppARGB, 0x80FF0000},
      {"premultiplied", PixelFormat32bppPARGB, 0x80800000},
      {"without alpha", PixelFormat32bppRGB, 0xFFFF0000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BitmapData data;
    // The locked area starts at the pixel set above, so element 0 of Scan0 is (1, 1) of the
    // bitmap. Two pixels of 4 bytes make the stride of 8.
    Rect rect(1, 1, 2, 2);
    ASSERT_EQ(bitmap.LockBits(&rect, ImageLockModeRead, row.format, &data), Ok);
    EXPECT_EQ(data.Width, 2u);
    EXPECT_EQ(data.Stride, 8);
    EXPECT_EQ(static_cast<uint32_t*>(data.Scan0)[0], row.read);
    ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
  }

  BitmapData data;
  // While this lock is held, a second lock and GetPixel are refused with WrongState. The bitmap is
  // usable again once UnlockBits has run, and a second unlock has nothing left to release.
  ASSERT_EQ(bitmap.LockBits(nullptr, ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
  BitmapData second;
  EXPECT_EQ(bitmap.LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &second), WrongState);
  Color c;
  EXPECT_EQ(bitmap.GetPixel(0, 0, &c), WrongState) << "locked";
  // The lock covers the whole bitmap, so a row is 4 pixels long and (3, 2) is element 4 * 2 + 3 =
  // 11.
  static_cast<uint32_t*>(data.Scan0)[4 * 2 + 3] = 0x4000FF00;  // (3, 2)
  ASSERT_EQ(bitmap.UnlockBits(&data), Ok);
  EXPECT_EQ(bitmap.UnlockBits(&data), WrongState);
  ASSERT_EQ(bitmap.GetPixel(3, 2, &c), Ok);
  EXPECT_EQ(c.GetA(), 0x40);
  EXPECT_NEAR(c.GetG(), 0xFF, 3);

  // Starts inside, but 3 + 2 = 5 goes past the width of 4. An area that is partly outside is
  // refused, not cut to fit.
  Rect outside(3, 0, 2, 1);
  EXPECT_EQ(bitmap.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data),
            InvalidParameter);
  EXPECT_EQ(bitmap.GetPixel(4, 0, &c), InvalidParameter);
  Bitmap empty(0, 5);
  EXPECT_EQ(empty.GetLastStatus(), InvalidParameter);
}

// A badge icon: the bitmap's pixels become an icon of its size that the caller destroys.
TEST_F(GdiPlusTest, GetHiconMakesAnIconOfTheBitmap) {
  for (int size : {16, 32}) {
    SCOPED_TRACE(size);
    Bitmap bitmap(size, size, PixelFormat32bppARGB);
    {
      Graphics g(&bitmap);
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      g.Clear(Color(0));
      SolidBrush dot(Color(0xFFFA3C3C));
      // The dot spans 6 to 14 at size 16 and 12 to 28 at size 32. The probe at size / 2 + 1, which
      // is 9 or 17, falls well inside it, and (0, 0) stays clear.
      g.FillEllipse(&dot, size * 3 / 8, size * 3 / 8, size / 2, size / 2);
    }
    HICON icon = nullptr;
    ASSERT_EQ(bitmap.GetHICON(&icon), Ok);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    // GetIconInfo hands out new bitmaps that belong to the caller, so both are deleted below. The
    // icon itself isn't touched by that.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, size);
    EXPECT_EQ(bm.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    std::shared_ptr<const pt::Image> picture = pt::res::IconImage(icon);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixel(size / 2 + 1, size / 2 + 1), 0xFFFA3C3Cu);
    EXPECT_EQ(picture->Pixel(0, 0), 0u);
    // The icon from GetHICON belongs to the caller. Left alive, it would fail the icon count in
    // TearDown.
    EXPECT_TRUE(DestroyIcon(icon));
  }
  HICON none = nullptr;
  // A negative width leaves the bitmap in a failed state. GetHICON must then refuse and leave the
  // handle null.
  Bitmap broken(-1, 4);
  EXPECT_EQ(broken.GetHICON(&none), InvalidParameter);
  EXPECT_EQ(none, nullptr);
}

TEST_F(GdiPlusTest, BitmapFromAGdiBitmapIsOpaqueAndDrawsIntoAnother) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP hbitmap = CreateCompatibleBitmap(screen, 6, 4);
  HGDIOBJ old = SelectObject(dc, hbitmap);
  HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
  RECT all{0, 0, 6, 4};
  FillRect(dc, &all, green);
  // GDI+ wants a bitmap that isn't selected into a DC, so the old one goes back in before the copy
  // is made.
  SelectObject(dc, old);

  // FromHBITMAP returns a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<Bitmap> copy(Bitmap::FromHBITMAP(hbitmap, nullptr));
  ASSERT_EQ(copy->GetLastStatus(), Ok);
  EXPECT_EQ(copy->GetWidth(), 6u);
  Color c;
  ASSERT_EQ(copy->GetPixel(2, 2, &c), Ok);
  // 200 is 0xC8. The GDI colour had no alpha, and the copy reads as fully opaque.
  EXPECT_EQ(c.GetValue(), 0xFF00C800u);

  Bitmap target(12, 8);
  Graphics g(&target);
  // Stretches 6 by 4 to twice its size. The pixel read next is the last one of the target, so the
  // image must reach its far corner without a faded edge.
  ASSERT_EQ(g.DrawImage(copy.get(), 0, 0, 12, 8), Ok);
  ASSERT_EQ(target.GetPixel(11, 7, &c), Ok);
  EXPECT_EQ(c.GetValue(), 0xFF00C800u);

  DeleteObject(green);
  DeleteObject(hbitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace
