// The Direct2D image control's painting as the display list and pixels of the DC show it:
// stretch and cut layouts, rounded corners through the path, the magnified painter's visible
// part, passes that fail half-way, and the attributes and events.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controls/ControlFactory.h"
#include "controls/D2DImageFixture.h"
#include "controls/D2DImageUITestApi.h"
#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "testing/Direct2D.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using D2DApi = CD2DImageUITestApi;

using d2d_test::kBlack;
using d2d_test::kBlue;
using d2d_test::kGreen;
using d2d_test::kRed;

// Loads generated pictures into Direct2D image controls, paints them into a recording DC and
// checks both the list of drawing items and the resulting pixels. Tests of plain layout use a
// control on the stack, while those that depend on a paint manager or a client area take theirs
// from InWindow. A picture has to be loaded and the position set before Paint, which shows the
// control as it is at that moment. The tests of failures and empty controls also record the
// Direct2D calls to see that each pass is closed.
class D2DImagePaintTest : public D2DImageFixture {
 protected:
  // A w x h GIF of one frame: red | green over blue | black, so a cut shows which part.
  std::u16string Picture(int w, int h) {
    pt::testing::GifSpec gif;
    gif.width = w;
    gif.height = h;
    gif.globalColors = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
    pt::testing::GifFrameSpec frame;
    frame.width = w;
    frame.height = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        frame.indices.push_back(static_cast<uint8_t>((y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)));
    frame.delay = 10;
    gif.frames = {frame};
    // The name is the same on each call, so a second picture in one test replaces the first file.
    return Write("picture.gif", pt::testing::GifBytes(gif));
  }
};

// Holds what one paint left behind: the recorded items in order and a copy of the DC's pixels.
// Neither depends on the DC, which is gone by then.
struct PaintedImage {
  std::vector<pt::DisplayItem> items;
  pt::Image pixels;
  // The pointers lead into items, so the object has to be kept in a variable for as long as the
  // result is used.
  std::vector<const pt::DisplayItem*> Of(pt::DisplayKind kind) const {
    std::vector<const pt::DisplayItem*> out;
    for (const auto& item : items)
      if (item.kind == kind) out.push_back(&item);
    return out;
  }
  // Tells whether the target was wiped with a Clear, which is recorded as a shape of its own kind.
  bool HasClear() const {
    for (const auto* item : Of(pt::DisplayKind::Shape))
      if (item->shape.kind == pt::Shape::Kind::Clear) return true;
    return false;
  }
  // The first shape filled with a picture instead of a colour, or null. This is how a picture
  // clipped by the rounded path reaches the control.
  const pt::DisplayItem* PatternFill() const {
    for (const auto* item : Of(pt::DisplayKind::Shape))
      if (item->shape.pattern) return item;
    return nullptr;
  }
};

PaintedImage Paint(CD2DImageUI& image, int w = 400, int h = 400) {
  HDC dc = pt::CreateRecordingDC(w, h, 96);
  image.PaintBkImage(dc);
  // Both copies have to be taken before DeleteDC.
  PaintedImage out{pt::testing::DisplayList(dc), pt::ImageFromDc(dc)};
  DeleteDC(dc);
  return out;
}

// Every pass that began has ended, and the last call ended one.
void ExpectPassesEnded() {
  const std::vector<std::string> calls = pt::testing::D2DCalls();
  const auto begins = std::count(calls.begin(), calls.end(), "BeginDraw");
  const auto ends = std::count(calls.begin(), calls.end(), "EndDraw");
  // Equal counts alone would also accept an EndDraw that came before its BeginDraw; the order is
  // checked next. A paint that began no pass is accepted as well.
  EXPECT_EQ(begins, ends);
  if (!calls.empty() && begins > 0) {
    // Both positions are counted from the end, so the smaller one is the later call. For
    // BeginDraw, DrawBitmap, EndDraw they are 0 and 2.
    auto last = std::find(calls.rbegin(), calls.rend(), "EndDraw");
    auto lastBegin = std::find(calls.rbegin(), calls.rend(), "BeginDraw");
    EXPECT_LT(last - calls.rbegin(), lastBegin - calls.rbegin());
  }
}

TEST_F(D2DImagePaintTest, CutLayout) {
  // 800 x 400 is halved to 400 x 200 and loses 100 on each side, so the colours meet at x = 100.
  // 300 x 900 shrinks to 100 x 300 and lies between x = 50 and 150, with background beside it. 100
  // x 50 keeps its size and starts at (200 - 100) / 2 = 50 and (200 - 50) / 2 = 75.
  struct Row {
    const char* name;
    int w, h;  // the picture
    int W, H;  // the control
    bool direct;
    pt::RealRect dest;  // of the direct draw
    // Pixels of the painted control: where each colour shows (or white for the background).
    std::vector<std::pair<POINT, uint32_t>> probes;
  } rows[] = {
      {"a wide picture covers the control, its middle kept",
       800,
       400,
       200,
       200,
       false,
       {},
       {{{50, 50}, kRed}, {{150, 50}, kGreen}, {{50, 150}, kBlue}, {{150, 150}, kBlack}}},
      {"a tall picture fits the height, centred",
       300,
       900,
       200,
       300,
       false,
       {},
       {{{25, 150}, 0xFFFFFFFF},
        {{60, 50}, kRed},
        {{140, 50}, kGreen},
        {{60, 250}, kBlue},
        {{175, 150}, 0xFFFFFFFF}}},
      {"a small picture is never enlarged",
       100,
       50,
       200,
       200,
       true,
       {50, 75, 100, 50},
       {{{10, 10}, 0xFFFFFFFF}, {{60, 80}, kRed}, {{140, 120}, kBlack}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CD2DImageUI image;
    image.SetAttribute(u"autocutimage", u"true");
    ASSERT_TRUE(image.LoadFromFile(Picture(row.w, row.h)));
    image.SetPos({0, 0, row.W, row.H});
    const PaintedImage painted = Paint(image);
    // The control covers the DC's top left corner, so the probes are the same in control and DC
    // coordinates.
    EXPECT_TRUE(painted.HasClear());
    const auto draws = painted.Of(pt::DisplayKind::Image);
    ASSERT_EQ(draws.size(), 1u);
    // The picture that needs no scaling is drawn directly, from its whole area to its place in the
    // control.
    if (row.direct) {
      ASSERT_TRUE(draws[0]->exactDest && draws[0]->exactSource);
      EXPECT_EQ(*draws[0]->exactDest, row.dest);
      EXPECT_EQ(*draws[0]->exactSource, (pt::RealRect{0, 0, double(row.w), double(row.h)}));
    } else {
      // Through a control-sized target, copied at the same size.
      ASSERT_TRUE(draws[0]->exactDest && draws[0]->exactSource);
      // Scaling and cutting took place in the off-screen target, so the last copy runs from the
      // whole target to the whole control, and its rectangles say nothing about the cut. The
      // probes below check that.
      const pt::RealRect whole = {0, 0, double(row.W), double(row.H)};
      EXPECT_EQ(*draws[0]->exactDest, whole);
      EXPECT_EQ(*draws[0]->exactSource, whole);
    }
    for (const auto& [at, colour] : row.probes)
      EXPECT_EQ(painted.pixels.Pixel(at.x, at.y), colour) << at.x << "," << at.y;
  }
}

// An animated picture whose frames cover only part of its screen paints that part where it
// lies on the screen; the rest shows the file's opaque background colour, or what is under
// the picture when the file has none.
TEST_F(D2DImagePaintTest, APartlyCoveredScreenPaintsItsFramesInPlace) {
  struct Row {
    const char* name;
    // The background index of a GIF points into the global colour table, so a file with only a
    // local table has no background colour.
    bool globalTable;
    uint32_t outside;
  } rows[] = {
      {"an opaque background colour", true, 0xFF0000FF},
      {"no background colour", false, 0xFFFFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::GifSpec gif;
    gif.width = 4;
    gif.height = 4;
    pt::testing::GifFrameSpec frame;
    // The frame covers just the lower right quarter of the 4 x 4 screen.
    frame.left = 2;
    frame.top = 2;
    frame.width = 2;
    frame.height = 2;
    frame.delay = 10;
    // Index 1 is green in both the global and the local table, so the frame looks the same in the
    // two rows.
    frame.fill = 1;
    if (row.globalTable) {
      gif.globalColors = {0xFF0000, 0x00FF00, 0x0000FF};
      gif.backgroundIndex = 2;
    } else {
      frame.localColors = {0xFF0000, 0x00FF00};
    }
    gif.frames = {frame};
    CD2DImageUI image;
    ASSERT_TRUE(image.LoadFromFile(Write("corner.gif", pt::testing::GifBytes(gif))));
    image.SetPos({0, 0, 400, 400});
    const PaintedImage painted = Paint(image);
    const auto draws = painted.Of(pt::DisplayKind::Image);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_TRUE(draws[0]->exactDest && draws[0]->exactSource);
    // One screen pixel becomes 400 / 4 = 100 control pixels, so the frame at 2,2 lands at 200,200.
    EXPECT_EQ(*draws[0]->exactDest, (pt::RealRect{200, 200, 200, 200}));
    // The source starts at 0,0 because the surface holds the covered part only, not the whole
    // screen.
    EXPECT_EQ(*draws[0]->exactSource, (pt::RealRect{0, 0, 2, 2}));
    EXPECT_EQ(painted.pixels.Pixel(300, 300), kGreen);
    // One point to the left of the frame and one above it, both outside the part it covers.
    EXPECT_EQ(painted.pixels.Pixel(100, 100), row.outside);
    EXPECT_EQ(painted.pixels.Pixel(300, 100), row.outside);
  }
}

TEST_F(D2DImagePaintTest, StretchLayoutFillsTheControl) {
  CD2DImageUI image;
  ASSERT_TRUE(image.LoadFromFile(Picture(100, 50)));
  image.SetPos({0, 0, 200, 200});
  const PaintedImage painted = Paint(image);
  const auto draws = painted.Of(pt::DisplayKind::Image);
  ASSERT_EQ(draws.size(), 1u);
  // Each axis is scaled on its own, here by 2 and by 4, so the proportions of the picture are not
  // kept.
  EXPECT_EQ(*draws[0]->exactDest, (pt::RealRect{0, 0, 200, 200}));
  EXPECT_EQ(*draws[0]->exactSource, (pt::RealRect{0, 0, 100, 50}));
}

TEST_F(D2DImagePaintTest, RoundedCorners) {
  struct Row {
    const char* name;
    bool cut;
    int mode;
    // These four flags describe how the picture gets onto the control. A white shape or a clear
    // prepares the background, and the picture then arrives as a fill of the path or as a plain
    // draw.
    bool whiteShape;   // the rounded white shape is painted first
    bool cleared;      // the target is cleared to white instead
    bool patternFill;  // the picture reaches the control through the path
    bool directDraw;   // the picture is drawn straight onto the control
  } rows[] = {
      {"cut, all four corners: only through the path", true, 9, true, false, true, false},
      {"stretch, all four corners: the picture covers them", false, 9, true, false, false, true},
      {"an unknown mode gives an empty path and no clear", true, 12, false, false, false, false},
      {"no corners: cleared, then copied", true, 0, false, true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CD2DImageUI image;
    image.SetAttribute(u"autocutimage", row.cut ? u"true" : u"false");
    image.SetAttribute(u"arcsize", u"8");
    image.SetCornerMode(row.mode);
    // The control has no parent or window here, so the test calls DoInit itself, after the corner
    // attributes are set.
    image.DoInit();
    ASSERT_TRUE(image.LoadFromFile(Picture(800, 400)));
    image.SetPos({0, 0, 200, 200});
    const PaintedImage painted = Paint(image);
    EXPECT_EQ(painted.HasClear(), row.cleared);
    bool white = false;
    // Only a filled white path that has figures counts. The figure check matters for the unknown
    // mode, whose path is empty.
    for (const auto* item : painted.Of(pt::DisplayKind::Shape))
      if (item->shape.kind == pt::Shape::Kind::Path && !item->shape.pattern && item->shape.filled &&
          item->shape.argb == 0xFFFFFFFF && !item->shape.figures.empty())
        white = true;
    EXPECT_EQ(white, row.whiteShape);
    const pt::DisplayItem* fill = painted.PatternFill();
    EXPECT_EQ(fill != nullptr, row.patternFill);
    EXPECT_EQ(!painted.Of(pt::DisplayKind::Image).empty(), row.directDraw);
    if (row.mode == 12) {
      // The empty path fills nothing: the control keeps what the DC had.
      EXPECT_EQ(painted.pixels.Pixel(100, 100), painted.pixels.Pixel(0, 0));
    }
    if (row.mode == 9 && row.cut) {
      // The corner pixel stays as the DC had it; the middle is the picture.
      EXPECT_NE(painted.pixels.Pixel(0, 0), painted.pixels.Pixel(100, 100));
      // The picture is halved and loses 100 on the left, so 60,60 shows picture pixel (60 + 100) x
      // 2 = 320, 60 x 2 = 120, in the red quarter.
      EXPECT_EQ(painted.pixels.Pixel(60, 60), kRed);
    }
  }
}

TEST_F(D2DImagePaintTest, CornerFigureStartsOnTheLeftEdgeWithArcs) {
  CD2DImageUI image;
  image.SetAttribute(u"autocutimage", u"true");
  image.SetAttribute(u"arcsize", u"8");
  // Mode 1 rounds a single corner, the top left one, so the figure has exactly one arc.
  image.SetCornerMode(1);
  image.DoInit();
  ASSERT_TRUE(image.LoadFromFile(Picture(800, 400)));
  image.SetPos({0, 0, 200, 100});
  const PaintedImage painted = Paint(image);
  const pt::DisplayItem* fill = painted.PatternFill();
  ASSERT_NE(fill, nullptr);
  ASSERT_EQ(fill->shape.figures.size(), 1u);
  const auto& segments = fill->shape.figures[0].segments;
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().kind, pt::ShapeSegment::Kind::Arc);
  // With an arc size of 8 the figure begins 8 below the corner on the left edge and reaches the
  // top edge 8 to the right of it.
  EXPECT_EQ(segments.front().from, (pt::RealPoint{0, 8}));
  EXPECT_EQ(segments.front().to, (pt::RealPoint{8, 0}));
  int arcs = 0;
  // Each comparison adds 1 for an arc and 0 for another kind of segment.
  for (const auto& s : segments) arcs += s.kind == pt::ShapeSegment::Kind::Arc;
  EXPECT_EQ(arcs, 1);
}

TEST_F(D2DImagePaintTest, AZeroSizedControlDrawsNothingAndEndsItsPass) {
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "stretch");
    CD2DImageUI image;
    image.SetAttribute(u"autocutimage", cut ? u"true" : u"false");
    ASSERT_TRUE(image.LoadFromFile(Picture(40, 40)));
    // Left equals right and top equals bottom, so the control has a place but no area.
    image.SetPos({10, 10, 10, 10});
    // Loading is over by now, so the record holds the calls of the paint alone.
    pt::testing::ClearD2DCalls();
    pt::testing::RecordD2DCalls(true);
    const PaintedImage painted = Paint(image);
    pt::testing::RecordD2DCalls(false);
    EXPECT_TRUE(painted.Of(pt::DisplayKind::Image).empty());
    EXPECT_FALSE(painted.HasClear());
    ExpectPassesEnded();
  }
}

// A failure anywhere in a pass ends it with EndDraw, and what the pass made is released.
TEST_F(D2DImagePaintTest, AFailedCallEndsThePass) {
  struct Row {
    const char* name;
    const char* operation;
    // The path and its brushes are used only with rounded corners, so those rows need mode 9 to
    // reach the failing call. The others are reached without corners.
    int mode;
  } rows[] = {
      {"the off-screen target", "CreateCompatibleRenderTarget", 0},
      {"the off-screen pass", "EndDraw", 0},
      {"the path", "Open", 9},
      {"the path's brush", "CreateSolidColorBrush", 9},
      {"the bitmap brush", "CreateBitmapBrush", 9},
      {"a draw", "DrawBitmap", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CD2DImageUI image;
    image.SetAttribute(u"autocutimage", u"true");
    image.SetAttribute(u"arcsize", u"8");
    image.SetCornerMode(row.mode);
    image.DoInit();
    ASSERT_TRUE(image.LoadFromFile(Picture(800, 400)));
    image.SetPos({0, 0, 200, 200});
    // Counted after loading, so objects the control keeps for its picture belong to the baseline
    // and only what the failed paint leaves behind would show.
    const int live = pt::testing::LiveD2DObjects();
    // The failure applies to the next call of that name, so it is set after loading and just
    // before the paint.
    ASSERT_TRUE(pt::testing::FailNextD2DCall(row.operation));
    pt::testing::ClearD2DCalls();
    pt::testing::RecordD2DCalls(true);
    Paint(image);
    pt::testing::RecordD2DCalls(false);
    ExpectPassesEnded();
    EXPECT_EQ(pt::testing::LiveD2DObjects(), live);
    // Clears a failure that was not used up, which would otherwise hit the paint below.
    pt::testing::ResetD2DFailures();
    // The next paint tries again and shows the picture.
    EXPECT_EQ(Paint(image).pixels.Pixel(60, 60), kRed);
  }
}

TEST_F(D2DImagePaintTest, MagnifiedDrawsOnlyTheVisiblePart) {
  CD2DImageUI* image = InWindow(400, 300);
  // The magnified painter works with the client area, so the control has to live in a window.
  ASSERT_NE(image, nullptr);
  image->LoadScaledFromFile(Write("wide.png", pt::EncodePng(pt::Image(500, 250))));
  ASSERT_TRUE(image->HasImage());
  // 1,000 px wide for a 500 px picture: k = 0.5; 500 px left of the client area.
  image->SetPos({-500, 0, 500, 500});
  const PaintedImage painted = Paint(*image, 400, 300);
  EXPECT_FALSE(painted.HasClear());
  const auto draws = painted.Of(pt::DisplayKind::Image);
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_TRUE(draws[0]->exactDest && draws[0]->exactSource);
  // The control spans -500 to 500 across and 0 to 500 down. Cut to the 400 x 300 client area, that
  // leaves the whole client area as the destination.
  EXPECT_EQ(*draws[0]->exactDest, (pt::RealRect{0, 0, 400, 300}));
  // left 500 x 0.5, right 500 - 100 x 0.5, bottom 250 - 200 x 0.5.
  EXPECT_EQ(*draws[0]->exactSource, (pt::RealRect{250, 0, 200, 150}));
}

TEST_F(D2DImagePaintTest, MagnifiedWithoutWidthDrawsNothing) {
  CD2DImageUI* image = InWindow(400, 300);
  ASSERT_NE(image, nullptr);
  image->LoadScaledFromFile(Write("wide.png", pt::EncodePng(pt::Image(500, 250))));
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "stretch");
    image->SetAttribute(u"autocutimage", cut ? u"true" : u"false");
    // Only the width is zero; the height of 150 is real, so a check of the height alone would not
    // stop the draw.
    image->SetPos({50, 50, 50, 200});
    pt::testing::ClearD2DCalls();
    pt::testing::RecordD2DCalls(true);
    const PaintedImage painted = Paint(*image, 400, 300);
    pt::testing::RecordD2DCalls(false);
    EXPECT_TRUE(painted.Of(pt::DisplayKind::Image).empty());
    // No draw is even asked for: the scale would divide by the zero width.
    const std::vector<std::string> calls = pt::testing::D2DCalls();
    // The display list would also be empty if a draw had been asked for and refused, so the calls
    // themselves are counted.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrawBitmap"), 0);
    ExpectPassesEnded();
  }
}

TEST_F(D2DImagePaintTest, MagnifiedCutCentresThePictureInTheVisiblePart) {
  CD2DImageUI* image = InWindow(400, 300);
  ASSERT_NE(image, nullptr);
  // The attribute is set before the load here, whereas the test above switches it with the picture
  // already loaded.
  image->SetAttribute(u"autocutimage", u"true");
  image->LoadScaledFromFile(Write("small.png", pt::EncodePng(pt::Image(100, 50))));
  image->SetPos({0, 0, 300, 200});
  const PaintedImage painted = Paint(*image, 400, 300);
  const auto draws = painted.Of(pt::DisplayKind::Image);
  ASSERT_EQ(draws.size(), 1u);
  // The whole control is visible, so the picture is centred in its 300 x 200 and not in the
  // window: (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75. It is not enlarged.
  EXPECT_EQ(*draws[0]->exactDest, (pt::RealRect{100, 75, 100, 50}));
  EXPECT_EQ(*draws[0]->exactSource, (pt::RealRect{0, 0, 100, 50}));
}

TEST_F(D2DImagePaintTest, StillPainterNeedsAManagerAndClears) {
  const std::u16string path = Write("small.png", pt::EncodePng(pt::Image(100, 50)));
  CD2DImageUI bare;
  // Turning this off selects the painter that draws the picture without the magnifier's visible
  // part.
  bare.SetAttribute(u"supporthugemagnify", u"false");
  bare.LoadScaledFromFile(path);
  bare.SetPos({0, 0, 100, 50});
  // This control has no paint manager, so the painter gives up before it draws or clears.
  EXPECT_TRUE(Paint(bare).items.empty());

  CD2DImageUI* image = InWindow(400, 300);
  ASSERT_NE(image, nullptr);
  image->SetAttribute(u"supporthugemagnify", u"false");
  image->LoadScaledFromFile(path);
  // The rectangle is 100 x 50 like the picture, so only its place matters, not a scale.
  image->SetPos({20, 30, 120, 80});
  const PaintedImage painted = Paint(*image, 400, 300);
  // Unlike the magnified painter, this one clears its target first.
  EXPECT_TRUE(painted.HasClear());
  const auto draws = painted.Of(pt::DisplayKind::Image);
  ASSERT_EQ(draws.size(), 1u);
  // Bound to the control's rectangle: drawn at its place on the DC.
  EXPECT_EQ(draws[0]->rect.left, 20);
  EXPECT_EQ(draws[0]->rect.top, 30);
}

TEST_F(D2DImagePaintTest, NothingIsPaintedWithoutAPicture) {
  CD2DImageUI image;
  image.SetPos({0, 0, 100, 100});
  // Not even a clear is recorded, so whatever lies under the control stays.
  EXPECT_TRUE(Paint(image).items.empty());
}

TEST_F(D2DImagePaintTest, Attributes) {
  struct Row {
    const char* name;
    const char16_t* attribute;
    const char16_t* value;
    // A new control has cut off, huge magnification on and an arc size of 0; each row lists all
    // three values to show that the attribute changes no other.
    bool cut, huge;
    // The number is read from the start of the text, so 12px gives 12, and the sign is kept.
    // ArcSize with capitals is not recognised and leaves 0.
    int arc;
  } rows[] = {
      {"cut in capitals", u"autocutimage", u"TRUE", true, true, 0},
      {"the name in any case", u"AutoCutImage", u"true", true, true, 0},
      {"anything else is off", u"autocutimage", u"yes", false, true, 0},
      {"huge magnification off", u"SupportHugeMagnify", u"False", false, false, 0},
      {"an arc size with text after it", u"arcsize", u"12px", false, true, 12},
      {"a signed arc size", u"arcsize", u"-3", false, true, -3},
      {"the arc size's name is exact", u"ArcSize", u"8", false, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new control for each row keeps one row's attribute from reaching the next.
    std::unique_ptr<DuiLib::CControlUI> control(CreateCommonControl(u"D2DImage"));
    auto* image = static_cast<CD2DImageUI*>(control.get());
    ASSERT_NE(image, nullptr);
    image->SetAttribute(row.attribute, row.value);
    EXPECT_EQ(CD2DImageUITestApi::IsAutoCutImage(*image), row.cut);
    EXPECT_EQ(CD2DImageUITestApi::IsSupportHugeMagnify(*image), row.huge);
    EXPECT_EQ(CD2DImageUITestApi::GetArcSize(*image), row.arc);
  }
  // Other attributes are the button's.
  CD2DImageUI image;
  // A name the control does not handle itself has to be passed on to its base class, or the
  // tooltip would be lost.
  image.SetAttribute(u"tooltip", u"A picture");
  EXPECT_EQ(image.GetToolTip().View(), u"A picture");
}

// Counts context menu notifications from any sender and ignores other types. The caller sets the
// count back to zero between cases.
class NotifyRecorder : public DuiLib::INotifyUI {
 public:
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == u"contextmenu") ++count;
  }
  int count = 0;
};

TEST_F(D2DImagePaintTest, Events) {
  CD2DImageUI* image = InWindow(400, 300);
  ASSERT_NE(image, nullptr);
  NotifyRecorder recorder;
  // The recorder lives on the stack and the window lives until TearDown, so it has to be removed
  // again before the test ends.
  window_->pm.AddNotifier(&recorder);
  image->SetPos({10, 10, 110, 110});
  struct Row {
    const char* name;
    POINT at;
    bool enabled;
    int notified;
  } rows[] = {
      {"inside", {50, 50}, true, 1},
      {"outside", {200, 200}, true, 0},
      {"disabled", {50, 50}, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    recorder.count = 0;
    image->SetEnabled(row.enabled);
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_CONTEXTMENU;
    event.ptMouse = row.at;
    event.pSender = image;
    // The event goes straight to the control, past the manager's search for the control under the
    // pointer, so the control itself has to reject a point outside it.
    image->DoEvent(event);
    EXPECT_EQ(recorder.count, row.notified);
  }
  window_->pm.RemoveNotifier(&recorder);
  // The last row left the control disabled.
  image->SetEnabled(true);

  image->SetTabStop(false);
  // The flags are compared whole: the cursor flag stays either way and only the tab stop follows
  // the setting.
  EXPECT_EQ(image->GetControlFlags(), UINT(UIFLAG_SETCURSOR));
  image->SetTabStop(true);
  EXPECT_EQ(image->GetControlFlags(), UINT(UIFLAG_SETCURSOR | UIFLAG_TABSTOP));
}

// A parent that keeps the types of the events it is given.
class RecordingParent : public DuiLib::CContainerUI {
 public:
  // Keeps the type and does not call the base class, so the event goes no further up.
  void DoEvent(DuiLib::TEventUI& event) override { types.push_back(event.Type); }
  std::vector<int> types;
};

TEST_F(D2DImagePaintTest, MouseEventsGoToTheParentWhileMouseInputIsOff) {
  RecordingParent parent;
  // Made with new because the container deletes its children when it goes away.
  auto* image = new CD2DImageUI;
  parent.Add(image);
  DuiLib::TEventUI move;
  move.Type = DuiLib::UIEVENT_MOUSEMOVE;
  image->DoEvent(move);
  // With mouse input on, the control deals with the move itself.
  EXPECT_TRUE(parent.types.empty());
  image->SetMouseEnabled(false);
  // The last type is not a mouse event, so it must not reach the parent even while mouse input is
  // off.
  for (int type : {DuiLib::UIEVENT_MOUSEMOVE, DuiLib::UIEVENT_BUTTONDOWN,
                   DuiLib::UIEVENT_SCROLLWHEEL, DuiLib::UIEVENT_KILLFOCUS}) {
    DuiLib::TEventUI event;
    event.Type = type;
    image->DoEvent(event);
  }
  EXPECT_EQ(parent.types, (std::vector<int>{DuiLib::UIEVENT_MOUSEMOVE, DuiLib::UIEVENT_BUTTONDOWN,
                                            DuiLib::UIEVENT_SCROLLWHEEL}));
}

TEST_F(D2DImagePaintTest, TheFrameTimerComposesTheNextFrame) {
  pt::testing::GifSpec gif;
  gif.width = 2;
  gif.height = 2;
  gif.globalColors = {0xFF0000, 0x00FF00};
  pt::testing::GifFrameSpec a;
  a.width = 2;
  a.height = 2;
  a.delay = 10;
  // The second frame differs only in its fill, colour 1 instead of 0.
  pt::testing::GifFrameSpec b = a;
  b.fill = 1;
  gif.frames = {a, b};
  CD2DImageUI image;
  ASSERT_TRUE(image.LoadFromFile(Write("two.gif", pt::testing::GifBytes(gif))));
  // Loading composes frame 0 at once, so the next one due is 1.
  EXPECT_EQ(D2DApi::NextFrameIndex(image), 1u);
  DuiLib::TEventUI other;
  other.Type = DuiLib::UIEVENT_TIMER;
  // A timer event with an id other than the frame timer's has to leave the animation where it is.
  other.wParam = 916;
  image.DoEvent(other);
  EXPECT_EQ(D2DApi::NextFrameIndex(image), 1u);
  DuiLib::TEventUI tick = other;
  tick.wParam = CD2DImageUI::kFrameTimerId;
  image.DoEvent(tick);
  // Frame 1 is now composed, and after the last of two frames the index returns to 0.
  EXPECT_EQ(D2DApi::NextFrameIndex(image), 0u);
}

TEST_F(D2DImagePaintTest, SetPosWithoutTheFlagTakesLogicalUnits) {
  CD2DImageUI* image = InWindow(400, 300);
  ASSERT_NE(image, nullptr);
  window_->pm.SetDPI(144);
  image->SetPos({10, 10, 110, 50}, false);
  // At 144 DPI logical units are multiplied by 1.5, so 10 becomes 15 and 110 becomes 165. With
  // true the same numbers are taken as pixels.
  EXPECT_EQ(image->GetPos().left, 15);
  EXPECT_EQ(image->GetPos().right, 165);
  image->SetPos({10, 10, 110, 50}, true);
  EXPECT_EQ(image->GetPos().right, 110);
  window_->pm.SetDPI(96);
}

}  // namespace
