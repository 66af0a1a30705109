// The Direct2D image control's loads: still pictures scaled to the pixel budget and turned
// upright, GIF frames composed on the surface with their delays and disposal methods on the
// manual clock, releases, and bad files that leave an empty control and a log line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using D2DApi = CD2DImageUITestApi;

using d2d_test::kBlue;
using d2d_test::kGreen;
using d2d_test::kRed;
using d2d_test::kWhite;
using d2d_test::kYellow;

using D2DImageTest = D2DImageFixture;

pt::Image Quadrants(int w, int h) { return pt::testing::QuarteredPicture(w, h); }

// The colour nearest to a JPEG's pixel among the four, by the largest channel difference.
uint32_t Nearest(uint32_t pixel) {
  uint32_t best = 0;
  // The start value lies far above 255, the largest difference one channel can have, so the first
  // candidate replaces it.
  int bestDistance = 1 << 30;
  for (uint32_t c : {kRed, kGreen, kBlue, kWhite}) {
    int distance = 0;
    // Only red, green and blue are compared. The alpha byte plays no part, so a pixel of (240, 16,
    // 8) is 16 away from pure red whatever its alpha.
    for (int shift : {16, 8, 0})
      distance =
          std::max(distance, std::abs(int((pixel >> shift) & 0xFF) - int((c >> shift) & 0xFF)));
    // The strict comparison means a tie keeps the colour listed first. The result is one of the
    // four constants, so it can be compared with EXPECT_EQ even after lossy JPEG coding.
    if (distance < bestDistance) bestDistance = distance, best = c;
  }
  return best;
}

// Reads the bitmap that the scaled load leaves behind. GIF tests read the composition surface
// through SurfacePixels instead.
pt::Image StillPixels(const CD2DImageUI& c) {
  return pt::testing::D2DBitmapPixels(D2DApi::StillBitmap(c));
}

// Copies out what the animated load has composed so far. Without a surface, or when its bitmap
// can't be had, the result is an empty image.
pt::Image SurfacePixels(const CD2DImageUI& c) {
  ID2D1BitmapRenderTarget* surface = D2DApi::Surface(c);
  if (!surface) return {};
  ID2D1Bitmap* bitmap = nullptr;
  if (FAILED(surface->GetBitmap(&bitmap))) return {};
  pt::Image pixels = pt::testing::D2DBitmapPixels(bitmap);
  // GetBitmap hands over a counted reference. Without this release the bitmap would outlive the
  // control and upset the live object counts.
  bitmap->Release();
  return pixels;
}

TEST_F(D2DImageTest, ScaledLoadSizes) {
  // The scale is the square root of pixels over budget, and never below 1. With the small budget
  // of 600 x 400 = 240,000 pixels, 1200 x 800 gives sqrt(960,000 / 240,000) = 2. For 601 x 400 it
  // is sqrt(240,400 / 240,000) = 1.000833, and the sides 600.5 and 399.67 are cut down to 600 and
  // 399.
  struct Row {
    const char* name;
    int width, height;
    bool huge;
    int bitmapWidth, bitmapHeight;
    double scale;
  } rows[] = {
      {"a photo past the small budget shrinks by its square root", 1200, 800, false, 600, 400, 2.0},
      {"a small picture stays as it is", 300, 400, false, 300, 400, 1.0},
      {"exactly the small budget is not scaled", 600, 400, false, 600, 400, 1.0},
      {"just past it is scaled", 601, 400, false, 600, 399, 1.000833},
      {"under the huge budget nothing shrinks", 1200, 800, true, 1200, 800, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CD2DImageUI image;
    // The attribute has to be set before the load, because the load picks the pixel budget and
    // decodes to it.
    image.SetAttribute(u"supporthugemagnify", row.huge ? u"true" : u"false");
    image.LoadScaledFromFile(Write("photo.jpg", pt::testing::JpegBytes(row.width, row.height)));
    ASSERT_TRUE(image.HasImage());
    EXPECT_FALSE(image.IsAnimated());
    const pt::Image pixels = StillPixels(image);
    EXPECT_EQ(pixels.Width(), row.bitmapWidth);
    EXPECT_EQ(pixels.Height(), row.bitmapHeight);
    EXPECT_NEAR(D2DApi::Scale(image), row.scale, 1e-3);
    // The size in the file, give or take the truncation of the scaled size.
    const SIZE size = image.GetImageSize();
    // The size is worked back from the bitmap, so a fraction of a bitmap pixel lost to truncation
    // is worth up to one scale step in file pixels. For 601 x 400 the height comes back as about
    // 399 x 1.000833 = 399.3 instead of 400.
    EXPECT_NEAR(size.cx, row.width, row.scale);
    EXPECT_NEAR(size.cy, row.height, row.scale);
    EXPECT_EQ(D2DApi::PixelBudget(image),
              row.huge ? CD2DImageUI::kHugePixelBudget : CD2DImageUI::kSmallPixelBudget);
    // A still picture needs its decoder only during the load, so none may be held once the bitmap
    // exists.
    EXPECT_FALSE(D2DApi::HoldsDecoder(image));
  }
}

// The budget sticks to the control: once a load has run with huge magnification off, turning the
// attribute on again does not raise it. The second load of the 1200 x 800 photo is therefore still
// 600 wide.
TEST_F(D2DImageTest, TheSmallBudgetStaysOnceASmallLoadSetIt) {
  const std::u16string path = Write("photo.jpg", pt::testing::JpegBytes(1200, 800));
  CD2DImageUI image;
  image.SetAttribute(u"supporthugemagnify", u"false");
  image.LoadScaledFromFile(path);
  image.SetAttribute(u"supporthugemagnify", u"true");
  image.LoadScaledFromFile(path);
  EXPECT_EQ(StillPixels(image).Width(), 600);
  EXPECT_EQ(D2DApi::PixelBudget(image), CD2DImageUI::kSmallPixelBudget);
}

// The scale for a picture's pixel count. No decoder this platform has opens a picture of
// more than 2^32 pixels (the image layer's budget stops it first), so the count past 32 bits
// is shown on the computation itself: wrapped round, 70,000 x 70,000 would shrink by 50.2.
TEST(D2DImageScale, ThePixelCountIsSixtyFourBits) {
  // Expected values are sqrt(w * h / budget), or 1 at or under the budget. 6000 x 4000 is
  // 24,000,000 pixels, 100 times the small budget, hence 10. 65535 x 65535 is the largest square
  // whose count still fits 32 bits, so it stands just below the point where 70,000 x 70,000 would
  // wrap.
  struct Row {
    const char* name;
    UINT w, h, budget;
    double scale;
  } rows[] = {
      {"past 32 bits", 70000, 70000, CD2DImageUI::kSmallPixelBudget, 142.8869},
      {"the largest 16-bit square", 65535, 65535, CD2DImageUI::kHugePixelBudget, 11.3776},
      {"a photo with huge magnification off", 6000, 4000, CD2DImageUI::kSmallPixelBudget, 10},
      {"exactly the budget", 600, 400, CD2DImageUI::kSmallPixelBudget, 1},
      {"under it", 300, 400, CD2DImageUI::kSmallPixelBudget, 1},
      {"7,680 x 4,320 is the huge budget", 7680, 4320, CD2DImageUI::kHugePixelBudget, 1},
      {"10,000 x 10,000 loads as about 5,760", 10000, 10000, CD2DImageUI::kHugePixelBudget,
       10000.0 / 5760},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(D2DApi::ScaleForBudget(row.w, row.h, row.budget), row.scale, 1e-4);
  }
}

// Walks the eight EXIF orientations and one value outside them. Each stored quarter has its own
// colour, so the four corners together tell every turn and mirror apart.
TEST_F(D2DImageTest, OrientationsTurnTheStoredPixels) {
  // Stored: red | green over blue | white, 40 x 20.
  struct Row {
    int orientation;
    // Orientations 5 to 8 exchange the axes, so the 40 x 20 picture becomes 20 x 40. The value 9
    // is no orientation and leaves the picture as stored.
    bool swapped;
    // The colours expected in the upright picture. Orientation 6 is a quarter turn clockwise: the
    // stored bottom left, blue, comes to the top left, and the stored top left, red, to the top
    // right.
    uint32_t tl, tr, bl, br;
  } rows[] = {
      {1, false, kRed, kGreen, kBlue, kWhite}, {2, false, kGreen, kRed, kWhite, kBlue},
      {3, false, kWhite, kBlue, kGreen, kRed}, {4, false, kBlue, kWhite, kRed, kGreen},
      {5, true, kRed, kBlue, kGreen, kWhite},  {6, true, kBlue, kRed, kWhite, kGreen},
      {7, true, kWhite, kGreen, kBlue, kRed},  {8, true, kGreen, kWhite, kRed, kBlue},
      {9, false, kRed, kGreen, kBlue, kWhite},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("orientation " + std::to_string(row.orientation));
    CD2DImageUI image;
    image.LoadScaledFromFile(Write("turned.jpg", pt::testing::JpegBytes(40, 20, row.orientation)));
    const pt::Image pixels = StillPixels(image);
    // A wrong size ends the test here, since the sample points below are worked out from it.
    ASSERT_EQ(pixels.Width(), row.swapped ? 20 : 40);
    ASSERT_EQ(pixels.Height(), row.swapped ? 40 : 20);
    // Samples lie two pixels in from the edges, well away from the borders between quarters where
    // JPEG mixes colours. At 40 x 20 this gives r = 37 and b = 17.
    const int r = pixels.Width() - 3, b = pixels.Height() - 3;
    EXPECT_EQ(Nearest(pixels.Pixel(2, 2)), row.tl);
    EXPECT_EQ(Nearest(pixels.Pixel(r, 2)), row.tr);
    EXPECT_EQ(Nearest(pixels.Pixel(2, b)), row.bl);
    EXPECT_EQ(Nearest(pixels.Pixel(r, b)), row.br);
  }
}

// No attribute is set, and 1600 x 1200 = 1,920,000 pixels, eight times the small budget, still
// load at scale 1. The reported size is that of the turned picture, so width and height are
// exchanged.
TEST_F(D2DImageTest, OrientationSixOnALargePhotoStandsItUp) {
  CD2DImageUI image;
  image.LoadScaledFromFile(Write("tall.jpg", pt::testing::JpegBytes(1600, 1200, 6)));
  const SIZE size = image.GetImageSize();
  EXPECT_EQ(size.cx, 1200);
  EXPECT_EQ(size.cy, 1600);
  EXPECT_DOUBLE_EQ(D2DApi::Scale(image), 1.0);
}

TEST_F(D2DImageTest, ReloadScaledDecodesTheFileAgain) {
  const std::u16string path = Write("pic.png", pt::EncodePng(Quadrants(30, 40)));
  CD2DImageUI image;
  image.LoadScaledFromFile(path);
  // The same path now holds a picture of another size. A width of 20 after the reload can only
  // come from reading the file again, not from a bitmap kept from the first load.
  Write("pic.png", pt::EncodePng(Quadrants(20, 10)));
  image.ReloadScaled();
  EXPECT_EQ(image.GetImageSize().cx, 20);
  EXPECT_EQ(image.GetImagePath().View(), path);
}

TEST_F(D2DImageTest, ReleaseTwiceIsHarmlessAndKeepsWhatItShould) {
  // Counted before the control exists, so later counts show what the control itself holds.
  const int before = pt::testing::LiveD2DObjects();
  const std::u16string path = Write("pic.png", pt::EncodePng(Quadrants(30, 40)));
  {
    CD2DImageUI image;
    image.SetAttribute(u"arcsize", u"6");
    image.SetCornerMode(9);
    image.LoadScaledFromFile(path);
    ASSERT_TRUE(image.HasImage());
    // The second call meets a control that is already empty and must change nothing.
    image.ReleaseImage();
    image.ReleaseImage();
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(image.GetImageSize().cx, 0);
    EXPECT_EQ(image.GetImageSize().cy, 0);
    // A release drops the picture but keeps the path, the arc size and the corner mode. The kept
    // path alone does not make ReloadScaled load again, as the end of this block shows.
    EXPECT_EQ(image.GetImagePath().View(), path);
    EXPECT_EQ(CD2DImageUITestApi::GetArcSize(image), 6);
    EXPECT_EQ(image.GetCornerMode(), 9);
    // -1 stands for no frame decoded, since 0 is a valid frame index.
    EXPECT_EQ(D2DApi::LastDecodedFrame(image), -1);
    // The count is back to its start while the control is still alive, so the release itself frees
    // the Direct2D objects and does not leave them to the destructor.
    EXPECT_EQ(pt::testing::LiveD2DObjects(), before);
    // Nothing to reload after a release.
    image.ReloadScaled();
    EXPECT_FALSE(image.HasImage());
  }
  // Checked again outside the block, after the destructor has run on the released control.
  EXPECT_EQ(pt::testing::LiveD2DObjects(), before);
}

// ---- GIF ----

// A frame at the top left of one colour index.
pt::testing::GifFrameSpec Solid(int w, int h, int colorIndex, int delay, int disposal = 1) {
  pt::testing::GifFrameSpec f;
  f.width = w;
  f.height = h;
  f.fill = colorIndex;
  // GIF delays are in hundredths of a second, so 10 means 100 ms on the manual clock.
  f.delay = delay;
  // Disposal says what happens to the frame's area before the next one is drawn: 1 keeps it, 2
  // clears it to the background, 3 puts back what was there before.
  f.disposal = disposal;
  return f;
}

// Colour indices: 0 red, 1 green, 2 blue, 3 yellow (the background).
pt::testing::GifSpec Palette(int w, int h) {
  pt::testing::GifSpec gif;
  gif.width = w;
  gif.height = h;
  // GIF colour tables hold three bytes per colour, so the alpha byte is masked off. The order here
  // fixes the indices that Solid takes.
  gif.globalColors = {kRed & 0xFFFFFF, kGreen & 0xFFFFFF, kBlue & 0xFFFFFF, kYellow & 0xFFFFFF};
  gif.backgroundIndex = 3;
  return gif;
}

TEST_F(D2DImageTest, DelaysOnTheManualClock) {
  pt::testing::GifSpec gif = Palette(4, 4);
  // The last frame has no graphic control extension at all.
  pt::testing::GifFrameSpec bare = Solid(4, 4, 3, 0);
  bare.control = false;
  // Delays of 0, 20 ms and none at all run at 40 ms, while 100 ms is kept as it is.
  gif.frames = {Solid(4, 4, 0, 0), Solid(4, 4, 1, 2), Solid(4, 4, 2, 10), bare};
  // The control sits in a window here so that advancing the clock drives its timer. Tests with a
  // bare control step through the frames with ComposeNextFrame.
  CD2DImageUI* image = InWindow();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->LoadFromFile(Write("delays.gif", pt::testing::GifBytes(gif))));
  EXPECT_TRUE(image->IsAnimated());
  EXPECT_EQ(image->GetImageSize().cx, 4);
  // Advances add up: the checks fall at 0, 39, 40, 79, 80, 179, 180 and 220 ms. Each change is
  // thus checked 1 ms before it is due and on the due time, and the last step wraps from yellow
  // back to the first frame.
  struct Step {
    ULONGLONG advance;
    uint32_t shown;
    UINT delay;
  } steps[] = {
      {0, kRed, 40},   {39, kRed, 40},   {1, kGreen, 40},  {39, kGreen, 40},
      {1, kBlue, 100}, {99, kBlue, 100}, {1, kYellow, 40}, {40, kRed, 40},
  };
  for (const Step& step : steps) {
    // The first step advances by 0, which shows that the load has already composed the first
    // frame.
    pt::testing::AdvanceClock(step.advance);
    EXPECT_EQ(SurfacePixels(*image).Pixel(1, 1), step.shown) << "after " << step.advance;
    // The delay belongs to the frame now on the surface, not to the one it replaced.
    EXPECT_EQ(D2DApi::FrameDelay(*image), step.delay);
  }
}

TEST_F(D2DImageTest, DisposalBySurfacePixels) {
  struct Row {
    const char* name;
    int disposal;
    uint32_t inside;  // where the middle frame was, once the last frame is on
  } rows[] = {
      {"kept", 1, kGreen},
      {"restored to the background colour", 2, kYellow},
      {"restored to the picture before it", 3, kRed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::GifSpec gif = Palette(4, 4);
    // The middle frame covers pixels 1 and 2 on both axes, leaving a red rim. The last frame is a
    // single blue pixel at the top left, clear of that area, so it can't hide what the disposal
    // did.
    pt::testing::GifFrameSpec middle = Solid(2, 2, 1, 10, row.disposal);
    middle.left = 1;
    middle.top = 1;
    pt::testing::GifFrameSpec last = Solid(1, 1, 2, 10);
    gif.frames = {Solid(4, 4, 0, 10), middle, last};
    CD2DImageUI image;
    ASSERT_TRUE(image.LoadFromFile(Write("disposal.gif", pt::testing::GifBytes(gif))));
    image.ComposeNextFrame();
    // Green under every disposal method, because a frame is disposed of only when the next one is
    // composed.
    EXPECT_EQ(SurfacePixels(image).Pixel(1, 1), kGreen);
    image.ComposeNextFrame();
    const pt::Image pixels = SurfacePixels(image);
    EXPECT_EQ(pixels.Pixel(0, 0), kBlue);
    EXPECT_EQ(pixels.Pixel(1, 1), row.inside);
    EXPECT_EQ(pixels.Pixel(2, 2), row.inside);
    // This corner lies outside the middle frame, so it stays red: a disposal touches only the
    // frame's own rectangle, even when it clears to the background.
    EXPECT_EQ(pixels.Pixel(3, 3), kRed);
    // A copy of the surface is needed only to put back the earlier picture, so the other methods
    // must not hold one.
    EXPECT_EQ(D2DApi::HoldsSavedFrame(image), row.disposal == 3);
  }
}

TEST_F(D2DImageTest, ALoopCountOfOneKeepsLooping) {
  pt::testing::GifSpec gif = Palette(2, 2);
  // The file asks for a limited number of loops, but the control ignores that and runs on.
  gif.loopCount = 1;
  gif.frames = {Solid(2, 2, 0, 5), Solid(2, 2, 1, 5)};
  CD2DImageUI* image = InWindow();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->LoadFromFile(Write("once.gif", pt::testing::GifBytes(gif))));
  // The load shows red, and each 50 ms step flips the colour. Three rounds are six frame changes,
  // well past the loop count in the file.
  for (int round = 0; round < 3; ++round) {
    pt::testing::AdvanceClock(50);
    EXPECT_EQ(SurfacePixels(*image).Pixel(0, 0), kGreen) << "round " << round;
    pt::testing::AdvanceClock(50);
    EXPECT_EQ(SurfacePixels(*image).Pixel(0, 0), kRed) << "round " << round;
  }
}

TEST_F(D2DImageTest, AOneFrameGifRunsItsTimerToo) {
  pt::testing::GifSpec gif = Palette(2, 2);
  gif.frames = {Solid(2, 2, 1, 0)};
  CD2DImageUI* image = InWindow();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->LoadFromFile(Write("one.gif", pt::testing::GifBytes(gif))));
  // A delay of 0 runs as 40 ms, so 400 ms is room for ten ticks. With one frame the next index is
  // 0 each time, and the picture stays whole.
  pt::testing::AdvanceClock(400);
  EXPECT_EQ(SurfacePixels(*image).Pixel(0, 0), kGreen);
  EXPECT_EQ(D2DApi::LastDecodedFrame(*image), 0);
}

// A frame that reaches past the logical screen shows the part inside it at its own scale.
TEST_F(D2DImageTest, FramesAreClippedToTheLogicalScreen) {
  pt::testing::GifSpec gif = Palette(4, 4);
  pt::testing::GifFrameSpec past = Solid(4, 4, 1, 10);
  // The frame spans 2 to 6 on both axes while the screen ends at 4, so only its top left 2 x 2
  // pixels are visible.
  past.left = 2;
  past.top = 2;
  gif.frames = {Solid(4, 4, 0, 10), past};
  CD2DImageUI image;
  ASSERT_TRUE(image.LoadFromFile(Write("past.gif", pt::testing::GifBytes(gif))));
  image.ComposeNextFrame();
  ID2D1Bitmap* bitmap = nullptr;
  ASSERT_TRUE(SUCCEEDED(D2DApi::Surface(image)->GetBitmap(&bitmap)));
  // The frame is one solid colour, so pixels alone could not tell a clipped draw from a 4 x 4
  // frame squeezed into 2 x 2. The recorded draw shows the rectangles themselves.
  const auto items = pt::testing::D2DBitmapDisplayList(bitmap);
  bitmap->Release();
  const pt::DisplayItem* draw = nullptr;
  // Keeps the last image draw in the list, which is that of the frame composed latest.
  for (const auto& item : items)
    if (item.kind == pt::DisplayKind::Image) draw = &item;
  ASSERT_NE(draw, nullptr);
  ASSERT_TRUE(draw->exactDest && draw->exactSource);
  // Rectangles are left, top, width and height. Source and destination are both 2 x 2, so the
  // visible part is drawn one to one.
  EXPECT_EQ(*draw->exactDest, (pt::RealRect{2, 2, 2, 2}));
  EXPECT_EQ(*draw->exactSource, (pt::RealRect{0, 0, 2, 2}));
  const pt::Image pixels = SurfacePixels(image);
  EXPECT_EQ(pixels.Pixel(1, 1), kRed);
  EXPECT_EQ(pixels.Pixel(3, 3), kGreen);
}

TEST_F(D2DImageTest, BackgroundColourFromTheGlobalTable) {
  pt::testing::GifSpec gif = Palette(2, 2);
  gif.frames = {Solid(2, 2, 0, 10)};
  CD2DImageUI image;
  ASSERT_TRUE(image.LoadFromFile(Write("bg.gif", pt::testing::GifBytes(gif))));
  // The background index is 3, yellow, which gives red and green 1 and blue 0. A colour table
  // carries no alpha, so the background counts as opaque.
  const D2D1_COLOR_F bg = D2DApi::Background(image);
  EXPECT_FLOAT_EQ(bg.r, 1);
  EXPECT_FLOAT_EQ(bg.g, 1);
  EXPECT_FLOAT_EQ(bg.b, 0);
  EXPECT_FLOAT_EQ(bg.a, 1);
}

// The composition surface covers what the frames draw, not the screen a file claims, and
// keeps to the animated budget whatever budget still pictures took before.
TEST_F(D2DImageTest, AnimatedLoadWithinThePixelBudget) {
  auto frameAt = [](int left, int top, int w, int h, int disposal = 1) {
    pt::testing::GifFrameSpec f = Solid(w, h, 0, 10, disposal);
    f.left = left;
    f.top = top;
    return f;
  };
  struct Row {
    const char* name;
    bool smallBudget;  // a scaled load with huge magnification off came first
    int screenWidth, screenHeight;
    std::vector<pt::testing::GifFrameSpec> frames;
    bool loads;
    // The union of the frames, each clipped to the screen, as left, top, right and bottom in
    // screen coordinates. A 500 x 500 frame at (300, 350) on a 400 x 400 screen leaves {300, 350,
    // 400, 400}. Single pixels at opposite corners of 6000 x 6000 span 36,000,000 pixels, past the
    // huge budget of 7,680 x 4,320 = 33,177,600, so that load fails.
    D2D1_RECT_F surface;
  } rows[] = {
      {"a screen within the huge budget",
       false,
       400,
       400,
       {frameAt(0, 0, 400, 400)},
       true,
       {0, 0, 400, 400}},
      {"600 x 500 after a small still budget",
       true,
       600,
       500,
       {frameAt(0, 0, 600, 500)},
       true,
       {0, 0, 600, 500}},
      {"2,000 x 1,500 after a small still budget",
       true,
       2000,
       1500,
       {frameAt(0, 0, 2000, 1500)},
       true,
       {0, 0, 2000, 1500}},
      {"a claimed 7,680 x 4,320 screen with two 1 x 1 frames",
       false,
       7680,
       4320,
       {frameAt(0, 0, 1, 1, 3), frameAt(0, 0, 1, 1, 3)},
       true,
       {0, 0, 1, 1}},
      {"a claimed screen past the budget with one small frame inside",
       false,
       5800,
       5800,
       {frameAt(5000, 3000, 2, 3)},
       true,
       {5000, 3000, 5002, 3003}},
      {"frames past the screen count only inside it",
       true,
       400,
       400,
       {frameAt(300, 350, 500, 500)},
       true,
       {300, 350, 400, 400}},
      {"two small frames whose span passes the budget",
       false,
       6000,
       6000,
       {frameAt(0, 0, 1, 1), frameAt(5999, 5999, 1, 1)},
       false,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Emptied for each row, so that a refusal logged by an earlier row can't satisfy the check
    // below.
    pt::ClearDebugLog();
    CD2DImageUI image;
    if (row.smallBudget) {
      image.SetAttribute(u"supporthugemagnify", u"false");
      // Even a 4 x 4 picture sets the small budget, since the attribute decides it and not the
      // size. The GIF load that follows must not be held to it: 600 x 500 is 300,000 pixels, above
      // 240,000.
      image.LoadScaledFromFile(Write("small.png", pt::EncodePng(Quadrants(4, 4))));
      ASSERT_EQ(D2DApi::PixelBudget(image), CD2DImageUI::kSmallPixelBudget);
    }
    pt::testing::GifSpec gif = Palette(row.screenWidth, row.screenHeight);
    gif.frames = row.frames;
    EXPECT_EQ(image.LoadFromFile(Write("budget.gif", pt::testing::GifBytes(gif))), row.loads);
    EXPECT_EQ(image.HasImage(), row.loads);
    EXPECT_EQ(Logged("pixel budget"), !row.loads);
    if (!row.loads) continue;
    const D2D1_RECT_F surface = D2DApi::SurfaceRect(image);
    EXPECT_EQ(surface.left, row.surface.left);
    EXPECT_EQ(surface.top, row.surface.top);
    EXPECT_EQ(surface.right, row.surface.right);
    EXPECT_EQ(surface.bottom, row.surface.bottom);
    const D2D1_SIZE_U pixels = D2DApi::Surface(image)->GetPixelSize();
    // The surface has just the pixels of its rectangle, so its own origin stands for the
    // rectangle's left and top on the screen.
    EXPECT_EQ(pixels.width, static_cast<UINT32>(row.surface.right - row.surface.left));
    EXPECT_EQ(pixels.height, static_cast<UINT32>(row.surface.bottom - row.surface.top));
    // The control still reports the screen size from the file, however small the surface is.
    EXPECT_EQ(image.GetImageSize().cx, row.screenWidth);
    EXPECT_EQ(image.GetImageSize().cy, row.screenHeight);
  }
}

// A tiny file that claims an 8K screen animates on a surface (and a saved copy) of what its
// two frames cover, frame after frame on the manual clock.
TEST_F(D2DImageTest, AClaimedHugeScreenAnimatesOnTheFramesArea) {
  pt::testing::GifSpec gif = Palette(7680, 4320);
  gif.frames = {Solid(1, 1, 0, 10, 3), Solid(1, 1, 1, 10, 3)};
  const std::vector<uint8_t> bytes = pt::testing::GifBytes(gif);
  // Keeps the premise true: under 100 bytes of file claim a screen of over 33 million pixels.
  ASSERT_LT(bytes.size(), 100u);
  CD2DImageUI* image = InWindow();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->LoadFromFile(Write("claim.gif", bytes)));
  EXPECT_EQ(SurfacePixels(*image).Pixel(0, 0), kRed);
  for (int tick = 0; tick < 4; ++tick) {
    pt::testing::AdvanceClock(100);
    // The load shows frame 0, red, so the first tick brings green and the colours alternate from
    // there.
    EXPECT_EQ(SurfacePixels(*image).Pixel(0, 0), tick % 2 == 0 ? kGreen : kRed) << tick;
  }
  // Disposal 3 needs a saved copy, and it is as small as the surface. At the full claimed screen
  // and four bytes a pixel it would take about 133 MB.
  const D2D1_SIZE_U saved = D2DApi::SavedFrameSize(*image);
  EXPECT_EQ(saved.width, 1u);
  EXPECT_EQ(saved.height, 1u);
}

// Bad files leave an empty control and say why in the log, whichever load meets them.
TEST_F(D2DImageTest, BadInput) {
  const std::vector<uint8_t> png = pt::EncodePng(Quadrants(8, 8));
  const std::vector<uint8_t> jpeg = pt::testing::JpegBytes(64, 64);
  pt::testing::GifSpec described = Palette(8, 8);
  described.frames = {Solid(8, 8, 0, 10), Solid(8, 8, 1, 10)};
  const std::vector<uint8_t> gif = pt::testing::GifBytes(described);
  // Keeps the first bytes of a file. The min stops the range at the end of the data when asked for
  // more than there is.
  auto cut = [](const std::vector<uint8_t>& bytes, size_t keep) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min(keep, bytes.size()));
  };
  // The screen it claims is refused before any frame is read, so one small frame will do.
  pt::testing::GifSpec overBudget = Palette(20000, 20000);
  overBudget.frames = {Solid(1, 1, 0, 10)};
  struct Row {
    const char* name;
    const char* file;
    std::vector<uint8_t> bytes;
    // Whether the scaled load can open the same bytes. It goes by the content and not by the
    // extension, so the PNG named .gif loads there while the animated load refuses it.
    bool scaledLoads;
  } rows[] = {
      {"an empty file", "empty.png", {}, false},
      {"a truncated PNG", "cut.png", cut(png, png.size() / 2), false},
      {"a truncated JPEG", "cut.jpg", cut(jpeg, 20), false},
      {"a truncated GIF", "cut.gif", cut(gif, 20), false},
      {"a .gif holding a PNG", "png.gif", png, true},
      {"a GIF over the platform's budget", "huge.gif", pt::testing::GifBytes(overBudget), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string path = Write(row.file, row.bytes);
    pt::ClearDebugLog();
    CD2DImageUI image;
    EXPECT_FALSE(image.LoadFromFile(path));
    EXPECT_FALSE(image.HasImage());
    // The load may fail after a decoder was opened, so the failure path has to let go of it too.
    EXPECT_FALSE(D2DApi::HoldsDecoder(image));
    EXPECT_EQ(image.GetImageSize().cx, 0);
    EXPECT_TRUE(Logged("animated")) << "no log line";
    // Cleared between the two loads, so the next check sees only what the scaled load writes.
    pt::ClearDebugLog();
    // Runs on the control that has just failed to load, which shows that a failed load does not
    // block a later one.
    image.LoadScaledFromFile(path);
    EXPECT_EQ(image.HasImage(), row.scaledLoads);
    EXPECT_EQ(Logged("scaled"), !row.scaledLoads);
  }
  CD2DImageUI missing;
  EXPECT_FALSE(missing.LoadFromFile(u"C:\\no\\such\\file.gif"));
  // The scaled load is not checked by a return value here, so its failure shows only in HasImage.
  missing.LoadScaledFromFile(u"C:\\no\\such\\file.png");
  EXPECT_FALSE(missing.HasImage());
}

TEST_F(D2DImageTest, APngToTheAnimatedLoadLeavesNoPicture) {
  CD2DImageUI image;
  EXPECT_FALSE(image.LoadFromFile(Write("still.png", pt::EncodePng(Quadrants(8, 8)))));
  EXPECT_FALSE(image.HasImage());
  EXPECT_FALSE(image.IsAnimated());
  // A failed load leaves no path behind, unlike a release, which keeps the path of the picture it
  // drops.
  EXPECT_TRUE(image.GetImagePath().IsEmpty());
  EXPECT_TRUE(Logged("global metadata"));
}

}  // namespace
