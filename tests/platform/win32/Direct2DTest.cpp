/*
 * Checks a Direct2D implementation from the caller's side: the HRESULTs it answers, the reference
 * counts it keeps, the display items it leaves on a device context and the pixels that end up
 * there. Most cases bind a DC render target to a rectangle of a memory or recording DC, draw
 * between BeginDraw and EndDraw, and then read the result back. Drawing calls return nothing, so
 * their errors show at EndDraw, and a table row often expects its failure there. The fixture
 * counts live objects before and after, so a reference left over anywhere in a test body fails
 * that test in TearDown. Pixel budget, screen DPI and failure hooks are settings outside the
 * fixture's objects, and are put back after use.
 */
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/Desktop.h"
#include "testing/Direct2D.h"
#include "testing/Drawing.h"
#include "support/platform/DataRootFixture.h"
#include "win32/D2D1.h"
#include "win32/Path.h"
#include "win32/WinCodec.h"
#include "win32/WinCom.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using pt::DisplayItem;
using pt::DisplayKind;
using pt::ShapeSegment;

// Owns one COM reference and releases it at the end of the scope. Copying is deleted because two
// holders of one pointer would release the same reference twice.
template <typename T>
struct Com {
  Com() = default;
  Com(const Com&) = delete;
  ~Com() {
    if (p) p->Release();
  }
  // Gives out the address of the raw pointer for use as an out parameter. It does not release what
  // is already held, so pass a holder that is still empty, or the old reference is lost and shows
  // up in the live count.
  T** operator&() { return &p; }
  T* operator->() const { return p; }
  T* get() const { return p; }
  // Public so that a reference returned by a helper such as MakeBitmap can be assigned directly;
  // the holder then takes that reference over without an AddRef.
  T* p = nullptr;
};

// Blue-first 32-bit pixels whose alpha byte carries no meaning. Bitmaps that inherit this format
// read back as opaque.
constexpr D2D1_PIXEL_FORMAT kIgnore{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE};

// A COLORREF keeps red in its lowest byte, while pixels read back are ARGB with red in the third.
// RGB(255, 0, 0) therefore has to become 0xFFFF0000 before it can be compared with Pixel().
uint32_t Opaque(COLORREF c) { return pt::ArgbOf(c); }

// A factory and a DC target of the properties the image control uses, a memory DC with a
// raster bitmap and a recording DC; the test must leave no object of the interface alive.
class Direct2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before anything is created, so TearDown can compare against it after releasing the
    // fixture's own factory and target. The check is a difference, not an absolute zero.
    live_ = pt::testing::LiveD2DObjects();
    ASSERT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &factory_), S_OK);
    ASSERT_EQ(factory_->CreateDCRenderTarget(
                  D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, kIgnore), &target_),
              S_OK);
    memory_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(memory_, 100, 80);
    // The DC's former bitmap is kept because GDI does not delete a bitmap that is still selected;
    // TearDown selects this one back first.
    old_ = SelectObject(memory_, bitmap_);
    RECT all{0, 0, 100, 80};
    // Grey is the background because the tests draw in white, red, green and blue. A pixel that
    // still reads 128, 128, 128 was not touched.
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    FillRect(memory_, &all, grey);
    DeleteObject(grey);
    recording_ = pt::CreateRecordingDC(200, 150, 96);
  }
  void TearDown() override {
    // Hooks are cleared before anything else, so an armed failure or a running recording does not
    // reach the next test when a body stops early at an ASSERT.
    pt::testing::ResetD2DFailures();
    pt::testing::RecordD2DCalls(false);
    pt::testing::ClearD2DCalls();
    // The pointers are tested because TearDown also runs when an ASSERT in SetUp has failed, and
    // then one or both may still be null.
    if (target_) target_->Release();
    if (factory_) factory_->Release();
    SelectObject(memory_, old_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    DeleteDC(recording_);
    // Holders local to the test body are gone by now, since the body's scope ends before TearDown.
    // With factory and target released above, the count must be back at its starting value.
    EXPECT_EQ(pt::testing::LiveD2DObjects(), live_) << "objects left unreleased";
    EXPECT_EQ(pt::testing::OpenD2DPasses(), 0);
  }

  // A bitmap of the target filled with one premultiplied colour, or with the pixels given.
  ID2D1Bitmap* MakeBitmap(ID2D1RenderTarget* target, UINT32 w, UINT32 h, uint32_t argb) {
    // The width is widened to size_t before the multiplication, so the product is not computed in
    // 32 bits.
    std::vector<uint32_t> pixels(size_t(w) * h, argb);
    return MakeBitmap(target, w, h, pixels);
  }
  // The caller owns the returned reference. The vector must hold at least w * h pixels, row after
  // row without padding, because the pitch is given as w * 4 bytes.
  ID2D1Bitmap* MakeBitmap(ID2D1RenderTarget* target, UINT32 w, UINT32 h,
                          const std::vector<uint32_t>& pixels) {
    ID2D1Bitmap* bitmap = nullptr;
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns a pointer.
    EXPECT_EQ(target->CreateBitmap(D2D1::SizeU(w, h), pixels.data(), w * 4,
                                   D2D1::BitmapProperties(D2D1::PixelFormat(
                                       DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED)),
                                   &bitmap),
              S_OK);
    return bitmap;
  }

  // What the DC's surface recorded, without clip items.
  static std::vector<DisplayItem> Drawn(HDC dc) {
    // The order of recording is kept, so the first element is what was drawn first. Tests rely on
    // that when they index the result.
    std::vector<DisplayItem> items;
    for (DisplayItem& item : pt::testing::DisplayList(dc))
      if (item.kind != DisplayKind::Clip) items.push_back(std::move(item));
    return items;
  }
  // The counterpart of Drawn: clip items alone, in recorded order. The clip to the bound rectangle
  // comes before those pushed during the pass.
  static std::vector<DisplayItem> Clips(HDC dc) {
    std::vector<DisplayItem> items;
    for (DisplayItem& item : pt::testing::DisplayList(dc))
      if (item.kind == DisplayKind::Clip) items.push_back(std::move(item));
    return items;
  }
  // Coordinates are those of the whole DC, not of the bound rectangle. With a bound origin of (10,
  // 20), the target's point (2, 2) is read at (12, 22).
  uint32_t Pixel(int x, int y) { return pt::ImageFromDc(memory_).Pixel(x, y); }

  ID2D1Factory* factory_ = nullptr;
  ID2D1DCRenderTarget* target_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  HDC recording_ = nullptr;
  // Number of live Direct2D objects before SetUp created its own.
  int live_ = 0;
};

// ---- creation ---------------------------------------------------------------------------

TEST_F(Direct2DTest, DcTargetsTakeTheFormatsOfThePlatformAndTheScreensDpi) {
  // A dpi of 0 asks for the screen's DPI. Rows that expect a failure leave expectedDpi at 0, which
  // is not compared because the loop moves on before GetDpi.
  struct Row {
    const char* name;
    D2D1_PIXEL_FORMAT format;
    FLOAT dpi;
    UINT screenDpi;
    HRESULT expected;
    FLOAT expectedDpi;
  };
  const Row rows[] = {
      {.name = "alpha ignored, DPI 0 on a 96 DPI screen",
       .format = kIgnore,
       .dpi = 0,
       .screenDpi = 96,
       .expected = S_OK,
       .expectedDpi = 96},
      {.name = "alpha ignored, DPI 0 on a 144 DPI screen",
       .format = kIgnore,
       .dpi = 0,
       .screenDpi = 144,
       .expected = S_OK,
       .expectedDpi = 144},
      {.name = "premultiplied, DPI given",
       .format = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED},
       .dpi = 120,
       .screenDpi = 96,
       .expected = S_OK,
       .expectedDpi = 120},
      {.name = "straight alpha",
       .format = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT},
       .dpi = 0,
       .screenDpi = 96,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT,
       .expectedDpi = 0},
      {.name = "unknown format",
       .format = {DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_IGNORE},
       .dpi = 0,
       .screenDpi = 96,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT,
       .expectedDpi = 0},
      {.name = "red first",
       .format = {DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_IGNORE},
       .dpi = 0,
       .screenDpi = 96,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT,
       .expectedDpi = 0},
      {.name = "negative DPI",
       .format = kIgnore,
       .dpi = -1,
       .screenDpi = 96,
       .expected = E_INVALIDARG,
       .expectedDpi = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set before the target is created, because a row with DPI 0 expects the value the screen has
    // at that moment: 144 here must come back as 144 from GetDpi.
    pt::testing::SetScreenDpi(0, row.screenDpi);
    Com<ID2D1DCRenderTarget> target;
    EXPECT_EQ(
        factory_->CreateDCRenderTarget(D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT,
                                                                    row.format, row.dpi, row.dpi),
                                       &target),
        row.expected);
    // A refused creation must leave the out pointer null. Skipping the rest also keeps the loop
    // from calling GetDpi through that null pointer.
    if (row.expected != S_OK) {
      EXPECT_EQ(target.get(), nullptr);
      continue;
    }
    FLOAT x = 0, y = 0;
    target->GetDpi(&x, &y);
    EXPECT_EQ(x, row.expectedDpi);
    EXPECT_EQ(y, row.expectedDpi);
  }
  // Puts the screens back, so the DPI of the last row does not carry over into later tests.
  pt::testing::ResetScreens();
}

TEST_F(Direct2DTest, ObjectsCountReferencesAndAnswerTheirInterfaceChain) {
  // AddRef returns the new count. The fixture holds one reference and the target it made holds
  // another, so this call gives the third.
  EXPECT_EQ(factory_->AddRef(), 3u) << "the test's, the target's, this one";
  EXPECT_EQ(factory_->Release(), 2u);

  IUnknown* unknown = nullptr;
  ID2D1RenderTarget* plain = nullptr;
  // Two successful queries add two references to the one the fixture holds. The releases further
  // down must therefore answer 2 and then 1.
  ASSERT_EQ(target_->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  ASSERT_EQ(target_->QueryInterface(IID_ID2D1RenderTarget, reinterpret_cast<void**>(&plain)), S_OK);
  EXPECT_EQ(static_cast<void*>(plain), static_cast<void*>(target_));
  // Starts as a non-null value on purpose: only then does the null check below prove that the
  // refused query cleared the out pointer.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(target_->QueryInterface(IID_ID2D1BitmapRenderTarget, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(plain->Release(), 2u);
  EXPECT_EQ(unknown->Release(), 1u);

  // A compatible target's bitmap is the same object at every call; a brush keeps its bitmap.
  Com<ID2D1BitmapRenderTarget> surface;
  ASSERT_EQ(target_->CreateCompatibleRenderTarget(D2D1::SizeF(4, 4), &surface), S_OK);
  Com<ID2D1Bitmap> first, second;
  ASSERT_EQ(surface->GetBitmap(&first), S_OK);
  ASSERT_EQ(surface->GetBitmap(&second), S_OK);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->AddRef(), 4u) << "the target's own, two callers', this one";
  // Undoes the AddRef in the check above. Without it the bitmap would outlive its holders and
  // TearDown would count it as unreleased.
  first->Release();

  // A raw pointer, because the test gives up its own reference by hand while the brush still holds
  // one.
  ID2D1Bitmap* kept = MakeBitmap(target_, 2, 2, 0xFF0000FFu);
  Com<ID2D1BitmapBrush> brush;
  ASSERT_EQ(target_->CreateBitmapBrush(kept, &brush), S_OK);
  // Release answers the remaining count, 1, which is the brush's. The bitmap is therefore still
  // alive, and its address can be compared with what GetBitmap returns.
  EXPECT_EQ(kept->Release(), 1u) << "the brush holds the bitmap";
  Com<ID2D1Bitmap> back;
  brush->GetBitmap(&back);
  EXPECT_EQ(back.get(), kept);

  // Released factories live on in what they made.
  Com<ID2D1Factory> owner;
  // GetFactory hands out a reference of its own, which the holder releases. Without that the
  // factory would stay alive past TearDown.
  brush->GetFactory(&owner);
  EXPECT_EQ(owner.get(), factory_);
}

// ---- passes -----------------------------------------------------------------------------

TEST_F(Direct2DTest, APassReportsItsFirstFailureAtEndDraw) {
  RECT bound{0, 0, 50, 40};
  struct Row {
    const char* name;
    bool bind;
    // Names of calls, run from left to right by the loop below. Every row ends with "end", since
    // EndDraw is where the outcome is read.
    std::vector<const char*> steps;
    HRESULT expected;
  };
  // In the last row the Clear comes before BeginDraw, and the error must still be there at
  // EndDraw, so BeginDraw may not wipe it. In "begin twice" the second BeginDraw sets the error
  // that the single EndDraw reports.
  const Row rows[] = {
      {"clear in a pass", true, {"begin", "clear", "end"}, S_OK},
      {"never bound", false, {"begin", "clear", "end"}, D2DERR_WRONG_STATE},
      {"end without begin", true, {"end"}, D2DERR_WRONG_STATE},
      {"begin twice", true, {"begin", "begin", "end"}, D2DERR_WRONG_STATE},
      {"a clip left pushed", true, {"begin", "push", "end"}, D2DERR_PUSH_POP_UNBALANCED},
      {"a pop without a push", true, {"begin", "pop", "end"}, D2DERR_PUSH_POP_UNBALANCED},
      {"pushed and popped", true, {"begin", "push", "clear", "pop", "end"}, S_OK},
      {"drawn before the pass", true, {"clear", "begin", "end"}, D2DERR_WRONG_STATE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new target for each row keeps the state left by one sequence, such as a clip never popped,
    // from deciding the next.
    Com<ID2D1DCRenderTarget> target;
    ASSERT_EQ(factory_->CreateDCRenderTarget(
                  D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, kIgnore), &target),
              S_OK);
    if (row.bind) {
      ASSERT_EQ(target->BindDC(memory_, &bound), S_OK);
    }
    HRESULT last = S_OK;
    for (const char* step : row.steps) {
      // Made a std::string so that == compares characters; comparing two const char* would compare
      // addresses.
      std::string s = step;
      if (s == "begin") target->BeginDraw();
      if (s == "clear") target->Clear(D2D1::ColorF(D2D1::ColorF::White));
      if (s == "push")
        target->PushAxisAlignedClip(D2D1::RectF(0, 0, 10, 10), D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
      if (s == "pop") target->PopAxisAlignedClip();
      if (s == "end") last = target->EndDraw();
    }
    EXPECT_EQ(last, row.expected);
    EXPECT_EQ(pt::testing::OpenD2DPasses(), 0);
    // The next pass starts clean.
    if (row.bind) {
      // EndDraw must have cleared the error and the clip stack, so an empty pass succeeds. Rows
      // that were never bound are left out, as the lack of a DC would fail this pass too.
      target->BeginDraw();
      EXPECT_EQ(target->EndDraw(), S_OK);
    }
  }
}

TEST_F(Direct2DTest, AfterAFailureThePassDrawsNothingMore) {
  RECT bound{0, 0, 100, 80};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  // Declared outside the block so that the bitmap outlives the holder of the target that made it.
  // What is drawn later is a live object that belongs to another target.
  Com<ID2D1Bitmap> foreign;
  {
    Com<ID2D1DCRenderTarget> other;
    ASSERT_EQ(factory_->CreateDCRenderTarget(
                  D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, kIgnore), &other),
              S_OK);
    foreign.p = MakeBitmap(other.get(), 2, 2, 0xFFFF0000u);
  }
  // Forgets what was recorded so far, so that the check for an empty list speaks of this pass
  // alone.
  pt::testing::ClearDisplayList(memory_);
  target_->BeginDraw();
  target_->DrawBitmap(foreign.get(), D2D1::RectF(0, 0, 10, 10));
  // This call is valid by itself and would turn the DC white. Grey at (50, 40) afterwards shows
  // that the earlier error stopped it.
  target_->Clear(D2D1::ColorF(D2D1::ColorF::White));
  // The code is that of the first failure, the foreign bitmap; the Clear after it neither replaces
  // nor resets it.
  EXPECT_EQ(target_->EndDraw(), D2DERR_WRONG_RESOURCE_DOMAIN);
  EXPECT_TRUE(Drawn(memory_).empty());
  EXPECT_EQ(Pixel(50, 40), Opaque(RGB(128, 128, 128)));
}

// ---- drawing ----------------------------------------------------------------------------

TEST_F(Direct2DTest, BitmapsLandWithTheirSourceAndDestinationInsideTheBoundRectangle) {
  // Four 10x10 quadrants: red, green / blue, white.
  std::vector<uint32_t> quadrants(20 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      quadrants[y * 20 + x] =
          y < 10 ? (x < 10 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 10 ? 0xFF0000FFu : 0xFFFFFFFFu);
  Com<ID2D1Bitmap> picture;
  picture.p = MakeBitmap(target_, 20, 20, quadrants);
  EXPECT_EQ(picture->GetSize().width, 20.f);
  EXPECT_EQ(picture->GetPixelSize().height, 20u);

  struct Row {
    const char* name;
    RECT bound;
    D2D1_RECT_F dest;
    // Without a value the call gets a null source rectangle, which stands for the whole bitmap.
    std::optional<D2D1_RECT_F> source;
    // In DC coordinates: the destination moved by the left and top of the bound rectangle. For the
    // green row, {5, 5, 45, 25} with origin (10, 20) becomes {15, 25, 55, 45}.
    RECT expectedRect;
    RECT expectedSource;
    POINT probe;  // a device pixel inside the destination
    uint32_t probeColor;
  };
  const Row rows[] = {
      {.name = "whole picture at the bound origin",
       .bound = {10, 20, 90, 80},
       .dest = {0, 0, 20, 20},
       .source = std::nullopt,
       .expectedRect = {10, 20, 30, 40},
       .expectedSource = {0, 0, 20, 20},
       .probe = {12, 22},
       .probeColor = 0xFFFF0000u},
      {.name = "green quadrant stretched",
       .bound = {10, 20, 90, 80},
       .dest = {5, 5, 45, 25},
       .source = D2D1_RECT_F{10, 0, 20, 10},
       .expectedRect = {15, 25, 55, 45},
       .expectedSource = {10, 0, 20, 10},
       .probe = {40, 35},
       .probeColor = 0xFF00FF00u},
      {.name = "blue quadrant at the top-left of the DC",
       .bound = {0, 0, 100, 80},
       .dest = {0, 0, 10, 10},
       .source = D2D1_RECT_F{0, 10, 10, 20},
       .expectedRect = {0, 0, 10, 10},
       .expectedSource = {0, 10, 10, 20},
       .probe = {5, 5},
       .probeColor = 0xFF0000FFu},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same target is bound again for each row, so a new binding must replace the origin of the
    // previous one.
    ASSERT_EQ(target_->BindDC(memory_, &row.bound), S_OK);
    pt::testing::ClearDisplayList(memory_);
    target_->BeginDraw();
    target_->DrawBitmap(picture.get(), row.dest, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR,
                        row.source ? &*row.source : nullptr);
    ASSERT_EQ(target_->EndDraw(), S_OK);
    auto items = Drawn(memory_);
    // An ASSERT, since the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(items.size(), 1u);
    const DisplayItem& item = items[0];
    EXPECT_EQ(item.kind, DisplayKind::Image);
    EXPECT_TRUE(EqualRect(&item.rect, &row.expectedRect));
    EXPECT_TRUE(EqualRect(&item.source, &row.expectedSource));
    ASSERT_TRUE(item.image);
    // The recorded image is the cropped source and not the whole bitmap: 10 pixels wide for a
    // quadrant, 20 for the full picture.
    EXPECT_EQ(item.image->Width(), row.expectedSource.right - row.expectedSource.left);
    // The first pixel of the crop must be the source's top-left pixel. For the blue quadrant that
    // is index 10 * 20 + 0 = 200, the first blue one.
    EXPECT_EQ(item.image->Pixel(0, 0),
              quadrants[row.expectedSource.top * 20 + row.expectedSource.left]);
    // Smoothing follows from the linear interpolation mode, and the full alpha of 255 from the
    // opacity of 1.0.
    EXPECT_TRUE(item.smooth);
    EXPECT_TRUE(item.blend);
    EXPECT_EQ(item.alpha, 255);
    EXPECT_EQ(Pixel(row.probe.x, row.probe.y), row.probeColor);
  }
}

TEST_F(Direct2DTest, ClearsAndClipsStayInsideTheBoundRectangle) {
  RECT bound{20, 10, 80, 70};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  pt::testing::ClearDisplayList(memory_);
  target_->BeginDraw();
  target_->Clear(D2D1::ColorF(D2D1::ColorF::White));
  // Fractional edges, to fix the rounding. With the bound origin at (20, 10), the right edge 30.4
  // becomes 50.4 and then 50, and the bottom edge 20.6 becomes 30.6 and then 31.
  target_->PushAxisAlignedClip(D2D1::RectF(10, 10, 30.4f, 20.6f),
                               D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
  // A Clear is limited by the pushed clip, so this paints red in the clip and leaves the white of
  // the first Clear around it.
  target_->Clear(D2D1::ColorF(1, 0, 0, 1));
  target_->PopAxisAlignedClip();
  ASSERT_EQ(target_->EndDraw(), S_OK);

  auto items = Drawn(memory_);
  ASSERT_EQ(items.size(), 2u);
  for (const DisplayItem& item : items) {
    EXPECT_EQ(item.kind, DisplayKind::Shape);
    EXPECT_EQ(item.shape.kind, pt::Shape::Kind::Clear);
    // Both items carry the whole bound rectangle. What narrows the second one is the clip recorded
    // beside it, not the item's own rectangle.
    EXPECT_TRUE(EqualRect(&item.rect, &bound));
  }
  EXPECT_EQ(items[0].shape.argb, 0xFFFFFFFFu);
  EXPECT_EQ(items[1].shape.argb, 0xFFFF0000u);
  auto clips = Clips(memory_);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_TRUE(EqualRect(&clips[0].rect, &bound));
  RECT pushed{30, 20, 50, 31};  // moved to the bound origin, edges to the nearer pixel
  EXPECT_TRUE(EqualRect(&clips[1].rect, &pushed));

  struct Probe {
    const char* name;
    POINT at;
    COLORREF color;
  };
  // Right edges are exclusive: the clip ends at 50, so column 50 is the first one outside it and
  // must still be white.
  const Probe probes[] = {
      {"outside the bound rectangle", {10, 5}, RGB(128, 128, 128)},
      {"bound, outside the clip", {25, 15}, RGB(255, 255, 255)},
      {"inside the clip", {35, 25}, RGB(255, 0, 0)},
      {"the clip's right edge", {50, 25}, RGB(255, 255, 255)},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(Pixel(p.at.x, p.at.y), Opaque(p.color));
  }
}

// At 144 DPI one unit is 144 / 96 = 1.5 pixels. The 90 pixel wide binding is then 60 units wide,
// and a destination of {10, 10, 30, 20} lands on {15, 15, 45, 30}.
TEST_F(Direct2DTest, DrawingFollowsTheTargetsDpi) {
  Com<ID2D1DCRenderTarget> target;
  ASSERT_EQ(factory_->CreateDCRenderTarget(
                D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, kIgnore, 144, 144),
                &target),
            S_OK);
  RECT bound{0, 0, 90, 60};
  ASSERT_EQ(target->BindDC(recording_, &bound), S_OK);
  EXPECT_EQ(target->GetSize().width, 60.f);
  EXPECT_EQ(target->GetPixelSize().width, 90u);
  Com<ID2D1Bitmap> picture;
  picture.p = MakeBitmap(target.get(), 4, 4, 0xFF00FF00u);
  target->BeginDraw();
  target->DrawBitmap(picture.get(), D2D1::RectF(10, 10, 30, 20));
  ASSERT_EQ(target->EndDraw(), S_OK);
  auto items = Drawn(recording_);
  ASSERT_EQ(items.size(), 1u);
  RECT expected{15, 15, 45, 30};
  EXPECT_TRUE(EqualRect(&items[0].rect, &expected));
}

TEST_F(Direct2DTest, TranslationsAndScalesMoveDrawingOtherTransformsFail) {
  RECT bound{10, 10, 110, 90};
  ASSERT_EQ(target_->BindDC(recording_, &bound), S_OK);
  Com<ID2D1Bitmap> picture;
  picture.p = MakeBitmap(target_, 4, 4, 0xFF00FF00u);
  struct Row {
    const char* name;
    D2D1::Matrix3x2F transform;
    HRESULT expected;
    RECT expectedRect;
  };
  // The matrix applies before the bound origin is added. For "moved and doubled" the left edge is
  // 1 * 2 + 3 + 10 = 15 and the bottom edge 4 * 2 + 4 + 10 = 22. A turn swaps the axes and a
  // mirror has a negative scale; both are refused.
  const Row rows[] = {
      {"identity", D2D1::Matrix3x2F::Identity(), S_OK, {11, 11, 14, 14}},
      {"moved and doubled", D2D1::Matrix3x2F(2, 0, 0, 2, 3, 4), S_OK, {15, 16, 21, 22}},
      {"turned", D2D1::Matrix3x2F(0, 1, -1, 0, 0, 0), D2DERR_UNSUPPORTED_OPERATION, {}},
      {"mirrored", D2D1::Matrix3x2F(-1, 0, 0, 1, 0, 0), D2DERR_UNSUPPORTED_OPERATION, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ClearDisplayList(recording_);
    target_->SetTransform(row.transform);
    target_->BeginDraw();
    target_->DrawBitmap(picture.get(), D2D1::RectF(1, 1, 4, 4));
    // SetTransform returns nothing and does not fail here; an unsupported matrix shows as the
    // pass's error once something is drawn with it.
    EXPECT_EQ(target_->EndDraw(), row.expected);
    auto items = Drawn(recording_);
    // A refused transform must leave no item at all, rather than one drawn as if it had not been
    // set.
    ASSERT_EQ(items.size(), row.expected == S_OK ? 1u : 0u);
    if (!items.empty()) {
      EXPECT_TRUE(EqualRect(&items[0].rect, &row.expectedRect));
    }
  }
  // The transform stays on the target from one pass to the next, so it is set back to the neutral
  // one after the rows.
  target_->SetTransform(D2D1::Matrix3x2F::Identity());
}

TEST_F(Direct2DTest, BitmapsAreMadeInServedFormatsWithinThePixelBudget) {
  uint64_t budget = pt::testing::ImagePixelBudget();
  // 400 pixels is exactly 20 x 20, so the first rows sit on the limit and must pass, while 21 x 20
  // = 420 is just over it.
  pt::testing::SetImagePixelBudget(400);
  // All pixels are 0, alpha included. That tells the formats apart: premultiplied reads back 0,
  // ignored alpha reads back 0xFF000000.
  std::vector<uint32_t> clear(400, 0);
  const D2D1_PIXEL_FORMAT premultiplied{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
  struct Row {
    const char* name;
    D2D1_SIZE_U size;
    D2D1_PIXEL_FORMAT format;
    UINT32 pitch;
    HRESULT expected;
    uint32_t firstPixel;
  };
  // A default PixelFormat() names no format and takes over the target's, which ignores alpha;
  // hence the opaque black. The last row's pitch of 36 bytes is less than the 10 * 4 = 40 that one
  // row needs.
  const Row rows[] = {
      {.name = "premultiplied",
       .size = {20, 20},
       .format = premultiplied,
       .pitch = 80,
       .expected = S_OK,
       .firstPixel = 0},
      {.name = "the target's format",
       .size = {20, 20},
       .format = D2D1::PixelFormat(),
       .pitch = 80,
       .expected = S_OK,
       .firstPixel = 0xFF000000u},
      {.name = "alpha ignored reads opaque",
       .size = {10, 10},
       .format = kIgnore,
       .pitch = 40,
       .expected = S_OK,
       .firstPixel = 0xFF000000u},
      {.name = "straight alpha",
       .size = {10, 10},
       .format = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT},
       .pitch = 40,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT,
       .firstPixel = 0},
      {.name = "over the budget",
       .size = {21, 20},
       .format = premultiplied,
       .pitch = 84,
       .expected = D2DERR_MAX_TEXTURE_SIZE_EXCEEDED,
       .firstPixel = 0},
      {.name = "empty",
       .size = {0, 20},
       .format = premultiplied,
       .pitch = 0,
       .expected = E_INVALIDARG,
       .firstPixel = 0},
      {.name = "rows shorter than the width",
       .size = {10, 10},
       .format = premultiplied,
       .pitch = 36,
       .expected = E_INVALIDARG,
       .firstPixel = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Com<ID2D1Bitmap> bitmap;
    // EXPECT keeps the loop going after a mismatch, so the line that puts the budget back is still
    // reached.
    EXPECT_EQ(target_->CreateBitmap(row.size, clear.data(), row.pitch,
                                    D2D1::BitmapProperties(row.format), &bitmap),
              row.expected);
    if (row.expected != S_OK) {
      EXPECT_EQ(bitmap.get(), nullptr);
      continue;
    }
    EXPECT_EQ(pt::testing::D2DBitmapPixels(bitmap.get()).Pixel(0, 0), row.firstPixel);
  }
  // Restores the budget read at the start; tests that run later would otherwise be held to 400
  // pixels.
  pt::testing::SetImagePixelBudget(budget);
}

// A source of pixels with a scripted size, format and answers.
class FakeSource final : public IWICBitmapSource {
 public:
  FakeSource(UINT w, UINT h, const WICPixelFormatGUID& format, uint32_t pixel)
      : w_(w), h_(h), format_(format), pixel_(pixel) {}
  // Answers no interface at all, so whoever uses the source has to work through the
  // IWICBitmapSource pointer it was given.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // References are not counted, because the object lives on the stack of the loop that makes it.
  // It must therefore outlive whatever uses it, and Release must never delete it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetSize(UINT* w, UINT* h) override {
    *w = w_;
    *h = h_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPixelFormat(WICPixelFormatGUID* format) override {
    *format = format_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetResolution(double* x, double* y) override {
    *x = *y = 300;  // ignored: the bitmap takes the properties' DPI
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* rect, UINT stride, UINT size,
                                       BYTE* buffer) override {
    // The scripted failure comes before the checks of the arguments, so the caller sees exactly
    // the code that the row asked for.
    if (copyFails != S_OK) return copyFails;
    // Takes requests for the whole picture alone, meaning a null rectangle, with room for 4 bytes
    // per pixel in a row and for all rows in the buffer. A 30 x 20 source needs a stride of at
    // least 120 and, at that stride, 2400 bytes.
    if (rect || stride < w_ * 4 || size < stride * h_) return E_INVALIDARG;
    for (UINT i = 0; i < w_ * h_; ++i) reinterpret_cast<uint32_t*>(buffer)[i] = pixel_;
    return S_OK;
  }
  // Public, so a test can script the answer after construction. S_OK means that pixels are
  // delivered.
  HRESULT copyFails = S_OK;

 private:
  UINT w_, h_;
  WICPixelFormatGUID format_;
  uint32_t pixel_;
};

TEST_F(Direct2DTest, BitmapsFromImagingSourcesKeepTheirPixelsInTheirFormat) {
  uint64_t budget = pt::testing::ImagePixelBudget();
  // 10000 pixels lets the 30 x 20 sources through and refuses 101 x 100 = 10100.
  pt::testing::SetImagePixelBudget(10000);
  struct Row {
    const char* name;
    UINT w, h;
    WICPixelFormatGUID format;
    // Without a value the call gets null properties, and the bitmap takes its alpha mode from the
    // source's format and a DPI of 96.
    std::optional<D2D1_BITMAP_PROPERTIES> properties;
    HRESULT copyFails;
    HRESULT expected;
    // Defaults for the rows that expect a failure: they leave these members out, and the loop does
    // not reach the checks that read them.
    D2D1_ALPHA_MODE alpha = D2D1_ALPHA_MODE_UNKNOWN;
    FLOAT dpi = 0;
    uint32_t pixel = 0;  // read back
  };
  const D2D1_PIXEL_FORMAT straight{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT};
  // All rows use the pixel 0x80400000: alpha 0x80 over a red of 0x40, which is valid as
  // premultiplied since red does not exceed alpha. Where alpha is ignored, the colour bytes stay
  // and alpha reads as 0xFF, giving 0xFF400000.
  const Row rows[] = {
      {.name = "premultiplied, default properties",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat32bppPBGRA,
       .properties = std::nullopt,
       .copyFails = S_OK,
       .expected = S_OK,
       .alpha = D2D1_ALPHA_MODE_PREMULTIPLIED,
       .dpi = 96,
       .pixel = 0x80400000u},
      {.name = "alpha unused reads opaque",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat32bppBGR,
       .properties = std::nullopt,
       .copyFails = S_OK,
       .expected = S_OK,
       .alpha = D2D1_ALPHA_MODE_IGNORE,
       .dpi = 96,
       .pixel = 0xFF400000u},
      {.name = "premultiplied taken as opaque",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat32bppPBGRA,
       .properties = D2D1::BitmapProperties(kIgnore, 144, 144),
       .copyFails = S_OK,
       .expected = S_OK,
       .alpha = D2D1_ALPHA_MODE_IGNORE,
       .dpi = 144,
       .pixel = 0xFF400000u},
      {.name = "straight pixels, not converted",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat32bppBGRA,
       .properties = std::nullopt,
       .copyFails = S_OK,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT},
      {.name = "palette pixels, not converted",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat8bppIndexed,
       .properties = std::nullopt,
       .copyFails = S_OK,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT},
      {.name = "properties asking straight alpha",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat32bppPBGRA,
       .properties = D2D1::BitmapProperties(straight),
       .copyFails = S_OK,
       .expected = D2DERR_UNSUPPORTED_PIXEL_FORMAT},
      {.name = "over the budget",
       .w = 101,
       .h = 100,
       .format = GUID_WICPixelFormat32bppPBGRA,
       .properties = std::nullopt,
       .copyFails = S_OK,
       .expected = D2DERR_MAX_TEXTURE_SIZE_EXCEEDED},
      {.name = "the source fails to copy",
       .w = 30,
       .h = 20,
       .format = GUID_WICPixelFormat32bppPBGRA,
       .properties = std::nullopt,
       .copyFails = E_OUTOFMEMORY,
       .expected = E_OUTOFMEMORY},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared before the bitmap, so it is destroyed after it. The source is not counted and has
    // to last as long as anything might still use it.
    FakeSource source(row.w, row.h, row.format, 0x80400000u);
    source.copyFails = row.copyFails;
    Com<ID2D1Bitmap> bitmap;
    EXPECT_EQ(target_->CreateBitmapFromWicBitmap(
                  &source, row.properties ? &*row.properties : nullptr, &bitmap),
              row.expected);
    if (row.expected != S_OK) {
      EXPECT_EQ(bitmap.get(), nullptr);
      continue;
    }
    // Stops here if the call reported success without a bitmap, since the next lines go through
    // the pointer.
    ASSERT_TRUE(bitmap.get());
    EXPECT_EQ(bitmap->GetPixelSize().width, row.w);
    EXPECT_EQ(bitmap->GetPixelFormat().alphaMode, row.alpha);
    FLOAT dpiX, dpiY;
    bitmap->GetDpi(&dpiX, &dpiY);
    EXPECT_EQ(dpiX, row.dpi);
    // GetSize answers in units of 1/96 inch and GetPixelSize in pixels. 30 pixels at 144 DPI are
    // 30 * 96 / 144 = 20 units.
    EXPECT_FLOAT_EQ(bitmap->GetSize().width, row.w * 96.f / row.dpi);
    EXPECT_EQ(pt::testing::D2DBitmapPixels(bitmap.get()).Pixel(3, 3), row.pixel);
  }
  pt::testing::SetImagePixelBudget(budget);
}

// A fixture of its own, because this test needs a directory to write a picture to. It has no
// target or live count ready, so the test makes and checks both itself.
class Direct2DFileTest : public pt::test::FreshDataRoot {};

TEST_F(Direct2DFileTest, AFileDecodedAndConvertedBecomesABitmap) {
  pt::Image picture(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) picture.Pixels()[y * 6 + x] = x < 3 ? 0xFFFF0000u : 0xFF0000FFu;
  std::vector<uint8_t> png = pt::EncodePng(picture);
  std::string native = DataRootPath() + "/halves.png";
  // The stream is a temporary and is destroyed at the end of the statement. The file is thus
  // flushed and closed before the decoder opens it.
  std::ofstream(native, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  std::u16string path = pt::FromNativePath(native);

  // COM has to be initialised on this thread before CoCreateInstance can make the imaging factory.
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  // Counted outside the block that follows. The holders in that block are all destroyed at its
  // closing brace, before the second count and before CoUninitialize.
  int live = pt::testing::LiveD2DObjects();
  {
    Com<IWICImagingFactory> imaging;
    ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IWICImagingFactory, reinterpret_cast<void**>(&imaging)),
              S_OK);
    Com<IWICBitmapDecoder> decoder;
    ASSERT_EQ(imaging->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                 WICDecodeMetadataCacheOnDemand, &decoder),
              S_OK);
    Com<IWICBitmapFrameDecode> frame;
    ASSERT_EQ(decoder->GetFrame(0, &frame), S_OK);
    Com<IWICFormatConverter> converter;
    ASSERT_EQ(imaging->CreateFormatConverter(&converter), S_OK);
    // The conversion to premultiplied pixels is needed, since CreateBitmapFromWicBitmap does not
    // convert and refuses straight-alpha or palette sources.
    ASSERT_EQ(
        converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                              nullptr, 0, WICBitmapPaletteTypeCustom),
        S_OK);
    Com<ID2D1Factory> factory;
    ASSERT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &factory), S_OK);
    Com<ID2D1DCRenderTarget> target;
    ASSERT_EQ(factory->CreateDCRenderTarget(
                  D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, kIgnore), &target),
              S_OK);
    Com<ID2D1Bitmap> bitmap;
    // The converter is passed as the source, so the pixels come through the chain of decoder,
    // frame and converter. Null properties keep the premultiplied format at 96 DPI, where 6 pixels
    // are 6 units.
    ASSERT_EQ(target->CreateBitmapFromWicBitmap(converter.get(), nullptr, &bitmap), S_OK);
    EXPECT_EQ(bitmap->GetSize().width, 6.f);
    pt::Image pixels = pt::testing::D2DBitmapPixels(bitmap.get());
    // Column 1 lies in the red left half (x < 3) and column 4 in the blue right half, so a swap of
    // red and blue bytes or of the halves would show.
    EXPECT_EQ(pixels.Pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(pixels.Pixel(4, 2), 0xFF0000FFu);
  }
  EXPECT_EQ(pt::testing::LiveD2DObjects(), live);
  CoUninitialize();
}

// ---- compatible targets and bitmap copies -------------------------------------------------

TEST_F(Direct2DTest, CompatibleTargetsShareResourcesWithinThePixelBudget) {
  RECT bound{0, 0, 100, 80};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  uint64_t budget = pt::testing::ImagePixelBudget();
  // Allows exactly 100 x 100 pixels, so one more row is refused.
  pt::testing::SetImagePixelBudget(10000);
  struct Row {
    const char* name;
    D2D1_SIZE_F size;
    HRESULT expected;
  };
  // For the huge row, 70000 x 70000 is 4.9 billion pixels, more than 32 bits can hold. It must be
  // refused as too large like the row before it, not taken for something smaller. Empty and
  // negative sizes are argument errors instead.
  const Row rows[] = {
      {"within the budget", {100, 100}, S_OK},
      {"one row over", {100, 101}, D2DERR_MAX_TEXTURE_SIZE_EXCEEDED},
      {"huge in both directions", {7e4f, 7e4f}, D2DERR_MAX_TEXTURE_SIZE_EXCEEDED},
      {"empty", {0, 10}, E_INVALIDARG},
      {"negative", {-5, 10}, E_INVALIDARG},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Com<ID2D1BitmapRenderTarget> surface;
    EXPECT_EQ(target_->CreateCompatibleRenderTarget(row.size, &surface), row.expected);
    EXPECT_EQ(surface.get() != nullptr, row.expected == S_OK);
  }
  // Restored before the surfaces below are made, so the rest of the test runs under the usual
  // budget.
  pt::testing::SetImagePixelBudget(budget);

  // A compatible target starts transparent, premultiplied, at its parent's DPI.
  Com<ID2D1BitmapRenderTarget> surface;
  ASSERT_EQ(target_->CreateCompatibleRenderTarget(D2D1::SizeF(10, 10), &surface), S_OK);
  EXPECT_EQ(surface->GetPixelFormat().alphaMode, D2D1_ALPHA_MODE_PREMULTIPLIED);
  Com<ID2D1Bitmap> composed;
  // Taken before anything is drawn. It is the surface's own bitmap and not a copy, so reading it
  // again after the pass shows the new drawing.
  ASSERT_EQ(surface->GetBitmap(&composed), S_OK);
  EXPECT_EQ(pt::testing::D2DBitmapPixels(composed.get()).Pixel(5, 5), 0u);

  // A bitmap of the parent draws on it, and its bitmap draws on the parent.
  Com<ID2D1Bitmap> red;
  red.p = MakeBitmap(target_, 2, 2, 0xFFFF0000u);
  surface->BeginDraw();
  surface->DrawBitmap(red.get(), D2D1::RectF(0, 0, 5, 10));
  surface->DrawBitmap(composed.get());  // its own bitmap: refused
  // The refused call fails the pass, but what was drawn before it stays: the red checked next
  // comes from the first DrawBitmap.
  EXPECT_EQ(surface->EndDraw(), D2DERR_INVALID_CALL);
  pt::Image pixels = pt::testing::D2DBitmapPixels(composed.get());
  EXPECT_EQ(pixels.Pixel(2, 5), 0xFFFF0000u);
  EXPECT_EQ(pixels.Pixel(7, 5), 0u);

  target_->BeginDraw();
  // Drawn outside of the surface's pass and onto its parent, which is allowed where drawing on the
  // surface itself was not.
  target_->DrawBitmap(composed.get(), D2D1::RectF(0, 0, 10, 10));
  ASSERT_EQ(target_->EndDraw(), S_OK);
  EXPECT_EQ(Pixel(2, 2), 0xFFFF0000u);
  EXPECT_EQ(Pixel(7, 2), Opaque(RGB(128, 128, 128))) << "transparent pixels leave the DC as it was";
}

TEST_F(Direct2DTest, CopyFromBitmapSavesAndRestoresAComposedPicture) {
  Com<ID2D1BitmapRenderTarget> surface;
  ASSERT_EQ(target_->CreateCompatibleRenderTarget(D2D1::SizeF(8, 8), &surface), S_OK);
  Com<ID2D1Bitmap> composed;
  ASSERT_EQ(surface->GetBitmap(&composed), S_OK);
  FLOAT dpiX, dpiY;
  composed->GetDpi(&dpiX, &dpiY);
  Com<ID2D1Bitmap> saved;
  // Same pixel size, format and DPI as the composed bitmap, so that a whole copy fits in both
  // directions.
  ASSERT_EQ(
      surface->CreateBitmap(composed->GetPixelSize(),
                            D2D1::BitmapProperties(composed->GetPixelFormat(), dpiX, dpiY), &saved),
      S_OK);

  surface->BeginDraw();
  surface->Clear(D2D1::ColorF(0, 0, 1, 1));
  ASSERT_EQ(surface->EndDraw(), S_OK);
  // With a null position and a null source rectangle, the whole bitmap is copied to the top-left
  // corner. Both passes around it are closed, so the copy takes the blue picture and the red one
  // comes later.
  ASSERT_EQ(saved->CopyFromBitmap(nullptr, composed.get(), nullptr), S_OK);
  surface->BeginDraw();
  surface->Clear(D2D1::ColorF(1, 0, 0, 1));
  ASSERT_EQ(surface->EndDraw(), S_OK);
  EXPECT_EQ(pt::testing::D2DBitmapPixels(saved.get()).Pixel(3, 3), 0xFF0000FFu)
      << "a later drawing leaves the copy as it was";
  // Writes to the surface through its bitmap, without a pass: the red just drawn is replaced by
  // the saved blue.
  ASSERT_EQ(composed->CopyFromBitmap(nullptr, saved.get(), nullptr), S_OK);
  EXPECT_EQ(pt::testing::D2DBitmapPixels(composed.get()).Pixel(3, 3), 0xFF0000FFu);

  struct Row {
    const char* name;
    std::optional<D2D1_POINT_2U> at;
    std::optional<D2D1_RECT_U> from;
    HRESULT expected;
  };
  // Both bitmaps are 8 x 8. The corner fits exactly, as 4 + 4 = 8; a source edge at 9 and a
  // destination reaching 5 + 4 = 9 do not. An overlapping part is not copied in place of the
  // error.
  const Row rows[] = {
      {"a corner into the middle", D2D1_POINT_2U{4, 4}, D2D1_RECT_U{0, 0, 4, 4}, S_OK},
      {"source past the edge", std::nullopt, D2D1_RECT_U{0, 0, 9, 8}, E_INVALIDARG},
      {"destination past the edge", D2D1_POINT_2U{5, 0}, D2D1_RECT_U{0, 0, 4, 4}, E_INVALIDARG},
      {"inverted source", std::nullopt, D2D1_RECT_U{4, 0, 2, 4}, E_INVALIDARG},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(saved->CopyFromBitmap(row.at ? &*row.at : nullptr, composed.get(),
                                    row.from ? &*row.from : nullptr),
              row.expected);
  }
  Com<ID2D1Bitmap> small;
  small.p = MakeBitmap(target_, 2, 2, 0xFF00FF00u);
  // A 2 x 2 bitmap at (6, 6) fills columns and rows 6 and 7, the last ones. Pixel (7, 7) must turn
  // green while (5, 5), just outside, keeps the blue.
  D2D1_POINT_2U corner{6, 6};
  ASSERT_EQ(saved->CopyFromBitmap(&corner, small.get(), nullptr), S_OK);
  pt::Image after = pt::testing::D2DBitmapPixels(saved.get());
  EXPECT_EQ(after.Pixel(7, 7), 0xFF00FF00u);
  EXPECT_EQ(after.Pixel(5, 5), 0xFF0000FFu);
}

// ---- geometries and brushes ---------------------------------------------------------------

// A closed path written by the callback, or null when the sink's Close failed.
template <typename Write>
ID2D1PathGeometry* MakePath(ID2D1Factory* factory, Write write, HRESULT* closed = nullptr) {
  ID2D1PathGeometry* path = nullptr;
  EXPECT_EQ(factory->CreatePathGeometry(&path), S_OK);
  ID2D1GeometrySink* sink = nullptr;
  EXPECT_EQ(path->Open(&sink), S_OK);
  write(sink);
  // Errors of the sink's calls are collected and reported here, so the callback needs no checks.
  // Close must come before the release, as only a closed path can be drawn.
  HRESULT hr = sink->Close();
  sink->Release();
  // The path is returned whether Close succeeded or not, and the caller owns it. The result
  // reaches the caller through this pointer alone, so pass it wherever a failure is expected.
  if (closed) *closed = hr;
  return path;
}

TEST_F(Direct2DTest, EndPointArcsBecomeArcsOfTheirEllipse) {
  struct Row {
    const char* name;
    D2D1_POINT_2F from;
    D2D1_ARC_SEGMENT arc;
    ShapeSegment::Kind kind;
    // The box of the whole ellipse that the arc is cut from, not of the arc itself, as x, y, width
    // and height.
    pt::RealRect box;
    double start;
    double sweep;
  };
  // Angles are in degrees, clockwise from the right, with y pointing down. In the first row the
  // centre is (8, 8): the arc starts at the left, 180, and sweeps 90 to the top, (8, 0). The
  // second joins the same points round the centre (0, 0). In the fourth the end points are 10
  // apart, so the radius grows from 1 to 5 about (5, 0).
  const Row rows[] = {
      {.name = "clockwise small quarter (a top-left corner)",
       .from = {0, 8},
       .arc = {{8, 0}, {8, 8}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL},
       .kind = ShapeSegment::Kind::Arc,
       .box = {0, 0, 16, 16},
       .start = 180,
       .sweep = 90},
      {.name = "counter-clockwise small quarter",
       .from = {0, 8},
       .arc = {{8, 0}, {8, 8}, 0, D2D1_SWEEP_DIRECTION_COUNTER_CLOCKWISE, D2D1_ARC_SIZE_SMALL},
       .kind = ShapeSegment::Kind::Arc,
       .box = {-8, -8, 16, 16},
       .start = 90,
       .sweep = -90},
      {.name = "clockwise large three quarters",
       .from = {0, 8},
       .arc = {{8, 0}, {8, 8}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_LARGE},
       .kind = ShapeSegment::Kind::Arc,
       .box = {-8, -8, 16, 16},
       .start = 90,
       .sweep = 270},
      {.name = "radii too small grow to a half circle",
       .from = {0, 0},
       .arc = {{10, 0}, {1, 1}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL},
       .kind = ShapeSegment::Kind::Arc,
       .box = {0, -5, 10, 10},
       .start = 180,
       .sweep = 180},
      {.name = "a wide ellipse's quarter",
       .from = {0, 4},
       .arc = {{8, 0}, {8, 4}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL},
       .kind = ShapeSegment::Kind::Arc,
       .box = {0, 0, 16, 8},
       .start = 180,
       .sweep = 90},
      {.name = "a circle turned any way",
       .from = {0, 8},
       .arc = {{8, 0}, {8, 8}, 30, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL},
       .kind = ShapeSegment::Kind::Arc,
       .box = {0, 0, 16, 16},
       .start = 180,
       .sweep = 90},
      {.name = "a zero radius is a line",
       .from = {0, 0},
       .arc = {{5, 5}, {0, 3}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL},
       .kind = ShapeSegment::Kind::Line,
       .box = {},
       .start = 0,
       .sweep = 0},
  };
  // An origin of (50, 50) keeps the boxes with negative coordinates inside the DC, and it is added
  // to each expected position below.
  RECT bound{50, 50, 150, 150};
  ASSERT_EQ(target_->BindDC(recording_, &bound), S_OK);
  Com<ID2D1SolidColorBrush> brush;
  ASSERT_EQ(target_->CreateSolidColorBrush(D2D1::ColorF(0, 0, 0, 1), &brush), S_OK);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Com<ID2D1PathGeometry> path;
    path.p = MakePath(factory_, [&](ID2D1GeometrySink* sink) {
      sink->BeginFigure(row.from, D2D1_FIGURE_BEGIN_FILLED);
      sink->AddArc(row.arc);
      sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    pt::testing::ClearDisplayList(recording_);
    target_->BeginDraw();
    // Stroked and not filled, because a fill closes the figure and the checks below expect it open
    // with a single segment.
    target_->DrawGeometry(path.get(), brush.get());
    ASSERT_EQ(target_->EndDraw(), S_OK);
    auto items = Drawn(recording_);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].shape.figures.size(), 1u);
    const pt::ShapeFigure& figure = items[0].shape.figures[0];
    EXPECT_FALSE(figure.closed);
    ASSERT_EQ(figure.segments.size(), 1u);
    const ShapeSegment& s = figure.segments[0];
    EXPECT_EQ(s.kind, row.kind);
    EXPECT_NEAR(s.from.x, row.from.x + 50, 1e-4);
    EXPECT_NEAR(s.to.y, row.arc.point.y + 50, 1e-4);
    // A straight segment has no ellipse, so box and angles are not compared for it.
    if (row.kind != ShapeSegment::Kind::Arc) continue;
    EXPECT_NEAR(s.box.x, row.box.x + 50, 1e-3);
    EXPECT_NEAR(s.box.y, row.box.y + 50, 1e-3);
    EXPECT_NEAR(s.box.width, row.box.width, 1e-3);
    EXPECT_NEAR(s.box.height, row.box.height, 1e-3);
    // The remainder folds whole turns away, so a start of -180 equals one of 180. The sweep is
    // compared as it is, since 270 and -90 describe different arcs.
    EXPECT_NEAR(std::remainder(s.startAngle - row.start, 360.0), 0, 1e-3);
    EXPECT_NEAR(s.sweepAngle, row.sweep, 1e-3);
  }
}

// The outline of a box with every corner rounded, clockwise from the left edge.
void RoundedBox(ID2D1GeometrySink* sink, float w, float h, float r) {
  // Adds a quarter circle of radius r from the current point to (x, y). Clockwise and small
  // together pick the arc that bulges outwards.
  auto arc = [&](float x, float y) {
    sink->AddArc(D2D1::ArcSegment(D2D1::Point2F(x, y), D2D1::SizeF(r, r), 0,
                                  D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL));
  };
  // Set before the first figure begins, which is where Direct2D accepts the fill mode.
  sink->SetFillMode(D2D1_FILL_MODE_WINDING);
  sink->BeginFigure(D2D1::Point2F(0, r), D2D1_FIGURE_BEGIN_FILLED);
  arc(r, 0);
  sink->AddLine(D2D1::Point2F(w - r, 0));
  arc(w, r);
  sink->AddLine(D2D1::Point2F(w, h - r));
  arc(w - r, h);
  sink->AddLine(D2D1::Point2F(r, h));
  arc(0, h - r);
  // Four arcs and three lines make seven segments. The left edge is not drawn and the figure stays
  // open: a fill closes it, a stroke leaves that edge out.
  sink->EndFigure(D2D1_FIGURE_END_OPEN);
}

TEST_F(Direct2DTest, PathsFillAndStrokeWithSolidBrushes) {
  RECT bound{10, 10, 50, 40};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  Com<ID2D1PathGeometry> path;
  path.p = MakePath(factory_, [](ID2D1GeometrySink* sink) { RoundedBox(sink, 40, 30, 8); });
  UINT32 figures = 0, segments = 0;
  ASSERT_EQ(path->GetFigureCount(&figures), S_OK);
  ASSERT_EQ(path->GetSegmentCount(&segments), S_OK);
  EXPECT_EQ(figures, 1u);
  EXPECT_EQ(segments, 7u);
  Com<ID2D1SolidColorBrush> white, blue;
  ASSERT_EQ(target_->CreateSolidColorBrush(D2D1::ColorF(D2D1::ColorF::White), &white), S_OK);
  // An alpha of 0.5 is 127.5 of 255 and is expected to round to 128 in the recorded stroke.
  ASSERT_EQ(target_->CreateSolidColorBrush(D2D1::ColorF(0, 0, 1, 0.5f), &blue), S_OK);
  pt::testing::ClearDisplayList(memory_);
  target_->BeginDraw();
  target_->FillGeometry(path.get(), white.get());
  target_->DrawGeometry(path.get(), blue.get(), 2.0f);
  ASSERT_EQ(target_->EndDraw(), S_OK);

  auto items = Drawn(memory_);
  ASSERT_EQ(items.size(), 2u);
  const pt::Shape& fill = items[0].shape;
  EXPECT_EQ(fill.kind, pt::Shape::Kind::Path);
  EXPECT_TRUE(fill.filled);
  EXPECT_TRUE(fill.windingFill);
  EXPECT_FALSE(fill.pattern.has_value());
  EXPECT_EQ(fill.argb, 0xFFFFFFFFu);
  ASSERT_EQ(fill.figures.size(), 1u);
  EXPECT_TRUE(fill.figures[0].closed) << "a fill closes the open figure";
  // The 40 x 30 outline moved by the origin (10, 10), which fills the bound rectangle exactly.
  RECT around{10, 10, 50, 40};
  EXPECT_TRUE(EqualRect(&items[0].rect, &around));
  const pt::Shape& stroke = items[1].shape;
  EXPECT_FALSE(stroke.filled);
  // The same path is recorded closed for the fill and open for the stroke, so filling must not
  // change the path itself.
  EXPECT_FALSE(stroke.figures[0].closed);
  EXPECT_EQ(stroke.penWidth, 2.0);
  EXPECT_EQ(stroke.argb >> 24, 128u);

  struct Probe {
    const char* name;
    POINT at;
    COLORREF color;
  };
  // Pixel (10, 10) is the corner of the box but lies outside the quarter circle of radius 8, so
  // neither the fill nor the stroke reaches it.
  const Probe probes[] = {
      {"a rounded corner keeps the DC's colour", {10, 10}, RGB(128, 128, 128)},
      {"the middle is filled", {30, 25}, RGB(255, 255, 255)},
      {"outside the bound rectangle", {5, 25}, RGB(128, 128, 128)},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(Pixel(p.at.x, p.at.y), Opaque(p.color));
  }
}

TEST_F(Direct2DTest, AWrappingBitmapBrushRepeatsItsBitmapFromTheTargetsOrigin) {
  RECT bound{20, 20, 60, 60};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  // Two columns: red, green.
  Com<ID2D1Bitmap> stripes;
  stripes.p = MakeBitmap(target_, 2, 1, std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u});
  Com<ID2D1BitmapBrush> brush;
  // Nearest-neighbour keeps the two columns apart; a smoothing mode could mix red and green and
  // make exact comparisons impossible.
  ASSERT_EQ(target_->CreateBitmapBrush(
                stripes.get(),
                D2D1::BitmapBrushProperties(D2D1_EXTEND_MODE_WRAP, D2D1_EXTEND_MODE_WRAP,
                                            D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR),
                &brush),
            S_OK);
  Com<ID2D1PathGeometry> box;
  box.p = MakePath(factory_, [](ID2D1GeometrySink* sink) {
    sink->BeginFigure(D2D1::Point2F(4, 4), D2D1_FIGURE_BEGIN_FILLED);
    D2D1_POINT_2F corners[] = {{20, 4}, {20, 20}, {4, 20}};
    // The array holds the three corners after the starting point. Closing the figure adds the
    // fourth edge.
    sink->AddLines(corners, 3);
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);
  });
  pt::testing::ClearDisplayList(memory_);
  target_->BeginDraw();
  target_->FillGeometry(box.get(), brush.get());
  ASSERT_EQ(target_->EndDraw(), S_OK);

  auto items = Drawn(memory_);
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].shape.pattern.has_value());
  const pt::ShapePattern& pattern = *items[0].shape.pattern;
  EXPECT_EQ(pattern.extendX, pt::ShapePattern::Extend::Wrap);
  // The tile starts at the bound origin, 20, and not at the path's left edge, 24. Moving the path
  // would therefore not move the stripes.
  EXPECT_EQ(pattern.tile.x, 20);
  EXPECT_EQ(pattern.tile.width, 2);
  ASSERT_TRUE(pattern.image);
  EXPECT_EQ(pattern.image->Pixel(1, 0), 0xFF00FF00u);
  // Even device columns from the bound origin are red, odd ones green, far past the bitmap.
  EXPECT_EQ(Pixel(30, 30), 0xFFFF0000u);
  // Column 31 is 11 from the origin, and 11 modulo the tile width 2 is 1, the green column.
  // Columns 30 and 38 are 10 and 18 away and fall on red.
  EXPECT_EQ(Pixel(31, 30), 0xFF00FF00u);
  EXPECT_EQ(Pixel(38, 38), 0xFFFF0000u);
  EXPECT_EQ(Pixel(22, 30), Opaque(RGB(128, 128, 128))) << "outside the path";
}

TEST_F(Direct2DTest, SinksAndGeometriesRefuseCallsOutOfOrder) {
  RECT bound{0, 0, 40, 40};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  Com<ID2D1SolidColorBrush> brush;
  ASSERT_EQ(target_->CreateSolidColorBrush(D2D1::ColorF(0, 0, 0, 1), &brush), S_OK);
  struct Row {
    const char* name;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    void (*write)(ID2D1GeometrySink*);
    HRESULT close;
    HRESULT draw;  // what a pass that fills the path ends with
  };
  // After a failed Close the path counts as not closed, so filling it gives a state error whatever
  // the cause was. That is why the row with the NaN answers one code at Close and another at
  // EndDraw. An empty path is valid and simply draws nothing.
  const Row rows[] = {
      {"an empty path", [](ID2D1GeometrySink*) {}, S_OK, S_OK},
      {"a line without a figure", [](ID2D1GeometrySink* s) { s->AddLine(D2D1::Point2F(1, 1)); },
       D2DERR_WRONG_STATE, D2DERR_WRONG_STATE},
      {"a figure begun twice",
       [](ID2D1GeometrySink* s) {
         s->BeginFigure(D2D1::Point2F(0, 0), D2D1_FIGURE_BEGIN_FILLED);
         s->BeginFigure(D2D1::Point2F(0, 0), D2D1_FIGURE_BEGIN_FILLED);
       },
       D2DERR_WRONG_STATE, D2DERR_WRONG_STATE},
      {"a figure left open",
       [](ID2D1GeometrySink* s) {
         s->BeginFigure(D2D1::Point2F(0, 0), D2D1_FIGURE_BEGIN_FILLED);
         s->AddLine(D2D1::Point2F(5, 5));
       },
       D2DERR_WRONG_STATE, D2DERR_WRONG_STATE},
      {"a point that is no number",
       [](ID2D1GeometrySink* s) {
         s->BeginFigure(D2D1::Point2F(0, 0), D2D1_FIGURE_BEGIN_FILLED);
         s->AddLine(D2D1::Point2F(NAN, 5));
         s->EndFigure(D2D1_FIGURE_END_CLOSED);
       },
       D2DERR_BAD_NUMBER, D2DERR_WRONG_STATE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HRESULT closed = S_OK;
    Com<ID2D1PathGeometry> path;
    path.p = MakePath(factory_, row.write, &closed);
    EXPECT_EQ(closed, row.close);
    Com<ID2D1GeometrySink> again;
    // Refused after a good Close as well as after a failed one: a path cannot be repaired by
    // opening it again.
    EXPECT_EQ(path->Open(&again), D2DERR_WRONG_STATE) << "a path opens once";
    pt::testing::ClearDisplayList(memory_);
    target_->BeginDraw();
    target_->FillGeometry(path.get(), brush.get());
    EXPECT_EQ(target_->EndDraw(), row.draw);
    EXPECT_TRUE(Drawn(memory_).empty()) << "none of these paths has anything to fill";
  }

  // A geometry of another factory.
  Com<ID2D1Factory> other;
  // Both factories are live and of the same type, so the geometry is sound in itself and is
  // refused purely for its origin.
  ASSERT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &other), S_OK);
  Com<ID2D1PathGeometry> foreign;
  foreign.p = MakePath(other.get(), [](ID2D1GeometrySink* sink) { RoundedBox(sink, 9, 9, 2); });
  target_->BeginDraw();
  target_->FillGeometry(foreign.get(), brush.get());
  EXPECT_EQ(target_->EndDraw(), D2DERR_WRONG_FACTORY);
}

// ---- the failure hook ---------------------------------------------------------------------

TEST_F(Direct2DTest, TheFailureHookFailsTheNextCallOfANamedOperation) {
  RECT bound{0, 0, 40, 40};
  ASSERT_EQ(target_->BindDC(memory_, &bound), S_OK);
  Com<ID2D1Bitmap> picture;
  picture.p = MakeBitmap(target_, 2, 2, 0xFF0000FFu);
  // A code that these operations do not otherwise give in this test, so seeing it shows that it
  // came from the hook.
  const HRESULT hr = D2DERR_RECREATE_TARGET;
  struct Row {
    const char* name;
    const char* operation;
    // Runs the operation; returns what it or its pass's EndDraw answered.
    HRESULT (*run)(ID2D1Factory*, ID2D1DCRenderTarget*, ID2D1Bitmap*);
  };
  const Row rows[] = {
      {"a factory", "D2D1CreateFactory",
       [](ID2D1Factory*, ID2D1DCRenderTarget*, ID2D1Bitmap*) {
         ID2D1Factory* f = nullptr;
         HRESULT r = D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &f);
         if (f) f->Release();
         return r;
       }},
      {"a compatible target", "CreateCompatibleRenderTarget",
       [](ID2D1Factory*, ID2D1DCRenderTarget* t, ID2D1Bitmap*) {
         ID2D1BitmapRenderTarget* c = nullptr;
         HRESULT r = t->CreateCompatibleRenderTarget(D2D1::SizeF(4, 4), &c);
         if (c) c->Release();
         return r;
       }},
      {"a path's sink", "Open",
       [](ID2D1Factory* f, ID2D1DCRenderTarget*, ID2D1Bitmap*) {
         ID2D1PathGeometry* p = nullptr;
         f->CreatePathGeometry(&p);
         ID2D1GeometrySink* s = nullptr;
         HRESULT r = p->Open(&s);
         if (s) s->Release();
         p->Release();
         return r;
       }},
      {"a drawing call", "DrawBitmap",
       [](ID2D1Factory*, ID2D1DCRenderTarget* t, ID2D1Bitmap* b) {
         // DrawBitmap returns nothing, so the injected failure is read from the EndDraw of the
         // same pass.
         t->BeginDraw();
         t->DrawBitmap(b);
         return t->EndDraw();
       }},
      {"the pass's end", "EndDraw",
       [](ID2D1Factory*, ID2D1DCRenderTarget* t, ID2D1Bitmap*) {
         t->BeginDraw();
         t->Clear(D2D1::ColorF(D2D1::ColorF::White));
         return t->EndDraw();
       }},
      {"a copy", "CopyFromBitmap",
       [](ID2D1Factory*, ID2D1DCRenderTarget*, ID2D1Bitmap* b) {
         return b->CopyFromBitmap(nullptr, b, nullptr);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Armed twice on purpose: armings add up, so the first two runs fail and the third succeeds.
    // One arming that lasted, or a second that replaced the first, would break this pattern.
    ASSERT_TRUE(pt::testing::FailNextD2DCall(row.operation, hr));
    ASSERT_TRUE(pt::testing::FailNextD2DCall(row.operation, hr));
    EXPECT_EQ(row.run(factory_, target_, picture.get()), hr);
    EXPECT_EQ(row.run(factory_, target_, picture.get()), hr) << "each arming fails one call";
    EXPECT_EQ(row.run(factory_, target_, picture.get()), S_OK);
    EXPECT_EQ(pt::testing::OpenD2DPasses(), 0) << "a failed EndDraw still ends the pass";
  }
  // An unknown operation name and a code that is no failure are both turned down, so a misspelt
  // name in a test shows instead of doing nothing.
  EXPECT_FALSE(pt::testing::FailNextD2DCall("EndPaint"));
  EXPECT_FALSE(pt::testing::FailNextD2DCall("EndDraw", S_OK));

  // Recording starts only here, so the calls made by the rows above stay out of the compared list.
  // TearDown turns it off.
  pt::testing::RecordD2DCalls(true);
  pt::testing::ClearD2DCalls();
  target_->BeginDraw();
  target_->DrawBitmap(picture.get());
  target_->EndDraw();
  EXPECT_EQ(pt::testing::D2DCalls(),
            (std::vector<std::string>{"BeginDraw", "DrawBitmap", "EndDraw"}));
}

// ---- snapshots ----------------------------------------------------------------------------

TEST_F(Direct2DTest, ARecordingSurfaceReplaysExactSourcesIntoItsSnapshot) {
  std::vector<uint32_t> halves(20 * 10);
  // The colours change at column 10, the middle of the source area 5 to 15 used below, so both
  // halves show at equal width.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) halves[y * 20 + x] = x < 10 ? 0xFFFF0000u : 0xFF00FF00u;
  Com<ID2D1Bitmap> picture;
  picture.p = MakeBitmap(target_, 20, 10, halves);
  RECT bound{0, 0, 200, 150};
  ASSERT_EQ(target_->BindDC(recording_, &bound), S_OK);
  target_->BeginDraw();
  target_->Clear(D2D1::ColorF(D2D1::ColorF::White));
  // The middle ten columns, twice as large: red on the left, green on the right.
  target_->DrawBitmap(picture.get(), D2D1::RectF(0, 0, 20, 20), 1.0f,
                      D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, D2D1::RectF(5, 0, 15, 10));
  ASSERT_EQ(target_->EndDraw(), S_OK);
  auto items = Drawn(recording_);
  ASSERT_EQ(items.size(), 2u);
  ASSERT_TRUE(items[1].exactSource.has_value());
  // The recorded source still begins at column 5, so the snapshot can be replayed from the
  // original area.
  EXPECT_EQ(items[1].exactSource->x, 5);
  pt::Image shot = pt::ImageFromDc(recording_);
  // The picture is drawn at twice its size. Device column 2 comes from source column 5 + 2 / 2 =
  // 6, which is red, and column 17 from 5 + 8.5, inside column 13, which is green. Column 30 is
  // past the destination and shows the Clear.
  EXPECT_EQ(shot.Pixel(2, 10), 0xFFFF0000u);
  EXPECT_EQ(shot.Pixel(17, 10), 0xFF00FF00u);
  EXPECT_EQ(shot.Pixel(30, 10), 0xFFFFFFFFu);
}

}  // namespace
